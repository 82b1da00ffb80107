#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QObject;
class QWidget;

namespace kelvane {

// Browser boxes (embedded web views) come from a small library loaded the first time one is asked for: the web
// engine is heavy, and a tool window or a driver run that shows no browser box must not carry it.
namespace BrowserBoxes {

// A new browser box under parent, named objectName, or nullptr when the library cannot be loaded (the caller
// then simply has no box). The first call loads the web engine.
QWidget *Create(QWidget *parent, const QString &objectName);

// Navigates box to address; when address cannot be loaded the box shows fallback instead of the engine's own
// error page. With a timeout, a page that has not finished loading by then counts as one that cannot be loaded
// (a server that takes the connection and never answers).
void Navigate(QWidget *box, const QUrl &address, const QUrl &fallback = {}, int timeoutMs = 0);
// Loads the page again; a box that shows its fallback tries its own address again.
void Reload(QWidget *box);
// The box shows its fallback page, not the one it was sent to.
bool ShowsFallback(const QWidget *box);
// The box was sent to a page it has not finished loading (its document not yet read back).
bool IsLoading(const QWidget *box);

// Lets the local page that box shows load pictures (and anything else) from http and https addresses; the
// engine refuses them to local pages otherwise. For pages the program writes itself, such as previews.
void AllowRemotePictures(QWidget *box);

// Runs create now, or once browser boxes are released when they are held. The driver holds them so that its
// report comes at the first paint and only a pause lets pages load.
void WhenAllowed(QObject *context, std::function<void()> create);
void Hold();
void Release();

// True once the library (and with it the web engine) is loaded in this process.
bool EngineLoaded();

// Why Create returned nullptr, for a message on standard error.
QString LoadError();

}  // namespace BrowserBoxes
}  // namespace kelvane
