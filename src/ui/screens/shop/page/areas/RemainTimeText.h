#pragma once
// A remaining time shown in a text and redrawn only when what it shows
// changes. The time formatter builds its text anew (with the language's
// unit words), so a page refreshed every second that shows hours and
// minutes formats once a minute, and idle seconds touch no heap.

#include <cstdint>

namespace engine {
class Text;
}

class RemainTimeText {
 public:
  // "<text of prefix_key> <time>", or the time alone without a key.
  void Show(engine::Text* text, const char* prefix_key, int64_t seconds) { Show(text, prefix_key, seconds, " "); }
  // The same with another separator between the prefix and the time.
  void Show(engine::Text* text, const char* prefix_key, int64_t seconds, const char* separator);
  // The next Show redraws (a set-up, a language change).
  void Forget() { shown_ = Key{}; }

 private:
  // The units the formatter shows: days and hours, hours and minutes,
  // minutes and seconds, or seconds.
  struct Key {
    const engine::Text* text = nullptr;
    int tier = -1;
    int64_t first = 0;
    int64_t second = 0;
    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const engine::Text* text, int64_t seconds);
  Key shown_;
};
