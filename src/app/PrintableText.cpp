/*
 * Turns each byte below 0x20, and 0x7f, into a \x escape, so a newline becomes \x0a; backslashes
 * and UTF-8 bytes pass unchanged.
 */
#include "app/PrintableText.h"

#include <fmt/format.h>

std::string EscapeControlBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // A plain char may be signed, and a UTF-8 byte would then be negative and pass the test below
    // 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      out += c;
    }
  }
  return out;
}
