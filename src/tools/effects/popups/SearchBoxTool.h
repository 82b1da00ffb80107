#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

class QComboBox;
class QLineEdit;

namespace kelvane {

class FetchedPicturePreview;

// A shop search bar over the seller's own picture, for Taobao and Tmall shops.
class SearchBoxTool final : public ToolWindow {
    Q_OBJECT

public:
    SearchBoxTool();

private:
    void generate();
    void reset();
    void updateButtonWidth();

    QLineEdit *m_overallWidth;
    QLineEdit *m_overallHeight;
    QLineEdit *m_shopAddress;
    QLineEdit *m_picture;
    FetchedPicturePreview *m_preview;
    QLineEdit *m_inputWidth;
    QLineEdit *m_keyword;
    QLineEdit *m_inputHeight;
    QLineEdit *m_fontSize;
    QLineEdit *m_indent;
    QComboBox *m_font;
    QLineEdit *m_colour;
    QLineEdit *m_buttonWidth;
    QLineEdit *m_buttonHeight;
    QString m_taobaoDomain;
    TemplateField m_template;
};

}  // namespace kelvane
