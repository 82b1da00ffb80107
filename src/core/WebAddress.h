#pragma once

#include <QString>

namespace kelvane {

// The first http:// or https:// address in a pasted text (scheme letters in any case), as a phone's share text
// or a line of chat holds it: "【天猫】宝贝标题 https://… 点击链接…". The address ends before the first blank,
// control character, quote, angle bracket or non-ASCII character (addresses are copied percent-encoded, so
// the Chinese text around them is never part of one). Empty when the text holds none.
QString FirstWebAddress(const QString &text);

// Whether the text is one whole http(s) address and nothing else: the scheme, a host, and no blank, control
// character, quote or angle bracket anywhere. What an outside service hands back as an address is used only
// when it is one; anything else would break the code it is put into.
bool IsWebAddress(const QString &text);

}  // namespace kelvane
