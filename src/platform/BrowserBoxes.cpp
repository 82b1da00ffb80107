/*
 * Loads the browser-box library once, on the first Create, and drives each box through properties.
 * Reload and ShowsFallback compare url with the fallback that Navigate recorded. A process-wide
 * gate defers creation while held and runs what waited on Release.
 */
#include "BrowserBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace kelvane::BrowserBoxes {
namespace {

using CreateFunction = QWidget *(*)(QWidget *parent);

// tried makes loading a one-time attempt: after a failure, create stays null and error keeps the
// reasons, so later calls do not search again.
struct Loader {
    bool tried = false;
    CreateFunction create = nullptr;
    QString error;
};

Loader &loader()
{
    static Loader theLoader;
    return theLoader;
}

// Beside the executable (an installed program), then where the build put it.
QStringList candidatePaths()
{
    const QString name = QStringLiteral("kelvane_browserbox");
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QLatin1Char('/') + name, here + QStringLiteral("/../lib/kelvane/") + name,
            QStringLiteral(KELVANE_LIBRARY_DIR "/") + name};
}

CreateFunction createFunction()
{
    Loader &state = loader();
    if (state.tried)
        return state.create;
    state.tried = true;
    QStringList errors;
    for (const QString &path : candidatePaths()) {
        QLibrary library(path);
        if (!library.load()) {
            errors.append(library.errorString());
            continue;
        }
        // The library stays loaded for the life of the process: the web engine cannot be unloaded.
        state.create = reinterpret_cast<CreateFunction>(library.resolve("kelvane_create_browser_box"));
        if (state.create)
            return state.create;
        errors.append(library.errorString());
    }
    // Each path's failure is joined with "; ", so that LoadError tells why every candidate failed.
    state.error = errors.join(QStringLiteral("; "));
    return nullptr;
}

struct Pending {
    QPointer<QObject> context;
    std::function<void()> create;
};

struct Gate {
    bool held = false;
    std::vector<Pending> pending;
};

Gate &gate()
{
    static Gate theGate;
    return theGate;
}

}  // namespace

QWidget *Create(QWidget *parent, const QString &objectName)
{
    const CreateFunction create = createFunction();
    if (!create)
        return nullptr;
    QWidget *box = create(parent);
    box->setObjectName(objectName);
    return box;
}

void Navigate(QWidget *box, const QUrl &address, const QUrl &fallback, int timeoutMs)
{
    if (!box)
        return;
    // The fallback, timeout and loading flag are set before url, so they are in place when the new
    // address is set. kelvaneAddress is what Reload goes back to.
    box->setProperty("kelvaneAddress", address);
    box->setProperty("kelvaneFallbackUrl", fallback);
    box->setProperty("kelvaneTimeoutMs", timeoutMs);
    box->setProperty("kelvanePageLoading", true);
    box->setProperty("url", address);
}

void AllowRemotePictures(QWidget *box)
{
    if (box)
        box->setProperty("kelvaneRemotePictures", true);
}

void Reload(QWidget *box)
{
    if (!box)
        return;
    // A box that fell back to its own page tries its real address again.
    box->setProperty("kelvanePageLoading", true);
    const QUrl fallback = box->property("kelvaneFallbackUrl").toUrl();
    // Reloading a fallback would only show the fallback again, so the recorded address is set
    // instead.
    if (fallback.isValid() && box->property("url").toUrl() == fallback) {
        box->setProperty("url", box->property("kelvaneAddress"));
        return;
    }
    QMetaObject::invokeMethod(box, "reload");
}

bool IsLoading(const QWidget *box) { return box && box->property("kelvanePageLoading").toBool(); }

bool ShowsFallback(const QWidget *box)
{
    if (!box)
        return false;
    // With no fallback given the URL is invalid, and the answer is false.
    const QUrl fallback = box->property("kelvaneFallbackUrl").toUrl();
    return fallback.isValid() && box->property("url").toUrl() == fallback;
}

void WhenAllowed(QObject *context, std::function<void()> create)
{
    if (!gate().held) {
        create();
        return;
    }
    // A QPointer holds the context, so work whose context is deleted while boxes are held is
    // skipped on Release.
    gate().pending.push_back({context, std::move(create)});
}

void Hold() { gate().held = true; }

void Release()
{
    gate().held = false;
    std::vector<Pending> pending;
    // The list is taken out before any create runs, so work queued during the loop goes to a fresh
    // list.
    pending.swap(gate().pending);
    for (const Pending &work : pending) {
        if (work.context)
            work.create();
    }
}

// False until a Create has loaded the library, even when it could be loaded.
bool EngineLoaded() { return loader().create != nullptr; }

QString LoadError() { return loader().error; }

}  // namespace kelvane::BrowserBoxes
