/*
 * Table-driven checks of the core helpers that judge outside text: picking the first http or https
 * address out of pasted text, whether a whole text is a single address, whether a body or content
 * type is a web page, and whether decoded text is damaged. Each _data slot lists inputs with the
 * expected answer, and the matching slot makes one call per row. The tests keep no shared state.
 */
#include "core/FetchedBodies.h"
#include "core/WebAddress.h"
#include "support/TestMain.h"

#include <QTest>

using namespace kelvane;

// What comes from outside, checked for being what was asked for: addresses in pasted texts and in services'
// answers, pages where a file or a list was expected, text that did not decode.
class FetchedTextTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstWebAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::newRow("a phone's share text")
            << "【天猫】宝贝标题 https://m.tb.cn/h.5VxQ?tk=ab12 CZ0001 「宝贝标题」\n点击链接直接打开"
            << "https://m.tb.cn/h.5VxQ?tk=ab12";
        QTest::newRow("Chinese right after the address") << "【淘宝】https://m.tb.cn/h.abc点击链接"
                                                         << "https://m.tb.cn/h.abc";
        QTest::newRow("blanks and a line break around it") << "  \thttp://detail.tmall.com/item.htm?id=1 \r\n"
                                                           << "http://detail.tmall.com/item.htm?id=1";
        QTest::newRow("the first of two") << "http://a.test/1 http://b.test/2"
                                          << "http://a.test/1";
        QTest::newRow("scheme in capitals") << "见 HTTPS://Shop.Test/x"
                                            << "HTTPS://Shop.Test/x";
        QTest::newRow("ends at a quote or an angle bracket") << "<a href=\"http://a.test/x\">"
                                                             << "http://a.test/x";
        QTest::newRow("a bare scheme is skipped") << "http:// 然后 https://b.test/"
                                                  << "https://b.test/";
        QTest::newRow("no scheme") << "detail.tmall.com/item.htm?id=1"
                                   << "";
        QTest::newRow("another scheme") << "ftp://a.test/x"
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void firstWebAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QCOMPARE(FirstWebAddress(text), address);
    }

    // The whole text must be one http or https address with a host. Any blank, including U+3000 or
    // a trailing one, any quote, angle bracket or line break makes it false, while queries and
    // percent escapes are accepted.
    void isWebAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("address");
        QTest::newRow("plain") << "http://s.test/k1" << true;
        QTest::newRow("https") << "https://s.test/k1?a=b&c=%E4" << true;
        QTest::newRow("host only") << "http://s.test" << true;
        QTest::newRow("blank inside") << "http://s.test/k 1" << false;
        QTest::newRow("blank after") << "http://s.test/k1 " << false;
        QTest::newRow("double quote") << "http://s.test/\"onerror=\"x" << false;
        QTest::newRow("single quote") << "http://s.test/'x" << false;
        QTest::newRow("angle bracket") << "http://s.test/<b>" << false;
        QTest::newRow("line break") << "http://s.test/\nx" << false;
        QTest::newRow("ideographic space") << "http://s.test/\u3000x" << false;
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("a path where the host belongs") << "http:///x" << false;
        QTest::newRow("another scheme") << "javascript:alert(1)" << false;
        QTest::newRow("an error text") << "错误：网址无效" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isWebAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, address);
        QCOMPARE(IsWebAddress(text), address);
    }

    // A body counts as a page when, after a BOM and blanks, it opens with a doctype, html tag or
    // XML declaration, or when a body tag follows some text. A lone "<" followed by a blank and an
    // empty body do not count.
    void pages_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("page");
        QTest::newRow("doctype") << QByteArray("<!DOCTYPE html><html><body>维护中</body></html>") << true;
        QTest::newRow("html after blanks and a BOM") << QByteArray("\xEF\xBB\xBF \r\n<html>") << true;
        QTest::newRow("xml declaration") << QByteArray("<?xml version=\"1.0\"?><Error/>") << true;
        QTest::newRow("a body tag after some text") << QByteArray("Error 500\n<body>oops</body>") << true;
        QTest::newRow("a word list") << QByteArray("最\r\n第一\r\n") << false;
        // The length 12 is passed because the bytes start with NULs; without it QByteArray would
        // stop at the first NUL and be empty.
        QTest::newRow("a video's first bytes") << QByteArray("\x00\x00\x00\x18"
                                                             "ftypmp42",
                                                             12)
                                               << false;
        QTest::newRow("a lone angle bracket") << QByteArray("< 5") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void pages()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, page);
        QCOMPARE(LooksLikePage(body), page);
        // The string overload must reach the same verdict on the UTF-8 decoded text.
        QCOMPARE(LooksLikePage(QString::fromUtf8(body)), page);
    }

    // html, plain text and xhtml types count as pages in any letter case and with parameters after
    // ";"; video, raw bytes and a missing type do not.
    void pageContentTypes_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("page");
        QTest::newRow("html") << QByteArray("text/html; charset=utf-8") << true;
        QTest::newRow("plain text") << QByteArray("TEXT/PLAIN") << true;
        QTest::newRow("xhtml") << QByteArray("application/xhtml+xml") << true;
        QTest::newRow("video") << QByteArray("video/mp4") << false;
        QTest::newRow("bytes") << QByteArray("application/octet-stream") << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void pageContentTypes()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, page);
        QCOMPARE(IsPageContentType(type), page);
    }

    // A replacement character, a NUL or a control character other than tab, CR and LF marks text
    // as undecodable. The first row shows that those three pass.
    void undecodable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("undecodable");
        QTest::newRow("Chinese lines") << "最\r\n第一\t名\n" << false;
        QTest::newRow("replacement character") << "最\uFFFD" << true;
        // Length 5 keeps the NUL: "最" is three UTF-8 bytes, then the NUL, then "x".
        QTest::newRow("a NUL byte") << QString::fromUtf8(QByteArray("最\0x", 5)) << true;
        // The literal is split so that \x01 is not read together with the following b as the
        // single hex escape \x01b.
        QTest::newRow("another control character") << "a\x01"
                                                      "b"
                                                   << true;
        QTest::newRow("empty") << "" << false;
    }
    void undecodable()
    {
        QFETCH(QString, text);
        QFETCH(bool, undecodable);
        QCOMPARE(HasUndecodableText(text), undecodable);
    }
};

KELVANE_TEST_APPLESS_MAIN(FetchedTextTest)
#include "FetchedTextTest.moc"
