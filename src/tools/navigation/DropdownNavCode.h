#pragma once

#include "core/Generation.h"
#include "core/ShopEdition.h"

#include <QString>
#include <array>
#include <optional>

namespace kelvane {
class RandomSource;
}

// The drop-down navigation: a shop sign with a bar of ten categories, each of which may open a panel of the
// seller's own HTML. Two remote templates make two results: the sign and bar for the shop-sign module, the
// panels for the footer (Tmall) or the first custom module under the navigation.
namespace kelvane::dropdownnav {

inline constexpr int CategoryCount = 10;

// The controls a failed check points at.
namespace control {
inline constexpr char ContentPrefix[] = "下拉弹出内容编辑框";
}

// The remote templates, in this folder of the template server.
inline constexpr char TemplateFolder[] = "2.2";
inline constexpr char NavigationTemplate[] = "diy_danhangxiala.txt";
inline constexpr char PanelTemplate[] = "diy_danhangxiala_tanchu.txt";

// Generated class names start with this prefix.
inline constexpr char ClassPrefix[] = "kelvane1_tanchu_";

struct Category {
    QString name;
    QString link;
    QString background;
    QString fontColour;
    bool bold = false;
    bool dropdownOn = false;
    QString offsetX;
    QString offsetY;
    QString content;
};

struct Inputs {
    ShopEdition edition = ShopEdition::Tmall;
    QString signHeight;
    QString signContent;
    bool songFont = true;  // "宋体" chosen; otherwise the template's own "微软雅黑" stays
    QString fontSize;
    QString barHeight;
    std::array<Category, CategoryCount> categories;
};

// The two results of one generation.
struct Results {
    QString signAndBar;
    QString dropdown;
};

// Either both results or the first failed check.
struct Outcome {
    std::optional<Results> results;
    std::optional<FailedCheck> failed;
};

// "990" on Tmall, "950" on the other editions: the shop width the sign box shows.
QString EditionWidth(ShopEdition edition);

// The digit a category's placeholders end in: 1 to 9, and 0 for the tenth.
QString CategoryDigit(int number);

// The name of the control that holds category number's drop-down content (1 to 10).
QString ContentControl(int number);

// Both templates fetched afresh, ten fresh class names, the panels of the categories that are switched on.
// A template that cannot be had (empty, or a navigation template without its "【" seam) stops the run.
Outcome Generate(const Inputs &inputs, const TemplateFetcher &fetch, RandomSource &random);

}  // namespace kelvane::dropdownnav
