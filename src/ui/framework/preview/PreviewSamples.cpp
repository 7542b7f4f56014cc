/*
 * Builds by code the objects the hero previews need: skin models, the mask root and the preview
 * camera. Models are made in the engine's template catalogue, either all at once from the actor
 * rows or one at a time when a skin holder asks by name. Both kinds carry a UIHero_Skin_Item whose
 * link leads from the animator key to a child called "body", so the child's name and the link must
 * change together. The mask root and the camera are wired here too, with their inactive states set
 * in the order their components rely on.
 */
#include "ui/framework/preview/PreviewSamples.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/rendering/SpriteRenderer.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/skins/RefSkin.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/HeroSkin_Root.h"
#include "ui/framework/preview/RenderTextureCamera.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"
#include "ui/framework/preview/UIRenderTexture_Hero_Item.h"

namespace PreviewSamples {
namespace {

// Actor rows of another type are passed over, both when registering templates and when looking up
// a name.
constexpr int kHeroType = 3;
// Half the height of the camera's view, world units: a hero sprite stands
// about 26 units tall.
constexpr float kViewHalfHeight = 20.0f;
// The skin holders' sample models, interface units per model unit.
constexpr float kSampleModelScale = 20.0f;

}  // namespace

// Standing in the middle for the lobby, closer for the card and skin
// screens, to the sides for the two sides of an emotion or a match start.
const std::vector<Placement>& SamplePlacements() {
  // The position in this list is the UI index, so a new entry in the middle would shift the
  // placements after it. The list must hold at least kPlacementCount entries, since
  // RegisterHeroSkinTemplate reads that many without a bounds check.
  static const std::vector<Placement> placements = {
      {0, 0, 10, 1.0f},     // basic
      {0, -2, 10, 1.2f},    // snapshot
      {0, -4, 10, 1.4f},    // quest_detail
      {0, -5, 10, 1.5f},    // card_info
      {4, 0, 10, 1.0f},     // story_page
      {-8, 0, 10, 0.9f},    // emotion_me
      {8, 0, 10, 0.9f},     // emotion_opponent
      {0, -6, 10, 1.6f},    // quest_banner
      {-6, -2, 10, 1.1f},   // match_start_me
      {6, -2, 10, 1.1f},    // match_start_opponent
      {0, 0, 10, 1.25f}};   // skin_ui
  return placements;
}

engine::GameObject* RegisterHeroSkinTemplate(engine::Engine& engine, const std::string& portrait,
                                             const std::string& sprite) {
  engine::GameObject* model = engine.templates().Create(portrait);
  auto* item = model->AddComponent<UIHero_Skin_Item>();
  const std::vector<Placement>& placements = SamplePlacements();
  // The item's constructor has already filled arr_skin_transform with kPlacementCount named
  // entries, so this overwrites position and scale and leaves the names alone.
  for (size_t i = 0; i < UIHero_Skin_Item::kPlacementCount; ++i) {
    const Placement& p = placements[i];
    item->arr_skin_transform[i].position = {p.x, p.y, p.z};
    item->arr_skin_transform[i].scale = {p.scale, p.scale, p.scale};
  }
  engine::GameObject* body = engine.CreateGameObject("body", model);
  body->AddComponent<engine::SpriteRenderer>()->set_sprite(sprite);
  body->AddComponent<engine::Animator>();
  // The link is by name: UIHero_Skin_Item searches the model's tree for "body" when the link is
  // followed.
  item->link_datas.push_back({UIHero_Skin_Item::kHeroAniKey, "body"});
  return model;
}

// Without an actor table nothing is registered and the count is 0. Heroes with an empty portrait
// are skipped, as the portrait is the template's name; two heroes that share a portrait are
// counted twice.
int RegisterSampleHeroSkins(engine::Engine& engine) {
  const RefDataManager::Table* actors = RefDataManager::FindRefDataDic<RefActor>();
  if (actors == nullptr) return 0;
  int count = 0;
  for (const auto& [id, row] : *actors) {
    const auto* actor = dynamic_cast<const RefActor*>(row.get());
    if (actor == nullptr || actor->type != kHeroType || actor->portrait_main.empty()) continue;
    RegisterHeroSkinTemplate(engine, actor->portrait_main, "unit_" + actor->name);
    ++count;
  }
  return count;
}

// Checks the name against the loaded rows before building, so an unknown name leaves no template
// behind. Unlike the registered templates, these models show a skinned mesh and keep their
// placements at the origin.
engine::GameObject* SampleSkinModel(engine::Engine& engine, std::string_view name) {
  // An empty name is turned away first, because a hero without a portrait or a skin row with an
  // empty param2 would otherwise match it.
  if (name.empty()) return nullptr;
  bool known = false;
  if (const RefDataManager::Table* actors = RefDataManager::FindRefDataDic<RefActor>()) {
    for (const auto& [id, row] : *actors) {
      const auto* actor = dynamic_cast<const RefActor*>(row.get());
      known = known || (actor != nullptr && actor->type == kHeroType && actor->portrait_main == name);
    }
  }
  // The skin rows are searched when no hero's portrait has matched; there the name is compared
  // with param2.
  if (const RefDataManager::Table* skins = RefDataManager::FindRefDataDic<RefSkin>(); skins != nullptr && !known) {
    for (const auto& [id, row] : *skins) {
      const auto* skin = dynamic_cast<const RefSkin*>(row.get());
      known = known || (skin != nullptr && skin->param2 == name);
    }
  }
  if (!known) return nullptr;
  const std::string portrait(name);
  engine::GameObject* model = engine.templates().Create(portrait);
  auto* item = model->AddComponent<UIHero_Skin_Item>();
  // The sample models also place themselves for bot training and the hero
  // change screen, past the eleven defaults; in every screen the portrait's
  // stand-in (16 units square) stands about 320 pixels tall.
  item->arr_skin_transform.emplace_back("bot_training", Vector3f{}, Vector3f{1, 1, 1});
  // These two land at indices 11 and 12, behind the eleven from the constructor. They must be
  // added before the loop below, which gives all thirteen the sample scale.
  item->arr_skin_transform.emplace_back("change_hero", Vector3f{}, Vector3f{1, 1, 1});
  for (RenderTransform& placement : item->arr_skin_transform) placement.scale = {kSampleModelScale, kSampleModelScale, 1};
  engine::GameObject* body = engine.CreateGameObject("body", model);
  body->AddComponent<engine::SkinnedMeshRenderer>()->set_mesh(portrait);
  body->AddComponent<engine::Animator>();
  item->link_datas.push_back({UIHero_Skin_Item::kHeroAniKey, "body"});
  return model;
}

void InstallSampleSkinModels() { HeroSkin_Pivot::SetModelSource(&SampleSkinModel); }

// The mask image sits under the canvas, so switching the canvas on or off shows or hides it as
// well. MakeMaskTexture relies on both pointers set here and returns no texture without them.
HeroSkin_Root* BuildHeroSkinRoot(engine::GameObject& ui_root) {
  engine::GameObject* object = ui_root.engine().CreateGameObject("HeroSkin_Root", &ui_root);
  object->AddComponent<engine::RectTransform>();
  auto* root = object->AddComponent<HeroSkin_Root>();
  root->root_canvas = ui_root.engine().CreateGameObject("MaskCanvas", object);
  root->root_canvas->AddComponent<engine::RectTransform>();
  engine::GameObject* shape = ui_root.engine().CreateGameObject("Mask", root->root_canvas);
  shape->AddComponent<engine::RectTransform>();
  root->img_mask = shape->AddComponent<engine::Image>();
  // The canvas starts hidden; MakeMaskTexture switches it on just for its render.
  root->root_canvas->SetActive(false);
  return root;
}

RenderTextureCamera* BuildPreviewCamera(engine::Engine& engine) {
  engine::GameObject* object = engine.CreateGameObject("RenderTextureCamera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->set_targetTexture(engine::RenderTextures::Create(kTextureSize, kTextureSize, 16));
  // The size is half the view's height, so 40 units fill the 256 pixels of the texture. A sprite
  // 26 units tall at scale 1 therefore takes about 26 / 40 * 256 = 166 pixels.
  camera->set_orthographicSize(kViewHalfHeight);
  engine::GameObject* source = engine.CreateGameObject("HeroItem", object);
  auto* holder = source->AddComponent<UIRenderTexture_Hero_Item>();
  // The template set before the camera wakes, which switches it off.
  object->SetActive(false);
  auto* preview = object->AddComponent<RenderTextureCamera>();
  preview->item_source = holder;
  // Activating the object wakes the preview, whose Awake then finds item_source set and can hide
  // the template. Were the object active when the component was added, Awake would meet a null
  // item_source and leave the template visible.
  object->SetActive(true);
  return preview;
}

}  // namespace PreviewSamples
