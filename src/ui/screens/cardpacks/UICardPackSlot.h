#pragma once
// The show animation of one slot of the reveal page: when an item is laid
// in it, the slot slides in from below to its place. A touch on an item
// whose slot is still sliding only snaps the slot into place.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class UICardPackSlot : public engine::Component {
 public:
  // Where the slide starts, relative to the end, and how long it takes.
  Vector2f from_offset{0, -120};
  float duration = 0.25f;

  // The end is the slot's anchored position when first played.
  void Play();
  void SnapToEnd();
  // How far the slot still is from its end (0 at rest).
  float DistanceToEnd() const;

  void Update() override;

 private:
  bool has_end_ = false;
  Vector2f end_{};
  float elapsed_ = 0;
  bool playing_ = false;

  void Place(Vector2f at);
  Vector2f Current() const;
};
