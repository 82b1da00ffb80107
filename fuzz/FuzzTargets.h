#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Every reader of outside text, as a function that takes any bytes. libFuzzer drives them in the clang build
// (scripts/fuzz.sh); the replay program feeds them the stored findings in every build.
namespace kelvane::fuzz {

using TargetFunction = void (*)(const std::uint8_t *data, std::size_t size);

struct Target {
    const char *name;
    TargetFunction run;
    // Seed inputs: folders or files under tests/data.
    QStringList seeds;
};

// Every target, in the order the fuzz script runs them.
const std::vector<Target> &Targets();
const Target *FindTarget(std::string_view name);

// A property that a reader broke: says which and aborts, so the fuzzer keeps the input and a replay fails.
[[noreturn]] void Fail(const char *target, const QString &what);

// The targets, one per reader (each file of targets/ defines its own).
void FuzzTextBetween(const std::uint8_t *data, std::size_t size);
void FuzzAllTextsBetween(const std::uint8_t *data, std::size_t size);
void FuzzReplaceAll(const std::uint8_t *data, std::size_t size);
void FuzzTextAfterLast(const std::uint8_t *data, std::size_t size);
void FuzzDecodeIncoming(const std::uint8_t *data, std::size_t size);
void FuzzNumbers(const std::uint8_t *data, std::size_t size);
void FuzzIniFile(const std::uint8_t *data, std::size_t size);
void FuzzFolderFiles(const std::uint8_t *data, std::size_t size);
void FuzzTmallPictures(const std::uint8_t *data, std::size_t size);
void FuzzTaobaoPictures(const std::uint8_t *data, std::size_t size);
void FuzzJdPictures(const std::uint8_t *data, std::size_t size);
void FuzzYihaodianPictures(const std::uint8_t *data, std::size_t size);
void FuzzDangdangPictures(const std::uint8_t *data, std::size_t size);
void FuzzAlibabaPictures(const std::uint8_t *data, std::size_t size);
void FuzzItemDescriptions(const std::uint8_t *data, std::size_t size);
void FuzzCodeImages(const std::uint8_t *data, std::size_t size);
void FuzzRegexMatcher(const std::uint8_t *data, std::size_t size);
void FuzzWordList(const std::uint8_t *data, std::size_t size);
void FuzzSliceRepairs(const std::uint8_t *data, std::size_t size);
void FuzzGapRepairs(const std::uint8_t *data, std::size_t size);
void FuzzAnchorModules(const std::uint8_t *data, std::size_t size);
void FuzzLinkParsers(const std::uint8_t *data, std::size_t size);
void FuzzShopCss(const std::uint8_t *data, std::size_t size);
void FuzzMovedCode(const std::uint8_t *data, std::size_t size);
void FuzzSettingsFile(const std::uint8_t *data, std::size_t size);
void FuzzModuleRules(const std::uint8_t *data, std::size_t size);

}  // namespace kelvane::fuzz
