/*
 * Turns text stretches into per-block format ranges and lays them on a text box's block layouts in
 * timed slices. ForStretches works only on its arguments, so the search thread can run it; show()
 * then starts a round, applySlice lays on marks for up to 25 ms and queues itself again through a
 * zero-delay timer, and clear() raises m_round so a slice still queued from an earlier round does
 * nothing. setBusy passes a change of state on to the window.
 */
#include "TextMarks.h"

#include "toolkit/ToolWindow.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace kelvane {
namespace {

// How long one slice may hold the window.
constexpr qint64 sliceMs = 25;

}  // namespace

TextMarks::TextMarks(ToolWindow *window, QPlainTextEdit *box)
    : QObject(box)
    , m_window(window)
    , m_box(box)
{
    // Parented to the box and cleared on every text change, so marks never outlive the text they
    // were found in.
    connect(box, &QPlainTextEdit::textChanged, this, &TextMarks::clear);
}

QList<TextMarks::BlockMarks> TextMarks::ForStretches(const QString &text,
                                                     const QList<std::pair<qsizetype, qsizetype>> &stretches,
                                                     const QTextCharFormat &format)
{
    QList<BlockMarks> marks;
    int block = 0;
    qsizetype blockStart = 0;
    // The block number is tracked by walking the "\n" positions forward, once for all stretches,
    // because they come in text order.
    qsizetype nextBreak = text.indexOf(u'\n');
    for (auto [position, length] : stretches) {
        // A stretch across a line break becomes one range in each block it touches.
        while (length > 0) {
            while (nextBreak >= 0 && nextBreak < position) {
                ++block;
                blockStart = nextBreak + 1;
                nextBreak = text.indexOf(u'\n', blockStart);
            }
            // A stretch is cut at the next line break: "ab\ncd" with stretch (1, 3) gives range
            // (1, 1) in block 0 and, on the next pass, range (0, 1) in block 1.
            const qsizetype end = nextBreak >= 0 ? std::min(position + length, nextBreak) : position + length;
            // A piece that starts on the break itself has no characters in this block and adds no
            // range.
            if (end > position) {
                if (marks.isEmpty() || marks.last().block != block)
                    marks.append(BlockMarks{block, {}});
                QTextLayout::FormatRange range;
                range.start = int(position - blockStart);
                range.length = int(end - position);
                range.format = format;
                marks.last().ranges.append(range);
            }
            // When the piece ended at the break, the "\n" itself is stepped over, so it never gets
            // a range of its own.
            length -= end - position + (end == nextBreak ? 1 : 0);
            position = end + (end == nextBreak ? 1 : 0);
        }
    }
    return marks;
}

void TextMarks::show(QList<BlockMarks> marks)
{
    // Clearing first ends any earlier round and takes off old marks before the new ones start.
    clear();
    m_pending = std::move(marks);
    m_next = 0;
    // With no marks the box stays as cleared and the window is never set busy.
    if (m_pending.isEmpty())
        return;
    setBusy(true);
    applySlice();
}

void TextMarks::clear()
{
    // A new round number makes every slice still queued from the old round return without work.
    ++m_round;
    m_pending.clear();
    m_next = 0;
    setBusy(false);
    // Without marks on the box the walk over every block is skipped.
    if (!m_hasMarks)
        return;
    // An edit moves blocks about, so every block is looked at; one repaint covers the stretch that had marks.
    QTextDocument *document = m_box->document();
    int firstPosition = -1;
    int lastEnd = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        if (layout->formats().isEmpty())
            continue;
        layout->clearFormats();
        if (firstPosition < 0)
            firstPosition = block.position();
        lastEnd = block.position() + block.length();
    }
    if (firstPosition >= 0)
        document->markContentsDirty(firstPosition, std::min(lastEnd, document->characterCount()) - firstPosition);
    m_hasMarks = false;
}

void TextMarks::applySlice()
{
    QElapsedTimer clock;
    clock.start();
    QTextDocument *document = m_box->document();
    // Each slice starts at the block of the first pending mark; the later ones are reached by
    // walking forward, as block numbers rise.
    QTextBlock block =
        m_next < m_pending.size() ? document->findBlockByNumber(m_pending.at(m_next).block) : QTextBlock();
    const int firstPosition = block.isValid() ? block.position() : 0;
    int lastEnd = firstPosition;
    while (m_next < m_pending.size() && block.isValid()) {
        const BlockMarks &marks = m_pending.at(m_next);
        while (block.isValid() && block.blockNumber() < marks.block)
            block = block.next();
        // A mark for a block number past the document's end stops the run; the rest are dropped
        // below.
        if (!block.isValid())
            break;
        block.layout()->setFormats(marks.ranges);
        m_hasMarks = true;
        lastEnd = block.position() + block.length();
        ++m_next;
        // The time is checked after each block, so every slice lays on at least one block's marks.
        if (clock.elapsed() >= sliceMs)
            break;
    }
    if (lastEnd > firstPosition)
        document->markContentsDirty(firstPosition, lastEnd - firstPosition);
    // Only when marks remain and their block exists is another slice queued, tagged with the
    // current round.
    if (m_next < m_pending.size() && block.isValid()) {
        QTimer::singleShot(0, this, [this, round = m_round] {
            if (round == m_round)
                applySlice();
        });
        return;
    }
    m_pending.clear();
    setBusy(false);
}

void TextMarks::setBusy(bool busy)
{
    // Only a change of state reaches the window, so repeated clears do not toggle it.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (m_window)
        m_window->setBusy(busy);
}

}  // namespace kelvane
