// The library behind BrowserBoxes: the only code of the program that links the web engine. The program loads it
// on demand, so Chromium enters a process only when a browser box is shown.
#include <QDynamicPropertyChangeEvent>
#include <QPointer>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// A web view that shows the page named by its "kelvaneFallbackUrl" property when its own address cannot be
// loaded, rather than the engine's error page; with "kelvaneTimeoutMs", also when the page has not finished
// loading by then.
class BrowserBox final : public QWebEngineView {
public:
    explicit BrowserBox(QWidget *parent)
        : QWebEngineView(parent)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { fallBack(url()); });
        connect(page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
            switch (info.status()) {
            case QWebEngineLoadingInfo::LoadStartedStatus: {
                ++m_loadsStarted;
                setProperty("kelvanePageLoading", true);
                const int timeoutMs = property("kelvaneTimeoutMs").toInt();
                if (timeoutMs > 0 && info.url() != property("kelvaneFallbackUrl").toUrl())
                    m_deadline.start(timeoutMs);
                break;
            }
            case QWebEngineLoadingInfo::LoadFailedStatus:
                m_deadline.stop();
                fallBack(info.url());
                break;
            default:
                m_deadline.stop();
                break;
            }
        });
        // The document as the engine holds it after each load, for the driver's --dump: what the page really
        // shows, not what was asked for. The box has loaded once it is read, unless another load (its fallback)
        // began meanwhile.
        connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
            page()->toHtml([box = QPointer<BrowserBox>(this), load = m_loadsStarted](const QString &html) {
                if (!box)
                    return;
                box->setProperty("kelvanePageHtml", html);
                if (load == box->m_loadsStarted)
                    box->setProperty("kelvanePageLoading", false);
            });
        });
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "kelvaneRemotePictures") {
            page()->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                             property("kelvaneRemotePictures").toBool());
        }
        return QWebEngineView::event(event);
    }

private:
    void fallBack(const QUrl &failed)
    {
        const QUrl fallback = property("kelvaneFallbackUrl").toUrl();
        if (fallback.isValid() && failed != fallback)
            setUrl(fallback);
    }

    QTimer m_deadline;
    quint64 m_loadsStarted = 0;
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget *kelvane_create_browser_box(QWidget *parent) { return new BrowserBox(parent); }
