/*
 * Drives IniFile against files in one temporary folder that every test of the class shares. It
 * reads GBK files and files marked with a byte-order mark, and looks up sections and keys
 * regardless of letter case. setValue changes the in-memory lines and save writes them back as
 * GBK. The last tests check how values longer than IniFile::MaxValueBytes are read from other
 * programs' files and written by this one.
 */
#include "support/TestMain.h"
#include "core/IniFile.h"

#include "core/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;

class IniFileTest final : public QObject {
    Q_OBJECT

private:
    // A member, so files written by one test stay in place for later tests until the object is
    // destroyed.
    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    void writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QByteArray readBytes(const QString &file)
    {
        QFile in(file);
        // A file that cannot be opened reads as an empty byte array, so a comparison against it
        // fails instead of aborting.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private Q_SLOTS:
    // A missing file, section or key each give a null QString, with no error reported.
    void absentFileSectionOrKeyReadsEmpty()
    {
        IniFile missing(path("none.ini"));
        QCOMPARE(missing.value("轮播", "宽度"), QString());

        writeBytes(path("some.ini"), "[a]\r\nk=v\r\n");
        IniFile some(path("some.ini"));
        QCOMPARE(some.value("a", "k"), QString("v"));
        QCOMPARE(some.value("a", "other"), QString());
        QCOMPARE(some.value("b", "k"), QString());
    }

    void readsOldGbkFilesRawAndCaseInsensitively()
    {
        // As the old program wrote them: GBK, CR LF, values raw after "=".
        writeBytes(path("old.ini"), EncodeGbk("[轮播设置]\r\nWidth= 950 \r\n图片1=http://a/b.jpg?x=1&y=2\r\n"
                                              "内容=first line\r\nsecond line\r\n[下一节]\r\nWidth=1\r\n"));
        IniFile old(path("old.ini"));
        // The value keeps its blanks exactly as written after "=", and the key "width" finds
        // "Width" because lookup ignores case.
        QCOMPARE(old.value("轮播设置", "width"), QString(" 950 "));
        QCOMPARE(old.value("轮播设置", "图片1"), QString("http://a/b.jpg?x=1&y=2"));
        // A value written with raw line breaks reads to the end of its line, as it always did.
        QCOMPARE(old.value("轮播设置", "内容"), QString("first line"));
        QCOMPARE(old.value("下一节", "WIDTH"), QString("1"));
    }

    // Files an editor saved with a byte-order mark read as their mark says; a file without one stays GBK.
    void readsFilesMarkedAsUnicode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("[轮播设置]\r\n宽度=950\r\n图片1=http://a/中.jpg\r\n");
        // The UTF-16 forms are built by hand from each QChar, low byte first for little-endian;
        // every character in the text fits in one QChar.
        QByteArray utf16le("\xFF\xFE");
        QByteArray utf16be("\xFE\xFF");
        for (const QChar c : text) {
            utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        QTest::newRow("UTF-16 little-endian") << utf16le;
        QTest::newRow("UTF-16 big-endian") << utf16be;
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("GBK") << EncodeGbk(text);
    }
    void readsFilesMarkedAsUnicode()
    {
        QFETCH(QByteArray, bytes);
        writeBytes(path("marked.ini"), bytes);
        IniFile file(path("marked.ini"));
        QVERIFY(file.hasSection("轮播设置"));
        QVERIFY(!file.hasSection("其他"));
        QCOMPARE(file.value("轮播设置", "宽度"), QString("950"));
        QCOMPARE(file.value("轮播设置", "图片1"), QString("http://a/中.jpg"));
    }

    // Each value must read back unchanged after save, including values containing line breaks,
    // backslashes, text shaped like the "@Text(...)" stored form, or characters outside GBK. The
    // key written after it proves the value did not run into the next line.
    void multiLineValuesComeBackWhole_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("CR LF") << "<div>\r\n\t<a href=\"x\">链接</a>\r\n</div>";
        QTest::newRow("lone LF and CR") << "a\nb\rc";
        QTest::newRow("backslashes") << "C:\\path\\n\r\n\\";
        QTest::newRow("looks like the stored form") << "@Text(x)";
        QTest::newRow("trailing line break") << "x\r\n";
        QTest::newRow("only a line break") << "\r\n";
        QTest::newRow("plain") << "plain = text; with # and ;";
        QTest::newRow("outside GBK") << QString::fromUcs4(U"€😀");
    }
    void multiLineValuesComeBackWhole()
    {
        QFETCH(QString, value);
        const QString file = path("round.ini");
        // The file is removed so the previous row's contents do not carry over. The inner block
        // ends the writer before the file is read again.
        QFile::remove(file);
        {
            IniFile ini(file);
            ini.setValue("节", "值", value);
            ini.setValue("节", "后面", "after");
            QVERIFY(ini.save());
        }
        IniFile reread(file);
        QCOMPARE(reread.value("节", "值"), value);
        QCOMPARE(reread.value("节", "后面"), QString("after"));
    }

