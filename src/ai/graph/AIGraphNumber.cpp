/*
 * Trims number text and parses it with std::from_chars, accepting a value only when the parse
 * reaches the end of the text.
 */
#include "ai/graph/AIGraphNumber.h"

#include <charconv>
#include <cmath>

namespace AIGraphNumber {
namespace {

// Returns a view into the caller's text, not a copy. "  +5 " becomes "5", while "+-5" keeps its
// plus sign and is refused by the parse.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(blanks);
  text = text.substr(first, last - first + 1);
  // from_chars takes no leading plus sign; a sign after it is refused.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
  text = Trim(text);
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  auto narrowed = static_cast<float>(value);
  // Text such as "inf", or a double too large for a float such as "1e300", ends here as none.
  if (!std::isfinite(narrowed)) return std::nullopt;
  return narrowed;
}

std::optional<int32_t> ParseInt(std::string_view text) {
  text = Trim(text);
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "3.0" stops at the point and is refused, not rounded to 3.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace AIGraphNumber
