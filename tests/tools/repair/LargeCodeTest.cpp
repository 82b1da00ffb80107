#include "support/TestMain.h"
#include "support/ToolRun.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

// Well past the size up to which the repair tools rewrite at once: these runs go through the background run.
constexpr int copies = 4000;

}  // namespace

// Megabytes of pasted code are rewritten beside the window and come back as the box's new text: the result is
// the one the same code gives in a small paste, piece for piece.
class LargeCodeTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    CliResult run(const QString &tool, const QString &box, const QString &button, const QString &code)
    {
        const QString path = m_folder.filePath(tool + ".txt");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(code.toUtf8());
        file.close();
        return RunCli({tool, "--set-file", box + "=" + path, "--click", button, "--wait", "--dump", box});
    }

private Q_SLOTS:
    // Each rewrite works piece by piece, so a code of many copies of one piece gives as many copies of that
    // piece's result.
    void rewritesPieceByPiece_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("piece");
        const QString slice = "<table><tr><td><img src=\"//img.alicdn.com/a_1.jpg_.webp\" alt=\"\">&nbsp;</td></tr>"
                              "</table><map name=\"m\"><area href=\"https://x.test/\"></map>\n";
        QTest::newRow("slice gaps") << "SliceGapRemover"
                                    << "切片内容编辑框"
                                    << "消除切片空隙按钮1" << slice;
        QTest::newRow("hotspot borders") << "HotspotBorderRemover"
                                         << "热点编辑框2"
                                         << "点击去热点边框" << slice;
        QTest::newRow("slice links") << "SliceLinkTool"
                                     << "切片源代码编辑框"
                                     << "切片加链接按钮1" << slice;
        QTest::newRow("picture addresses") << "ImageUrlRepairTool"
                                           << "修复图片地址源代码编辑框"
                                           << "修复图片地址按钮1" << slice;
    }
    void rewritesPieceByPiece()
    {
        QFETCH(QString, tool);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, piece);
        const CliResult small = run(tool, box, button, piece);
        QCOMPARE(small.messageTexts().size(), 1);
        const QString pieceResult = small.clipboard();
        QVERIFY(!pieceResult.isEmpty());

        const CliResult large = run(tool, box, button, piece.repeated(copies));
        QCOMPARE(large.exitCode, 0);
        QCOMPARE(large.messageTexts(), small.messageTexts());
        QCOMPARE(large.clipboard(), pieceResult.repeated(copies));
        QCOMPARE(large.control(box).value("text").toString(), pieceResult.repeated(copies));
    }

    // The image maps of a large paste: every map gets a name of its own, in the map and in its picture.
    void largeImageMapsGetTheirNames()
    {
        const QString piece =
            "<img src=\"a.jpg\" usemap=\"#Map\"><map name=\"Map\" id=\"Map\"><area href=\"#\"></map>\n";
        const CliResult large =
            run("MapHotspotRepairTool", "map热点源码编辑框", "一键修复热点按钮", piece.repeated(copies));
        QCOMPARE(large.messageTexts(), QStringList{"修复成功！"});
        const QString renamed = large.clipboard();
        QCOMPARE(large.control("map热点源码编辑框").value("text").toString(), renamed);
        static const QRegularExpression pair(
            "<img src=\"a.jpg\" usemap=\"#(kelvane_redian_\\w+)\"><map name=\"\\1\"><area href=\"#\"></map>\n");
        qsizetype at = 0;
        int pairs = 0;
        for (auto match = pair.match(renamed); match.hasMatch() && match.capturedStart() == at;
             match = pair.match(renamed, at)) {
            at = match.capturedEnd();
            ++pairs;
        }
        QCOMPARE(pairs, copies);
        QCOMPARE(at, renamed.size());
    }

    // The picture swap of a large paste, with its second box as the result.
    void largeSliceSwap()
    {
        const QString filler = QStringLiteral("<p>&nbsp;详情描述</p>\n").repeated(20000);
        const QString path = m_folder.filePath("swap.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("<img src=\"old1.jpg\"><img src=\"old2.jpg\">\n" + filler).toUtf8());
        file.close();
        const CliResult swapped = RunCli({"SliceImageSwapTool", "--set-file", "源切片代码内容编辑框1=" + path, "--set",
                                          "图片空间代码编辑框2=<img src=\"new1.jpg\"><img src=\"new2.jpg\">", "--click",
                                          "点击一键换图按钮", "--wait", "--dump", "图片空间代码编辑框2"});
        const QString expected = "<img src=\"new1.jpg\"><img src=\"new2.jpg\">\n" + filler;
        QCOMPARE(swapped.messageTexts(), QStringList{"替换并复制成功！"});
        QCOMPARE(swapped.clipboard(), expected);
        QCOMPARE(swapped.control("图片空间代码编辑框2").value("text").toString(), expected);
    }
};

KELVANE_TEST_GUILESS_MAIN(LargeCodeTest)
#include "LargeCodeTest.moc"
