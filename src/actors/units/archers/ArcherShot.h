#pragma once
// The one shot per attack of every archer-like unit, ground or air: a
// projectile reserved with the projectile manager after the attack's first
// hit time, carrying the whole attack power at the target. Shared by the
// ground and air bases, which differ only in what they stand on.

#include <string_view>

#include "foundation/maths/IntFloat.h"

class ActorData;
class BaseActor;
class DelayedProjectileData;
class ProjectileContext;

namespace engine {
class Transform;
}

namespace archer_shot {

// The shot of `shooter` at its attack target with `arrow`; it turns to look
// where the shot goes. None without a target.
DelayedProjectileData* Reserve(BaseActor& shooter, ActorData* arrow);

// The lobby castle's show shot: no target, straight down the screen by the
// attack range, no sound and no turn.
void ReserveShow(BaseActor& shooter, ActorData* arrow);

// The reservation of one shot with a context the caller made.
DelayedProjectileData* ReserveContext(int frames, ActorData* arrow, ProjectileContext* ctx);

// The context of a show shot: no target, its end the attack range below.
ProjectileContext* ShowContext(BaseActor& shooter);

// The descriptor's "arrow" link and, when still unset, the "muzzle" object
// as the muzzle; warns once per template when the arrow link is missing.
ActorData* FindArrow(BaseActor& shooter, engine::Transform*& muzzle);

// The look template of the other side ("arrow_red"): only when it shoots
// exactly as "arrow" does (same class, same values), since the viewer's
// choice must not reach the match; else "arrow" again, with a warning.
ActorData* OtherSideLook(const BaseActor& shooter, ActorData* arrow, std::string_view other_name);

}  // namespace archer_shot
