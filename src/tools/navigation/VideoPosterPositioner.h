#pragma once

#include "toolkit/ToolWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kelvane {

class DraggablePicture;
class PictureFetch;
class WindowPictureFolder;
class PosterCanvas;
class TemplateRun;

// A full-width poster with a video player on it: the seller loads the poster into the view, drags the player's
// stand-in to its place (or types place and size), and copies the filled template.
class VideoPosterPositioner final : public ToolWindow {
    Q_OBJECT

public:
    VideoPosterPositioner();

private:
    void posterLoaded(const QImage &poster);
    // A place box changed: the player follows; a place before the poster's edge is refused and reset.
    void placeChanged(QLineEdit *box, bool across, int resetTo);
    void generate();

    PosterCanvas *m_view;
    DraggablePicture *m_player;
    WindowPictureFolder *m_pictures;
    PictureFetch *m_poster;
    QLineEdit *m_posterWidth;
    QLineEdit *m_posterHeight;
    QLineEdit *m_posterAddress;
    QLineEdit *m_videoWidth;
    QLineEdit *m_videoHeight;
    QLineEdit *m_videoLeft;
    QLineEdit *m_videoTop;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
    QLineEdit *m_videoAddress;
    QCheckBox *m_autoplay;
    QComboBox *m_style;
};

}  // namespace kelvane
