#pragma once
// A unit emoticon as the battle shows it: the emoticon a player sent, over
// that player's town hall for two seconds. An emoticon without its picture
// (no asset name, or one that failed to load) stays hidden.

#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
class BaseActor;
class EmoticonInfo;

class UIEmoticonBubble : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.0f;

  // Set in the scene.
  engine::Image* img_base = nullptr;  // optional
  engine::Image* icon = nullptr;
  engine::Animator* animator_bubble = nullptr;  // optional
  // Added to the battlefield position the item is placed at.
  Vector2f in_battle_offset{0, 0};

  // Shows the emoticon for `show_time` s (0: stays); true when shown.
  bool Setup(const EmoticonInfo* info, float show_time);
  // Over a position of the battlefield, in the space of `hall`'s parent.
  void SetTargetPosition(const BaseActor& hall);
  void Update() override;

  const EmoticonInfo* emoticon_info() const { return info_; }
  float next_hide_time() const { return next_hide_time_; }

 private:
  static float Now();

  const EmoticonInfo* info_ = nullptr;
  float next_hide_time_ = 0.0f;
};
