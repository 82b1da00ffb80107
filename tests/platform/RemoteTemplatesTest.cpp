#include <QTest>
class RemoteTemplatesTest : public QObject { Q_OBJECT };
QTEST_MAIN(RemoteTemplatesTest)
#include "RemoteTemplatesTest.moc"
