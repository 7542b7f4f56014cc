#pragma once
// Small shared helpers used by every layer.

#include <cstdint>
#include <string_view>

namespace Util {

// The 31-hash of a text: h = h * 31 + code unit over the UTF-16 code units,
// signed 32-bit with wrap-around; 0 for an empty text. Used for record and
// field names, configuration and preference keys and string codes.
constexpr int32_t MakeHashCode(std::u16string_view text) {
  uint32_t h = 0;
  for (char16_t c : text) h = h * 31u + static_cast<uint32_t>(c);
  return static_cast<int32_t>(h);
}

// Same hash over a UTF-8 text (decoded to UTF-16 code units first). ASCII
// texts hash to the same value as their UTF-16 form.
constexpr int32_t MakeHashCode(std::string_view utf8) {
  uint32_t h = 0;
  auto add = [&h](uint32_t unit) { h = h * 31u + unit; };
  for (size_t i = 0; i < utf8.size();) {
    auto b0 = static_cast<unsigned char>(utf8[i]);
    uint32_t cp = 0;
    size_t len = 1;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 >> 5) == 0x6 && i + 1 < utf8.size()) {
      cp = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      len = 2;
    } else if ((b0 >> 4) == 0xE && i + 2 < utf8.size()) {
      cp = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
      len = 3;
    } else if ((b0 >> 3) == 0x1E && i + 3 < utf8.size()) {
      cp = ((b0 & 0x07u) << 18) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(utf8[i + 3]) & 0x3Fu);
      len = 4;
    } else {
      cp = 0xFFFD;  // malformed byte: the replacement character, as a decoder gives
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      add(0xD800u + (cp >> 10));
      add(0xDC00u + (cp & 0x3FFu));
    } else {
      add(cp);
    }
    i += len;
  }
  return static_cast<int32_t>(h);
}

constexpr int32_t MakeHashCode(const char* utf8) {
  return utf8 == nullptr ? 0 : MakeHashCode(std::string_view(utf8));
}

}  // namespace Util
