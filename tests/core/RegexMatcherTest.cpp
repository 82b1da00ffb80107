/*
 * Checks RegexMatcher, which compiles a pattern once and ignores letter case unless
 * LetterCase::Matters is passed. firstGroup returns one group of the first match. That is empty
 * when nothing matches, when the group took no part, or when the pattern is invalid. allMatches
 * returns the matches left to right without overlap, each giving its whole text and its groups.
 * The rows pin the dialect: "." stops only at a line feed, ^ and $ work at every line, \w is ASCII
 * only, and \< and \> are plain characters.
 */
#include "support/TestMain.h"
#include "core/RegexMatcher.h"

#include <QTest>

using namespace kelvane;

class RegexMatcherTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstGroup_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // group picks the capture to return: 0 for the whole match, 1 for the first parenthesis.
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("expected");

        QTest::newRow("letter case ignored") << R"re(itemid="(\d+)")re"
                                             << R"re(data-ItemId="520813250866")re" << 1 << "520813250866";
        QTest::newRow("no match gives an empty group") << R"re(itemid="(\d+)")re"
                                                       << "nothing here" << 1 << "";
        QTest::newRow("a group that took no part is empty") << "a(x)?b"
                                                            << "ab" << 1 << "";
        // \S+ runs to the last quote it can reach, and "." then takes the space after it, so the
        // match ends in "' ".
        QTest::newRow("group 0 is the whole match") << "//desc\\S+'."
                                                    << "x '//desc.a/b?c' : y" << 0 << "//desc.a/b?c' ";
        QTest::newRow("dot stops at a line feed") << "a(.+)"
                                                  << "ab\ncd" << 1 << "b";
        // The pages' engine lets "." take a carriage return; only a line feed ends the line for it.
        QTest::newRow("dot takes a carriage return") << "a(.+)"
                                                     << "ab\r\ncd" << 1 << "b\r";
        // Only "cd" is a whole line starting with c, so the anchors match there and nowhere else.
        QTest::newRow("anchors at every line") << "^c(.)$"
                                               << "ab\ncd\nef" << 1 << "d";
        QTest::newRow("lazy quantifier") << "<(.+?)>"
                                         << "<a><b>" << 1 << "a";
        QTest::newRow("escaped angle brackets are plain characters") << R"re(\<span\>(.+?)</span\>)re"
                                                                     << "<SPAN>黑色</span>" << 1 << "黑色";
        // The Chinese letters are not word characters, so the first run of \w starts at "a".
        QTest::newRow("\\w is ASCII only") << R"re((\w+))re"
                                           << "黑色abc_1" << 1 << "abc_1";
        // [A-z] spans the characters from Z to a, which include "_", so "j_g" matches three times
        // the class.
        QTest::newRow("[A-z] takes the characters between the letter blocks") << R"re(\.([A-z]{3}))re"
                                                                              << "x.j_g" << 1 << "j_g";
        // The pattern fails to compile, and even group 0 comes back empty rather than as an error.
        QTest::newRow("a pattern the engine cannot read matches nothing") << "(unclosed"
                                                                          << "(unclosed" << 0 << "";
    }
    void firstGroup()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(int, group);
        QFETCH(QString, expected);
        QCOMPARE(RegexMatcher(pattern).firstGroup(text, group), expected);
    }

    void letterCaseMattersWhenAsked_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("other case is no match") << R"re(itemId=(\d+))re"
                                                << "itemid=1"
                                                << "";
        QTest::newRow("same case matches") << R"re(itemId=(\d+))re"
                                           << "itemid=1 itemId=2"
                                           << "2";
        QTest::newRow("classes keep their case") << "([A-Z]+)"
                                                 << "abcDEF"
                                                 << "DEF";
    }
    void letterCaseMattersWhenAsked()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // LetterCase::Matters makes the pattern exact about case, and firstGroup with no index
        // returns group 1.
        const RegexMatcher matcher(pattern, RegexMatcher::LetterCase::Matters);
        QCOMPARE(matcher.firstGroup(text), expected);
        // Each text has at most one case-exact match, so the count is 1 exactly when a group is
        // expected.
        QCOMPARE(matcher.allMatches(text).size(), expected.isEmpty() ? 0 : 1);
    }

    void allMatchesLeftToRightWithoutOverlap()
    {
        // Lazy groups stop at the nearest following quote. Each match stays on its own line, since
        // "." does not cross the line feed.
        const QList<RegexMatch> matches = RegexMatcher(R"re(title=.(.+?).>.+?src=.(.+?)..width)re")
                                              .allMatches("<a title=\"曜石黑\"><img src=\"//img/b.jpg\" width=\"40\">\n"
                                                          "<a title=\"珍珠白\"><img src=\"//img/w.png\" width=\"40\">");
        QCOMPARE(matches.size(), 2);
        QCOMPARE(matches[0].group(1), QString("曜石黑"));
        QCOMPARE(matches[0].group(2), QString("//img/b.jpg"));
        QCOMPARE(matches[1].group(1), QString("珍珠白"));
        QCOMPARE(matches[1].text(), QString("title=\"珍珠白\"><img src=\"//img/w.png\" width"));
        // The pattern has only two groups, so asking for a third gives an empty string, not a
        // failure.
        QCOMPARE(matches[1].group(3), QString());

        // Letter case is ignored by default, so "a" matches each of the three letters.
        QCOMPARE(RegexMatcher("a").allMatches("aAa").size(), 3);
        // An invalid pattern gives no matches and reports itself invalid.
        QVERIFY(RegexMatcher("(").allMatches("(((").isEmpty());
        QVERIFY(!RegexMatcher("(").isValid());
    }
};

KELVANE_TEST_APPLESS_MAIN(RegexMatcherTest)
#include "RegexMatcherTest.moc"
