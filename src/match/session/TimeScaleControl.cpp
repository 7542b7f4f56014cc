/*
 * Keeps one factor per layer and hands their product to the running engine after each change, so
 * catch-up and replay speed never overwrite each other.
 */
#include "match/session/TimeScaleControl.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"

void TimeScaleControl::setScale(int layer, float scale) {
  if (layer < 0 || layer >= static_cast<int>(time_scale.size())) {
    engine::LogError("time scale layer out of range : {}", layer);
    return;
  }
  time_scale[static_cast<size_t>(layer)] = scale;
  apply();
}

float TimeScaleControl::getScale(int layer) {
  if (layer < 0 || layer >= static_cast<int>(time_scale.size())) return 1.0f;
  return time_scale[static_cast<size_t>(layer)];
}

float TimeScaleControl::evaluate() { return time_scale[0] * time_scale[1]; }

void TimeScaleControl::reset() {
  time_scale = {1.0f, 1.0f};
  apply();
}

// With no engine running the layers are still stored, and the next setScale or reset passes them
// on.
void TimeScaleControl::apply() {
  if (engine::Engine* e = engine::Engine::Current()) e->time().setTimeScale(evaluate());
}
