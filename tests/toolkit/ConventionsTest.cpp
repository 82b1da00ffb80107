/*
 * Checks the shared conventions of tool windows against recording doubles. These cover delivering
 * code to the clipboard with a success message and presenting a failed check through a message,
 * page switching and focus. They also cover required-field validation, the window frame's focus
 * and close behaviour, and small input helpers. init installs a recording desktop in a temporary
 * folder and counts calls of the showMainWindow hook.
 */
#include "support/TestMain.h"
#include "toolkit/Conventions.h"

#include "platform/AppHooks.h"
#include "platform/Delivery.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/FlashingLinkLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/SuccessMessages.h"
#include "toolkit/ToolWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;

namespace {

// A message with a title of its own, and one with the default title.
const Message carouselCopied{QStringLiteral("快放到店铺看看效果吧！"), QStringLiteral("生成轮播并复制成功！")};
const Message generated{QStringLiteral("生成并复制成功！")};

// A tool window with two inputs, as small as the frame allows.
class SampleTool final : public ToolWindow {
public:
    // First focus goes to the second edit, which the frame test expects; the using-declaration
    // makes present callable from the tests.
    explicit SampleTool(OnClose onClose = OnClose::ShowMainWindow)
        : ToolWindow(QStringLiteral("样例"), {300, 120}, onClose)
    {
        first = form::edit("第一框");
        second = form::edit("第二框");
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(form::row({first, second}));
        setFirstFocus(second);
    }
    using ToolWindow::present;

    QLineEdit *first;
    QLineEdit *second;
};

}  // namespace

class ConventionsTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_data;
    RecordingMessages *m_messages = nullptr;
    RecordingClipboard *m_clipboard = nullptr;
    RecordingBrowser *m_browser = nullptr;
    int m_mainWindowShown = 0;

    // Focus checks need an active window, so this waits for activation.
    void showActive(QWidget &window)
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &message : m_messages->shown())
            texts.append(message.text);
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        // Keeps pointers to the recording messages, clipboard and browser for the checks, and
        // restarts the main-window counter at 0 for each test.
        const RecordingDesktop desktop = InstallRecordingDesktop(m_data.path());
        m_messages = desktop.messages;
        m_clipboard = desktop.clipboard;
        m_browser = desktop.browser;
        m_mainWindowShown = 0;
        Hooks().showMainWindow = [this] { ++m_mainWindowShown; };
    }

    void deliverCodePutsCodeOnTheClipboardThenSaysWhereToPasteIt()
    {
        QVERIFY(DeliverCode("body{}", success::PasteIntoNavigationSettings));
        // Exactly one clipboard write and one message, shown with the default title and no icon.
        QCOMPARE(m_clipboard->history(), QStringList{"body{}"});
        QCOMPARE(m_messages->shown().size(), 1);
        QCOMPARE(m_messages->shown()[0].text, success::PasteIntoNavigationSettings.text);
        QCOMPARE(m_messages->shown()[0].shownTitle(), QString("信息："));
        QCOMPARE(m_messages->shown()[0].icon, MessageIcon::None);
    }

    void deliverCodeKeepsTheTitleOfTitledMessages()
    {
        QVERIFY(DeliverCode("x", carouselCopied));
        QCOMPARE(m_messages->shown()[0].shownTitle(), QString("生成轮播并复制成功！"));
    }

    void deliverCodeReportsAClipboardThatDidNotTakeTheCode()
    {
        m_clipboard->setRefusesWrites(true);
        // When the clipboard refuses the write, DeliverCode returns false and shows the message
        // checked below, titled 提示！ with the exclamation icon, instead of the given one.
        QVERIFY(!DeliverCode("body{}", generated));
        QCOMPARE(messageTexts(), QStringList{"复制到剪贴板失败，请重试！"});
        QCOMPARE(m_messages->shown()[0].shownTitle(), QString("提示！"));
        QCOMPARE(m_messages->shown()[0].icon, MessageIcon::Exclamation);
    }

    void presentShowsTheFailedCheckAndFocusesItsInput()
    {
        SampleTool tool;
        showActive(tool);
        tool.first->setText("stale");
        const FailedCheck failed{{"请输入正确天猫宝贝链接", "警告！", MessageIcon::Error}, "第一框", true};
        // present returns false for a failed check; the named input ends empty and focused, and
        // the clipboard is never written.
        QVERIFY(!tool.present(failed, generated));
        QCOMPARE(messageTexts(), QStringList{"请输入正确天猫宝贝链接"});
        QCOMPARE(tool.first->text(), QString());
        QCOMPARE(QApplication::focusWidget(), tool.first);
        QVERIFY(!m_clipboard->wasSet());
    }

    // An input on a page that is not open is shown before it takes the focus: after the message, or before it
    // where the check asks so.
    void presentOpensThePagesHoldingTheInput_data()
    {
        QTest::addColumn<bool>("revealBeforeMessage");
        QTest::newRow("after the message") << false;
        QTest::newRow("before the message") << true;
    }
    void presentOpensThePagesHoldingTheInput()
    {
        QFETCH(bool, revealBeforeMessage);
        SampleTool tool;
        // The input sits on the second page of a stack on the second tab, and both start on their
        // first page, so present has to switch both.
        auto *outer = new QTabWidget;
        auto *inner = new QStackedWidget;
        auto *deep = form::edit("深处的框");
        outer->addTab(new QWidget, "一");
        outer->addTab(inner, "二");
        inner->addWidget(new QWidget);
        inner->addWidget(deep);
        tool.layout()->addWidget(outer);
        showActive(tool);
        int tabWhenShown = -1;
        // Records the tab at the moment the message appears: 0 when the pages open after it, 1
        // when they open before.
        m_messages->onShow = [&](const Message &) { tabWhenShown = outer->currentIndex(); };
        FailedCheck failed{{"请输入深处的内容"}, "深处的框"};
        failed.revealBeforeMessage = revealBeforeMessage;
        QVERIFY(!tool.present(failed, generated));
        QCOMPARE(tabWhenShown, revealBeforeMessage ? 1 : 0);
        QCOMPARE(outer->currentIndex(), 1);
        QCOMPARE(inner->currentWidget(), deep);
        QCOMPARE(QApplication::focusWidget(), deep);
    }

    void presentOfAMissingTemplateLeavesTheClipboardAlone()
    {
        SampleTool tool;
        m_clipboard->setText("what the user copied");
        QVERIFY(!tool.present(TemplateUnavailable(), generated));
        // A missing template gives a failure message and leaves what the user copied on the
        // clipboard.
        QCOMPARE(m_clipboard->text(), QString("what the user copied"));
        QCOMPARE(messageTexts(), QStringList{"模板获取失败，请检查网络后重试！"});
        QCOMPARE(m_messages->shown()[0].shownTitle(), QString("提示！"));
        QCOMPARE(m_messages->shown()[0].icon, MessageIcon::Exclamation);
    }

    void validateRequiredStopsAtTheFirstEmptyInput_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::newRow("both empty: first reported") << ""
                                                    << ""
                                                    << "请输入宽度";
        QTest::newRow("second empty") << "950"
                                      << ""
                                      << "请输入高度";
        // Blanks and line breaks count as content, so neither input fails and the expected message
        // is empty.
        QTest::newRow("a blank is content") << " "
                                            << "\r\n"
                                            << "";
    }
    void validateRequiredStopsAtTheFirstEmptyInput()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        const auto failed = ValidateRequired({{width, "请输入宽度", "宽度框"}, {height, "请输入高度", "高度框"}});
        QCOMPARE(failed ? failed->message.text : QString(), message);
        if (failed)
            QCOMPARE(failed->focus, message == "请输入宽度" ? QString("宽度框") : QString("高度框"));
    }

    void windowFrameFocusesFirstInputAndReturnsToTheMainWindow()
    {
        auto *tool = new SampleTool;
        showActive(*tool);
        QCOMPARE(QApplication::focusWidget(), tool->second);
        QCOMPARE(tool->windowTitle(), QString("样例"));
        QVERIFY(tool->testAttribute(Qt::WA_DeleteOnClose));
        tool->close();
        // The closed window deletes itself later; these two calls let that deferred deletion
        // happen before the counter is read.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_mainWindowShown, 1);

        // A window made with LeaveMainWindow and then destroyed leaves the counter at 1.
        delete new SampleTool(ToolWindow::OnClose::LeaveMainWindow);
        QCOMPARE(m_mainWindowShown, 1);
    }

    void clearInputsEmptiesAllAndFocusesTheFirst()
    {
        SampleTool tool;
        showActive(tool);
        tool.first->setText("a");
        tool.second->setText("b");
        ClearInputs({tool.first, tool.second});
        QCOMPARE(tool.first->text() + tool.second->text(), QString());
        // ClearInputs focuses the first widget of its list.
        QCOMPARE(QApplication::focusWidget(), tool.first);
    }

    void selectOnClickSelectsTheWholeText()
    {
        SampleTool tool;
        showActive(tool);
        tool.first->setText("http://old");
        SelectOnClick(tool.first);
        // Taking focus selects all the text; after deselect, a mouse click selects it all again.
        tool.first->setFocus();
        QTRY_COMPARE(tool.first->selectedText(), QString("http://old"));
        tool.first->deselect();
        QTest::mouseClick(tool.first, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(tool.first->selectedText(), QString("http://old"));

        QPlainTextEdit box("code");
        SelectOnClick(&box);
        box.show();
        // A plain text box gets the same behaviour through a click on its viewport.
        QTest::mouseClick(box.viewport(), Qt::LeftButton);
        QCOMPARE(box.textCursor().selectedText(), QString("code"));
    }

    void hintLabelCoversTheEmptyCodeBox()
    {
        QWidget window;
        auto *box = form::codeBox("代码框");
        auto *other = form::edit("别的框");
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        QLabel *hint = AttachHintLabel(box, "代码内容放这里透明标签", "请输入代码内容");
        showActive(window);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->objectName(), QString("代码内容放这里透明标签"));

        // Clicking the hint hides it and hands focus to the box.
        QTest::mouseClick(hint, Qt::LeftButton);
        QVERIFY(!hint->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);

        other->setFocus();
        QVERIFY(hint->isVisible());  // left while empty

        box->setPlainText("<div></div>");
        QVERIFY(!hint->isVisible());  // never covers code
        box->setFocus();
        other->setFocus();
        QVERIFY(!hint->isVisible());
    }

    void hintLabelHidesOnAClickIntoTheBoxWhereAsked()
    {
        QPlainTextEdit box;
        // The true argument makes a press inside the box hide the hint, with no click on the hint
        // itself.
        QLabel *hint = AttachHintLabel(&box, "提示", "请输入代码内容", true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mousePress(box.viewport(), Qt::LeftButton, {}, QPoint(60, 40));
        QVERIFY(!hint->isVisible());
    }

    void doubleClickClearsTheCodeBox()
    {
        QPlainTextEdit box("<img src=x>");
        DoubleClickClears(&box);
        showActive(box);
        // A double click on the viewport empties the box and leaves it focused.
        QTest::mouseDClick(box.viewport(), Qt::LeftButton);
        QCOMPARE(box.toPlainText(), QString());
        QVERIFY(box.hasFocus());
    }

    void customOptionTurnsTheComboEditable()
    {
        QComboBox combo;
        combo.addItems({"950", "990", "自定义"});
        MakeCustomOptionCombo(&combo);
        showActive(combo);

        combo.setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // test emits it by hand.
        Q_EMIT combo.activated(2);
        // Choosing 自定义 makes the combo editable, empties its text and focuses it; choosing 990
        // below turns editing off again.
        QVERIFY(combo.isEditable());
        QCOMPARE(combo.currentText(), QString());
        QVERIFY(combo.hasFocus());

        combo.setCurrentIndex(1);
        Q_EMIT combo.activated(1);
        QVERIFY(!combo.isEditable());
        QCOMPARE(combo.currentText(), QString("990"));
    }

    void captionShowsForAWhileThenComesBack()
    {
        QPushButton button("保存设置");
        // The caption shows for 60 ms; the wait below allows up to 2000 ms for the original
        // caption to come back.
        ShowCaptionFor(&button, "保存成功！", 60);
        QCOMPARE(button.text(), QString("保存成功！"));
        ShowCaptionFor(&button, "再次保存成功！", 60);  // a second press keeps the button's own caption
        QTRY_COMPARE_WITH_TIMEOUT(button.text(), QString("保存设置"), 2000);
    }

    void flashingLinkChangesColourAndOpensItsAddress()
    {
        FlashingLinkLabel link("点击访问论坛", "http://forum.test/thread-30-1-1.html");
        QSet<QString> colours;
        // Five samples 110 ms apart, about 550 ms in all, must show at least three different text
        // and underline colour pairs.
        for (int tick = 0; tick < 5; ++tick) {
            colours.insert(link.textColour().name() + link.underlineColour().name());
            QTest::qWait(110);
        }
        QVERIFY(colours.size() >= 3);

        link.show();
        QTest::mouseClick(&link, Qt::LeftButton);
        QCOMPARE(m_browser->opened(), QStringList{"http://forum.test/thread-30-1-1.html"});

        // With no address a click shows a message and opens nothing, so the browser still holds
        // one address.
        link.setAddress({});
        QTest::mouseClick(&link, Qt::LeftButton);
        QCOMPARE(messageTexts(), QStringList{"该网址尚未设置"});
        QCOMPARE(m_browser->opened().size(), 1);
    }
};

KELVANE_TEST_MAIN(ConventionsTest)
#include "ConventionsTest.moc"
