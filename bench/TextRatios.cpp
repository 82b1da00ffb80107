// The core text helpers against the memory's own speed, over the same bytes in the same run: TextBetween and
// AllTextsBetween against glibc's memmem, ReplaceAll against memcpy into a fresh buffer of the result's size
// (what any helper that returns a new text pays). Prints one ratio line per helper and size, then the cost per
// byte of each helper at 16 and 64 MB relative to 1 MB (flat is 1.00).
#include "core/TextSearch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace kelvane;

namespace {

// Decoration-code-like text of the given size in bytes (UTF-16): Chinese and ASCII mixed, a placeholder every
// few hundred characters.
QString sampleText(qsizetype bytes)
{
    const QString chunk =
        QStringLiteral("<div style=\"width:宽度px;height:480px\"><a href=\"https://shop.example/"
                       "item.htm?id=1\"><img src=\"//img.example/a_400x400.jpg\" /></a>装修代码</div>\r\n");
    QString text;
    text.reserve(bytes / 2 + chunk.size());
    while (text.size() * 2 < bytes)
        text += chunk;
    return text;
}

volatile qsizetype sink = 0;

// CPU time of this thread (page faults included): other programs on a busy machine do not count.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Median seconds of the helper and of the baseline, timed in alternation.
std::pair<double, double> timePair(const std::function<void()> &helper, const std::function<void()> &baseline,
                                   int rounds)
{
    std::vector<double> ours, theirs;
    helper();
    baseline();
    for (int round = 0; round < rounds; ++round) {
        double started = threadSeconds();
        helper();
        ours.push_back(threadSeconds() - started);
        started = threadSeconds();
        baseline();
        theirs.push_back(threadSeconds() - started);
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    return {ours[ours.size() / 2], theirs[theirs.size() / 2]};
}

}  // namespace

int main()
{
    const std::vector<qsizetype> sizes = {qsizetype(1) << 20, qsizetype(16) << 20, qsizetype(64) << 20};
    // Per helper and size: seconds per byte of the helper and of its baseline.
    std::map<std::string, std::map<qsizetype, std::pair<double, double>>> secondsPerByte;

    for (const qsizetype size : sizes) {
        const QString text = sampleText(size);
        const qsizetype bytes = text.size() * 2;
        const int rounds = size > (16 << 20) ? 5 : size > (1 << 20) ? 9 : 31;
        const char *haystack = reinterpret_cast<const char *>(text.utf16());
        // A needle that is nowhere in the text: memmem reads every byte, as the helpers below do.
        const QString missing = QStringLiteral("#引号END");
        auto memmemScan = [&] {
            sink = sink + (memmem(haystack, size_t(bytes), missing.utf16(), size_t(missing.size() * 2)) != nullptr);
        };

        struct Case {
            const char *name;
            std::function<void()> helper;
            std::function<void()> baseline;
            const char *baselineName;
        };
        const QString start = QStringLiteral("SRC=\"");
        const QString result = ReplaceAll(text, QStringLiteral("宽度"), QStringLiteral("1920"));
        const size_t resultBytes = size_t(result.size()) * 2;
        const std::vector<Case> cases = {
            // The end marker is missing, so the whole text after the start marker is searched.
            {"TextBetween", [&] { sink = sink + TextBetween(text, start, QStringLiteral("#引号END")).size(); },
             memmemScan, "memmem"},
            {"AllTextsBetween",
             [&] { sink = sink + AllTextsBetween(text, QStringLiteral("src=\""), QStringLiteral("\"")).size(); },
             memmemScan, "memmem"},
            // The same job done with libc: every start and end marker found with memmem (case significant,
            // which memmem cannot fold) and each text between them copied out.
            {"AllTextsBetween (same job)",
             [&] { sink = sink + AllTextsBetween(text, QStringLiteral("src=\""), QStringLiteral("\"")).size(); },
             [&] {
                 const QString open = QStringLiteral("src=\"");
                 const QString close = QStringLiteral("\"");
                 const size_t openBytes = size_t(open.size()) * 2;
                 std::vector<std::u16string> found;
                 const char *at = haystack;
                 const char *end = haystack + bytes;
                 while (const void *opened = memmem(at, size_t(end - at), open.utf16(), openBytes)) {
                     const char *from = static_cast<const char *>(opened) + openBytes;
                     const void *closed = memmem(from, size_t(end - from), close.utf16(), 2);
                     if (!closed)
                         break;
                     const char *to = static_cast<const char *>(closed);
                     found.emplace_back(reinterpret_cast<const char16_t *>(from), size_t(to - from) / 2);
                     at = to;
                 }
                 sink = sink + qsizetype(found.size());
             },
             "memmem loop"},
            {"ReplaceAll",
             [&] { sink = sink + ReplaceAll(text, QStringLiteral("宽度"), QStringLiteral("1920")).size(); },
             [&] {
                 char *copy = static_cast<char *>(std::malloc(resultBytes));
                 std::memcpy(copy, result.utf16(), resultBytes);
                 sink = sink + copy[resultBytes / 2];
                 std::free(copy);
             },
             "memcpy"},
        };
        for (const Case &c : cases) {
            const auto [ours, theirs] = timePair(c.helper, c.baseline, rounds);
            secondsPerByte[c.name][size] = {ours / double(bytes), theirs / double(bytes)};
            std::printf("text %s %lldMB: %.2fx %s  (%.2f GB/s against %.2f GB/s)\n", c.name,
                        static_cast<long long>(size >> 20), theirs / ours, c.baselineName, double(bytes) / ours / 1e9,
                        double(bytes) / theirs / 1e9);
            std::fflush(stdout);
        }
    }
    // Flat is 1.00; the baseline's own figure shows what the machine adds at size (fresh pages, caches).
    for (const auto &[name, perSize] : secondsPerByte) {
        const auto [base, baselineBase] = perSize.at(sizes[0]);
        std::printf("text %s cost per byte against 1MB: 16MB %.2fx, 64MB %.2fx  (baseline: %.2fx, %.2fx)\n",
                    name.c_str(), perSize.at(sizes[1]).first / base, perSize.at(sizes[2]).first / base,
                    perSize.at(sizes[1]).second / baselineBase, perSize.at(sizes[2]).second / baselineBase);
    }
    return 0;
}
