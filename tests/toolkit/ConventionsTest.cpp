#include <QTest>
class ConventionsTest : public QObject { Q_OBJECT };
QTEST_MAIN(ConventionsTest)
#include "ConventionsTest.moc"
