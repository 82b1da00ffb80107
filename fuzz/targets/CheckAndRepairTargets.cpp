#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "tools/checks/ProhibitedWords.h"
#include "tools/repair/GapRepairs.h"
#include "tools/repair/ImageMaps.h"
#include "tools/repair/SliceRepairs.h"

// The word list a seller edits and the code a seller pastes into the repair tools.
namespace kelvane::fuzz {
namespace {

// Repairs draw class names; any fixed sequence does for the fuzzer.
class CountingRandom final : public RandomSource {
public:
    int uniform(int low, int high) override { return low + (m_next++ % (high - low + 1)); }

private:
    int m_next = 0;
};

}  // namespace

// First line: the text to check; the rest: the word list. No empty word, every hit is in the text, every marked
// stretch is a hit.
void FuzzWordList(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.line(4096);
    const QStringList words = prohibited_words::SplitWordList(input.rest());
    for (const QString &word : words) {
        if (word.isEmpty() || word.contains(QLatin1Char('\n')))
            Fail("WordList", QStringLiteral("the list gave the word \"%1\"").arg(word.left(100)));
    }
    const QStringList hits = prohibited_words::FindHits(text, words);
    for (const QString &hit : hits) {
        if (!words.contains(hit) || !text.contains(hit))
            Fail("WordList", QStringLiteral("\"%1\" is not a word of the list found in the text").arg(hit.left(100)));
    }
    prohibited_words::HitList(hits);
    for (const auto &[position, length] : prohibited_words::Occurrences(text, hits)) {
        if (position < 0 || length <= 0 || position + length > text.size() ||
            !hits.contains(text.mid(position, length)))
            Fail("WordList", QStringLiteral("marked %1+%2, not a hit").arg(position).arg(length));
    }
    // The stretches to mark: inside the text, in order, apart from one another.
    qsizetype end = -1;
    for (const auto &[position, length] : prohibited_words::MarkedStretches(text, hits)) {
        if (position <= end || length <= 0 || position + length > text.size())
            Fail("WordList", QStringLiteral("stretch %1+%2 after %3").arg(position).arg(length).arg(end));
        end = position + length;
    }
}

// Pasted slice and hotspot code: every rewrite ends, whatever the code holds.
void FuzzSliceRepairs(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString pictureSpaceCode = input.line(4096);
    const QString code = input.rest();
    CountingRandom random;
    slice_repairs::AddSliceLinks(code);
    slice_repairs::SwapSliceImages(code, pictureSpaceCode);
    image_maps::RenameImageMaps(code, random);
    slice_repairs::RepairImageUrls(code);
}

void FuzzGapRepairs(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString height = input.line(16);
    const QString code = input.rest();
    gap_repairs::RemoveSliceGaps(code);
    gap_repairs::RemoveHotspotBorders(code);
    gap_repairs::WrapDescription(gap_repairs::DescriptionTemplate(QStringLiteral("img.example")), height,
                                 gap_repairs::ParagraphsToDivisions(code));
}

}  // namespace kelvane::fuzz