    void onDiskFormatIsGbkOneLinePerValue()
    {
        const QString file = path("disk.ini");
        IniFile ini(file);
        ini.setValue("轮播", "宽度", "950");
        ini.setValue("轮播", "内容", "a\r\nb");
        QVERIFY(ini.save());
        // A value with a line break is stored on one line as @Text(...) with the breaks written as
        // backslash escapes, while "950" stays raw.
        QCOMPARE(readBytes(file), EncodeGbk("[轮播]\r\n宽度=950\r\n内容=@Text(a\\r\\nb)\r\n"));
    }

    void setValueUpdatesInPlaceAndKeepsOtherLines()
    {
        const QString file = path("update.ini");
        writeBytes(file, "; comment\r\n[a]\r\nk=1\r\n\r\n[b]\r\nk=2\r\n");
        IniFile ini(file);
        // "A" and "K" match the existing [a] and k=1 despite case, and the line is rewritten with
        // the key as passed. A new key goes after the section's last key, before the blank line. A
        // new section is appended at the end, and the comment and blank line stay where they were.
        ini.setValue("A", "K", "10");
        ini.setValue("a", "new", "n");
        ini.setValue("c", "k", "3");
        QVERIFY(ini.save());
        QCOMPARE(readBytes(file), QByteArray("; comment\r\n[a]\r\nK=10\r\nnew=n\r\n\r\n[b]\r\nk=2\r\n[c]\r\nk=3\r\n"));
    }

    void longOneLineValuesOfOtherProgramsReadUpToTheByteLimit()
    {
        const QString file = path("long.ini");
        writeBytes(file, "[s]\r\nascii=" + QByteArray(20000, 'x') +
                             "\r\nchinese=" + EncodeGbk(QString(6000, QChar(u'中'))) + "\r\n");
        IniFile reread(file);
        // A raw line from another program that is longer than the limit is cut to MaxValueBytes
        // bytes when read.
        QCOMPARE(reread.value("s", "ascii").size(), qsizetype(IniFile::MaxValueBytes));
        // 10,239 bytes hold 5,119 two-byte characters; the half character is dropped.
        QCOMPARE(reread.value("s", "chinese").size(), qsizetype(5119));
    }

    void longValuesWrittenHereComeBackWhole_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("ASCII over the limit") << QString(20000, 'x');
        QTest::newRow("GBK characters over the limit") << QString(6000, QChar(u'中'));
        QTest::newRow("just over the limit") << QString(int(IniFile::MaxValueBytes) + 1, 'y');
        QTest::newRow("long and multi-line") << QString(12000, 'z') + "\r\n" + QString(12000, 'w');
    }
    // Values written by save, even far over the byte limit or spanning lines, read back whole,
    // alongside a short key after them.
    void longValuesWrittenHereComeBackWhole()
    {
        QFETCH(QString, value);
        const QString file = path("whole.ini");
        IniFile ini(file);
        ini.setValue("s", "k", value);
        ini.setValue("s", "short", "v");
        QVERIFY(ini.save());
        const IniFile reread(file);
        QCOMPARE(reread.value("s", "k"), value);
        QCOMPARE(reread.value("s", "short"), QString("v"));
    }

    void valuesAtTheLimitStayRaw()
    {
        const QString file = path("limit.ini");
        IniFile ini(file);
        ini.setValue("s", "k", QString(int(IniFile::MaxValueBytes), 'x'));
        QVERIFY(ini.save());
        // At exactly MaxValueBytes single-byte characters the value is written raw with no @Text
        // wrapper.
        QCOMPARE(readBytes(file), "[s]\r\nk=" + QByteArray(IniFile::MaxValueBytes, 'x') + "\r\n");
    }

    void missingFolderFailsToSave()
    {
        IniFile ini(path("no/such/folder/x.ini"));
        ini.setValue("a", "k", "v");
        // save reports false when the folder of the target file does not exist.
        QVERIFY(!ini.save());
    }
};

KELVANE_TEST_APPLESS_MAIN(IniFileTest)
#include "IniFileTest.moc"
