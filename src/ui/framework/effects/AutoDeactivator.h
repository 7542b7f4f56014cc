#pragma once
// Switches its object off a set time of game time after it was switched
// on, with operations to start that time again or to extend it.

#include "engine/scene/Component.h"

class AutoDeactivator : public engine::Component {
 public:
  float active_duration = 1.0f;
  float duration = 0.0f;
  float startTime = 0.0f;

  void OnEnable() override;
  void Update() override;

  // Switches the object on (when off) and starts the full time again.
  void Restart();
  // Adds to the time left; an object that is off is switched on for just
  // the given time.
  void Extending(float extendingDuration);
};
