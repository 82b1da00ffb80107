/*
 * Tests InputForm, which builds labelled input boxes from a constant table of InputRow entries and
 * reads their values back in table order. FormWindow puts the form's layout into a shown widget,
 * as a tool window would, and type delivers text the way an input method commits it. A code box
 * with a hint shows the hint as grey text while it is empty and unfocused, yet values() reports it
 * as empty. The tests also check TextAddedTo, which finds what an edit added to a hint, and clear,
 * which empties every box and focuses the first.
 */
#include "support/TestMain.h"
#include "toolkit/InputForm.h"

#include "toolkit/HintText.h"
#include "toolkit/Inputs.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

using namespace kelvane;

namespace {

// Three rows: a line box with an initial "950" and a "px" unit label, a Code box with a hint, and
// a box that has only a caption; values() follows this order, giving {"950", "", ""} at the start.
constexpr InputRow rows[] = {
    {.control = "宽框",
     .caption = "宽度",
     .placeholder = "宽度",
     .required = "请输入宽度",
     .unit = "px",
     .initial = "950"},
    {.control = "代码框", .caption = "代码↓", .placeholder = "代码", .kind = InputKind::Code, .hint = "没有则无需填写"},
    {.control = "图框", .caption = "图片"},
};

// A window holding the form's boxes, as a tool window would.
struct FormWindow {
    // window is declared before inputs, so it is built first and destroyed last; the form's layout
    // is added to it after both exist.
    FormWindow()
        : inputs(rows)
    {
        // Giving the layout the window as parent installs it, so the form's widgets end up as the
        // window's children and findChildren below can see their labels.
        auto *layout = new QVBoxLayout(&window);
        layout->addLayout(inputs.formLayout());
        window.show();
    }
    QWidget window;
    InputForm inputs;
};

// Sends the text as a committed input-method event, so it reaches the box as typed input rather
// than through setPlainText.
void type(QWidget *box, const QString &text)
{
    box->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // The event goes to the focus proxy when one is set, since that is the widget that handles
    // keyboard input.
    QApplication::sendEvent(box->focusProxy() ? box->focusProxy() : box, &commit);
}

}  // namespace

class InputFormTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boxesFollowTheTable()
    {
        FormWindow form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        // Boxes are found by their table control name, which is also their objectName; the initial
        // text comes from the row's initial field.
        QCOMPARE(form.inputs.line("宽框")->objectName(), QString("宽框"));
        QCOMPARE(form.inputs.line("宽框")->text(), QString("950"));
        QVERIFY(form.inputs.code("代码框"));
        // first() is the box of the first table row.
        QCOMPARE(form.inputs.first(), form.inputs.box("宽框"));
        // Only the two non-Code rows are line boxes; the Code row is reached through code().
        QCOMPARE(form.inputs.lines().size(), 2);
        QStringList labels;
        for (const QLabel *label : form.window.findChildren<QLabel *>())
            labels.append(label->text());
        labels.sort();
        // The captions and the unit make labels; placeholders, the required message and the hint
        // do not.
        QCOMPARE(labels, QStringList({"px", "代码↓", "图片", "宽度"}));
    }

    // The hint shows while the box is empty and unfocused; it is never a value.
    void hintCountsAsEmpty()
    {
        FormWindow form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        QPlainTextEdit *code = form.inputs.code("代码框");
        // Unfocused and empty, the code box shows its hint as real text, but values() below still
        // reports "" for it.
        QCOMPARE(code->toPlainText(), QString("没有则无需填写"));
        QCOMPARE(form.inputs.values(), QStringList({"950", "", ""}));

        code->setFocus();
        // Taking the focus removes the hint, so typed text never mixes with it.
        QCOMPARE(code->toPlainText(), QString());
        type(code, "<p>完</p>");
        // Moving the focus away from a box that holds text keeps that text and shows no hint.
        form.inputs.line("图框")->setFocus();
        QCOMPARE(form.inputs.values(), QStringList({"950", "<p>完</p>", ""}));

        // Text set without the focus replaces the hint as well.
        form.inputs.clear();
        QCOMPARE(code->toPlainText(), QString("没有则无需填写"));
        // Text set while the box holds the hint, even text equal to the hint, becomes a real
        // value, so values() does not decide emptiness by comparing against the hint's words.
        SetInputText(code, "没有则无需填写");
        QCOMPARE(form.inputs.values(), QStringList({"", "没有则无需填写", ""}));

        // Left empty, the box shows the hint again.
        code->setFocus();
        // Emptied while it has the focus, the box shows no hint until the focus leaves.
        code->clear();
        form.inputs.line("图框")->setFocus();
        QCOMPARE(code->toPlainText(), QString("没有则无需填写"));
        QCOMPARE(form.inputs.values().at(1), QString());
    }

    // What stays of a box's text when an edit reaches it while it shows its hint.
    void firstEditReplacesTheHint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // Each row gives the box's text after an edit reached the hint and the part TextAddedTo
        // keeps: around the hint it keeps the added part; with the hint gone entirely it keeps the
        // whole text.
        QTest::newRow("dropped into the middle") << "没有则<b>x</b>无需填写"
                                                 << "<b>x</b>";
        QTest::newRow("pasted before") << "<p>完</p>没有则无需填写"
                                       << "<p>完</p>";
        QTest::newRow("pasted after") << "没有则无需填写<p>完</p>"
                                      << "<p>完</p>";
        QTest::newRow("replaced whole") << "<p>完</p>"
                                        << "<p>完</p>";
        // "没有了" begins like the hint but does not contain it, so the whole text counts as added.
        QTest::newRow("replaced by text starting like the hint") << "没有了"
                                                                 << "没有了";
        // Text equal to the hint alone is kept whole rather than read as nothing added.
        QTest::newRow("set to the hint's own words") << "没有则无需填写"
                                                     << "没有则无需填写";
    }
    void firstEditReplacesTheHint()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        // The first argument is the hint and the second the box's text after the edit.
        QCOMPARE(TextAddedTo("没有则无需填写", text), kept);
    }

    void clearEmptiesEveryBoxAndFocusesTheFirst()
    {
        FormWindow form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        // The window must be active for QApplication::focusWidget to report the focus that clear
        // sets.
        form.window.activateWindow();
        SetInputText(form.inputs.box("图框"), "a.jpg");
        SetInputText(form.inputs.box("代码框"), "x");
        form.inputs.clear();
        QCOMPARE(form.inputs.values(), QStringList({"", "", ""}));
        QCOMPARE(form.inputs.code("代码框")->toPlainText(), QString("没有则无需填写"));
        // After clear the focus is on the first table box, 宽框, ready for new input.
        QCOMPARE(QApplication::focusWidget(), form.inputs.first());
    }
};

KELVANE_TEST_MAIN(InputFormTest)
#include "InputFormTest.moc"
