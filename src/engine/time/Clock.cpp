/*
 * Reads the monotonic steady clock as seconds in a double, fraction included.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace engine {

double SteadyClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
