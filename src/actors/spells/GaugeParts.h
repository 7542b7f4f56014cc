#pragma once
// Small pieces the gauges and side-coloured looks over actors share: sprites
// named by a template's links, the fill written through one shared property
// block, and the engine frame's delta time.

#include <string>
#include <string_view>

class ActorData;

namespace engine {
class SpriteRenderer;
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

}  // namespace gauge_parts
