#pragma once
// Where a bar over an actor was last put, so that a frame in which nothing
// that places it moved costs neither the walk up through the battlefield
// nor the walk back down the bar's own parent chain.
//
// A bar is put at its actor's point in the battlefield, taken to the world
// through the battlefield's chain and back down through the bar's. When the
// battlefield is one of the bar's ancestors, the battlefield and whatever
// holds it drop out of that round trip: the bar moves with them as their
// descendant, and its place under them depends only on the point and the
// layers between it and the battlefield. Every bar hangs under the same
// layers, so their poses are kept once for all bars and compared (a few
// reads, no walk through them) whenever a bar asks, in a frame or between
// frames: a change of theirs moves a counter that every bar placed before
// it sees. A bar whose battlefield is not among its ancestors (or lies
// above more than a few of them) is always put anew.

#include <cstdint>

#include "foundation/maths/FloatVector.h"

namespace engine {
class Transform;
}

class BarPlacement {
 public:
  // Whether `bar` stands where it was last put at `at` in `field`.
  bool Holds(const engine::Transform& bar, const engine::Transform* field, Vector2f at) const;
  // Notes the place `bar` was just put at.
  void Remember(const engine::Transform& bar, const engine::Transform* field, Vector2f at);
  void Forget() { valid_ = false; }

 private:
  bool valid_ = false;
  Vector2f at_{};
  Vector3f local_{};
  const engine::Transform* field_ = nullptr;
  const engine::Transform* parent_ = nullptr;
  uint32_t ancestors_revision_ = 0;
};
