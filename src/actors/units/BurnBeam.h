#pragma once
// How a burning beam shows (the burn tower's and the inferno's): the line
// stretched from its start to the target, its brightness by the burn's
// level, the looping sound, and the effects of the four levels (0 none,
// 1 to 3 by the factor). Presentation only: none of it is read by the
// simulation.

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/maths/FloatVector.h"

class ActorData;

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace burn_beam {

using Effects = std::array<engine::GameObject*, 4>;

// The template's linked objects of the four levels (an id of 0 links none).
Effects LinkedEffects(const ActorData& data, const std::array<int32_t, 4>& ids);
// Deactivates every present object.
void HideAll(const Effects& effects);
// The level's object, or none outside 0 to 3.
engine::GameObject* At(const Effects& effects, int level);

// Stretches `line` from `from` to `to` and shows `level` through the
// animator's beam ratio (the other side's colours above 0.5); returns the
// level of the effects to show, 1 to 3.
int Place(engine::Transform& line, engine::Animator* animator, Vector3f from, Vector3f to, int level, bool mine);

// The burning loop on the source, when there are both.
void StartSound(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
// The clip goes; the source stays set to loop for the next beam.
void StopSound(engine::AudioSource* source);

}  // namespace burn_beam
