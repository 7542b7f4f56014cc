/*
 * Supplies what the gauges have in common: the fill passed through one property block, the linked
 * parts of a clone, and the placing under a unit. GaugeLinks.Find has to run before the other
 * GaugeLinks methods are of use, as they work on the pointers it stores. Where a part is missing,
 * they do nothing or answer with zero, an empty name or false, so a template may leave links out.
 */
#include "actors/effects/gauges/GaugeParts.h"

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/SpriteRenderer.h"
#include "refdata/constants/Const.h"

namespace gauge_parts {

namespace {

// One block for every gauge, filled in turn (main thread, within one call).
engine::MaterialPropertyBlock& SharedBlock() {
  static engine::MaterialPropertyBlock block;
  return block;
}

}  // namespace

std::string SpriteOfLink(const ActorData& data, std::string_view link_name) {
  const LinkData* link = data.FindLinkData(engine::NameHash(link_name));
  if (link == nullptr || link->object == nullptr) return {};
  const auto* renderer = link->object->GetComponent<engine::SpriteRenderer>();
  return renderer != nullptr ? renderer->sprite() : std::string();
}

void SetAmount(engine::SpriteRenderer& renderer, float amount) {
  engine::MaterialPropertyBlock& block = SharedBlock();
  // The renderer's own values are loaded into the shared block first, so that writing it back
  // changes the amount alone and carries nothing over from the gauge handled before.
  renderer.GetPropertyBlock(block);
  block.SetFloat(Const::Material_Amount, amount);
  renderer.SetPropertyBlock(block);
}

float AmountOf(const engine::SpriteRenderer& renderer) {
  engine::MaterialPropertyBlock& block = SharedBlock();
  renderer.GetPropertyBlock(block);
  return block.GetFloat(Const::Material_Amount);
}

float FrameDeltaTime() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().deltaTime() : 0.0f;
}

void PlaceUnderUnit(engine::Transform& gauge, const BaseActor& unit) {
  const Vector2f base = unit.base_position_local();
  gauge.SetLocalPosition({base.x, base.y, 0.0f});
  constexpr float kReferenceRadius = 7.89f;
  constexpr float kReferenceScale = 43.0f;
  const ActorData* data = unit.actor_data();
  const float unit_scale = unit.transform().localScale().x;
  float s = 1.0f;
  if (data != nullptr && unit_scale != 0.0f) {
    // The gauge inherits the unit's scale, and dividing by it cancels that: a base radius of 7.89
    // at scale 86 gives 0.5, and 86 * 0.5 is 43 again. The zero check above guards this division.
    s = (data->base_radius / kReferenceRadius) / (unit_scale / kReferenceScale);
  }
  gauge.SetLocalScale({s, s, s});
}

void GaugeLinks::Find(const ActorData* data, engine::GameObject& clone) {
  if (found || data == nullptr) return;
  // Set only once there is data, so a call without it can be repeated later.
  found = true;
  if (auto* g = data->FindLink<engine::GameObject>("gauge")) gauge = g->GetComponent<engine::SpriteRenderer>();
  pivot = data->FindLink<engine::GameObject>("pivot");
  animator = data->animator != nullptr ? data->animator : clone.GetComponentInChildren<engine::Animator>(true);
  sprite_blue = SpriteOfLink(*data, "gauge_blue");
  sprite_red = SpriteOfLink(*data, "gauge_red");
}

void GaugeLinks::ShowSide(bool my_team) {
  if (gauge == nullptr) return;
  const std::string& sprite = my_team ? sprite_blue : sprite_red;
  if (!sprite.empty()) gauge->set_sprite(sprite);
}

void GaugeLinks::SetFill(float amount) {
  if (gauge != nullptr) SetAmount(*gauge, amount);
}

float GaugeLinks::ShownFill() const { return gauge != nullptr ? AmountOf(*gauge) : 0.0f; }

const std::string& GaugeLinks::GaugeSprite() const {
  // Static, so that the returned reference stays valid after the call.
  static const std::string none;
  return gauge != nullptr ? gauge->sprite() : none;
}

bool GaugeLinks::PivotShown() const { return pivot != nullptr && pivot->activeSelf(); }

}  // namespace gauge_parts
