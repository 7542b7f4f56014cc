#pragma once
// The device's on-screen keyboard, one open at a time: it cuts the text at
// a character limit, lifts a given panel above the keyboard while it is
// open, and hands the finished text to a callback. Cancelling (or losing
// focus) puts the panel back and calls nothing.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/widgets/TouchScreenKeyboard.h"

namespace engine {
class RectTransform;
}

class ScreenKeyboardManager : public engine::Component {
 public:
  using OnInputEnd = std::function<void(const std::string& complete_str)>;
  static constexpr float kHeightRatioOffDevice = 0.4f;

  // Made on a new scene object "ScreenKeyboardManager" on first use.
  static ScreenKeyboardManager& instance();

  OnInputEnd complete_call_back;

  void Show(OnInputEnd call_back, const std::string& text, engine::RectTransform* rt_target, int character_limit,
            engine::TouchScreenKeyboardType type, bool autocorrection, bool multiline, bool secure, bool alert,
            const std::string& textPlaceholder);
  // Opens the keyboard without callback, target or new limit.
  void Show(const std::string& text, engine::TouchScreenKeyboardType type, bool autocorrection, bool multiline,
            bool secure, bool alert, const std::string& textPlaceholder);
  void Hide();
  void InputComplete();
  void Check_Limit();
  void CheckEmoji();
  float GetKeyboardHeightRatio() const;
  void SetTargetOffset();

  void Update() override;
  ~ScreenKeyboardManager() override;

  const std::shared_ptr<engine::TouchScreenKeyboard>& keyboard() const { return _keyboard; }
  const std::string& str_complete_message() const { return _str_complete_message; }

  // On a device the share the keyboard hides comes from the platform; the
  // host installs it there (none: the off-device ratio).
  static std::function<float()>& device_height_ratio() {
    static std::function<float()> ratio;
    return ratio;
  }

 private:
  static inline ScreenKeyboardManager* _instance = nullptr;
  std::string _str_complete_message;
  std::shared_ptr<engine::TouchScreenKeyboard> _keyboard;
  float _prev_height_ratio = 1.0f;
  float _ori_position_y = 0.0f;
  engine::RectTransform* _rt_target = nullptr;
  int _character_limit = 256;
};
