/*
 * Compares game time with a stored start stamp each frame and switches the object off once the
 * duration has passed.
 */
#include "ui/framework/effects/AutoDeactivator.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void AutoDeactivator::OnEnable() {
  duration = active_duration;
  startTime = engine().time().time();
}

void AutoDeactivator::Update() {
  if (engine().time().time() >= startTime + duration) gameObject()->SetActive(false);
}

void AutoDeactivator::Restart() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  startTime = engine().time().time();
  duration = active_duration;
}

void AutoDeactivator::Extending(float extendingDuration) {
  if (gameObject()->activeSelf()) {
    duration += extendingDuration;
    return;
  }
  // Activation comes first because OnEnable writes active_duration into duration; the assignment
  // below then replaces it with the given time.
  gameObject()->SetActive(true);
  startTime = engine().time().time();
  duration = extendingDuration;
}
