/*
 * Registers each fuzz target by name with its function and seed paths, and reports a broken
 * property by printing and aborting. The table is a function-local static built on the first call,
 * so its entries keep fixed addresses. That lets FindTarget hand out pointers into it that stay
 * valid for the rest of the program. Both the libFuzzer entry and the replay program choose their
 * target through FindTarget.
 */
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace kelvane::fuzz {

const std::vector<Target> &Targets()
{
    // Seed paths are relative to the data folder given to the replay program, and several targets
    // share the same seeds. This order is also the order that --list prints and --seeds replays.
    static const std::vector<Target> targets = {
        {"TextBetween", &FuzzTextBetween, {"marketplace/item.taobao.com", "marketplace/detail.tmall.com"}},
        {"AllTextsBetween", &FuzzAllTextsBetween, {"marketplace/product.dangdang.com", "marketplace/item.yhd.com"}},
        {"ReplaceAll", &FuzzReplaceAll, {"marketplace/code", "promotions"}},
        {"TextAfterLast", &FuzzTextAfterLast, {"marketplace/code"}},
        {"DecodeIncoming", &FuzzDecodeIncoming, {"marketplace/detail.tmall.com", "marketplace/desc.alicdn.com"}},
        {"Numbers", &FuzzNumbers, {"fuzz-seeds/Numbers"}},
        {"IniFile", &FuzzIniFile, {"fuzz-seeds/IniFile"}},
        {"FolderFiles", &FuzzFolderFiles, {"fuzz-seeds/FolderFiles"}},
        {"TmallPictures", &FuzzTmallPictures, {"marketplace/detail.tmall.com"}},
        {"TaobaoPictures", &FuzzTaobaoPictures, {"marketplace/item.taobao.com"}},
        {"JdPictures", &FuzzJdPictures, {"marketplace/item.jd.com"}},
        {"YihaodianPictures", &FuzzYihaodianPictures, {"marketplace/item.yhd.com"}},
        {"DangdangPictures", &FuzzDangdangPictures, {"marketplace/product.dangdang.com"}},
        {"AlibabaPictures", &FuzzAlibabaPictures, {"marketplace/detail.1688.com"}},
        {"ItemDescriptions",
         &FuzzItemDescriptions,
         {"marketplace/item.taobao.com", "marketplace/detail.tmall.com", "marketplace/detail.1688.com",
          "marketplace/desc.alicdn.com", "marketplace/dsc.taobaocdn.com", "marketplace/img.alicdn.com/tfscom"}},
        {"CodeImages", &FuzzCodeImages, {"marketplace/code"}},
        {"RegexMatcher", &FuzzRegexMatcher, {"fuzz-seeds/RegexMatcher"}},
        {"WordList", &FuzzWordList, {"fuzz-seeds/WordList"}},
        {"SliceRepairs", &FuzzSliceRepairs, {"fuzz-seeds/SliceRepairs", "marketplace/code"}},
        {"GapRepairs", &FuzzGapRepairs, {"fuzz-seeds/SliceRepairs", "marketplace/code"}},
        {"AnchorModules", &FuzzAnchorModules, {"fuzz-seeds/ShopPages"}},
        {"LinkParsers", &FuzzLinkParsers, {"fuzz-seeds/LinkParsers"}},
        {"ShopCss", &FuzzShopCss, {"fuzz-seeds/ShopPages"}},
        {"MovedCode", &FuzzMovedCode, {"marketplace/code"}},
        {"SettingsFile", &FuzzSettingsFile, {"fuzz-seeds/IniFile"}},
        {"ModuleRules", &FuzzModuleRules, {"fuzz-seeds/ModuleRules", "marketplace/code"}},
    };
    return targets;
}

const Target *FindTarget(std::string_view name)
{
    // A linear search by exact, case-sensitive name; an unknown name gives nullptr.
    for (const Target &target : Targets()) {
        if (name == target.name)
            return &target;
    }
    return nullptr;
}

void Fail(const char *target, const QString &what)
{
    // The message is converted to UTF-8 so that non-Latin text in it prints intact. The flush is
    // needed because std::abort does not flush stdio buffers, and without it the message could be
    // lost.
    std::fprintf(stderr, "%s: %s\n", target, what.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

}  // namespace kelvane::fuzz
