#pragma once
// A button that shrinks slightly while pressed (to 98% of its resting
// scale over `down_duration`, easing out) and springs back with an
// overshoot when the pointer lifts over it. Its resting scale follows the
// popup animation or the aspect corrector it shares an object with.

#include "engine/ui/widgets/Button.h"
#include "foundation/maths/FloatVector.h"

class QButton : public engine::Button {
 public:
  static constexpr float kDownRatio = 0.98f;
  static constexpr float kUpDuration = 0.2f;

  Vector3f down_scale{kDownRatio, kDownRatio, kDownRatio};
  float down_duration = 0.1f;

  void Awake() override;
  // Recomputes the resting and the pressed scale by the aspect rules; the
  // current scale is left alone.
  void ResetOriScale();
  // For a button drawn mirrored.
  void FilpScale();

  Vector3f ori_scale() const { return _ori_scale; }
  bool pressed() const { return _pressed; }

 protected:
  void DoStateTransition(engine::SelectionState state) override;

 private:
  void StopScaleTween();

  Vector3f _ori_scale{1.0f, 1.0f, 1.0f};
  bool _pressed = false;
  int _lt_scale = 0;
};
