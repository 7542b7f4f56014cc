#pragma once
// The tier effect of a town-hall skin, shown over the hall on the
// battlefield: a pooled copy of the skin's effect for the hall's tier, put
// in place once the match has run its first frame and only while the hall
// still shows that tier, and drawn under the fog. Presentation only: the effects are kept here, by
// hall, and the hall itself is never written.

#include <cstdint>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
class TownHall;

namespace TownHallSkinEffect {

// `runner` runs the wait for the first frame; none (no source) does nothing.
void SetTownHallEffect(engine::Component& runner, TownHall& hall, engine::GameObject* effect_source, int32_t tier);
// The effect shown over the hall, or none.
engine::Transform* Of(const TownHall& hall);
// Every effect back to the pool (a new match).
void ReleaseAll();

}  // namespace TownHallSkinEffect
