#pragma once

#include "core/Generation.h"
#include "core/ShopEdition.h"
#include "core/TemplateField.h"

#include <QString>
#include <optional>

// What the full-width tools share: the size rows (edition, width, height, module spacing) and the way a
// full-width block is pulled up over the module spacing and shifted left by the edition offset.
namespace kelvane::fullwidth {

inline constexpr char EditionBox[] = "旺铺版本组合框";
inline constexpr char WidthBox[] = "宽度编辑框";
inline constexpr char HeightBox[] = "高度编辑框";
inline constexpr char SpacingBox[] = "消除间距组合框";

// The remote full-width templates, all in this folder of the template server.
inline constexpr char TemplateFolder[] = "2.2";

struct FullWidthSize {
    ShopEdition edition = ShopEdition::Professional;
    QString width;
    QString height;
    QString spacing;  // "10", "20" or what the user typed after choosing "自定义"
};

// The wrapper's height: the whole part of the height less the spacing, written by NumberToText
// (500 and 10 give 490; 500 and 10.5 give 489.5; an empty spacing gives the whole height).
QString LowerSpacing(const QString &height, const QString &spacing);

// The edition offset as a whole number: half the width, plus 100 on the basic edition.
QString Offset(const FullWidthSize &size);

// "上间距", "下间距", then "偏移值": the three replacements every full-width template ends its size with.
void SubstituteSpacingAndOffset(TemplateField &field, const FullWidthSize &size);

// The placeholders of the size that every full-width template holds.
QStringList SizePlaceholders();

// The template fetched into the working field; a template that cannot be had, or a body without every text of
// mustHold, stops the generation, so that no broken code is copied as if it were finished.
std::optional<FailedCheck> FetchInto(TemplateField &field, const TemplateFetcher &fetch, const QString &file,
                                     const QStringList &mustHold);

}  // namespace kelvane::fullwidth
