#pragma once

#include "toolkit/ToolWindow.h"

class QLabel;
class QPlainTextEdit;

namespace kelvane {

// Checks a listing or decoration text against the current list of prohibited advertising words, fetched
// from the template server on every search so that the list stays up to date without a new release.
class ProhibitedWordFinder final : public ToolWindow {
    Q_OBJECT

public:
    ProhibitedWordFinder();

private:
    void search();
    void showResult(const QString &text, const QColor &colour);
    void markHits(const QStringList &hits);

    QPlainTextEdit *m_text;
    QPlainTextEdit *m_hitList;
    QLabel *m_result;
};

}  // namespace kelvane
