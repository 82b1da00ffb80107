// A seller's large paste: 20 MB of decoration code pasted into a code box, then the tool's rewrite of it, timed
// from the click to the result shown in the box. Offscreen, in one process, through the real window.
#include "platform/doubles/RecordingServices.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

using namespace kelvane;

namespace {

// Detail-page code: slices in links, one line each, Chinese and ASCII mixed.
QString detailPage(qsizetype bytes)
{
    const QString line = QStringLiteral(
        "<a href=\"https://detail.tmall.com/item.htm?id=5201314\" target=\"_blank\"><img src=\"https://img.example/"
        "imgextra/i1/slice_790x400.jpg\" style=\"display:block;width:790px\" alt=\"详情切片\" /></a>\r\n");
    QString text;
    text.reserve(bytes / 2 + line.size());
    while (text.size() * 2 < bytes)
        text += line;
    return text;
}

// Lets the window handle everything pending and paints the box as it now stands.
void showNow(QPlainTextEdit *box)
{
    QCoreApplication::processEvents();
    box->viewport()->repaint();
    QCoreApplication::processEvents();
}

struct Case {
    const char *tool;
    const char *box;
    const char *button;
};

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir data;
    InstallRecordingDesktop(data.path());

    const qsizetype bytes = qsizetype(20) << 20;
    const QString page = detailPage(bytes);
    const Case cases[] = {{"AddToCartTool", "批量添加购物车编辑框1", "购物车代码生成按钮2"}};
    for (const Case &c : cases) {
        ToolWindow *tool = CreateTool(QString::fromLatin1(c.tool));
        if (!tool) {
            std::printf("paste %s: no such tool\n", c.tool);
            return 1;
        }
        tool->show();
        QCoreApplication::processEvents();
        auto *box = tool->findChild<QPlainTextEdit *>(QString::fromUtf8(c.box));
        auto *button = tool->findChild<QPushButton *>(QString::fromUtf8(c.button));
        if (!box || !button) {
            std::printf("paste %s: controls not found\n", c.tool);
            return 1;
        }

        QElapsedTimer clock;
        clock.start();
        // As a user pastes: everything selected and replaced by the clipboard's text.
        box->setFocus();
        box->selectAll();
        box->insertPlainText(page);
        showNow(box);
        const double pasted = double(clock.nsecsElapsed()) / 1e6;

        clock.start();
        button->click();
        showNow(box);
        const double rewritten = double(clock.nsecsElapsed()) / 1e6;

        std::printf("paste %s %lldMB: paste %.0f ms, click to result shown %.0f ms (goal 1000 ms)\n", c.tool,
                    static_cast<long long>(bytes >> 20), pasted, rewritten);
        std::fflush(stdout);
        delete tool;
    }
    return 0;
}
