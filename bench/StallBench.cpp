// How long a window's event loop stands still while a tool works through large input, offscreen, in one process,
// through the real window: the longest stall (the longest time between two turns of the event loop, from the
// click until the result is shown) and the run's length (click to result shown). The word finder on about 1 MB
// of text full of hits, the repair tools on 5 MB of pasted code, and the template tools with a template server
// that answers after 3 s.
#include "SlowTemplateServer.h"
#include "core/Settings.h"
#include "core/SettingsTable.h"
#include "platform/RemoteTemplates.h"
#include "platform/doubles/RecordingServices.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"
#include "tools/checks/ProhibitedWords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <utility>

using namespace kelvane;

namespace {

// The text repeated until it is at least size characters long.
QString repeated(const QString &line, qsizetype size)
{
    QString text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    return text;
}

// A shop's copy dense with prohibited words, several inside one another (最, 最佳, 全网最低价).
QString advertisingCopy(qsizetype size)
{
    return repeated(QStringLiteral("全网最低价，最佳最好的国家级顶级产品，第一名 100% 绝对正品\n"), size);
}

// Sliced detail-page code as image editors export it and sellers paste it: images with maps in table cells,
// protocol-relative addresses, paragraphs and non-breaking spaces.
QString slicedCode(qsizetype size)
{
    QString code;
    code.reserve(size + 512);
    for (int n = 1; code.size() < size; ++n) {
        code += QStringLiteral("<table><tr><td><img src=\"//img.alicdn.com/imgextra/i1/2206585418/slice_%1.jpg_.webp\" "
                               "usemap=\"#Map\" alt=\"\"></td></tr></table><map name=\"Map\" id=\"Map\"><area "
                               "shape=\"rect\" coords=\"0,0,790,300\" href=\"https://detail.tmall.com/item.htm?id=%1\">"
                               "</map>\r\n<p style=\"margin:0\">&nbsp;详情描述第%1段</p>\r\n")
                    .arg(n);
    }
    return code;
}

// Slice code whose pictures are few (a detail page of 100 slices) among megabytes of other code: the slice swap
// replaces each address over the whole code, so its work grows with pictures × size.
QString fewPicturesIn(qsizetype size, const QString &folder)
{
    QString code;
    for (int n = 1; n <= 100; ++n)
        code += QStringLiteral("<img src=\"//img.alicdn.com/imgextra/i1/%1/slice_%2.jpg\" alt=\"\">\r\n")
                    .arg(folder)
                    .arg(n);
    code +=
        repeated(QStringLiteral("<p style=\"margin:0;line-height:24px\">&nbsp;详情描述：面料柔软，做工精细</p>\r\n"),
                 size - code.size());
    return code;
}

// The longest time between two turns of the event loop while it runs.
class Heartbeat {
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed());
            m_clock.restart();
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    double longestMs()
    {
        m_timer.stop();
        return double(std::max(m_longest, m_clock.nsecsElapsed())) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

struct Input {
    const char *box;
    QString text;
};

struct Case {
    const char *tool;
    const char *button;
    QList<Input> inputs;
    const char *what;
};

// Clicks the button inside the event loop and waits until the window's work has ended and its result is
// painted; the longest stall and the run's length, in milliseconds.
std::pair<double, double> timedClick(ToolWindow *tool, QPushButton *button, QWidget *shows)
{
    Heartbeat heartbeat;
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer poll;
    bool clicked = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!clicked) {
            clicked = true;
            clock.start();
            button->click();
            return;
        }
        if (tool->isBusy())
            return;
        shows->repaint();
        loop.quit();
    });
    heartbeat.start();
    poll.start(1);
    loop.exec();
    poll.stop();
    const double length = double(clock.nsecsElapsed()) / 1e6;
    return {heartbeat.longestMs(), length};
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir data;
    InstallRecordingDesktop(data.path());

    const QString copy = advertisingCopy(qsizetype(1) << 20);
    const QString code = slicedCode(qsizetype(5) << 20);
    const QList<Case> cases = {
        {"ProhibitedWordFinder", "按钮1", {{"编辑框_被查找词", copy}}, "1M characters"},
        {"MapHotspotRepairTool", "一键修复热点按钮", {{"map热点源码编辑框", code}}, "5M characters"},
        {"SliceLinkTool", "切片加链接按钮1", {{"切片源代码编辑框", code}}, "5M characters"},
        {"SliceImageSwapTool",
         "点击一键换图按钮",
         {{"源切片代码内容编辑框1", fewPicturesIn(qsizetype(5) << 20, QStringLiteral("old"))},
          {"图片空间代码编辑框2", fewPicturesIn(qsizetype(1) << 10, QStringLiteral("new"))}},
         "5M characters, 100 pictures"},
        {"SliceGapRemover", "消除切片空隙按钮1", {{"切片内容编辑框", code}}, "5M characters"},
        {"HotspotBorderRemover", "点击去热点边框", {{"热点编辑框2", code}}, "5M characters"},
        {"ImageUrlRepairTool", "修复图片地址按钮1", {{"修复图片地址源代码编辑框", code}}, "5M characters"},
        {"DescriptionGapRemover", "点击生成按钮1", {{"高度编辑框", "5000"}, {"描述内容编辑框", code}}, "5M characters"},
    };
    // The template tools fetch from a server that answers after 3 s.
    SlowTemplateServer slowServer(3000);
    QList<Case> all = cases;
    all += QList<Case>{
        {"FullScreenCodeTool",
         "点击生成按钮1",
         {{"宽度编辑框", "1920"}, {"高度编辑框", "500"}, {"全屏代码内容编辑框", "<p>好</p>"}},
         "template server answering after 3 s"},
        {"TransparentScrollTool", "点击生成全屏滚动按钮", {{"高度编辑框", "500"}}, "template server answering after 3 s"},
        {"SystemNavCssTool", "点击生成导航CSS按钮", {}, "template server answering after 3 s"},
    };
    for (const Case &c : all) {
        if (QByteArray(c.what).startsWith("template server"))
            ProgramSettings().set(setting::TemplateServer, slowServer.address());
        ToolWindow *tool = CreateTool(QString::fromLatin1(c.tool));
        auto *button = tool ? tool->findChild<QPushButton *>(QString::fromUtf8(c.button)) : nullptr;
        if (!button) {
            std::printf("stall %s: no such tool or button\n", c.tool);
            return 1;
        }
        tool->show();
        QWidget *shows = nullptr;
        for (const Input &input : c.inputs) {
            if (auto *box = tool->findChild<QPlainTextEdit *>(QString::fromUtf8(input.box))) {
                box->setPlainText(input.text);
                shows = box->viewport();
            } else if (auto *edit = tool->findChild<QLineEdit *>(QString::fromUtf8(input.box))) {
                edit->setText(input.text);
            }
        }
        QCoreApplication::processEvents();
        const auto [stall, length] = timedClick(tool, button, shows ? shows : tool);
        QString note;
        if (QByteArray(c.tool) == "ProhibitedWordFinder") {
            // The list that ships with the program, as the finder reads it without settings.
            const QStringList words = prohibited_words::ListedWords(
                FetchRemoteTemplate(QStringLiteral("2.2"), QStringLiteral("tm_tb_weijinci.txt")));
            const QStringList hits = prohibited_words::FindHits(copy, words);
            note = QStringLiteral(", %1 hits").arg(prohibited_words::Occurrences(copy, hits).size());
        }
        std::printf("stall %s %s%s: longest stall %.0f ms (goal 100 ms), run %.0f ms\n", c.tool, c.what,
                    qPrintable(note), stall, length);
        std::fflush(stdout);
        delete tool;
    }
    return 0;
}
