#pragma once

#include "core/TemplateField.h"
#include "toolkit/ToolWindow.h"

#include <optional>
#include <utility>

class QLineEdit;
class QPlainTextEdit;

namespace kelvane {

// A countdown to an end date and time on a background picture, with optional HTML shown once the time is up.
class CountdownTool final : public ToolWindow {
    Q_OBJECT

public:
    CountdownTool();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void generate();
    void clear();
    // The end-content box shows a grey hint as its text while it is empty and not being edited.
    void showEndHint();
    void hideEndHint();

    QLineEdit *m_year;
    QLineEdit *m_month;
    QLineEdit *m_day;
    QLineEdit *m_hour;
    QLineEdit *m_minute;
    QLineEdit *m_second;
    QLineEdit *m_background;
    QPlainTextEdit *m_endContent;
    bool m_showingEndHint = false;
    bool m_writingEndHint = false;
    // Where the first edit over the hint put its text, and how much: (position, characters added).
    std::optional<std::pair<int, int>> m_firstEdit;
    TemplateField m_template;
};

}  // namespace kelvane
