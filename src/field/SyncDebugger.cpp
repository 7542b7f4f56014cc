/*
 * Builds one record in current_ and moves it to lines_ when writeLine ends it; one static writer
 * serves all callers.
 */
#include "field/SyncDebugger.h"

#include <fmt/format.h>

void SyncWriter::separate() {
  // An empty record gets no leading tab: write(3, 7) gives 3, a tab, then 7.
  if (!current_.empty()) current_ += '\t';
}

void SyncWriter::append(int value) {
  separate();
  current_ += fmt::format("{}", value);
}

void SyncWriter::append(std::string_view value) {
  separate();
  current_ += value;
}

void SyncWriter::append(IntFloat value) {
  separate();
  // The raw stored integer is written, so rounding in the text cannot hide a difference.
  current_ += fmt::format("{}", value.value);
}

void SyncWriter::append(RVO::Vector2 value) {
  separate();
  current_ += fmt::format("({},{})", value.x.value, value.y.value);
}

void SyncWriter::writeLine() {
  lines_.push_back(std::move(current_));
  current_.clear();
}

void SyncWriter::Clear() {
  current_.clear();
  lines_.clear();
}

void SyncDebugger::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) GetWriter().Clear();
}

SyncWriter& SyncDebugger::GetWriter() {
  static SyncWriter writer;
  return writer;
}
