#pragma once

#include "core/PreviewPage.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWebEngineView>

namespace kelvane::testing {

// Generated code on a test page, shown in a browser box as a shop's page would show it: the page is written to
// a file, loaded, and asked through its own scripts (each render test's page brings a kelvaneReport()).
class RenderedPage {
public:
    explicit RenderedPage(QSize viewSize);
    ~RenderedPage();
    RenderedPage(const RenderedPage &) = delete;
    RenderedPage &operator=(const RenderedPage &) = delete;

    // Writes html to path and loads it; false when the file cannot be written or the page does not load.
    bool load(const QString &html, const QString &path);
    // The preview page of the code, written and loaded as the preview window does (GBK, remote pictures
    // allowed), once its widget runtime has started; false when it does not load or start.
    bool loadPreview(const QString &code, kelvane::PreviewWidth width, const QString &path);
    // Why the last loadPreview failed.
    QString problem() const { return m_problem; }
    // Waits until the script's result is the text "true"; false when it never is.
    bool waitFor(const QString &script);
    // The script's result as text; a null text when the page gave no answer in time.
    QString run(const QString &script);
    // The page as painted once the pixel at probe has the colour; a null image when it never does.
    QImage paintedWhen(QPoint probe, const QString &colour);

    QWebEngineView &view() { return m_view; }

private:
    bool loadFile(const QString &path);

    QWebEngineView m_view;
    QString m_problem;
};

// Colours of a painted page, with room for the rounding of scaled pictures.
bool SameColour(QColor seen, const QString &expected);
// The centre of a rectangle as the pages report it ({x, y, width, height}).
QPoint Centre(const QJsonObject &rect);

}  // namespace kelvane::testing
