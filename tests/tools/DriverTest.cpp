#include <QTest>
class DriverTest : public QObject { Q_OBJECT };
QTEST_MAIN(DriverTest)
#include "DriverTest.moc"
