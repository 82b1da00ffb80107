#pragma once

#include "TextMarks.h"
#include "toolkit/ToolWindow.h"

class QLabel;
class QPlainTextEdit;

namespace kelvane {

class BackgroundRun;

// Checks a listing or decoration text against the current list of prohibited advertising words, fetched
// from the template server on every search so that the list stays up to date without a new release.
class ProhibitedWordFinder final : public ToolWindow {
    Q_OBJECT

public:
    ProhibitedWordFinder();

private:
    void search();
    void showFindings(const QStringList &hits, const QList<TextMarks::BlockMarks> &marks, quint64 version);
    void showResult(const QString &text, const QColor &colour);

    QPlainTextEdit *m_text;
    QPlainTextEdit *m_hitList;
    QLabel *m_result;
    BackgroundRun *m_run;
    TextMarks *m_marks;
    // Counts the changes of the text, so that a search's marks land only on the text it searched.
    quint64 m_textVersion = 0;
};

}  // namespace kelvane
