/*
 * Turns a verdict into one line of text and back, so that it can pass between processes. ToLine
 * and FromLine have to agree on the keys, the hexadecimal hash and the error as last field.
 */
#include "tools/audit/ReplayVerdict.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

namespace {

// Succeeds only if the whole text is one number in range: "12" passes, "12x" and an empty text
// don't.
template <class T>
bool Number(std::string_view text, T& out, int base = 10) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::string ReplayVerdict::ToLine() const {
  std::string reason = error;
  for (char& c : reason) {
    // A line break in the error would split the verdict over two lines and cut off the rest of the
    // reason.
    if (c == '\n' || c == '\r') c = ' ';
  }
  return fmt::format("verdict loaded={0} frames={1} hash={2:016x} hall_fell={3} remain={4} flagged={5} elapsed={6} error={7}",
                     loaded ? 1 : 0, frames, hash, hall_fell ? 1 : 0, remain_at_fall, flagged ? 1 : 0, elapsed_sec,
                     reason);
}

std::optional<ReplayVerdict> ReplayVerdict::FromLine(std::string_view line) {
  constexpr std::string_view kHead = "verdict ";
  if (line.substr(0, kHead.size()) != kHead) return std::nullopt;
  line.remove_prefix(kHead.size());
  // The error takes the rest of the line, spaces and all.
  const size_t error_at = line.find("error=");
  if (error_at == std::string_view::npos) return std::nullopt;
  std::map<std::string_view, std::string_view> fields;
  std::string_view head = line.substr(0, error_at);
  while (!head.empty()) {
    const size_t space = head.find(' ');
    const std::string_view item = head.substr(0, space);
    head = space == std::string_view::npos ? std::string_view() : head.substr(space + 1);
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    fields[item.substr(0, eq)] = item.substr(eq + 1);
  }
  ReplayVerdict v;
  int loaded = 0, fell = 0, flagged = 0;
  // `fields[...]` yields an empty text for a missing key, which Number refuses, so a line lacking
  // one of these fields gives no verdict. Unknown keys are ignored.
  if (!Number(fields["loaded"], loaded) || !Number(fields["frames"], v.frames) ||
      !Number(fields["hash"], v.hash, 16) || !Number(fields["hall_fell"], fell) ||
      !Number(fields["remain"], v.remain_at_fall) || !Number(fields["flagged"], flagged) ||
      !Number(fields["elapsed"], v.elapsed_sec)) {
    return std::nullopt;
  }
  v.loaded = loaded == 1;
  v.hall_fell = fell == 1;
  v.flagged = flagged == 1;
  // 6 is the length of "error=". As the first match is used, an error text may itself contain
  // "error=".
  v.error = std::string(line.substr(error_at + 6));
  return v;
}
