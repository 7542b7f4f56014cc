#pragma once
// The practice match's scripted tips: a line of text for the configured
// time, with arrows at the card slots or the return button the line talks
// about. A new line replaces the one shown and moves the shared hide time,
// so the tips stay up until the latest line's time has passed.

#include <array>
#include <cstdint>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class RefSingleModeScript;

// Registered with the battle's screens, so every preparation resets it.
class UISingleModeTips : public UISingleton<UISingleModeTips> {
 public:
  // Slot references: an index of the hand's slots, this for the return
  // button, any other negative value for none.
  static constexpr int32_t kReturnButton = -10;
  // The duration when the configuration has no row for it.
  static constexpr float kDefaultTooltipSeconds = 5.0f;

  engine::Text* txt_text = nullptr;
  // [0..2] the line's three slot references, [3] the return button.
  std::array<engine::GameObject*, 4> tr_arrow_slot{};

  // The tips, hidden, over a battle canvas.
  static UISingleModeTips* Build(engine::GameObject& canvas);

  // A practice match's preparation: arrows hidden, the duration read.
  void Init();
  // Hidden; a practice match (type 9) initialises it.
  void PrepareBattle() override;
  void ShowText(const RefSingleModeScript& line);
  void Update() override;

  float tooltip_time() const { return tooltip_time_; }
  float next_hide_time() const { return next_hide_time_; }

 private:
  // Arrow `arrow` at the hand's slot `slot`, or at the return button; false
  // when there is no such place.
  bool PlaceArrow(size_t arrow, int32_t reference);

  float tooltip_time_ = kDefaultTooltipSeconds;
  float next_hide_time_ = 0.0f;
};
