#pragma once
// One comparison row of the result after a defeat: the player's value
// against the opponent's, both counted up from zero, then their gap. Times
// are written as minutes and seconds.

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIMatchOver_Tooltip_Item : public engine::Component {
 public:
  static constexpr int32_t kViewNumber = 0;
  static constexpr int32_t kViewTime = 1;

  engine::Text* txt_gap_value = nullptr;
  engine::Text* txt_my_value = nullptr;
  engine::Text* txt_opponent_value = nullptr;
  engine::GameObject* tr_effect = nullptr;
  engine::GameObject* tr_slush = nullptr;
  float duration = 1.0f;

  // "-" for 0; under a minute "45s" (with the sign of s), else "2m5s", or
  // "1m" on the minute.
  static std::string MakeInfo_TierUpString(int32_t seconds);

  void Setup(int32_t my_value, int32_t opponent_value, int32_t view_type, const std::string& gap_text,
             engine::Color gap_color, bool active_effect);
  // Starts the count (both values 0: the gap at once).
  void MoveValue();
  // A running count finishes at its next step.
  void set_active_gap(bool v) { _active_gap = v; }
  bool counting() const { return _counting; }
  void OnAnimationProcess(int) {}

 private:
  engine::Routine Count();
  std::string ValueText(int32_t v) const;
  void Finish();

  bool _active_effect = false;
  int32_t _my_value = 0;
  int32_t _opponent_value = 0;
  int32_t _view_type = kViewNumber;
  bool _active_gap = false;
  bool _counting = false;
};
