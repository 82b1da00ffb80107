/*
 * Tests the key and clearing conventions of tool windows with Generator, a ToolWindow holding two
 * line boxes, an editable font combo, a code box and a row of two buttons whose captions each test
 * picks. A recording desktop is installed once into a temporary folder for the whole test class.
 * Return or Enter in a one-line box clicks the window's main button, which the window finds from
 * the captions or is told with setMainButton. Escape emits closing and hides the window. Clearing
 * by ClearInput, ClearInputs or a double-click is undone by one Ctrl+Z, and a grey hint label
 * comes back when a button empties its box.
 */
#include "support/TestMain.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/ToolWindow.h"

#include <QLabel>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace kelvane;

namespace {

// A generator as the tools build them: boxes, an editable list, a generate button and a clear button.
class Generator final : public ToolWindow {
public:
    // The two captions decide whether the window finds a main button of its own, so tests pass
    // captions instead of fixed buttons.
    explicit Generator(const QString &mainCaption, const QString &otherCaption = QStringLiteral("清空代码"))
        : ToolWindow(QStringLiteral("生成器"), {320, 200})
    {
        width = form::edit("宽度编辑框", QStringLiteral("950"));
        link = form::edit("链接编辑框");
        fonts = form::combo("字体组合框", {QStringLiteral("宋体")});
        fonts->setEditable(true);
        code = form::codeBox("代码编辑框");
        main = form::button("生成按钮", mainCaption);
        other = form::button("其他按钮", otherCaption);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(width);
        layout->addWidget(link);
        layout->addWidget(fonts);
        layout->addWidget(code);
        layout->addLayout(form::row({form::Item::stretch(), main, other}));
        // Windows here live on the stack; if closing deleted them, Escape would free an object
        // that the test frame still owns.
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

    QLineEdit *width;
    QLineEdit *link;
    QComboBox *fonts;
    QPlainTextEdit *code;
    QPushButton *main;
    QPushButton *other;
};

}  // namespace

// The keys a seller expects in every tool window, and clearing that Ctrl+Z undoes.
class WindowKeysTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;

private Q_SLOTS:
    // Installed once, with the temporary folder's path, before any window is built.
    void initTestCase() { InstallRecordingDesktop(m_data.path()); }

    void enterInAOneLineBoxGenerates_data()
    {
        QTest::addColumn<QString>("mainCaption");
        QTest::addColumn<QString>("otherCaption");
        QTest::addColumn<bool>("found");
        // In these rows 生成 appears in the caption of one button, of both buttons, or of neither,
        // and only the first row gives a main button.
        QTest::newRow("the one generating button") << "点击生成并复制" << "清空代码" << true;
        QTest::newRow("two generating buttons: none is guessed") << "生成店招" << "生成导航" << false;
        QTest::newRow("no generating button") << "下载视频" << "清空代码" << false;
    }
    void enterInAOneLineBoxGenerates()
    {
        QFETCH(QString, mainCaption);
        QFETCH(QString, otherCaption);
        QFETCH(bool, found);
        Generator window(mainCaption, otherCaption);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(window.main, &QPushButton::clicked);
        QSignalSpy otherClicks(window.other, &QPushButton::clicked);
        // mainButton() is the main button only in the row where one button can be picked;
        // otherwise it is some other value.
        QCOMPARE(window.mainButton() == window.main, found);
        // Return is pressed in both one-line boxes, so a picked button gets exactly two clicks.
        for (QLineEdit *box : {window.width, window.link}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
        }
        // The other button never gets a click from a key press, whatever its caption.
        QCOMPARE(clicks.size(), found ? 2 : 0);
        QCOMPARE(otherClicks.size(), 0);
        // A disabled button (a run under way) cannot be clicked by hand either.
        window.main->setEnabled(false);
        // Enter on the keypad is tried here; with the button disabled the count stays where it
        // was.
        QTest::keyClick(window.width, Qt::Key_Enter);
        QCOMPARE(clicks.size(), found ? 2 : 0);
    }

