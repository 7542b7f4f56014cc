#pragma once
// Small pieces the gauges over actors share: the fill written through one
// shared property block, and the engine frame's delta time.

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace gauge_parts {

// The gauge's fill (the material's amount property) through the shared
// block: no renderer keeps a material of its own.
void SetAmount(engine::SpriteRenderer& renderer, float amount);
float AmountOf(const engine::SpriteRenderer& renderer);
// Seconds of the engine frame being updated; 0 outside a tick.
float FrameDeltaTime();

}  // namespace gauge_parts
