#pragma once
// The random source of what a client shows and plays to its own player
// (which clip of a sound, when an actor's audio looks again, whether an
// animation's chance sound plays). It is apart from the shared source
// because what a client hears depends on its camera, mute and fog view:
// draws made for it must never move the numbers the computer's choices and
// the input jitter take from `SharedRandom`.
//
// Locked like the shared source; seeded from the operating system.

#include <cstdint>

namespace PresentationRandom {

// A uniform float in [min, max], both ends included.
float Range(float min, float max);

// A uniform float in [0, 1], both ends included.
float Value();

// Restarts the sequence from a fixed seed, so a test can repeat its draws.
void Seed(uint32_t seed);

}  // namespace PresentationRandom
