/*
 * Pins down TemplateField, which keeps a pristine copy of its text beside a working text.
 * substitute and insert change only the working text, and restore copies the pristine text back.
 * The substitution rows fix which text later substitutions may still change. Template text and
 * inserted templates are searched again. Values given to substitute are left as typed, except for
 * class placeholders that are substituted later. The rest of the file checks TemplateAddress,
 * which builds a file's URL from a base, a folder and a file name, and LocalPathOf, which turns
 * such a URL into a path that can be opened.
 */
#include "support/TestMain.h"
#include "core/TemplateAddress.h"
#include "core/TemplateField.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace kelvane;

class TemplateTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void substituteWorksOnTheWorkingTextOnly()
    {
        // substitute returns the field itself, so calls chain. pristine keeps the constructor's
        // text untouched.
        TemplateField field("url(图片) 宽度px");
        field.substitute("图片", "a.jpg").substitute("宽度", "950");
        QCOMPARE(field.text(), QString("url(a.jpg) 950px"));
        QCOMPARE(field.pristine(), QString("url(图片) 宽度px"));
    }

    void secondGenerationWithoutRestoreKeepsFirstValues()
    {
        TemplateField field("宽度");
        // After the first call no 宽度 is left in the working text, so the second value has nothing
        // to replace. A new round of values needs restore first.
        field.substitute("宽度", "100");
        field.substitute("宽度", "200");
        QCOMPARE(field.text(), QString("100"));
        field.restore();
        field.substitute("宽度", "200");
        QCOMPARE(field.text(), QString("200"));
    }

    void fetchedTextReplacesTheWorkingText()
    {
        // A default-constructed field has empty pristine text. setText replaces only the working
        // text, so restore goes back to empty rather than to the fetched text.
        TemplateField remote;
        remote.setText("from server 图片");
        remote.substitute("图片", "x");
        QCOMPARE(remote.text(), QString("from server x"));
        remote.restore();
        QCOMPARE(remote.text(), QString());
    }

    // What a seller typed stays as typed, whatever placeholder words it holds and whatever is substituted later.
    void typedTextIsNeverRewritten_data()
    {
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<QStringList>("substitutions");  // placeholder, value, placeholder, value, ...
        QTest::addColumn<QString>("expected");
        // The value for 标题 contains 小时, a later placeholder, yet only the 小时 in the template's own
        // text becomes 08.
        QTest::newRow("a later placeholder in a title")
            << "<b>标题</b><i>小时</i>" << QStringList{"标题", "24小时发货", "小时", "08"} << "<b>24小时发货</b><i>08</i>";
        // All three later placeholders appear inside the first value and stay there, while their
        // own places in the template are filled.
        QTest::newRow("every later placeholder")
            << "原价|折扣|标题" << QStringList{"标题", "原价899，折扣力度大", "原价", "899", "折扣", "4.5"}
            << "899|4.5|原价899，折扣力度大";
        // The value 度 lands right after the template's 宽 and would spell 宽度. The joint is not
        // matched, so 950 never appears.
        QTest::newRow("a value that completes a placeholder with the template's text")
            << "宽X" << QStringList{"X", "度", "宽度", "950"} << "宽度";
        // With an empty value, nothing typed stands between 宽 and 度. They meet as 宽度, and that is
        // replaced.
        QTest::newRow("an empty value joins what stands around it, as before")
            << "宽X度" << QStringList{"X", "", "宽度", "950"} << "950";
        // Here the typed value carries 弹出层CLASS, and the later class substitution replaces it
        // inside the value as well as in the template text.
        QTest::newRow("a class placeholder typed on purpose becomes the class")
            << "<div class=\"弹出层CLASS\">内容</div>" << QStringList{"内容", "<i class=\"弹出层CLASS\">", "弹出层CLASS", "k_aB1"}
            << "<div class=\"k_aB1\"><i class=\"k_aB1\"></div>";
        // The class placeholder was already substituted when the text holding it was typed in, so
        // that later copy is left as a plain word.
        QTest::newRow("a class substituted before the text went in stays a word")
            << "弹出CLASS1 内容" << QStringList{"弹出CLASS1", "k_aB1", "内容", "弹出CLASS1"} << "k_aB1 弹出CLASS1";
        // A numbered class placeholder written in lowercase follows the same rule: the value of
        // 价格1 is replaced by k_x as well.
        QTest::newRow("a numbered class placeholder")
            << "弹出层class2 价格1" << QStringList{"价格1", "弹出层class2", "弹出层class2", "k_x"} << "k_x k_x";
        // Private-use characters in a value come through unchanged, and the 宽度 typed after them
        // stays while only the template's own 宽度 becomes 1.
        QTest::newRow("private-use characters typed stay")
            << "图片 宽度" << QStringList{"图片", QString("\uE000\uE010\uE001宽度"), "宽度", "1"}
            << QString("\uE000\uE010\uE001宽度 1");
        // Seventeen substitutions in one round must all apply. The lowercase values never meet the
        // uppercase placeholders because matching is case sensitive.
        QTest::newRow("seventeen values") << "1 2 3 4 5 6 7 8 9 A B C D E F G H"
                                          << QStringList{"1", "a", "2", "b", "3", "c", "4", "d", "5", "e", "6", "f",
                                                         "7", "g", "8", "h", "9", "i", "A", "j", "B", "k", "C", "l",
                                                         "D", "m", "E", "n", "F", "o", "G", "p", "H", "q"}
                                          << "a b c d e f g h i j k l m n o p q";
    }
    void typedTextIsNeverRewritten()
    {
        QFETCH(QString, templateText);
        QFETCH(QStringList, substitutions);
        QFETCH(QString, expected);
        TemplateField field(templateText);
        // Entries are read in pairs, and the i + 1 bound skips a lone last entry.
        for (qsizetype i = 0; i + 1 < substitutions.size(); i += 2)
            field.substitute(substitutions[i], substitutions[i + 1]);
        QCOMPARE(field.text(), expected);
        // Whatever was substituted, restore returns exactly the constructor's text.
        field.restore();
        QCOMPARE(field.text(), templateText);
    }

    // A nested template's own placeholders are filled by the outer substitutions; what was typed into it is not.
    void insertedTemplatesStillMeetLaterSubstitutions()
    {
        // slide keeps its own 链接 placeholder unfilled, while its 标题 already holds typed text that
        // contains 链接.
        TemplateField slide("<a href=\"链接\">标题</a>");
        slide.substitute("标题", "链接到新品");
        TemplateField page("<div>内容</div>");
        // insert puts slide's working text into page. The substitute that follows fills slide's
        // href placeholder but leaves the 链接 typed into its title.
        page.insert("内容", slide).substitute("链接", "https://shop.example/");
        QCOMPARE(page.text(), QString("<div><a href=\"https://shop.example/\">链接到新品</a></div>"));

        TemplateField plain("<div>内容</div>");
        // insert also takes plain text, and that text is treated like template text: its 宽度 is
        // filled later, unlike a value given to substitute.
        plain.insert("内容", "<b>宽度</b>").substitute("宽度", "950");
        QCOMPARE(plain.text(), QString("<div><b>950</b></div>"));
    }

    void templateAddress_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");

        // An empty base selects the built-in pack under qrc:/templates/ruanjian, with the folder
        // and file appended.
        QTest::newRow("built-in pack") << ""
                                       << "2.2"
                                       << "quanping.txt"
                                       << "qrc:/templates/ruanjian/2.2/quanping.txt";
        // A file name ending in a slash names a folder. For the built-in pack index.html is
        // appended, while over http the folder stays as given.
        QTest::newRow("built-in folder index") << ""
                                               << "2.2"
                                               << "lunbo_shoujiao/"
                                               << "qrc:/templates/ruanjian/2.2/lunbo_shoujiao/index.html";
        QTest::newRow("http base") << "http://example.test"
                                   << "1.9"
                                   << "a.txt"
                                   << "http://example.test/ruanjian/1.9/a.txt";
        // A trailing slash on the base does not double the separator, and the base's own path is
        // kept before ruanjian.
        QTest::newRow("http base with slash") << "https://example.test/base/"
                                              << "2.2"
                                              << "banben.txt"
                                              << "https://example.test/base/ruanjian/2.2/banben.txt";
        QTest::newRow("http folder stays a folder") << "http://example.test"
                                                    << "2.2"
                                                    << "lunbo_shoujiao/"
                                                    << "http://example.test/ruanjian/2.2/lunbo_shoujiao/";
        // A plain path becomes a file URL, and a base that is already a file URL gives the same
        // result.
        QTest::newRow("folder path") << "/srv/pack"
                                     << "2.2"
                                     << "x.txt"
                                     << "file:///srv/pack/ruanjian/2.2/x.txt";
        QTest::newRow("file address") << "file:///srv/pack/"
                                      << "2.2"
                                      << "x.txt"
                                      << "file:///srv/pack/ruanjian/2.2/x.txt";
        // # is percent-encoded as %23 in the string form so it is not read as a fragment, while
        // the blank is left as typed.
        QTest::newRow("folder with odd characters") << "/srv/a #b"
                                                    << "2.2"
                                                    << "x.txt"
                                                    << "file:///srv/a %23b/ruanjian/2.2/x.txt";
    }
    void templateAddress()
    {
        QFETCH(QString, base);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(TemplateAddress(base, folder, file).toString(), expected);
    }

    void localPaths()
    {
        // LocalPathOf maps qrc: to the colon resource prefix and file URLs to their local path,
        // with %23 back to #. An http address gives an empty string.
        QCOMPARE(LocalPathOf(QUrl("qrc:/templates/ruanjian/2.2/a.txt")), QString(":/templates/ruanjian/2.2/a.txt"));
        QCOMPARE(LocalPathOf(QUrl::fromLocalFile("/srv/a #b/x.txt")), QString("/srv/a #b/x.txt"));
        QCOMPARE(LocalPathOf(QUrl("http://example.test/x")), QString());
    }
};

KELVANE_TEST_APPLESS_MAIN(TemplateTest)
#include "TemplateTest.moc"
