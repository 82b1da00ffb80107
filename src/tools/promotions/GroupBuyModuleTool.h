#pragma once

#include "GroupBuyCode.h"
#include "toolkit/InputForm.h"
#include "toolkit/ToolWindow.h"

class QPushButton;
class QComboBox;
class QDateTimeEdit;
class QRadioButton;

namespace kelvane {

class TemplateRun;

// A group-buy module for one item with a real or a fake countdown, for Tmall 990 or Taobao 950 layouts.
class GroupBuyModuleTool final : public ToolWindow {
    Q_OBJECT

public:
    GroupBuyModuleTool();

private:
    void showEndTime(const group_buy::EndTimeTexts &texts);
    void generate();

    QComboBox *m_width;
    QRadioButton *m_real;
    QDateTimeEdit *m_picker;
    QWidget *m_realPanel;
    QWidget *m_fakePanel;
    InputForm m_item;
    InputForm m_endTime;
    InputForm m_fixedTime;
    QPushButton *m_generate = nullptr;
    TemplateRun *m_templates = nullptr;
};

}  // namespace kelvane
