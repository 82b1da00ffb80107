/*
 * Checks the number helpers behind the full-width templates, the full-screen generator's choice of
 * template file, and how it stops on an empty fetch. The lowerSpacing rows pass height and spacing
 * strings to LowerSpacing and compare the text it returns. The other slots each call one helper
 * directly with fixed inputs, so no window or server is involved.
 */
#include "support/TestMain.h"
#include "tools/effects/fullwidth/FullWidthCode.h"

#include "tools/effects/fullwidth/FullScreenCode.h"

#include <QTest>

using namespace kelvane;

// The numbers every full-width template is built on.
class FullWidthCodeTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lowerSpacing_data()
    {
        // Both inputs and the result are text, so each row also checks how odd input is parsed.
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("lower");
        QTest::newRow("500 − 10") << "500"
                                  << "10"
                                  << "490";
        QTest::newRow("a fractional spacing stays") << "500"
                                                    << "10.5"
                                                    << "489.5";
        // The height 500.9 is cut to 500 before the spacing is taken off, while the spacing keeps
        // its fraction, as the row above shows: 500 − 20 = 480.
        QTest::newRow("the height counts whole") << "500.9"
                                                 << "20"
                                                 << "480";
        QTest::newRow("an empty spacing is 0") << "400"
                                               << ""
                                               << "400";
        // Full-width digits read as ordinary ones and the trailing unit is ignored: ５００px gives
        // 500 and １０ gives 10, so the result is 490.
        QTest::newRow("full-width digits and a unit") << "５００px"
                                                      << "１０"
                                                      << "490";
        // A height with no digits counts as 0, so the result goes negative: 0 − 10 = −10.
        QTest::newRow("no number for a height") << "高"
                                                << "10"
                                                << "-10";
        QTest::newRow("a negative height truncates toward zero") << "-3.7"
                                                                 << "0"
                                                                 << "-3";
    }
    void lowerSpacing()
    {
        QFETCH(QString, height);
        QFETCH(QString, spacing);
        QFETCH(QString, lower);
        QCOMPARE(fullwidth::LowerSpacing(height, spacing), lower);
    }

    void spacingAndOffsetGoInThisOrder()
    {
        TemplateField field(QStringLiteral("上间距|下间距|偏移值"));
        // Basic edition, width 1920, height 500, and the spacing typed as 10 followed by the
        // offset placeholder. The upper slot gets the typed text, the lower slot gets 500 − 10 =
        // 490, and only the template's own offset slot becomes 1060.
        fullwidth::SubstituteSpacingAndOffset(field, {ShopEdition::Basic, "1920", "500", "10偏移值"});
        // The spacing goes in as typed: the offset placeholder in it stays.
        QCOMPARE(field.text(), QString("10偏移值|490|1060"));
    }

    void templateByFooterAndEdition()
    {
        // Without the footer every edition shares one template, and with the footer the Basic
        // edition still uses it. Only Professional and Tmall have footer templates of their own.
        QCOMPARE(full_screen::TemplateFile(ShopEdition::Professional, false), QString("quanping.txt"));
        QCOMPARE(full_screen::TemplateFile(ShopEdition::Tmall, false), QString("quanping.txt"));
        QCOMPARE(full_screen::TemplateFile(ShopEdition::Basic, true), QString("quanping.txt"));
        QCOMPARE(full_screen::TemplateFile(ShopEdition::Professional, true), QString("quanping_yewei_tb.txt"));
        QCOMPARE(full_screen::TemplateFile(ShopEdition::Tmall, true), QString("quanping_yewei_tm.txt"));
    }

    // A fetch that gives nothing stops before anything could be copied.
    void emptyTemplateStops()
    {
        // Professional edition, width 950, height 500, spacing 10, no footer, and a bare paragraph
        // tag as content. The fetcher given to Generate returns an empty string for every request.
        const full_screen::FullScreenInputs inputs{{ShopEdition::Professional, "950", "500", "10"}, false, "<p>"};
        const Generation generation =
            full_screen::Generate(inputs, [](const TemplateRequest &) { return QString(); });
        QVERIFY(!generation.succeeded());
        QCOMPARE(generation.failure().message.text, QString("模板获取失败，请检查网络后重试！"));
    }
};

KELVANE_TEST_APPLESS_MAIN(FullWidthCodeTest)
#include "FullWidthCodeTest.moc"
