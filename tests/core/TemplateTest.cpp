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
        TemplateField field("url(图片) 宽度px");
        field.substitute("图片", "a.jpg").substitute("宽度", "950");
        QCOMPARE(field.text(), QString("url(a.jpg) 950px"));
        QCOMPARE(field.pristine(), QString("url(图片) 宽度px"));
    }

    void secondGenerationWithoutRestoreKeepsFirstValues()
    {
        TemplateField field("宽度");
        field.substitute("宽度", "100");
        field.substitute("宽度", "200");
        QCOMPARE(field.text(), QString("100"));
        field.restore();
        field.substitute("宽度", "200");
        QCOMPARE(field.text(), QString("200"));
    }

    void fetchedTextReplacesTheWorkingText()
    {
        TemplateField remote;
        remote.setText("from server 图片");
        remote.substitute("图片", "x");
        QCOMPARE(remote.text(), QString("from server x"));
        remote.restore();
        QCOMPARE(remote.text(), QString());
    }

    void templateAddress_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");

        QTest::newRow("built-in pack") << ""
                                       << "2.2"
                                       << "quanping.txt"
                                       << "qrc:/templates/ruanjian/2.2/quanping.txt";
        QTest::newRow("built-in folder index") << ""
                                               << "2.2"
                                               << "lunbo_shoujiao/"
                                               << "qrc:/templates/ruanjian/2.2/lunbo_shoujiao/index.html";
        QTest::newRow("http base") << "http://example.test"
                                   << "1.9"
                                   << "a.txt"
                                   << "http://example.test/ruanjian/1.9/a.txt";
        QTest::newRow("http base with slash") << "https://example.test/base/"
                                              << "2.2"
                                              << "banben.txt"
                                              << "https://example.test/base/ruanjian/2.2/banben.txt";
        QTest::newRow("http folder stays a folder") << "http://example.test"
                                                    << "2.2"
                                                    << "lunbo_shoujiao/"
                                                    << "http://example.test/ruanjian/2.2/lunbo_shoujiao/";
        QTest::newRow("folder path") << "/srv/pack"
                                     << "2.2"
                                     << "x.txt"
                                     << "file:///srv/pack/ruanjian/2.2/x.txt";
        QTest::newRow("file address") << "file:///srv/pack/"
                                      << "2.2"
                                      << "x.txt"
                                      << "file:///srv/pack/ruanjian/2.2/x.txt";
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
        QCOMPARE(LocalPathOf(QUrl("qrc:/templates/ruanjian/2.2/a.txt")), QString(":/templates/ruanjian/2.2/a.txt"));
        QCOMPARE(LocalPathOf(QUrl::fromLocalFile("/srv/a #b/x.txt")), QString("/srv/a #b/x.txt"));
        QCOMPARE(LocalPathOf(QUrl("http://example.test/x")), QString());
    }
};

KELVANE_TEST_APPLESS_MAIN(TemplateTest)
#include "TemplateTest.moc"
