#include "support/TestMain.h"
#include "platform/doubles/RecordingServices.h"
#include "core/Settings.h"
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
    void initTestCase()
    {
        InstallRecordingDesktop(m_data.path());
        // Windows that fetch their sample pictures as they open ask a closed loopback port, never the internet.
        ProgramSettings().set(setting::HttpProxy, QStringLiteral("http://127.0.0.1:9"));
    }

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

    // A window that makes code has a main button, the one Enter in its boxes clicks and beside which "预览效果"
    // stands: its one generating button, the button of its rewrite, or the one the window names. Only a window
    // with two equal generators leaves Enter alone and gives the preview button a row of its own.
    void codeMakersHaveAMainButton_data() { onlyCodeMakersOfferAPreview_data(); }
    void codeMakersHaveAMainButton()
    {
        QFETCH(QString, name);
        static const QStringList twoGenerators{"AddToCartTool"};
        // The code preview shows pasted code and has its own button.
        if (WindowsWithoutShopCode().contains(name) || name == QLatin1String("CodePreviewWindow"))
            QSKIP("no code of its own");
        std::unique_ptr<ToolWindow> window(CreateTool(name));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->mainButton() != nullptr, !twoGenerators.contains(name));
    }
};

KELVANE_TEST_MAIN(PreviewActionTest)
#include "PreviewActionTest.moc"
