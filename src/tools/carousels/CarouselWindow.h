#pragma once

#include "toolkit/SavedInputs.h"

#include "CarouselCode.h"
#include "CarouselFiles.h"
#include "core/Generation.h"
#include "core/SettingsTable.h"
#include "core/TemplateField.h"
#include "toolkit/TemplateRun.h"
#include "toolkit/ToolWindow.h"

#include <QList>
#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace kelvane {

// The form the three carousel tools share: the settings tab with its radio groups, the floating fixed layer
// tab, the note box and the four buttons, the settings file and the template fields. Each tool adds its slides
// to the first tab and generates through the carousel engine.
class CarouselWindow : public ToolWindow {
    Q_OBJECT

protected:
    struct Look {
        QString caption;
        QSize size;
        QStringList notes;
        bool hasEdition = true;
        bool hasThumbnails = true;
        carousel::Indicator indicator = carousel::Indicator::Thumbnails;
        QString normalColour = QStringLiteral("#ffffff");
        QString activeColour = QStringLiteral("#ff0000");
        const TextSetting *leftArrow = &setting::CarouselLeftArrowUrl;
        const TextSetting *rightArrow = &setting::CarouselRightArrowUrl;
        // The pack's pictures of the same arrows, in its img folder.
        QString leftArrowPicture = QStringLiteral("arrow-left.png");
        QString rightArrowPicture = QStringLiteral("arrow-right.png");
        QString fixedWidth;  // not empty: the width box holds it and cannot be changed
    };
    // A box kept in the settings file under key; loaded false: saved but never loaded back.
    using SavedBox = kelvane::SavedBox;

    CarouselWindow(const Look &look, SettingsFile file);

    // Where a tool puts its slides, below the settings of the first tab.
    QVBoxLayout *slideArea() const { return m_slideArea; }
    // The note box, for a tool that adds to it.
    QVBoxLayout *noteArea() const { return m_noteArea; }
    // The five rows of a picture address and a link, as the general and sidebar carousels have them.
    QGridLayout *addPictureRows();
    // The image address boxes refuse picture code ("<").
    void guardPictureAddress(QLineEdit *box);

    void setSavedBoxes(QList<SavedBox> boxes) { m_savedBoxes = std::move(boxes); }
    // The boxes the three settings files share: sizes, colours, arrows and timing (the width loaded or not),
    // the five picture rows, and the fixed layer's distance and content.
    QList<SavedBox> savedSettings(bool widthLoaded = true) const;
    QList<SavedBox> savedPictureRows() const;
    QList<SavedBox> savedFixedLayer() const;
    // The picture rows' boxes, images first, for the clear button.
    QList<QWidget *> pictureRowBoxes() const;

    carousel::Options options() const;
    carousel::FixedLayer fixedLayer() const;
    QList<carousel::PictureSlide> pictureSlides() const;
    // What a generation runs with the window's fields: the generation gets copies of them and of nothing else of
    // the window, so it may run on a background run's thread.
    using CarouselCode = std::function<Generation(carousel::Workspace workspace)>;
    TemplateRun::Work work(CarouselCode code) const;

    // The carousel's generation, its inputs read from the boxes now.
    virtual TemplateRun::Work generation() const = 0;
    virtual void clearCode() = 0;

    QTabWidget *m_tabs;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QLineEdit *m_normalColour;
    QLineEdit *m_activeColour;
    QRadioButton *m_dots;
    QRadioButton *m_squares;
    QRadioButton *m_thumbnails = nullptr;
    QLineEdit *m_leftArrow;
    QLineEdit *m_rightArrow;
    std::array<QLineEdit *, carousel::MaxSlides> m_images{};
    std::array<QLineEdit *, carousel::MaxSlides> m_links{};

private:
    QWidget *buildSettingsTab(const Look &look);
    QWidget *buildFixedLayerTab();
    void switchFixedLayer(bool on);
    void generate();
    void save();
    void load();

    SettingsFile m_file;
    QList<SavedBox> m_savedBoxes;
    QVBoxLayout *m_slideArea = nullptr;
    QVBoxLayout *m_noteArea = nullptr;

    QComboBox *m_edition = nullptr;
    std::array<QRadioButton *, 4> m_counts{};
    std::array<QRadioButton *, 4> m_transitions{};
    QRadioButton *m_arrowsShown;
    QLineEdit *m_time;
    QLineEdit *m_speed;
    QLineEdit *m_thumbnailWidth;

    QCheckBox *m_layerSwitch;
    QRadioButton *m_layerRight;
    QLineEdit *m_layerWidth;
    QLineEdit *m_layerHeight;
    QLineEdit *m_layerDistance;
    QPlainTextEdit *m_layerContent;

    QPushButton *m_load;
    QPushButton *m_save;

    // One working field per slide count, refilled by each fetch; the fixed layer's working and pristine pair.
    std::array<TemplateField, 4> m_carouselFields;
    TemplateField m_layerField;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
