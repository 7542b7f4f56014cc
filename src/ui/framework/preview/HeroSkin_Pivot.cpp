/*
 * Shows one hero skin model at a time under this holder. A setup call resolves a model name, sends
 * the previous model back to the object cache, takes a copy of the new one from it, and then
 * applies mask, placement and sorting in that order. The static lookup behind LoadModel also
 * answers HasModel, so both agree on what can be shown. The ids of the shown hero and skin are set
 * only after the model is up and are 0 otherwise.
 */
#include "ui/framework/preview/HeroSkin_Pivot.h"

#include "app/bundles/AssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderIds.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "refdata/constants/Const.h"
#include "refdata/skins/RefSkin.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"

// The id is looked up once, on first use, and kept for all holders.
int32_t HeroSkin_Pivot::ClipRectId() {
  static const int32_t id = engine::RenderIds::PropertyToID("_ClipRect");
  return id;
}

int32_t HeroSkin_Pivot::MaskTexId() {
  static const int32_t id = engine::RenderIds::PropertyToID("_MaskTex");
  return id;
}

// One block for every holder: each renderer's values are copied through it.
engine::MaterialPropertyBlock& HeroSkin_Pivot::block_cache() {
  static engine::MaterialPropertyBlock block;
  return block;
}

namespace {

// One source for all holders, null until SetModelSource is called; a later call replaces it, and
// passing null removes it.
HeroSkin_Pivot::ModelSource& Source() {
  static HeroSkin_Pivot::ModelSource source = nullptr;
  return source;
}

}  // namespace

void HeroSkin_Pivot::SetModelSource(ModelSource source) { Source() = source; }

// The skin bundles' loaded models first (scene objects the loaders put in
// the skin cache); then the templates the bundles have loaded into the
// engine's catalogue, as the actors' stand; then the installed source.
const UIHero_Skin_Item* HeroSkin_Pivot::LoadModel(const std::string& model_name) const {
  return FindModel(engine(), model_name);
}

bool HeroSkin_Pivot::HasModel(engine::Engine& engine, const std::string& model_name) {
  return FindModel(engine, model_name) != nullptr;
}

const UIHero_Skin_Item* HeroSkin_Pivot::FindModel(engine::Engine& engine, const std::string& model_name) {
  if (model_name.empty()) return nullptr;
  engine::GameObject* found = nullptr;
  if (AssetBundleManager* bundles = AssetBundleManager::instance()) {
    const AssetBundleCache::Entry* entry =
        bundles->getCache(AssetBundleSource::AssetType::ActorSkin).getCache(model_name);
    // The stored type is checked before the cast, since a cache entry may hold another kind of
    // object; such an entry is passed over and the search goes on.
    if (entry != nullptr && entry->type == typeid(engine::GameObject)) {
      found = static_cast<engine::GameObject*>(entry->object.get());
    }
  }
  if (found == nullptr) found = engine.templates().Find(model_name);
  if (found == nullptr && Source() != nullptr) found = Source()(engine, model_name);
  // The component is tested only on the object that ended the search. One found without a
  // UIHero_Skin_Item gives null; the later sources are not tried for it.
  return found != nullptr ? found->GetComponent<UIHero_Skin_Item>() : nullptr;
}

bool HeroSkin_Pivot::Setup(int32_t ref_id, int32_t skin_id, int ui_type) {
  const std::optional<HeroSkinLook> skin = HeroSkinLooks::GetSkinInfo(ref_id, skin_id);
  // An unknown skin is passed on as null, which returns false before the model now shown is
  // touched.
  return Setup(skin.has_value() ? &*skin : nullptr, ui_type);
}

bool HeroSkin_Pivot::Setup(const HeroSkinLook* skininfo, int ui_type) {
  if (skininfo == nullptr) return false;
  const bool shown = SetupModel(skininfo->portrait, ui_type);
  ref_id_ = shown ? skininfo->actor_id : 0;
  skin_id_ = shown ? skininfo->skin_id : 0;
  return shown;
}

// Takes the model name straight from the row's param2, without the HeroSkinLooks lookup or its
// check that the skin belongs to the hero.
bool HeroSkin_Pivot::SetupEditor(const RefSkin& ref_skin, int ui_type) {
  const bool shown = SetupModel(ref_skin.param2, ui_type);
  ref_id_ = shown ? ref_skin.target_actor : 0;
  skin_id_ = shown ? ref_skin.skin_id : 0;
  return shown;
}

