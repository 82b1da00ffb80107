/*
 * Checks the text codec helpers. DecodeIncoming turns fetched bytes into text from the
 * Content-Type charset and a guess between UTF-8 and GBK. EncodeGbk, GbkByteCount and
 * TruncateToGbkBytes handle the GBK side. The decode rows fix the order of trust: a known charset
 * decides unless it names UTF-8 for bytes that are not valid UTF-8. Without a usable charset,
 * valid UTF-8 is read as UTF-8 and anything else as GBK.
 */
#include "support/TestMain.h"
#include "core/TextCodec.h"

#include <QTest>

using namespace kelvane;

namespace {

// "中文" in GBK.
const QByteArray gbkChinese("\xD6\xD0\xCE\xC4");

}  // namespace

class TextCodecTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodeIncoming_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expected");

        // Without a charset, valid UTF-8 is decoded as UTF-8. gbkChinese is not valid UTF-8, so
        // the next row falls through to GBK.
        QTest::newRow("utf-8 without charset") << QByteArray("中文") << QByteArray() << "中文";
        QTest::newRow("gbk without charset") << gbkChinese << QByteArray("text/html") << "中文";
        QTest::newRow("charset named gbk") << gbkChinese << QByteArray("text/html; charset=GBK") << "中文";
        // Quotes around the charset name are stripped, and gb2312 decodes these bytes the same way
        // GBK does.
        QTest::newRow("quoted charset") << gbkChinese << QByteArray("text/html; charset=\"gb2312\"") << "中文";
        // "隆谩" in GBK happens to be valid UTF-8 ("¡á"); a named charset settles it.
        QTest::newRow("charset beats the guess")
            << QByteArray("\xC2\xA1\xC3\xA1") << QByteArray("text/plain;charset=gbk") << "隆谩";
        QTest::newRow("valid UTF-8 wins the guess") << QByteArray("\xC2\xA1\xC3\xA1") << QByteArray() << "¡á";
        // A server that names UTF-8 for a GBK page: the bytes are not UTF-8, so the named charset is not believed.
        QTest::newRow("charset that lies about gbk bytes")
            << gbkChinese << QByteArray("text/html; charset=utf-8") << "中文";
        // A charset name no codec knows is dropped and the guess decides. Plain ASCII reads the
        // same either way.
        QTest::newRow("unknown charset falls back")
            << QByteArray("abc") << QByteArray("text/plain; charset=nope") << "abc";
        // The UTF-8 byte order mark is removed rather than kept as a leading character.
        QTest::newRow("utf-8 bom dropped") << QByteArray("\xEF\xBB\xBF"
                                                         "a")
                                           << QByteArray() << "a";
        // Empty input gives an empty string with no error.
        QTest::newRow("empty") << QByteArray() << QByteArray() << "";
    }
    void decodeIncoming()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expected);
        QCOMPARE(DecodeIncoming(bytes, contentType), expected);
    }

    void encodeGbkWritesGbkBytesAndLosesNothing()
    {
        QCOMPARE(EncodeGbk("中文"), gbkChinese);
        QCOMPARE(EncodeGbk("a\r\n"), QByteArray("a\r\n"));
        // Characters outside GBK survive the round trip through GB18030.
        const QString beyondGbk = QString::fromUcs4(U"€😀\U00020000");
        // Euro sign, emoji and a supplementary ideograph must decode back unchanged, so EncodeGbk
        // may not replace any of them with a substitute byte.
        QCOMPARE(DecodeIncoming(EncodeGbk(beyondGbk), "charset=GB18030"), beyondGbk);
    }

    void gbkByteCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("bytes");
        QTest::newRow("ascii") << "abc" << qsizetype(3);
        // ASCII counts one byte, and each Chinese or full-width character counts two: 中文a is 2 + 2
        // + 1 = 5.
        QTest::newRow("chinese two each") << "中文a" << qsizetype(5);
        QTest::newRow("full-width") << "９" << qsizetype(2);
        QTest::newRow("empty") << "" << qsizetype(0);
    }
    void gbkByteCount()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, bytes);
        QCOMPARE(GbkByteCount(text), bytes);
    }

    void truncateNeverSplitsACharacter()
    {
        // A limit that falls inside a two-byte character drops that character. With 3 bytes, 中
        // uses 2 and 文 would need 4, so only 中 is kept.
        QCOMPARE(TruncateToGbkBytes("中文", 3), QString("中"));
        QCOMPARE(TruncateToGbkBytes("a中文", 3), QString("a中"));
        QCOMPARE(TruncateToGbkBytes("中文", 4), QString("中文"));
        QCOMPARE(TruncateToGbkBytes("中文", 0), QString());
        // Long ASCII text is cut to exactly the limit: 10239 one-byte characters.
        QCOMPARE(TruncateToGbkBytes(QString(20000, 'x'), 10239).size(), qsizetype(10239));
    }
};

KELVANE_TEST_APPLESS_MAIN(TextCodecTest)
#include "TextCodecTest.moc"
