#include <QTest>
class HttpTest : public QObject { Q_OBJECT };
QTEST_MAIN(HttpTest)
#include "HttpTest.moc"
