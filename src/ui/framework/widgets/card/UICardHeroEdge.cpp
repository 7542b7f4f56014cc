/*
 * Resets the edge, records the level, then switches on that level's picture and effects. The two
 * short Setup overloads reduce their input to a level and hand on to the RefHonorHeroEdge one,
 * which alone stores a level above 1. ChangeFrameState and ActiveObject later alter what is shown
 * but keep the stored level and trigger.
 */
#include "ui/framework/widgets/card/UICardHeroEdge.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/AdditiveImage.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/constants/Const.h"
#include "refdata/honor/RefHonorHeroEdge.h"
#include "userdata/honor/HonorSystem.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// An index outside the list is ignored, so a level with no effect object of its own just shows
// none.
void ShowAt(const std::vector<engine::GameObject*>& objects, int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < objects.size()) Show(objects[static_cast<size_t>(index)], true);
}

const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

}  // namespace

void UICardHeroEdge::Setup(int32_t frame_level) {
  if (frame_level <= 1) {
    Disable_Object();
    return;
  }
  Setup(RefRows::Probe<RefHonorHeroEdge>(frame_level));
}

void UICardHeroEdge::Setup(const UserHonorHeroEdge* user_edge) { Setup(user_edge != nullptr ? user_edge->level : 1); }

void UICardHeroEdge::Setup(const RefHonorHeroEdge* hero_edge) {
  // The reset comes first because ShowEffects only switches on: going from level 6 to 4 would
  // otherwise leave the level 6 effects lit.
  Disable_Object();
  if (hero_edge == nullptr || hero_edge->level <= 1) return;
  _ref_hero_edge = hero_edge;
  _edge_level = hero_edge->level;
  // The level is kept without a picture, so the animation question still
  // answers by level.
  const auto sprite = IconData::GetSprite(hero_edge->icon);
  if (sprite == nullptr || icon_hero_edge == nullptr) return;
  icon_hero_edge->set_sprite(sprite->name);
  Show(icon_hero_edge->gameObject(), true);
  ShowEffects(_edge_level);
  // Set only once there is a picture; without one the trigger stays empty and OnEdgeAnimation does
  // nothing.
  if (_edge_level >= 4) _str_ani_triger = "edge" + std::to_string(_edge_level - 3);
}

void UICardHeroEdge::Disable_Object() {
  _ref_hero_edge = nullptr;
  _edge_level = 1;
  _str_ani_triger.clear();
  if (icon_hero_edge != nullptr) Show(icon_hero_edge->gameObject(), false);
  HideEffects();
}

void UICardHeroEdge::OnEdgeAnimation() {
  if (ani_hero_edge == nullptr || _str_ani_triger.empty() || !gameObject()->activeInHierarchy()) return;
  ani_hero_edge->SetTrigger(engine::NameHash(_str_ani_triger));
}

// The effects follow the `edge_level` passed in, not the stored level.
void UICardHeroEdge::ChangeFrameState(bool active, int32_t edge_level) {
  if (icon_hero_edge != nullptr) icon_hero_edge->set_materialName(active ? std::string() : GreyMaterial());
  HideEffects();
  if (active) ShowEffects(edge_level);
}

void UICardHeroEdge::ActiveObject(bool active) {
  // With no edge earned, a request to show must not bring up the icon that Disable_Object hid.
  if (_edge_level < 2) return;
  if (icon_hero_edge != nullptr) Show(icon_hero_edge->gameObject(), active);
  HideEffects();
  if (active) ShowEffects(_edge_level);
}

void UICardHeroEdge::SetupAdditiveMask(const engine::RectMask2D* mask) {
  for (engine::AdditiveImage* glow : arr_additive) {
    if (glow != nullptr) glow->SetMask(mask);
  }
}

// Level 4 lights light entry 0 alone; level 6 lights light entry 2 and edge entry 1.
void UICardHeroEdge::ShowEffects(int32_t level) {
  if (level == 4) ShowAt(tr_hero_effect_light, 0);
  if (level >= 5) {
    ShowAt(tr_hero_effect_light, level - 4);
    ShowAt(tr_hero_effect_edge, level - 5);
  }
}

void UICardHeroEdge::HideEffects() {
  for (engine::GameObject* light : tr_hero_effect_light) Show(light, false);
  for (engine::GameObject* edge : tr_hero_effect_edge) Show(edge, false);
}
