#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTextLayout>
#include <utility>

class QPlainTextEdit;

namespace kelvane {

class ToolWindow;

// Marks stretches of a text box's text in a format of their own (the found words in red) without touching the
// text: formats on the layouts of the box's blocks, as syntax highlighting does. A text with hundreds of thousands
// of marks takes them in slices of blocks, the window's event loop turning between two slices, and the window
// counts as busy until every mark is on. Any change of the text takes the marks away.
class TextMarks final : public QObject {
    Q_OBJECT

public:
    // The marks of one block (paragraph) of the box: its number and its ranges inside it.
    struct BlockMarks {
        int block = 0;
        QList<QTextLayout::FormatRange> ranges;
    };

    TextMarks(ToolWindow *window, QPlainTextEdit *box);

    // The marks for the stretches (position, length; in text order, apart from one another) of text, the box's
    // plain text, where every "\n" starts a new block. A plain function of the text: it may run on any thread.
    static QList<BlockMarks> ForStretches(const QString &text, const QList<std::pair<qsizetype, qsizetype>> &stretches,
                                          const QTextCharFormat &format);

    // Puts the marks on the box, replacing those it had.
    void show(QList<BlockMarks> marks);
    // Takes every mark away, also those still to come.
    void clear();

private:
    void applySlice();
    void setBusy(bool busy);

    QPointer<ToolWindow> m_window;
    QPlainTextEdit *m_box;
    QList<BlockMarks> m_pending;
    qsizetype m_next = 0;
    bool m_hasMarks = false;
    bool m_busy = false;
    quint64 m_round = 0;
};

}  // namespace kelvane
