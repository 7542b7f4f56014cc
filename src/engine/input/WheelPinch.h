#pragma once
// The mouse wheel as a pinch, for a window on a desktop: a notch becomes a
// two-finger pinch about the pointer, the fingers put down apart, moved
// apart (wheel away from the user) or together (towards) in the next frame
// and lifted in the one after. Each notch scales the fingers' distance by
// kNotchFactor, so a pinch-zoom follows it by the same factor. Notches that
// come while a pinch runs are added to the next one.

#include "foundation/maths/FloatVector.h"

namespace engine {

class Input;

class WheelPinch {
 public:
  static constexpr int kFirstFinger = 9001;
  static constexpr int kSecondFinger = 9002;
  static constexpr float kStartDistance = 200.0f;
  static constexpr float kNotchFactor = 1.25f;

  void Add(Vector2f centre, float notches);
  // Once a frame, before the engine's frame: the pinch's next step.
  void Pump(Input& input);
  bool idle() const { return stage_ == Stage::Idle && notches_ == 0.0f; }

 private:
  enum class Stage { Idle, Down, Moved };
  Stage stage_ = Stage::Idle;
  Vector2f centre_{};
  float notches_ = 0.0f;
  float running_ = 0.0f;
};

}  // namespace engine
