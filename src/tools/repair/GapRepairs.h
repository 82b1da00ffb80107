#pragma once

#include "core/Generation.h"
#include "core/Message.h"

#include <QString>

// Rewrites that take the white gaps, misaligned slices and focus frames out of pasted decoration code.
namespace kelvane::gap_repairs {

inline constexpr char SliceContentBox[] = "切片内容编辑框";
inline constexpr char HotspotContentBox[] = "热点编辑框2";
inline constexpr char ModuleWidthBox[] = "宽度编辑框1";
inline constexpr char ModuleHeightBox[] = "高度编辑框2";
inline constexpr char ModuleTopGapBox[] = "消除上间距";
inline constexpr char ModuleBottomGapBox[] = "消除下间距";
inline constexpr char ModuleContentBox[] = "内容编辑框1";

inline const Message SliceGapsRemoved{QStringLiteral("成功消除切片空隙并复制！快CTRL+V粘贴到店铺吧！")};
inline const Message HotspotBordersRemoved{QStringLiteral("已消除边框并复制成功！快CTRL+V粘贴到店铺吧！")};

// Images become blocks, cells align to the top, non-breaking spaces go. Case-sensitive, so a second run
// adds the attributes again.
Generation RemoveSliceGaps(const QString &content);

// Every hotspot gets an inline style that suppresses its focus outline.
Generation RemoveHotspotBorders(const QString &content);

struct ModuleGapInputs {
    QString width;
    QString height;
    QString topGap;
    QString bottomGap;
    QString content;
};

// Checks in order (a gap whose text sorts before "0" counts as negative, an empty one too), then fills the
// fetched template: 宽度, 高度, 全屏内容, 间距, then half the width as 偏移 and height minus the bottom gap as
// 下间隙. The content goes in third, so the later words in it are replaced as well.
Generation RemoveModuleGaps(const ModuleGapInputs &inputs, const TemplateFetcher &fetch);

// The description template of fixed width 790; host is the host name of our web site (may be empty).
QString DescriptionTemplate(const QString &host);

// Paragraph tags become division tags: "<p" and "</p" followed by ">" or white space, case-sensitive, so
// "<pre>", "</sup>" and "</map>" stay as they are.
QString ParagraphsToDivisions(const QString &content);

// The description, its paragraphs already rewritten, wrapped into the template at the given height.
QString WrapDescription(const QString &descriptionTemplate, const QString &height, const QString &content);

}  // namespace kelvane::gap_repairs
