#pragma once
// Small pieces the gauges and side-coloured looks over actors share: sprites
// named by a template's links, the fill written through one shared property
// block, the engine frame's delta time, and the place of a gauge under a
// unit.

#include <string>
#include <string_view>

class ActorData;
class BaseActor;

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace gauge_parts {

// The sprite a link names: the stand-in has no sprite assets, so a sprite
// link points at an object whose sprite renderer shows it. "" without one.
std::string SpriteOfLink(const ActorData& data, std::string_view link_name);

// The gauge's fill (the material's amount property) through the shared
// block: no renderer keeps a material of its own.
void SetAmount(engine::SpriteRenderer& renderer, float amount);
float AmountOf(const engine::SpriteRenderer& renderer);
// Seconds of the engine frame being updated; 0 outside a tick.
float FrameDeltaTime();

// A gauge under a unit: at the unit's base point in the unit's own space,
// scaled so that it looks the same size under every unit (a base radius of
// 7.89 drawn at scale 43 gives scale 1). Without a size to go by it keeps
// scale 1.
void PlaceUnderUnit(engine::Transform& gauge, const BaseActor& unit);

}  // namespace gauge_parts
