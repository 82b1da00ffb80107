#include "support/TestMain.h"
#include "support/CliRun.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane::testing;

namespace {

const QString layerBox = QStringLiteral("固定层内容编辑框");
const QString saveButton = QStringLiteral("轮播保存数据按钮");
constexpr int rounds = 8;
constexpr int savesPerRound = 25;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The carousel's saved inputs are written in one step: a program killed at any moment leaves the file as it
// was before the save or as the save made it, never torn, never empty.
class CrashSafetyTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;
    QString m_contentA;
    QString m_contentB;

    QString savedFile() const { return m_data.filePath(QStringLiteral("数据保存/lunbo1.ini")); }

    QString writeContent(const QString &name, const QString &line, int lines)
    {
        QString text;
        for (int i = 0; i < lines; ++i)
            text += line + QString::number(i) + QLatin1Char('\n');
        QFile file(m_data.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(text.toUtf8());
        return file.fileName();
    }

    // One save of each content file in turn, the last one being the last file.
    QStringList savingSteps(const QStringList &contents, int saves) const
    {
        QStringList steps{"--data-dir", m_data.path(), "GeneralCarouselTool", "--set", "固定层选择框1=1"};
        for (int i = saves - 1; i >= 0; --i)
            steps << "--set-file" << layerBox + "=" + contents[i % contents.size()] << "--click" << saveButton;
        return steps;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        m_contentA = writeContent("a.txt", QStringLiteral("<p>第一种固定层内容，一行又一行 "), 300);
        m_contentB = writeContent("b.txt", QStringLiteral("<div>另一种 "), 150);
    }

    void killedSavesLeaveTheOldOrTheNewFile()
    {
        // The two files a save can leave, and how long a round of saves takes when nothing stops it.
        QCOMPARE(RunCli(savingSteps({m_contentB}, 1)).exitCode, 0);
        const QByteArray withB = fileBytes(savedFile());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(RunCli(savingSteps({m_contentA, m_contentB}, savesPerRound)).exitCode, 0);
        const qint64 roundMs = std::max<qint64>(clock.elapsed(), 200);
        const QByteArray withA = fileBytes(savedFile());
        QVERIFY(!withA.isEmpty());
        QVERIFY(!withB.isEmpty());
        QVERIFY(withA != withB);

        QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
        for (int round = 0; round < rounds; ++round) {
            const int killAfterMs = int(random.bounded(roundMs));
            QProcess cli;
            cli.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            cli.setStandardOutputFile(QProcess::nullDevice());
            cli.start(QStringLiteral(KELVANE_CLI), savingSteps({m_contentA, m_contentB}, savesPerRound));
            QVERIFY(cli.waitForStarted());
            QTest::qWait(killAfterMs);
            cli.kill();  // SIGKILL: no chance to tidy up
            // A round that finished its saves before the kill has nothing left to wait for.
            QVERIFY(cli.state() == QProcess::NotRunning || cli.waitForFinished(30000));
            const QByteArray left = fileBytes(savedFile());
            QVERIFY2(left == withA || left == withB,
                     qPrintable(QStringLiteral("round %1, killed after %2 ms of %3: %4 bytes on disk")
                                    .arg(round)
                                    .arg(killAfterMs)
                                    .arg(roundMs)
                                    .arg(left.size())));
        }
    }
};

KELVANE_TEST_GUILESS_MAIN(CrashSafetyTest)
#include "CrashSafetyTest.moc"
