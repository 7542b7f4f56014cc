#pragma once
// A hammer flying on an arc from one point to another: the curve's opposite
// end tangents swing it out to one side of the straight line and back in.
// At its end it goes back to the object pool. The hand keeps one as a
// template and hides it at each match.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class UICardDeck_HammerEffect : public engine::Component {
 public:
  static constexpr float kTangentScale = 0.8f;

  // World-space points; a duration of 0 or less leaves it idle.
  void Setup(Vector3f start, Vector3f end, float duration);
  bool flying() const { return _duration > 0.0f; }

  void Update() override;

 private:
  Vector3f _start{};
  Vector3f _start_tangent{};
  Vector3f _end{};
  Vector3f _end_tangent{};
  float _progress = 0.0f;
  float _duration = 0.0f;
};
