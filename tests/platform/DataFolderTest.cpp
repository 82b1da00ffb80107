/*
 * Checks that QtFolders().data() resolves to a kelvane folder directly under XDG_DATA_HOME and
 * creates it. It also checks that inputs saved in the nested kelvane/kelvane folder move up one
 * level, without overwriting files already there. Each test points XDG_DATA_HOME at a temporary
 * home in init and restores the earlier value in cleanup, so the real data folder is never
 * touched.
 */
#include "support/TestMain.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;

namespace {

// Parent folders are created first because QFile::open does not create directories. A failed open
// is recorded as a test failure and returns from this helper.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file gives an empty array, so a comparison against expected bytes fails
// cleanly.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The data folder is ~/.local/share/kelvane, and the saved inputs of earlier versions (one folder deeper) come
// along.
class DataFolderTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // The caller's XDG_DATA_HOME, kept so cleanup can put it back; an empty value is restored as
    // unset.
    QByteArray m_savedXdg;

private Q_SLOTS:
    void init()
    {
        m_savedXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        // m_home lives for the whole test object, so what an earlier test function left in it must
        // be removed.
        QDir(m_home.path() + "/kelvane").removeRecursively();
    }
    void cleanup()
    {
        if (m_savedXdg.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_savedXdg);
    }

    void theFolderIsTheProgramsOwnAndExists()
    {
        const QString folder = QtFolders().data();
        QCOMPARE(folder, m_home.path() + "/kelvane");
        QVERIFY(QDir(folder).exists());
    }

    void earlierSavedInputsAreTakenOver()
    {
        // The nested kelvane/kelvane location, one folder deeper than the data folder.
        const QString earlier = m_home.path() + "/kelvane/kelvane/数据保存/diy_daohang.ini";
        write(earlier, "[自定义导航下拉]\r\n店招高度=150\r\n");
        const QString folder = QtFolders().data();
        QCOMPARE(read(folder + "/数据保存/diy_daohang.ini"), QByteArray("[自定义导航下拉]\r\n店招高度=150\r\n"));
        // The move leaves nothing behind at the nested path.
        QVERIFY(!QFile::exists(earlier));
    }

    void theFoldersOwnSavedInputsWin()
    {
        write(m_home.path() + "/kelvane/kelvane/数据保存/a.ini", "old");
        // Both locations hold a.ini, so data() must choose; the copy already in the data folder is
        // kept.
        write(m_home.path() + "/kelvane/数据保存/a.ini", "new");
        const QString folder = QtFolders().data();
        QCOMPARE(read(folder + "/数据保存/a.ini"), QByteArray("new"));
        // The earlier files stay where they are: nothing is lost.
        QCOMPARE(read(m_home.path() + "/kelvane/kelvane/数据保存/a.ini"), QByteArray("old"));
    }
};

KELVANE_TEST_MAIN(DataFolderTest)
#include "DataFolderTest.moc"
