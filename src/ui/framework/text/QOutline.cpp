/*
 * Settles whether the outline is enabled before the base class's Awake runs.
 */
#include "ui/framework/text/QOutline.h"

#include "engine/app/DeviceState.h"

void QOutline::Awake() {
  set_enabled(true);
  if (engine::DeviceState::systemMemorySize() <= kLowMemoryMB && !must_active) set_enabled(false);
  engine::Outline::Awake();
}
