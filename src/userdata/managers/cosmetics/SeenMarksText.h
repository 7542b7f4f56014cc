#pragma once
// The pieces of a stored seen-marks text: split at one separator with the
// empty pieces dropped, each read as a decimal id. A piece that is not a
// whole decimal number is skipped (logged), so a damaged text loses only
// that piece.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace SeenMarksText {

inline std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

inline std::optional<int32_t> Id(std::string_view piece) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

}  // namespace SeenMarksText
