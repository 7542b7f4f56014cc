/*
 * Decodes UTF-8 by hand into UTF-16 code units and encodes it back. Both directions walk the text
 * once by index and go through a 32-bit code point, which becomes a surrogate pair from 0x10000
 * up. Bad input never stops a conversion: U+FFFD is written and the walk goes on.
 */
#include "foundation/util/Utf16.h"

#include <cstdint>

namespace Utf16 {

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for the whole result: a sequence of one to three bytes gives one unit and one of four
  // bytes gives two.
  out.reserve(utf8.size());
  auto byte = [&utf8](size_t i) { return static_cast<unsigned char>(utf8[i]); };
  // The bounds test comes first, so a sequence cut off by the end of the text fails here instead
  // of reading past it.
  auto tail = [&](size_t i) { return i < utf8.size() && (byte(i) & 0xC0u) == 0x80u; };
  for (size_t i = 0; i < utf8.size();) {
    uint32_t b0 = byte(i);
    // What a byte that fits no branch below leaves behind: U+FFFD and a step of one, so the bytes
    // after it are decoded afresh.
    uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 >> 5) == 0x6 && tail(i + 1)) {
      cp = ((b0 & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
      len = 2;
    } else if ((b0 >> 4) == 0xE && tail(i + 1) && tail(i + 2)) {
      cp = ((b0 & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
      len = 3;
    } else if ((b0 >> 3) == 0x1E && tail(i + 1) && tail(i + 2) && tail(i + 3)) {
      cp = ((b0 & 0x07u) << 18) | ((byte(i + 1) & 0x3Fu) << 12) | ((byte(i + 2) & 0x3Fu) << 6) |
           (byte(i + 3) & 0x3Fu);
      len = 4;
    }
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      // U+1F600 leaves 0xF600 here: the top ten bits 0x3D give 0xD83D, the low ten 0x200 give
      // 0xDE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800u + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00u + (cp & 0x3FFu)));
    } else {
      // Four bytes can hold values above 0x10FFFF; such a sequence becomes a single U+FFFD.
      out.push_back(static_cast<char16_t>(cp > 0x10FFFF ? 0xFFFD : cp));
    }
    i += len;
  }
  return out;
}

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t unit = text[i];
    bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);  // a lone surrogate has no UTF-8 form
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace Utf16
