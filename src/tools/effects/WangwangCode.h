#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

namespace kelvane::wangwang_code {

inline constexpr char AccountBox[] = "阿里旺旺账号编辑框1";

enum class ButtonStyle { One, Two };

// The chat button: a link to the web chat around the seller's online-status picture.
TemplateField ButtonTemplate(const QString &chatHost, const QString &statusHost);
// The bare chat link.
TemplateField LinkTemplate(const QString &chatHost);

// The account goes in as UTF-8 percent-encoding. Style two turns every "s=1" into "s=2": the picture's style
// and, since its last three characters match, the link's status=1 as well.
Generation FillButton(TemplateField field, const QString &account, ButtonStyle style);
Generation FillLink(TemplateField field, const QString &account);

}  // namespace kelvane::wangwang_code
