/*
 * Plays summed wheel notches into an Input as touch events, one stage per Pump call, so that
 * putting down, moving and lifting fall in separate calls.
 */
#include "engine/input/WheelPinch.h"

#include <cmath>

#include "engine/input/Input.h"

namespace engine {

void WheelPinch::Add(Vector2f centre, float notches) {
  if (notches == 0.0f) return;
  // A running pinch keeps its centre, because its later stages still compute finger positions from
  // it.
  if (stage_ == Stage::Idle) centre_ = centre;
  notches_ += notches;
}

void WheelPinch::Pump(Input& input) {
  const Vector2f half{kStartDistance * 0.5f, 0.0f};
  switch (stage_) {
    case Stage::Idle:
      if (notches_ == 0.0f) return;
      running_ = notches_;
      notches_ = 0.0f;
      input.BeginTouch(kFirstFinger, centre_ - half);
      input.BeginTouch(kSecondFinger, centre_ + half);
      stage_ = Stage::Down;
      return;
    case Stage::Down: {
      // Two notches spread the fingers from 200 to 200 * 1.25^2 = 312.5 apart; minus one brings
      // them to 160.
      const Vector2f moved = half * std::pow(kNotchFactor, running_);
      input.MoveTouch(kFirstFinger, centre_ - moved);
      input.MoveTouch(kSecondFinger, centre_ + moved);
      stage_ = Stage::Moved;
      return;
    }
    case Stage::Moved:
      input.EndTouch(kFirstFinger);
      input.EndTouch(kSecondFinger);
      stage_ = Stage::Idle;
      return;
  }
}

}  // namespace engine
