#pragma once
// A settable UTC clock for the progression tests: it stands still until a
// test moves it, in milliseconds.

#include <chrono>
#include <cstdint>

#include "foundation/util/Util.h"

namespace progresstest {

inline Util::DateTime& FakeNow() {
  static Util::DateTime now = Util::DateTimeFromUnixTimestamp(1'800'000'000'000);
  return now;
}

class FakeUtcClock {
 public:
  FakeUtcClock() : previous_(Util::SetUtcClock([] { return FakeNow(); })) {}
  ~FakeUtcClock() { Util::SetUtcClock(previous_); }
  FakeUtcClock(const FakeUtcClock&) = delete;
  FakeUtcClock& operator=(const FakeUtcClock&) = delete;

  void Advance(int64_t ms) { FakeNow() += std::chrono::milliseconds(ms); }
  void Set(int64_t unix_ms) { FakeNow() = Util::DateTimeFromUnixTimestamp(unix_ms); }

 private:
  Util::UtcClock previous_;
};

}  // namespace progresstest
