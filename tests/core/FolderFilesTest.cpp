/*
 * Checks the core file-name helpers: SafeNamePart with a table of names, PathInsideFolder with a
 * table of folder and name pairs, and WriteWholeFile against a temporary folder that is removed at
 * the end of its test.
 */
#include "support/TestMain.h"
#include "core/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;

class FolderFilesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Slashes, backslashes and control characters, 0x7f included, each become "_". A pair of dots
    // becomes one "_", so "../../逃逸" gives four underscores, "..." gives "_." and a lone "." gives
    // "_". A single dot inside a name is kept.
    void safeNamePart_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ordinary name kept") << "黑色 L码"
                                            << "黑色 L码";
        QTest::newRow("slashes") << "a/b\\c"
                                 << "a_b_c";
        QTest::newRow("climbing") << "../../逃逸"
                                  << "____逃逸";
        QTest::newRow("absolute path") << "/tmp/x"
                                       << "_tmp_x";
        QTest::newRow("control characters") << QString("a\tb\nc") + QChar(0x7f) << "a_b_c_";
        QTest::newRow("three dots") << "..."
                                    << "_.";
        QTest::newRow("the folder itself") << "."
                                           << "_";
        QTest::newRow("single dot kept") << "1.5kg"
                                         << "1.5kg";
        QTest::newRow("empty") << ""
                               << "";
    }
    void safeNamePart()
    {
        QFETCH(QString, part);
        QFETCH(QString, expected);
        QCOMPARE(SafeNamePart(part), expected);
    }

    // Joins folder and name with "/" exactly as typed, and returns the joined path uncleaned only
    // if it resolves inside the folder. "../pics/a.jpg" climbs back in and is kept, while
    // "../pics2/a.jpg" shares the "/data/pics" prefix but lands outside, so a plain string prefix
    // test would not do. An empty folder or name, or a name resolving to the folder itself, gives
    // an empty result.
    void pathInsideFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/data/pics"
                               << "a.jpg"
                               << "/data/pics/a.jpg";
        // The folder text is used as typed, a trailing separator included.
        QTest::newRow("folder ending in a separator") << "/data/pics/"
                                                      << "a.jpg"
                                                      << "/data/pics//a.jpg";
        QTest::newRow("climbing out") << "/data/pics"
                                      << "../a.jpg"
                                      << "";
        QTest::newRow("climbing out and back in") << "/data/pics"
                                                  << "../pics/a.jpg"
                                                  << "/data/pics/../pics/a.jpg";
        QTest::newRow("a neighbour sharing the prefix") << "/data/pics"
                                                        << "../pics2/a.jpg"
                                                        << "";
        QTest::newRow("an absolute name lands inside") << "/data/pics"
                                                       << "/etc/a.jpg"
                                                       << "/data/pics//etc/a.jpg";
        QTest::newRow("the folder itself") << "/data/pics"
                                           << "."
                                           << "";
        QTest::newRow("no name") << "/data/pics"
                                 << ""
                                 << "";
        QTest::newRow("no folder") << ""
                                   << "a.jpg"
                                   << "";
        QTest::newRow("relative folder") << "pics"
                                         << "a.jpg"
                                         << "pics/a.jpg";
        QTest::newRow("the working folder") << "."
                                            << "a.jpg"
                                            << "./a.jpg";
        QTest::newRow("the root") << "/"
                                  << "a.jpg"
                                  << "//a.jpg";
        // cleanPath cannot climb above the root and leaves "//.." as it is.
        QTest::newRow("above the root") << "/"
                                        << "/.."
                                        << "";
    }
    void pathInsideFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        QCOMPARE(PathInsideFolder(folder, fileName), expected);
    }

    // A second write replaces the first content completely. Writing into a missing folder fails
    // and does not create that folder.
    void writeWholeFileReplacesOrLeavesAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.jpg");
        QVERIFY(WriteWholeFile(path, "first"));
        QVERIFY(WriteWholeFile(path, "second"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QVERIFY(!WriteWholeFile(dir.filePath("missing/a.jpg"), "x"));
        QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    }
};

KELVANE_TEST_APPLESS_MAIN(FolderFilesTest)
#include "FolderFilesTest.moc"