bool HeroSkin_Pivot::SetupModel(const std::string& model_name, int ui_type) {
  // The order matters: RemoveSkinItem needs the link to the old model to hand it back, and
  // ResetModel clears that link. By the time the new model is looked up the old one is gone, so a
  // failed load leaves the holder empty.
  RemoveSkinItem();
  ResetModel();
  const UIHero_Skin_Item* source = LoadModel(model_name);
  if (source == nullptr) return false;
  UIHero_Skin_Item* item = GameObjectCache::Make(*source, &transform(), kCacheType);
  if (item == nullptr) return false;
  item->gameObject()->SetActive(true);
  // Must be set before SetupMask, which collects the renderers from this item, and before Place,
  // which asks it for its placement.
  _current_skin_item = item;
  _play_ani = item->FindLinkData<engine::Animator>(UIHero_Skin_Item::kHeroAniKey);
  ui_type_ = ui_type;
  SetupMask();
  Place(ui_type);
  SetupLayer(Const::SortingLayer_UI, 1);
  return true;
}

void HeroSkin_Pivot::RemoveSkinItem() {
  if (UIHero_Skin_Item* item = _current_skin_item.get()) GameObjectCache::Delete(&item->transform());
  _current_skin_item = nullptr;
  ref_id_ = 0;
  skin_id_ = 0;
}

void HeroSkin_Pivot::ResetModel() {
  _current_skin_item = nullptr;
  // These lists hold plain pointers into the old model, so they must not outlive it.
  _list_s_mesh_renderer.clear();
  _list_mesh_renderer.clear();
  _play_ani = nullptr;
  _current_mask = nullptr;
  _prev_position = {};
  _mask_type = MASKTYPE::None;
  DestroyMaskTexture();
  transform().SetRotationZ(0.0f);
  _rotation = {};
}

// The model's own placement for the screen, turned to face the camera;
// without one, the root's default. The turn is absolute (after the reset).
void HeroSkin_Pivot::Place(int ui_type) {
  // A model with its own placement for ui_type also takes the holder's default_skin_rotate; one
  // without takes position, turn and scale from the root, or the built-in constants when there is
  // no root.
  if (const std::optional<RenderTransform> placement = GetRenderTransform(ui_type)) {
    transform().SetLocalPosition(placement->position);
    Rotate(default_skin_rotate);
    transform().SetLocalScale(placement->scale);
    return;
  }
  const HeroSkin_Root* root = HeroSkin_Root::instance();
  transform().SetLocalPosition(root != nullptr ? root->default_position : HeroSkin_Root::kDefaultPosition);
  Rotate(root != nullptr ? root->default_rotate : HeroSkin_Root::kDefaultRotate);
  transform().SetLocalScale(root != nullptr ? root->default_scale : HeroSkin_Root::kDefaultScale);
}

void HeroSkin_Pivot::Rotate(Vector3f euler) {
  // All three angles add up in _rotation, but only z reaches the transform. Calling this twice
  // with (0, 180, 10) leaves _rotation 360 higher in y and 20 in z, while the object turns by 20
  // about z.
  _rotation = _rotation + euler;
  transform().SetLocalRotationZ(transform().localRotationZ() + euler.z);
}

std::optional<RenderTransform> HeroSkin_Pivot::GetRenderTransform(int ui_type) const {
  const UIHero_Skin_Item* item = _current_skin_item.get();
  return item != nullptr ? item->GetUITransform(ui_type) : std::nullopt;
}

// Gives an empty name when there is no model or it has no skinned mesh.
std::string HeroSkin_Pivot::model_mesh() const {
  const UIHero_Skin_Item* item = _current_skin_item.get();
  const auto* body = item != nullptr ? item->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
  return body != nullptr ? body->mesh() : std::string();
}

// Every renderer of the model gets the same layer and order. It acts on the current model only, so
// it must be called again after a model change if SetupModel's default of order 1 is not wanted.
void HeroSkin_Pivot::SetupLayer(int32_t sorting_layer, int sorting_order) {
  UIHero_Skin_Item* item = _current_skin_item.get();
  if (item == nullptr) return;
  for (engine::Renderer* renderer : item->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    renderer->set_sortingLayerID(sorting_layer);
    renderer->set_sortingOrder(sorting_order);
  }
}

void HeroSkin_Pivot::PlaySkinAni(const std::string& trigger) {
  // The trigger is dropped without a word when the model has no animator under kHeroAniKey.
  if (engine::Animator* animator = _play_ani.get()) animator->SetTrigger(engine::RenderIds::PropertyToID(trigger));
}
