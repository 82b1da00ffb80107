// The core text helpers on texts the size of large pasted code and fetched pages: 1, 16 and 64 MB.
#include "core/TextSearch.h"

#include <benchmark/benchmark.h>

using namespace kelvane;

namespace {

// Decoration-code-like text: Chinese and ASCII mixed, a placeholder every few hundred characters.
QString sampleText(qsizetype bytes)
{
    const QString chunk =
        QStringLiteral("<div style=\"width:宽度px;height:480px\"><a href=\"https://shop.example/"
                       "item.htm?id=1\"><img src=\"//img.example/a_400x400.jpg\" /></a>装修代码</div>\r\n");
    QString text;
    text.reserve(bytes);
    while (text.size() * 2 < bytes)
        text += chunk;
    return text;
}

const QString &textOf(qsizetype bytes)
{
    static const QString oneMb = sampleText(1 << 20);
    static const QString sixteenMb = sampleText(16 << 20);
    static const QString sixtyFourMb = sampleText(64 << 20);
    return bytes == (1 << 20) ? oneMb : bytes == (16 << 20) ? sixteenMb : sixtyFourMb;
}

void replaceAll(benchmark::State &state)
{
    const QString &text = textOf(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReplaceAll(text, QStringLiteral("宽度"), QStringLiteral("1920")));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void textBetween(benchmark::State &state)
{
    // The end marker is missing, so the whole text is searched.
    const QString &text = textOf(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextBetween(text, QStringLiteral("SRC=\""), QStringLiteral("#引号END")));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void allTextsBetween(benchmark::State &state)
{
    const QString &text = textOf(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(AllTextsBetween(text, QStringLiteral("src=\""), QStringLiteral("\"")));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(replaceAll)->Arg(1 << 20)->Arg(16 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(textBetween)->Arg(1 << 20)->Arg(16 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(allTextsBetween)->Arg(1 << 20)->Arg(16 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
