#pragma once

#include "ActivityModuleCode.h"
#include "toolkit/ToolWindow.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kelvane {

// A sale module: one row of four item cards with prices and cart buttons, for Taobao 950 or Tmall 990
// layouts.
class ActivityModuleTool final : public ToolWindow {
    Q_OBJECT

public:
    ActivityModuleTool();

private:
    struct ItemBoxes {
        QLabel *pictureCaption;
        QLineEdit *picture;
        QLineEdit *link;
        QLineEdit *title;
        QLineEdit *marketLabel;
        QLineEdit *marketPrice;
        QLineEdit *saleLabel;
        QLineEdit *salePrice;
    };

    QWidget *buildItem(int item);
    void showWidth(bool tmall990);
    void generate();
    void clearAll();

    QRadioButton *m_tmall990;
    QWidget *m_sample950;
    QWidget *m_sample990;
    std::array<ItemBoxes, activity_module::ItemCount> m_items;
    TemplateField m_template950;
    TemplateField m_template990;
};

}  // namespace kelvane
