/*
 * Drives the small text helpers with tables of rows. ReplaceAll fills placeholders, TextBetween
 * and AllTextsBetween cut text out between markers, and TextAfterLast takes what follows a marker.
 * PercentEncodeUtf8 encodes text for URLs, ToNumber and NumberToText convert numbers, and
 * EditionOffset derives an offset from an edition and a width. ScriptedRandom feeds
 * RandomClassName fixed draws and records every range it asks for, so both the name and the way it
 * was drawn can be checked.
 */
#include "support/TestMain.h"
#include "core/Numbers.h"
#include "core/PercentEncoding.h"
#include "core/RandomClassName.h"
#include "core/ShopEdition.h"
#include "core/TextSearch.h"

#include <QRegularExpression>
#include <QTest>
#include <deque>

using namespace kelvane;

namespace {

// Hands out the numbers it was given, so a test knows every draw.
class ScriptedRandom final : public RandomSource {
public:
    // The draws are used front to back, one per uniform call. The script must hold at least as
    // many values as the code under test draws.
    explicit ScriptedRandom(std::deque<int> draws)
        : m_draws(std::move(draws))
    {
    }
    // The value is not checked against low and high. Each range is only recorded, in call order,
    // for the test to compare afterwards.
    int uniform(int low, int high) override
    {
        ranges.append({low, high});
        const int value = m_draws.front();
        m_draws.pop_front();
        return value;
    }
    // This is public so the test can read the requested ranges after the call.
    QList<QPair<int, int>> ranges;

private:
    std::deque<int> m_draws;
};

}  // namespace

class TextHelpersTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        // Adjacent occurrences are both replaced, because the search resumes right after each
        // replaced match.
        QTest::newRow("twice in a row") << "宽度宽度px"
                                        << "宽度"
                                        << "950"
                                        << "950950px";
        QTest::newRow("every occurrence") << "a宽度b宽度c"
                                          << "宽度"
                                          << "1"
                                          << "a1b1c";
        // An empty placeholder would match at every position, so it counts as no match and the
        // text comes back unchanged.
        QTest::newRow("empty placeholder changes nothing") << "宽度"
                                                           << ""
                                                           << "x"
                                                           << "宽度";
        QTest::newRow("empty text") << ""
                                    << "宽度"
                                    << "x"
                                    << "";
        // An empty value simply deletes each occurrence.
        QTest::newRow("empty value deletes") << "url(图片)"
                                             << "图片"
                                             << ""
                                             << "url()";
        // Matching is exact and case significant: USERID is left and only userID becomes 7.
        QTest::newRow("case significant") << "USERID userID"
                                          << "userID"
                                          << "7"
                                          << "USERID 7";
        // Inserted values are not searched again, so a value holding the placeholder can neither
        // loop nor grow the text.
        QTest::newRow("replacement not rescanned") << "高度"
                                                   << "高度"
                                                   << "高度高度"
                                                   << "高度高度";
        QTest::newRow("value holding the placeholder") << "ab"
                                                       << "a"
                                                       << "aa"
                                                       << "aab";
        QTest::newRow("absent placeholder") << "body{}"
                                            << "固定背景图片"
                                            << "x"
                                            << "body{}";
        // Matches do not overlap. aa is taken at position 0, the single a left over cannot match,
        // and the result is ba.
        QTest::newRow("overlapping matches left to right") << "aaa"
                                                           << "aa"
                                                           << "b"
                                                           << "ba";
        // A placeholder that is only the low surrogate of a supplementary character must not match
        // half of a pair in the text. The whole character in the next row does match.
        QTest::newRow("no match inside a surrogate pair")
            << QString::fromUcs4(U"x\U00020000y") << QString::fromUcs4(U"\U00020000").right(1) << "!"
            << QString::fromUcs4(U"x\U00020000y");
        QTest::newRow("whole supplementary character matches")
            << QString::fromUcs4(U"x\U00020000y") << QString::fromUcs4(U"\U00020000") << "!"
            << "x!y";
        // CR, LF and tab around a match pass through untouched.
        QTest::newRow("CR LF kept") << "a\r\n宽度\t"
                                    << "宽度"
                                    << "9"
                                    << "a\r\n9\t";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, placeholder);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(ReplaceAll(text, placeholder, value), expected);
    }

    void textBetween_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");

        // TextBetween returns what lies between the first start marker and the next end marker
        // after it. A missing marker on either side gives an empty string.
        QTest::newRow("hit counter") << "累计访问：123&#10;今日：5&#10;"
                                     << "累计访问："
                                     << "&#10;"
                                     << "123";
        QTest::newRow("end marker absent") << "累计访问：123"
                                           << "累计访问："
                                           << "&#10;"
                                           << "";
        QTest::newRow("start marker absent") << "访问：123&#10;"
                                             << "累计访问："
                                             << "&#10;"
                                             << "";
        // #引号 in a marker is read as a double quote, whether it is the whole marker or part of a
        // longer one.
        QTest::newRow("quote word in both markers") << R"(id="42" x="7")"
                                                    << "#引号"
                                                    << "#引号"
                                                    << "42";
        QTest::newRow("quote word inside a marker") << R"(a "brandId":"99","brandSiteId")"
                                                    << "#引号brandId#引号:#引号"
                                                    << "#引号,#引号brandSiteId"
                                                    << "99";
        // By default marker matching ignores case, for the start and end markers alike.
        QTest::newRow("start marker case ignored") << "x ShopId=123;y"
                                                   << "shopId="
                                                   << ";"
                                                   << "123";
        QTest::newRow("end marker case ignored") << "userId=5\"END"
                                                 << "USERID="
                                                 << "\"end"
                                                 << "5";
        // Adjacent markers give an empty result, the same as a missing marker, so the return value
        // alone does not tell the two cases apart.
        QTest::newRow("empty between adjacent markers") << "ab"
                                                        << "a"
                                                        << "b"
                                                        << "";
        // The end marker is searched only after the start marker, so the ] at position 0 is passed
        // over and y is returned.
        QTest::newRow("end searched after start") << "]x[y]"
                                                  << "["
                                                  << "]"
                                                  << "y";
        // Case folding covers ASCII letters only. Full-width Ａ does not match ａ, and the Kelvin
        // sign, which Unicode case folding maps to k, is not taken as k.
        QTest::newRow("only ASCII letters fold") << "ＡＢ=1;"
                                                 << "ａｂ="
                                                 << ";"
                                                 << "";
        QTest::newRow("Kelvin sign is not k") << QString::fromUtf8("\u212A=1;k=2;") << "k="
                                              << ";"
                                              << "2";
        QTest::newRow("first start marker wins") << "s=1;s=2;"
                                                 << "s="
                                                 << ";"
                                                 << "1";
    }
    void textBetween()
    {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        QCOMPARE(TextBetween(text, start, end), expected);
    }

    void textBetweenStartPositionAndCaseFlag()
    {
        // The fourth argument is where the search starts, so starting at 2 passes the first s= and
        // gives 2. The fifth, true, makes case significant, so S=1 is skipped.
        QCOMPARE(TextBetween("s=1;s=2;", "s=", ";", 2), QString("2"));
        QCOMPARE(TextBetween("S=1;s=2;", "s=", ";", 0, true), QString("2"));
        // A start index past the end or below zero gives an empty string.
        QCOMPARE(TextBetween("s=1;", "s=", ";", 99), QString());
        QCOMPARE(TextBetween("s=1;", "s=", ";", -1), QString());
    }

    void allTextsBetween_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("expected");

        // AllTextsBetween repeats the search through the whole text, ignoring case like
        // TextBetween, and trims blanks, tabs and line breaks from each piece.
        QTest::newRow("all pictures") << R"(<img src="a.jpg"><IMG SRC="b.png">)"
                                      << "src=\""
                                      << "\"" << QStringList{"a.jpg", "b.png"};
        QTest::newRow("blanks trimmed") << "[ a ][\tb\r\n]"
                                        << "["
                                        << "]" << QStringList{"a", "b"};
        // The list ends at the first piece that is empty after trimming or that lacks an end
        // marker. Pieces after it are not looked at.
        QTest::newRow("stops at empty text") << "[a][ ][c]"
                                             << "["
                                             << "]" << QStringList{"a"};
        QTest::newRow("stops at missing end") << "[a][b"
                                              << "["
                                              << "]" << QStringList{"a"};
        QTest::newRow("none") << "nothing here"
                              << "["
                              << "]" << QStringList{};
        // The search goes on where the end marker begins, so with equal markers the end is the next start.
        QTest::newRow("equal markers") << R"("a"b"c")"
                                       << "\""
                                       << "\"" << QStringList{"a", "b", "c"};
        // An empty start marker gives an empty list rather than matching at every position.
        QTest::newRow("empty start marker ends") << "abc"
                                                 << ""
                                                 << "" << QStringList{};
    }
    void allTextsBetween()
    {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, expected);
        QCOMPARE(AllTextsBetween(text, start, end), expected);
    }

    void textAfterLast_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("expected");
        // TextAfterLast returns what follows the last occurrence of the marker, with case
        // significant. A missing marker, a marker at the very end or an empty marker all give an
        // empty string.
        QTest::newRow("extension") << "a.b/c.d.jpg"
                                   << "."
                                   << "jpg";
        QTest::newRow("absent") << "abc"
                                << "."
                                << "";
        QTest::newRow("at the end") << "abc."
                                    << "."
                                    << "";
        QTest::newRow("case significant") << "x.JPG_y.jpg"
                                          << ".JPG"
                                          << "_y.jpg";
        QTest::newRow("empty marker") << "abc"
                                      << ""
                                      << "";
    }
    void textAfterLast()
    {
        QFETCH(QString, text);
        QFETCH(QString, marker);
        QFETCH(QString, expected);
        QCOMPARE(TextAfterLast(text, marker), expected);
    }

    void percentEncodeUtf8_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Letters are encoded too, so the output holds only %XX triples, one per UTF-8 byte and in
        // uppercase hex. 旺 takes three bytes.
        QTest::newRow("letters encoded too") << "ab"
                                             << "%61%62";
        QTest::newRow("line break") << "\r\n"
                                    << "%0D%0A";
        QTest::newRow("chinese as UTF-8") << "旺"
                                          << "%E6%97%BA";
        QTest::newRow("hash") << "#"
                              << "%23";
        QTest::newRow("empty") << ""
                               << "";
    }
    void percentEncodeUtf8()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(PercentEncodeUtf8(text), expected);
    }

    void toNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // ToNumber reads the longest number at the start of the text, after any leading blanks,
        // and ignores the rest. It gives 0 when no number is there.
        QTest::newRow("with unit") << "950px" << 950.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // Full-width digits, sign and point are folded first, so －１２．５ is read as -12.5.
        QTest::newRow("full-width digits") << "９５０" << 950.0;
        QTest::newRow("full-width sign and point") << "－１２．５" << -12.5;
        QTest::newRow("decimal") << "12.75" << 12.75;
        QTest::newRow("leading blank") << " 30" << 30.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        // An exponent counts only when digits follow the e. A bare e is left out, so 2e reads as
        // 2.
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("dangling exponent") << "2e" << 2.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("second number ignored") << "10 20" << 10.0;
        // A value beyond the range of double gives 0, not infinity. 0x1F is read as 0 followed by
        // other text, so hex is never parsed.
        QTest::newRow("out of range") << "1e999" << 0.0;
        QTest::newRow("hex is not read") << "0x1F" << 0.0;
    }
    void toNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(ToNumber(text), expected);
    }

    void numberToText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // The rows follow %.13g formatting: at most 13 significant digits, no trailing zeros and
        // exponent form for large values. Negative zero prints as 0.
        QTest::newRow("whole") << 950.0 / 2 << "475";
        QTest::newRow("half") << 951.0 / 2 << "475.5";
        QTest::newRow("difference") << 500.0 - 10 << "490";
        QTest::newRow("thirteen digits") << 1.0 / 3 << "0.3333333333333";
        QTest::newRow("large") << 1e15 << "1e+15";
        QTest::newRow("negative") << -2.5 << "-2.5";
        QTest::newRow("negative zero") << -0.0 << "0";
    }
    void numberToText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(NumberToText(value), expected);
    }

    void editionOffset_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("width");
        QTest::addColumn<qint64>("expected");
        // EditionOffset halves the width, truncating toward zero, and 基础版 adds 100. So 951 gives
        // 475 for the other editions and 575 for 基础版.
        QTest::newRow("professional") << "专业版"
                                      << "1920" << qint64(960);
        QTest::newRow("tmall truncates") << "天猫版"
                                         << "951" << qint64(475);
        QTest::newRow("basic adds 100") << "基础版"
                                        << "1920" << qint64(1060);
        QTest::newRow("basic odd") << "基础版"
                                   << "951" << qint64(575);
        QTest::newRow("negative toward zero") << "专业版"
                                              << "-951" << qint64(-475);
        // The width is read like ToNumber, so text with no number gives 0 and full-width digits
        // count.
        QTest::newRow("no number") << "专业版"
                                   << "宽" << qint64(0);
        QTest::newRow("full-width width") << "天猫版"
                                          << "１９２０" << qint64(960);
    }
    void editionOffset()
    {
        QFETCH(QString, edition);
        QFETCH(QString, width);
        QFETCH(qint64, expected);
        // ShopEditionFromText turns the edition's name into the value EditionOffset expects.
        QCOMPARE(EditionOffset(ShopEditionFromText(edition), width), expected);
    }

    void randomClassNameDrawsEachCharacterFromItsRange()
    {
        // The six draws become the six characters after the prefix, in order, and the name is the
        // prefix plus those characters.
        ScriptedRandom random({'q', 'Z', 'a', '0', '9', '5'});
        QCOMPARE(RandomClassName("kelvane_tanchu_", random), QString("kelvane_tanchu_qZa095"));
        // The requested ranges are compared as well: lowercase, uppercase, lowercase, then three
        // digits. A change in the name's shape fails here even if the scripted values still fit.
        const QList<QPair<int, int>> expected{{'a', 'z'}, {'A', 'Z'}, {'a', 'z'}, {'0', '9'}, {'0', '9'}, {'0', '9'}};
        QCOMPARE(random.ranges, expected);
    }

    void randomClassNameFromTheProgramSourceHasTheShape()
    {
        // The one-argument form draws from its own random source, so only the shape of the name
        // can be checked.
        const QString name = RandomClassName("kelvane_redian_");
        QVERIFY2(QRegularExpression("^kelvane_redian_[a-z][A-Z][a-z][0-9]{3}$").match(name).hasMatch(),
                 qPrintable(name));
    }
};

KELVANE_TEST_APPLESS_MAIN(TextHelpersTest)
#include "TextHelpersTest.moc"
