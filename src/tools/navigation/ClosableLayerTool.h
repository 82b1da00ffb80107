#pragma once

#include "toolkit/ToolWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kelvane {

class TemplateRun;
class DraggablePicture;
class HintText;
class PictureFetch;
class WindowPictureFolder;
class PosterCanvas;
namespace closable_layer {
struct Inputs;
}

// A closable layer over a full-width poster: the seller places the layer and its close and expand buttons by
// dragging them on the poster or typing their places, and copies the filled template (or the fragment for a
// carousel's fixed layer). Each press fetches the template and fills it on a thread of its own.
class ClosableLayerTool final : public ToolWindow {
    Q_OBJECT

public:
    ClosableLayerTool();

private:
    // One button's boxes and picture.
    struct ButtonBoxes {
        QLineEdit *width;
        QLineEdit *height;
        QLineEdit *left;
        QLineEdit *top;
        QLineEdit *image;
        DraggablePicture *picture;
    };

    QWidget *buildButtonPage(ButtonBoxes &boxes, const char *names[5], const QString &widthCaption,
                             const QString &heightCaption, const QString &imageCaption);
    void connectPictures();
    void connectButton(ButtonBoxes &self, ButtonBoxes &other, PictureFetch *fetch);
    bool overlapping() const;
    closable_layer::Inputs inputs() const;
    void generate();

    PosterCanvas *m_view;
    DraggablePicture *m_layer;
    QLineEdit *m_posterWidth;
    QLineEdit *m_posterHeight;
    QLineEdit *m_posterAddress;
    QLineEdit *m_layerWidth;
    QLineEdit *m_layerHeight;
    QLineEdit *m_layerLeft;
    QLineEdit *m_layerTop;
    QLineEdit *m_layerImage;
    QLineEdit *m_layerLink;
    QLabel *m_layerImageLabel;
    QLabel *m_layerLinkLabel;
    QCheckBox *m_codeMode;
    QPlainTextEdit *m_layerCode;
    HintText *m_codeHint;
    QComboBox *m_buttonMode;
    ButtonBoxes m_close{};
    ButtonBoxes m_expand{};
    QCheckBox *m_expandShown;
    QTabWidget *m_buttonPages;
    QRadioButton *m_noEffect;
    QRadioButton *m_fade;
    QRadioButton *m_horizontal;
    QRadioButton *m_vertical;
    QComboBox *m_edition;
    QCheckBox *m_fragment;
    WindowPictureFolder *m_pictures;
    PictureFetch *m_posterFetch;
    PictureFetch *m_layerFetch;
    PictureFetch *m_closeFetch;
    PictureFetch *m_expandFetch;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
