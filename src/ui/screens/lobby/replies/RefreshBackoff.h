#pragma once
// How long a time-based content waits after a failed refresh before it is
// asked for again: 5 s, doubling up to five minutes, and back to 5 s after
// a success. Without it a content whose server keeps failing (or answers
// without its next time) was asked for again every second.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

class RefreshBackoff {
 public:
  static constexpr float kFirstWait = 5.0f;
  static constexpr float kLongestWait = 300.0f;

  // True while the content's last failure still holds it back (engine time).
  bool Waiting(uint32_t bit, float now) const { return now < entries_[Index(bit)].until; }
  void Failed(uint32_t bit, float now) {
    Entry& e = entries_[Index(bit)];
    e.wait = e.wait == 0.0f ? kFirstWait : std::min(e.wait * 2.0f, kLongestWait);
    e.until = now + e.wait;
  }
  void Succeeded(uint32_t bit) { entries_[Index(bit)] = Entry{}; }
  // The seconds the next failure would wait.
  float NextWait(uint32_t bit) const {
    const Entry& e = entries_[Index(bit)];
    return e.wait == 0.0f ? kFirstWait : std::min(e.wait * 2.0f, kLongestWait);
  }
  // Another account: nothing holds back.
  void Clear() { entries_ = {}; }

 private:
  struct Entry {
    float until = 0.0f;
    float wait = 0.0f;
  };
  static size_t Index(uint32_t bit) { return static_cast<size_t>(std::countr_zero(bit)) & 31u; }
  std::array<Entry, 32> entries_{};
};
