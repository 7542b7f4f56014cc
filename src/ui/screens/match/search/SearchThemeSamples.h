#pragma once
// The search screen's seasonal themes as sample castle-bundle content: for
// the normal set and the Christmas set a cloud layer, a ship (body, tip
// bubble, frames and the controller with its searching loop) and the base
// UI carrying the two doors, registered as templates by their bundle names.

#include "foundation/maths/FloatVector.h"

namespace engine {
class Engine;
}

namespace SearchThemeSamples {

// Registers the six templates for a screen of that size (once per engine).
void Register(engine::Engine& engine, Vector2f screen);

// The frames of the searching loop, and the seconds between two of them.
inline constexpr int kShipFrames = 4;
inline constexpr float kShipFrameSeconds = 0.15f;

}  // namespace SearchThemeSamples
