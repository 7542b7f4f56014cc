#pragma once
// Places an interface element beside the left or the right edge of a target
// element and follows the target when it moves. A target that is a marquee
// text wider than its window is followed through the window, so the element
// sits beside what is visible rather than beside the scrolling text.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class RectTransform;
}

class TargetAnchor : public engine::Component {
 public:
  enum class TargetAlign { Left = 0, Right = 1 };
  // Layout settles in the frames after an enable; the first placement waits,
  // as a delayed call by this name.
  static constexpr float kApplyDelay = 0.1f;
  static constexpr const char* kApplyPositionCall = "ApplyPosition";

  engine::RectTransform* tr_target = nullptr;
  TargetAlign target_align = TargetAlign::Left;
  Vector2f offset{};

  void OnEnable() override;
  void OnDisable() override;
  // Follows a target that moved since the last placement.
  void FixedUpdate() override;

  void ApplyPosition();

 private:
  static void RegisterMessages();
  // The marquee window when the target is a text scrolling inside one.
  static engine::RectTransform* VisibleTarget(engine::RectTransform& target);

  engine::RectTransform* _rt = nullptr;
  engine::RectTransform* _init_target_rt = nullptr;
  Vector2f _update_pos{};
};
