#pragma once
// UTF-8 texts to UTF-16 code units and back, for code that counts or cuts
// texts by UTF-16 unit. Broken sequences become U+FFFD; a lone surrogate
// has no UTF-8 form and becomes U+FFFD too.

#include <string>
#include <string_view>

namespace Utf16 {
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);
}  // namespace Utf16
