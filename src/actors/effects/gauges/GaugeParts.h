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
class Animator;
class GameObject;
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

// The parts of a gauge clone its template links to: the bar's renderer, the
// pivot the fog hides, the animator that plays the close, and the two side
// sprites. Looked up once per clone.
struct GaugeLinks {
  bool found = false;
  engine::SpriteRenderer* gauge = nullptr;
  engine::GameObject* pivot = nullptr;
  engine::Animator* animator = nullptr;
  std::string sprite_blue;
  std::string sprite_red;

  // No-op once found or without template data.
  void Find(const ActorData* data, engine::GameObject& clone);
  // The side's sprite onto the bar, where the template names one.
  void ShowSide(bool my_team);
  void SetFill(float amount);

  float ShownFill() const;
  const std::string& GaugeSprite() const;
  bool PivotShown() const;
};

}  // namespace gauge_parts
