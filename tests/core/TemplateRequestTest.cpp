/*
 * Runs rows of data through IsTemplateBody, PlainNumber and RequireNumbers. Each *_data slot fills
 * a table, and QTest replays it row by row into the slot of the same name.
 */
#include "support/TestMain.h"
#include "core/Generation.h"
#include "core/Numbers.h"
#include "core/TemplateRequest.h"

#include <QTest>

using namespace kelvane;

// What a fetched body must be to count as the template, and what a box must hold to count as a number.
class TemplateRequestTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void templateBodies_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("isTemplate");
        // whole holds both placeholders inside closed style and div blocks. The cut rows are taken
        // from it, so they differ from a good body only in where they end.
        const QString whole = "<style>.a{width:宽度px}</style>\r\n<div class=\"a\"><div>高度</div></div>\r\n";
        QTest::newRow("the template") << whole << true;
        QTest::newRow("tags in capitals") << "<DIV>宽度 高度</DIV>" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a placeholder missing") << "<div>宽度</div>" << false;
        // Cutting before the first closing div leaves both div blocks open, although both
        // placeholders are present. The check must therefore look at whether blocks are closed,
        // not only at the placeholders.
        QTest::newRow("cut inside a block") << whole.left(whole.indexOf("</div>")) << false;
        QTest::newRow("cut inside a rule") << "<style>.a{width:宽度px;height:高度" << false;
        QTest::newRow("a maintenance page") << "<html><body><h1>系统维护中</h1></body></html>" << false;
        QTest::newRow("text read in the wrong character set") << "<div>瀹藉害 楂樺害</div>" << false;
    }
    void templateBodies()
    {
        QFETCH(QString, body);
        QFETCH(bool, isTemplate);
        // The request names folder 2.2, file t.txt and the two placeholders. A body counts only
        // when it holds both of them and is complete.
        QCOMPARE(IsTemplateBody(body, {"2.2", "t.txt", {"宽度", "高度"}}), isTemplate);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");  // null: no number
        QTest::newRow("whole") << "5" << "5";
        QTest::newRow("fraction") << "0.5" << "0.5";
        QTest::newRow("negative") << "-22" << "-22";
        // Full-width digits, point and minus are folded to ASCII in the returned text, so １２.５
        // comes back as 12.5.
        QTest::newRow("full-width digits") << "１２.５" << "12.5";
        QTest::newRow("full-width minus") << "－３" << "-3";
        QTest::newRow("a unit") << "10px" << QString();
        QTest::newRow("a Chinese unit") << "3秒" << QString();
        QTest::newRow("empty") << "" << QString();
        // PlainNumber does not trim. A leading blank, a trailing point, a doubled sign or a comma
        // is enough to reject the text.
        QTest::newRow("blank around") << " 5" << QString();
        QTest::newRow("a point alone") << "5." << QString();
        QTest::newRow("two signs") << "--1" << QString();
        QTest::newRow("a comma") << "1,5" << QString();
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        QCOMPARE(PlainNumber(text).value_or(QString()), number);
        // RequireNumbers takes pairs of text and the name of the box to focus. It fails exactly
        // when PlainNumber finds no number, and the failure carries the message 请输入数字 and that box
        // name.
        const std::optional<FailedCheck> failed = RequireNumbers({{text, "框"}});
        QCOMPARE(failed.has_value(), number.isNull());
        if (failed) {
            QCOMPARE(failed->message.text, QString("请输入数字"));
            QCOMPARE(failed->focus, QString("框"));
        }
    }
};

KELVANE_TEST_APPLESS_MAIN(TemplateRequestTest)
#include "TemplateRequestTest.moc"