    void aWindowNamesItsMainButton()
    {
        Generator window(QStringLiteral("生成店招"), QStringLiteral("生成导航"));
        // Naming the button makes Return click it even though both captions contain 生成 and leave
        // no choice.
        window.setMainButton(window.other);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(window.other, &QPushButton::clicked);
        QTest::keyClick(window.link, Qt::Key_Return);
        QCOMPARE(clicks.size(), 1);
    }

    void escapeClosesTheWindow()
    {
        Generator window(QStringLiteral("点击生成并复制"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Escape reaches the window only once it is active, so the test waits for that before
        // pressing it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.link->setFocus();
        QSignalSpy closing(&window, &ToolWindow::closing);
        QTest::keyClick(window.link, Qt::Key_Escape);
        // closing is emitted once and the window is hidden, not deleted, since WA_DeleteOnClose is
        // off.
        QCOMPARE(closing.size(), 1);
        QVERIFY(!window.isVisible());
    }

    // Clearing is one step of the box's undo history, whichever way it is done.
    void clearingIsUndone_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("a clear button") << 0;
        QTest::newRow("the clear buttons' rule") << 1;
        QTest::newRow("a double-click into the box") << 2;
    }
    void clearingIsUndone()
    {
        QFETCH(int, way);
        Generator window(QStringLiteral("点击生成并复制"));
        // Installed for all three ways, but only the double-click way uses it, so its presence
        // must not change how the button ways clear.
        DoubleClickClears(window.code);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // setPlainText and setText reset the undo history, so the clearing below is the only step
        // Ctrl+Z can undo.
        window.code->setPlainText(QStringLiteral("<p>代码</p>\n<p>第二行</p>"));
        window.link->setText(QStringLiteral("https://shop.example.com/"));
        if (way == 0) {
            ClearInput(window.code);
            ClearInput(window.link);
        } else if (way == 1) {
            ClearInputs({window.code, window.link});
        } else {
            // Mouse input to a QPlainTextEdit arrives through its viewport, so the double-click
            // goes there.
            QTest::mouseDClick(window.code->viewport(), Qt::LeftButton);
            ClearInput(window.link);
        }
        QCOMPARE(window.code->toPlainText(), QString());
        QCOMPARE(window.link->text(), QString());
        window.code->setFocus();
        // One Ctrl+Z brings the whole text back, both lines, so clearing counts as one undo step.
        QTest::keyClick(window.code, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.code->toPlainText(), QString("<p>代码</p>\n<p>第二行</p>"));
        window.link->setFocus();
        QTest::keyClick(window.link, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.link->text(), QString("https://shop.example.com/"));
    }

    // An empty box's grey hint comes back when a button empties the box, not only when the box loses the focus.
    void theHintComesBackWhenAButtonEmptiesTheBox()
    {
        Generator window(QStringLiteral("点击生成并复制"));
        // The label returned is the hint shown over the box; it has to be hidden while the box
        // holds text.
        QLabel *hint = AttachHintLabel(window.code, "提示标签", QStringLiteral("请输入代码内容"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.code->setPlainText(QStringLiteral("<p>"));
        QVERIFY(!hint->isVisible());
        // The focus is on the button, as after a click, so the box is not focused when it is
        // emptied.
        window.other->setFocus();
        // The width box is cleared too, showing ClearInputs takes boxes of different kinds
        // together.
        ClearInputs({window.width, window.code});
        QVERIFY(hint->isVisible());
        // Emptied under the seller's hand (a double-click), the box keeps its hint away.
        DoubleClickClears(window.code);
        window.code->setPlainText(QStringLiteral("<p>"));
        window.code->setFocus();
        QTest::mouseDClick(window.code->viewport(), Qt::LeftButton);
        // Emptied by a double-click, the box keeps the focus, so the hint stays hidden.
        QCOMPARE(window.code->toPlainText(), QString());
        QVERIFY(!hint->isVisible());
    }
};

KELVANE_TEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
