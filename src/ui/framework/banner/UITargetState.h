#pragma once
// The floating state label of the battle screen, as far as the popup
// factory needs it until the battle HUD's own label lands: it shows a
// title and a text at a position and hides itself after its show time (it
// stays the factory's, to be shown again).

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"

class UITargetState : public engine::Component {
 public:
  float show_time = 1.5f;

  void Show(const std::string& title, const std::string& text, uint8_t state, Vector2f position, bool immediate);

  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }
  uint8_t state() const { return state_; }
  int show_count() const { return show_count_; }

 private:
  engine::Routine HideAfter(float seconds, int show);

  std::string title_;
  std::string text_;
  uint8_t state_ = 0;
  int show_count_ = 0;
};
