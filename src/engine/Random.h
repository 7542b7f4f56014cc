#pragma once
// The engine's shared random source, under the engine's name. Input side,
// and AI picks only; see foundation/SharedRandom.h.

#include "foundation/SharedRandom.h"

namespace engine {
namespace Random = ::SharedRandom;
}  // namespace engine
