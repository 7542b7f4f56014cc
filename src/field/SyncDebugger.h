#pragma once
// The desync recorder: when on, the simulation writes one text record per
// notable change (spawns, removals, team changes) so that the records of two
// clients can be compared line by line. Off unless a developer turns it on;
// it only ever reads simulation state.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class SyncWriter {
 public:
  // Appends the values to the current record, tab-separated.
  template <class... Values>
  void write(const Values&... values) {
    (append(values), ...);
  }
  // Ends the current record.
  void writeLine();

  const std::vector<std::string>& lines() const { return lines_; }
  void Clear();

 private:
  void append(int value);
  void append(std::string_view value);
  void append(const char* value) { append(std::string_view(value)); }
  void append(IntFloat value);
  void append(RVO::Vector2 value);
  void separate();

  std::string current_;
  std::vector<std::string> lines_;
};

class SyncDebugger {
 public:
  static bool IsEnabled() { return enabled_; }
  // Turning it off drops what was recorded.
  static void SetEnabled(bool enabled);
  static SyncWriter& GetWriter();

 private:
  static inline bool enabled_ = false;
};
