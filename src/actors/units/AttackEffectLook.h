#pragma once
// How a unit's attack effect faces its target once its delayed spawn
// appears: turned toward the target, or left unturned and mirrored by the
// signs of the direction. Presentation only. What the turn needs rides in
// the delayed spawn itself as a small value, so nothing is held that may be
// gone (or serve another actor) when the effect appears.

#include "foundation/maths/FloatVector.h"

class ActorData;
class BaseActor;

namespace attack_effect_look {

// The direction from the unit's shown position to its target's, normalised
// and snapped to the animator's eight directions; (0, 0) without a target.
Vector2f SnappedDirection(const BaseActor& unit, const BaseActor* target);

// Spawns `effect` after `seconds` at the unit's shown position for the unit
// and its target, turned about z by atan2(dir) x 57.29578 + 90 degrees.
void SpawnTurned(ActorData* effect, BaseActor& unit, BaseActor* target, float seconds);

// The same, its rotation reset and its x and y scale signs chosen from the
// snapped direction when it appears.
enum class Mirror {
  // x and y negative when the direction points up (the decoy's rule).
  kUpFlipsBoth,
  // x negative when up-and-right or down-and-left, y negative when up.
  kDiagonal,
};
void SpawnMirrored(ActorData* effect, BaseActor& unit, BaseActor* target, float seconds, Mirror rule);

}  // namespace attack_effect_look
