/*
 * Resets the run's state in place; scene objects, registry and device store stay.
 */
#include "engine/Engine.h"

namespace engine {

void Engine::RestartRun() {
  routines_.Clear();
  delayed_calls_.Clear();
  input_steps_.clear();
  input_ = Input();
  time_.Restart();
  fixed_step_count_ = 0;
}

}  // namespace engine
