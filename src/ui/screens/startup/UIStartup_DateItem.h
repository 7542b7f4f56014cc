#pragma once
// One entry of the age gate's date picker: a year or a month; a tap hands
// its value to the callback.

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}

class UIStartup_DateItem : public engine::Component {
 public:
  engine::Text* txt_value = nullptr;
  // Its own button: a copy of the entry binds it to itself when made.
  engine::Button* button = nullptr;

  void Awake() override;
  void Setup(int value, std::function<void(int)> callback);
  void OnBtnClick();
  int value() const { return _value; }

 private:
  int _value = 0;
  std::function<void(int)> _callback;
};
