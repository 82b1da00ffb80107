/*
 * Opens the registered CountdownTool window and checks its first end box, which shows a grey hint
 * while it is empty. Text reaches the box without the focus, either inserted into the middle of
 * the document as a drop does or pasted; either way the result must be exactly that text, in
 * black, with nothing of the hint left.
 */
#include "support/TestMain.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

using namespace kelvane;

namespace {

const QString hint = QStringLiteral("倒计时结束显示的内容(没有则无需填写)");

}  // namespace

// In-process: text that reaches the end box while it shows its grey hint, without the box taking the focus.
class CountdownEndBoxTest final : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_data;

private Q_SLOTS:
    void firstTextReplacesTheHint_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("inserted into the middle of the hint, as a drop does") << true;
        QTest::newRow("pasted from the box's menu") << false;
    }
    void firstTextReplacesTheHint()
    {
        QFETCH(bool, dropped);
        // Installed for each data row, before the tool window that uses it is built.
        InstallRecordingDesktop(m_data.path());
        std::unique_ptr<ToolWindow> window(CreateTool("CountdownTool"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *box = window->findChild<QPlainTextEdit *>("倒计时结束显示编辑框1");
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->toPlainText(), hint);

        const QString code = "<b>活动已结束</b>";
        if (dropped) {
            QTextCursor cursor(box->document());
            // Position 5 lies inside the hint, so hint characters sit on both sides of the
            // inserted code.
            cursor.setPosition(5);
            cursor.insertText(code);
        } else {
            QApplication::clipboard()->setText(code);
            box->paste();
        }
        QCOMPARE(box->toPlainText(), code);
        // Black text shows the box left its grey hint look, not only its hint text.
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
    }
};

KELVANE_TEST_MAIN(CountdownEndBoxTest)
#include "CountdownEndBoxTest.moc"
