#include "support/TestMain.h"
#include "platform/doubles/RecordingServices.h"
#include "support/CodeMakers.h"
#include "toolkit/ToolWindow.h"
#include "tools/ToolRegistry.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace kelvane;
using namespace kelvane::testing;

// "预览效果" (F5) belongs to the windows that make shop code, and only to them. (The code preview keeps the
// action: there F5 previews the code pasted into it.)
class PreviewActionTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;

private Q_SLOTS:
    void initTestCase() { InstallRecordingDesktop(m_data.path()); }

    void onlyCodeMakersOfferAPreview_data()
    {
        QTest::addColumn<QString>("name");
        for (const ToolEntry &entry : AllTools())
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }
    void onlyCodeMakersOfferAPreview()
    {
        QFETCH(QString, name);
        std::unique_ptr<ToolWindow> window(CreateTool(name));
        QVERIFY(window);
        const bool offered = window->findChild<QAction *>(QStringLiteral("预览效果动作")) != nullptr;
        QCOMPARE(offered, !WindowsWithoutShopCode().contains(name));
    }
};

KELVANE_TEST_MAIN(PreviewActionTest)
#include "PreviewActionTest.moc"
