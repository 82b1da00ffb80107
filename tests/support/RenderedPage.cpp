#include "RenderedPage.h"

#include "core/TextCodec.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWebEngineSettings>
#include <QTest>
#include <QUrl>
#include <memory>
#include <optional>

namespace kelvane::testing {
namespace {

constexpr int patienceMs = 30000;

// Waits until done() holds, the event loop running all the while. QTest::qWaitFor sleeps between its turns, and
// the web engine's own work on this thread (every step of a page load) then waits for each sleep: a page took
// seconds to load that way.
template <class Done>
bool Await(Done done, int timeoutMs = patienceMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

}  // namespace

RenderedPage::RenderedPage(QSize viewSize)
{
    m_view.resize(viewSize);
    m_view.show();
}

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

RenderedPage::~RenderedPage()
{
    // A page torn down in the middle of its loads (pictures, a widget's timers) leaves the engine work aimed at it;
    // an empty page first lets that work end.
    bool emptied = false;
    const auto connection = QObject::connect(&m_view, &QWebEngineView::loadFinished, [&](bool) { emptied = true; });
    m_view.setUrl(QUrl(QStringLiteral("about:blank")));
    Await([&] { return emptied; }, 5000);
    QObject::disconnect(connection);
}

bool RenderedPage::loadPreview(const QString &code, kelvane::PreviewWidth width, const QString &path)
{
    m_view.page()->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    if (!writeFile(path, kelvane::EncodeGbk(kelvane::PreviewPage(code, width)))) {
        m_problem = QStringLiteral("the page cannot be written");
        return false;
    }
    if (!loadFile(path)) {
        m_problem = QStringLiteral("the page did not load");
        return false;
    }
    if (!waitFor(QStringLiteral("!!(window.kelvaneWidgets && kelvaneWidgets.ready)"))) {
        m_problem = QStringLiteral("the widget runtime did not start: ") +
                    run(QStringLiteral("typeof KISSY + ' ' + JSON.stringify(window.kelvaneWidgets)"));
        return false;
    }
    m_problem.clear();
    return true;
}

bool RenderedPage::waitFor(const QString &script)
{
    return Await([&] { return run(script) == QLatin1String("true"); });
}

bool RenderedPage::load(const QString &html, const QString &path)
{
    return writeFile(path, html.toUtf8()) && loadFile(path);
}

bool RenderedPage::loadFile(const QString &path)
{
    bool loaded = false;
    const auto connection = QObject::connect(&m_view, &QWebEngineView::loadFinished, [&](bool) { loaded = true; });
    m_view.load(QUrl::fromLocalFile(path));
    const bool finished = Await([&] { return loaded; });
    QObject::disconnect(connection);
    return finished;
}

QString RenderedPage::run(const QString &script)
{
    // The answer may come after a timeout; it must not write into a finished call's variables.
    auto answer = std::make_shared<std::optional<QString>>();
    m_view.page()->runJavaScript(script, [answer](const QVariant &value) { *answer = value.toString(); });
    if (!Await([&] { return answer->has_value(); }))
        return {};
    return **answer;
}

QImage RenderedPage::paintedWhen(QPoint probe, const QString &colour)
{
    QImage image;
    const bool painted = Await([&] {
        image = m_view.grab().toImage();
        return image.valid(probe) && SameColour(image.pixelColor(probe), colour);
    });
    return painted ? image : QImage();
}

bool SameColour(QColor seen, const QString &expected)
{
    const QColor want(expected);
    return qAbs(seen.red() - want.red()) <= 4 && qAbs(seen.green() - want.green()) <= 4 &&
           qAbs(seen.blue() - want.blue()) <= 4;
}

QPoint Centre(const QJsonObject &rect)
{
    return {int(rect["x"].toDouble() + rect["width"].toDouble() / 2),
            int(rect["y"].toDouble() + rect["height"].toDouble() / 2)};
}

}  // namespace kelvane::testing

// Under AddressSanitizer: QtWebEngine's own Chromium frees some objects with a size that differs from the one
// they were made with, inside the library; that is none of this program's doing. Every render test links this.
extern "C" const char *__asan_default_options() { return "new_delete_type_mismatch=0"; }
