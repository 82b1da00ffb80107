#pragma once

#include "toolkit/ToolWindow.h"

#include <QHash>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kelvane {

class TemplateRun;
class ColorPickerButton;
namespace systemnavcss {
struct Inputs;
}

// A style sheet for the marketplace's own navigation bar, its all-categories pop-up and the second-level
// pop-ups, with an optional CSS3 fade. Each press fetches the template afresh and fills it on a thread of its
// own; a second press waits until the first has ended.
class SystemNavCssTool final : public ToolWindow {
    Q_OBJECT

public:
    SystemNavCssTool();

private:
    QWidget *buildMainBarPage();
    QWidget *buildAllCategoriesPage();
    QWidget *buildSecondLevelPage();
    // The colour rows of a page, three to a line: label, edit box and picker each.
    QGridLayout *colourGrid(int page);
    // A divider's switch enables its style, colour box and picker, and shows its captions black or grey.
    void followSwitch(QCheckBox *divider, std::initializer_list<QWidget *> controls,
                      std::initializer_list<QWidget *> captions);
    systemnavcss::Inputs inputs() const;
    void generate();

    // The colour edit boxes and their labels by the edit boxes' names.
    QHash<QString, QLineEdit *> m_colours;
    QHash<QString, QLabel *> m_colourLabels;
    QHash<QString, ColorPickerButton *> m_pickers;
    QLineEdit *m_barHeight;
    QComboBox *m_font;
    QLineEdit *m_fontSize;
    QLineEdit *m_categoryGap;
    QCheckBox *m_mainDivider;
    QComboBox *m_mainDividerStyle;
    QCheckBox *m_transition;
    QLineEdit *m_transitionSeconds;
    QCheckBox *m_allCatsPopup;
    QCheckBox *m_allCatsDivider;
    QComboBox *m_allCatsDividerStyle;
    QLineEdit *m_secondHeight;
    QCheckBox *m_secondDivider;
    QComboBox *m_secondDividerStyle;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
