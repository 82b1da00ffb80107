#pragma once

#include "FullWidthCode.h"

namespace kelvane::full_screen {

inline constexpr char FooterBox[] = "页尾全屏选择框";
inline constexpr char ContentBox[] = "全屏代码内容编辑框";

struct FullScreenInputs {
    fullwidth::FullWidthSize size;
    bool footer = false;
    QString content;
};

// quanping.txt, or the footer template of the edition when the code goes into the page footer.
QString TemplateFile(ShopEdition edition, bool footer);

// The user's HTML spread across the whole window width. The content is inserted before the spacing and the
// offset, so those words inside the user's HTML are replaced too.
Generation Generate(const FullScreenInputs &inputs, const TemplateFetcher &fetch);

}  // namespace kelvane::full_screen
