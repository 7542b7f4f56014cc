#pragma once
// The device's on-screen keyboard, faked: one keyboard at a time, opened by
// the game with a text and its settings, and driven by the host or a test
// as a player would (typing or pasting replaces its text, then done, cancel
// or a lost focus closes it). What was asked for is kept for reading back.
// Main thread only.

#include <memory>
#include <string>
#include <utility>

namespace engine {

enum class TouchScreenKeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad,
                                     NamePhonePad, EmailAddress, Social, Search };

class TouchScreenKeyboard {
 public:
  enum class Status { Visible, Done, Canceled, LostFocus };

  struct Settings {
    TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
  };

  // Whether the device has one (set by the host; true by default).
  static bool isSupported() { return supported_; }
  static void SetSupported(bool supported) { supported_ = supported; }

  // Opens a keyboard, closing the one open before; it stays alive while the
  // caller holds it.
  static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, Settings settings) {
    auto keyboard = std::make_shared<TouchScreenKeyboard>(std::move(text), std::move(settings));
    if (auto open = last_.lock(); open != nullptr && open->active()) open->status_ = Status::Canceled;
    last_ = keyboard;
    return keyboard;
  }
  // The keyboard opened last, if it is still held.
  static std::shared_ptr<TouchScreenKeyboard> last() { return last_.lock(); }

  TouchScreenKeyboard(std::string text, Settings settings) : text_(std::move(text)), settings_(std::move(settings)) {}

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  bool active() const { return status_ == Status::Visible; }
  Status status() const { return status_; }
  const Settings& settings() const { return settings_; }

  // What the player does.
  void Type(std::string text) { text_ = std::move(text); }
  void Done() { status_ = Status::Done; }
  void Cancel() { status_ = Status::Canceled; }
  void LoseFocus() { status_ = Status::LostFocus; }

 private:
  static inline bool supported_ = true;
  static inline std::weak_ptr<TouchScreenKeyboard> last_;
  std::string text_;
  Settings settings_;
  Status status_ = Status::Visible;
};

}  // namespace engine
