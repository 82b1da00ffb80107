#pragma once

#include "toolkit/SavedInputs.h"

#include "DropdownNavCode.h"
#include "core/SettingsFile.h"
#include "toolkit/ToolWindow.h"

#include <QList>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kelvane {

class TemplateRun;

// A shop sign with a navigation bar of ten categories, each of which may open a drop-down panel of the
// seller's own HTML. The two results are handed over through a SuccessWindow; the text inputs can be saved
// to and loaded from "diy_daohang.ini".
class DropdownNavTool final : public ToolWindow {
    Q_OBJECT

public:
    DropdownNavTool();

    // The data file: its section and the 77 keys in the order they are written.
    static SettingsFile DataFile();

private:
    struct CategoryBoxes {
        QLineEdit *name;
        QLineEdit *link;
        QLineEdit *background;
        QLineEdit *fontColour;
        QCheckBox *bold;
        QCheckBox *dropdownOn;
        QLineEdit *offsetX;
        QLineEdit *offsetY;
        QPlainTextEdit *content;
    };
    using SavedBox = kelvane::SavedBox;

    QWidget *buildSignGroup();
    QWidget *buildBarGroup();
    QWidget *buildDropdownGroup();
    QWidget *buildCategoryPage(int number);
    QWidget *buildDropdownPage(int number);
    // The list box and the page it shows stay in step, whichever of them moves.
    void showDropdownPage(int row);
    QList<SavedBox> savedBoxes() const;
    dropdownnav::Inputs inputs() const;

    void generate();
    void showResults(const dropdownnav::Results &results);
    void clearContents();
    void save();
    void load();

    QComboBox *m_edition;
    QLineEdit *m_signHeight;
    QLineEdit *m_signWidth;
    QPlainTextEdit *m_signContent;
    QComboBox *m_font;
    QLineEdit *m_fontSize;
    QLineEdit *m_barHeight;
    QLineEdit *m_fillBackground;
    QLineEdit *m_fillFont;
    QListWidget *m_dropdownList;
    QTabWidget *m_dropdownPages;
    std::array<CategoryBoxes, dropdownnav::CategoryCount> m_categories{};
    QPushButton *m_save;
    QPushButton *m_load;

    // The last successful results, read by the success window when its buttons are pressed.
    dropdownnav::Results m_results;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
