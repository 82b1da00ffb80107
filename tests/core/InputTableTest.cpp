/*
 * Checks FillFromTable, which fills a template field's text from a table of input rows and the
 * values typed into them. Each value goes to the row at the same index. A required row whose value
 * is empty stops the fill, and the result carries that row's message and control as the focus.
 * Otherwise each placeholder is replaced in row order and the finished code comes back. FindInput
 * looks up a row of the same table by its control name.
 */
#include "support/TestMain.h"
#include "core/InputTable.h"

#include <QTest>

using namespace kelvane;

namespace {

// Two required inputs, one optional input whose placeholder is a word of the template, and a box that is
// read but substituted nowhere.
constexpr InputRow rows[] = {
    {.control = "宽框", .placeholder = "宽度", .required = "请输入宽度"},
    {.control = "图框", .placeholder = "图片", .required = "请输入图片"},
    {.control = "文框", .placeholder = "文字"},
    {.control = "备注框"},
};

// "宽度" appears twice, so both places take the first row's value. The fourth row has no
// placeholder, so its value never shows in the code.
const TemplateField sample(QStringLiteral("w:宽度;img:图片;t:文字;again:宽度"));

}  // namespace

class InputTableTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fill_data()
    {
        // Each row gives four values, in the order of the rows table. An empty message means
        // success is expected and only code is checked. Otherwise only message and focus are
        // checked.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        QTest::newRow("every value") << QStringList{"950", "a.jpg", "hi", "x"} << "w:950;img:a.jpg;t:hi;again:950"
                                     << ""
                                     << "";
        QTest::newRow("optional empty") << QStringList{"950", "a.jpg", "", ""} << "w:950;img:a.jpg;t:;again:950"
                                        << ""
                                        << "";
        // Both required values are empty and the third row has a value, yet the failure names the
        // first row only. Nothing is substituted, so code stays empty.
        QTest::newRow("first empty required stops, in row order") << QStringList{"", "", "hi", ""} << ""
                                                                  << "请输入宽度"
                                                                  << "宽框";
        QTest::newRow("second required") << QStringList{"950", "", "", ""} << ""
                                         << "请输入图片"
                                         << "图框";
        // A space or a line feed counts as a value for the required check and is substituted
        // exactly as typed, including the second "宽度".
        QTest::newRow("a blank is content") << QStringList{" ", "\n", "", ""} << "w: ;img:\n;t:;again: "
                                            << ""
                                            << "";
        // Rows substitute in order, and a value that holds a later row's placeholder keeps it as typed.
        QTest::newRow("earlier value holding a later placeholder")
            << QStringList{"图片", "a.jpg", "", ""} << "w:图片;img:a.jpg;t:;again:图片"
            << ""
            << "";
        // After the first row the text is "w:1;img:图片;t:文字;again:1". The second row then inserts
        // "宽度", and no step after it looks for that placeholder again, so it stays.
        QTest::newRow("later value holding an earlier placeholder stays")
            << QStringList{"1", "宽度", "", ""} << "w:1;img:宽度;t:;again:1"
            << ""
            << "";
    }
    void fill()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, focus);

        const Generation generation = FillFromTable(sample, rows, values);
        // Success must match exactly the rows that expect no message, so a wrong failure cannot
        // slip through as an unchecked branch.
        QCOMPARE(generation.succeeded(), message.isEmpty());
        if (generation.succeeded()) {
            QCOMPARE(generation.code(), code);
        } else {
            QCOMPARE(generation.failure().message.text, message);
            QCOMPARE(generation.failure().focus, focus);
        }
        // The template is never changed: the next generation starts from it as it was.
        QCOMPARE(sample.text(), sample.pristine());
    }

    // A field whose text was set (here as a fetch result) is filled from that current text, and
    // the field itself keeps the unfilled text afterwards.
    void fetchedTextIsFilledAsGiven()
    {
        TemplateField fetched;
        fetched.setText("from server 图片");
        const Generation generation = FillFromTable(fetched, rows, {"1", "x.png", "", ""});
        QCOMPARE(generation.code(), QString("from server x.png"));
        QCOMPARE(fetched.text(), QString("from server 图片"));
    }

    void findsRowsByControl()
    {
        QCOMPARE(FindInput(rows, "图框"), &rows[1]);
        // An unknown control name gives a null pointer, not the first or last row.
        QCOMPARE(FindInput(rows, "无此框"), nullptr);
    }
};

KELVANE_TEST_GUILESS_MAIN(InputTableTest)
#include "InputTableTest.moc"
