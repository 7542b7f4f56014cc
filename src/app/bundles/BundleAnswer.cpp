/*
 * Decides from the status and the Content-Range header whether a body is stored, with RangeStart
 * and ParseLength reading the header strictly.
 */
#include "app/bundles/BundleAnswer.h"

std::optional<int64_t> ParseLength(const std::string* text) {
  if (text == nullptr || text->empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : *text) {
    // Tested before multiplying: value may be at most 922337203685477579, so value * 10 + 9 still
    // fits in int64_t.
    if (c < '0' || c > '9' || value > (INT64_MAX - 9) / 10) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<int64_t> RangeStart(const std::string* content_range) {
  if (content_range == nullptr || content_range->rfind("bytes ", 0) != 0) return std::nullopt;
  size_t dash = content_range->find('-', 6);
  if (dash == std::string::npos) return std::nullopt;
  std::string first = content_range->substr(6, dash - 6);
  return ParseLength(&first);
}

BundleAnswer ReadBundleAnswer(long status, const std::string* content_range, int64_t range) {
  BundleAnswer answer;
  if (status == 206) {
    // A missing or unreadable header gives nullopt, which equals no number, so it counts as a
    // wrong range.
    answer.wrong_range = RangeStart(content_range) != range;
    answer.store = !answer.wrong_range;
  } else if (status == 200) {
    answer.store = true;
    answer.start_over = range > 0;
  }
  return answer;
}
