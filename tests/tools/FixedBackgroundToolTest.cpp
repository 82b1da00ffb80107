#include <QTest>
class FixedBackgroundToolTest : public QObject { Q_OBJECT };
QTEST_MAIN(FixedBackgroundToolTest)
#include "FixedBackgroundToolTest.moc"
