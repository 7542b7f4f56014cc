#pragma once
// The engine's shared random source, under the engine's name. Input side,
// and AI picks only; see foundation/random/SharedRandom.h.

#include "foundation/random/SharedRandom.h"

namespace engine {
namespace Random = ::SharedRandom;
}  // namespace engine
