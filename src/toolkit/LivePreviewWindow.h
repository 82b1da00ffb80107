#pragma once

#include "core/PreviewPage.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace kelvane {

// "预览效果": the code a generator made last, inside a page shaped like a shop's decoration page, in a browser
// box (the web engine loads with the first preview): the code as the shop keeps it, what the shop strips listed
// above the page, the marketplace's widgets running, the seller's pictures loaded from wherever they are. The
// width switch changes the shop layout; new code reloads the page. The page is a file in the data folder, removed when the preview closes.
class LivePreviewWindow final : public QWidget {
    Q_OBJECT

public:
    // name tells the page files of two generators apart.
    LivePreviewWindow(const QString &name, QWidget *owner);
    ~LivePreviewWindow() override;

    void showCode(const QString &code);
    PreviewWidth width() const;
    QString pageFile() const { return m_pageFile; }

private:
    void reload();
    void fitWidth();
    void createBox();

    QString m_code;
    QString m_pageFile;
    QComboBox *m_width;
    QLabel *m_boxMissing;
    QPushButton *m_openInBrowser;
    QPointer<QWidget> m_box;
    bool m_boxAsked = false;
};

}  // namespace kelvane
