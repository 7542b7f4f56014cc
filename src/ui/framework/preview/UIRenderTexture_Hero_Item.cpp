/*
 * Keeps one model per skin id for a single hero and has one of them showing. Setup, and Show when
 * the skin has no model yet, go through PrepareSkin, which reuses a kept model or copies a
 * template, links its animator and places the holder. The model map and the animator map share the
 * skin id as key and are cleared together by RemoveItem. A hero has to be set before skins are
 * added by id, because AddItem looks the skin up under the stored actor's id.
 */
#include "ui/framework/preview/UIRenderTexture_Hero_Item.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"

namespace {

// A function-local static is built on first use, so a source can be set at any point of start-up.
// All holders share it.
UIRenderTexture_Hero_Item::TemplateSource& Source() {
  static UIRenderTexture_Hero_Item::TemplateSource source;
  return source;
}

constexpr int32_t kSelectTrigger = engine::NameHash("select");

}  // namespace

void UIRenderTexture_Hero_Item::SetTemplateSource(TemplateSource source) { Source() = std::move(source); }

// Gives 0 while no hero is set, and the skin look-ups then run with that id.
int32_t UIRenderTexture_Hero_Item::HeroId() const { return _ref_actor != nullptr ? _ref_actor->id : 0; }

// Null means either that the skin was never loaded or that its reference is empty; callers treat
// both as not loaded.
UIHero_Skin_Item* UIRenderTexture_Hero_Item::Model(int32_t skin_id) const {
  auto it = _dic_skin_item.find(skin_id);
  return it != _dic_skin_item.end() ? it->second.get() : nullptr;
}

bool UIRenderTexture_Hero_Item::Setup(int32_t ref_id) {
  return Setup(RefDataManager::GetRefData<RefActor>(ref_id), HeroSkinLooks::GetCurrentSkinInfo(ref_id));
}

bool UIRenderTexture_Hero_Item::Setup(int32_t ref_id, int32_t skin_id) {
  return Setup(RefDataManager::GetRefData<RefActor>(ref_id), HeroSkinLooks::GetSkinInfo(ref_id, skin_id));
}

bool UIRenderTexture_Hero_Item::Setup(const RefActor* ref_actor, const std::optional<HeroSkinLook>& skin_info) {
  _ref_actor = ref_actor;
  if (ref_actor == nullptr) return false;
  // A skin without a look of its own falls back to the hero's basic look, and line by line from
  // here on the basic skin's id is used, not the asked one.
  const std::optional<HeroSkinLook> skin = skin_info ? skin_info : HeroSkinLooks::GetBasicSkinInfo(ref_actor->id);
  if (!skin || PrepareSkin(*skin) == nullptr) return false;
  _current_skin_id = skin->skin_id;
  return true;
}

const UIHero_Skin_Item* UIRenderTexture_Hero_Item::FindTemplate(const HeroSkinLook& skin_info) const {
  const auto find = [this](std::string_view name) -> const engine::GameObject* {
    if (Source()) return Source()(name);
    return engine().templates().Find(name);
  };
  const engine::GameObject* source = find(skin_info.portrait);
  // The basic skin is left out because its own portrait has just been looked up. The fallback
  // depends on the template object being absent: an object that exists without the skin component
  // gives null instead.
  if (source == nullptr && skin_info.skin_id != HeroSkinLooks::kBasicSkin) {
    if (auto basic = HeroSkinLooks::GetBasicSkinInfo(skin_info.actor_id)) source = find(basic->portrait);
  }
  return source != nullptr ? source->GetComponent<UIHero_Skin_Item>() : nullptr;
}

UIHero_Skin_Item* UIRenderTexture_Hero_Item::MakeModel(const UIHero_Skin_Item& source, int32_t skin_id) {
  UIHero_Skin_Item* model = GameObjectCache::Make(source, &transform(), kCacheType);
  if (model == nullptr) return nullptr;
  model->gameObject()->SetActive(true);
  _dic_skin_item[skin_id] = model;
  return model;
}

UIHero_Skin_Item* UIRenderTexture_Hero_Item::PrepareSkin(const HeroSkinLook& skin_info) {
  // A kept model is returned as it is, neither activated nor placed; Show does both afterwards.
  if (UIHero_Skin_Item* kept = Model(skin_info.skin_id)) return kept;
  const UIHero_Skin_Item* source = FindTemplate(skin_info);
  if (source == nullptr) return nullptr;
  UIHero_Skin_Item* model = MakeModel(*source, skin_info.skin_id);
  if (model == nullptr) return nullptr;
  AddHeroAni(skin_info.skin_id);
  // MakeModel has already entered the new model in the map, so this hides it along with the
  // others, and it has to be activated again below.
  AllHide();
  // Index 0 is the \"basic\" placement, used until a screen asks for its own.
  ChangePivot(skin_info.skin_id, 0);
  model->gameObject()->SetActive(true);
  return model;
}

// Going through Setup means that a successful add also makes the skin current and leaves a newly
// made model visible.
bool UIRenderTexture_Hero_Item::AddItem(int32_t skin_id) {
  const std::optional<HeroSkinLook> skin = HeroSkinLooks::GetSkinInfo(HeroId(), skin_id);
  if (!skin) return false;
  return Setup(_ref_actor, skin);
}

bool UIRenderTexture_Hero_Item::Show(int32_t skin_id, int ui_index) {
  if (Model(skin_id) != nullptr) {
    _current_skin_id = skin_id;
  } else if (!AddItem(skin_id)) {
    return false;
  }
  AllHide();
  // The current id is used rather than the argument, because after a load it is the id that Setup
  // stored.
  if (UIHero_Skin_Item* current = Model(_current_skin_id)) current->gameObject()->SetActive(true);
  ChangePivot(_current_skin_id, ui_index);
  return true;
}

bool UIRenderTexture_Hero_Item::Show(int ui_index) {
  if (_current_skin_id == kNoSkin) _current_skin_id = HeroSkinLooks::kBasicSkin;
  return Show(_current_skin_id, ui_index);
}

// Moves and scales the holder itself, so the model follows as its child. With eleven placements,
// index 11 yields none and the holder stays where the last placement put it.
void UIRenderTexture_Hero_Item::ChangePivot(int32_t skin_id, int ui_index) {
  const UIHero_Skin_Item* model = Model(skin_id);
  if (model == nullptr) return;
  const std::optional<RenderTransform> placement = model->GetUITransform(ui_index);
  if (!placement) return;
  transform().SetLocalPosition(placement->position);
  transform().SetLocalScale(placement->scale);
}

bool UIRenderTexture_Hero_Item::AddHeroAni(int32_t skin_id) {
  const UIHero_Skin_Item* model = Model(skin_id);
  if (model == nullptr) return false;
  engine::Animator* animator = model->FindLinkData_GetComponent<engine::Animator>(UIHero_Skin_Item::kHeroAniKey);
  if (animator == nullptr) return false;
  _dic_hero_ani[skin_id] = animator;
  return true;
}

void UIRenderTexture_Hero_Item::SetSelect() {
  auto found = [this] {
    auto it = _dic_hero_ani.find(_current_skin_id);
    return it != _dic_hero_ani.end() ? it->second.get() : nullptr;
  };
  engine::Animator* animator = found();
  // The animator may not have been linked when the model was made, so a miss is tried once more
  // before the trigger is dropped.
  if (animator == nullptr && AddHeroAni(_current_skin_id)) animator = found();
  if (animator != nullptr) animator->SetTrigger(kSelectTrigger);
}

std::optional<RenderTransform> UIRenderTexture_Hero_Item::GetUITransform(int index) {
  if (_current_skin_id == kNoSkin) _current_skin_id = HeroSkinLooks::kBasicSkin;
  return GetUITransform(_current_skin_id, index);
}

std::optional<RenderTransform> UIRenderTexture_Hero_Item::GetUITransform(int32_t skin_id, int index) {
  if (Model(skin_id) == nullptr) {
    // Loading a skin just to read its placement also makes it current, so CheckCurrentSkin then
    // returns to the skin that HeroSkinLooks reports for the hero.
    AddItem(skin_id);
    CheckCurrentSkin();
  }
  const UIHero_Skin_Item* model = Model(skin_id);
  if (model == nullptr) return std::nullopt;
  return model->GetUITransform(index);
}

void UIRenderTexture_Hero_Item::CheckCurrentSkin() {
  const int32_t current = HeroSkinLooks::CurrentSkinId(HeroId());
  if (current == _current_skin_id) return;
  // The id is set first because ChangeStateSkin reads it. If that skin has no model, the visible
  // models stay as they are.
  _current_skin_id = current;
  ChangeStateSkin();
}

// Swaps the visible model without moving the holder. The check comes before AllHide, so an
// unloaded skin does not blank the preview.
void UIRenderTexture_Hero_Item::ChangeChild(int32_t skin_id) {
  UIHero_Skin_Item* model = Model(skin_id);
  if (model == nullptr) return;
  _current_skin_id = skin_id;
  AllHide();
  model->gameObject()->SetActive(true);
}

void UIRenderTexture_Hero_Item::AllHide() {
  for (auto& [id, model] : _dic_skin_item) {
    if (model) model->gameObject()->SetActive(false);
  }
}

// Models are keyed by skin id alone, so those of the former hero must go before another hero's
// skins are made under the same ids. Unlike Setup, an unknown skin look ends here without trying
// the basic look.
bool UIRenderTexture_Hero_Item::ResetItem(int32_t ref_id, int32_t skin_id) {
  RemoveItem();
  _ref_actor = RefDataManager::GetRefData<RefActor>(ref_id);
  const std::optional<HeroSkinLook> skin = HeroSkinLooks::GetSkinInfo(ref_id, skin_id);
  if (!skin) return false;
  const UIHero_Skin_Item* source = FindTemplate(*skin);
  if (source == nullptr || MakeModel(*source, skin->skin_id) == nullptr) return false;
  AddHeroAni(skin->skin_id);
  ChangePivot(skin->skin_id, 0);
  _current_skin_id = skin_id;
  return true;
}

void UIRenderTexture_Hero_Item::RemoveItem() {
  for (auto& [id, model] : _dic_skin_item) {
    if (model) GameObjectCache::Delete(&model->transform());
  }
  // The models now belong to the cache again; entries left here would make PrepareSkin hand them
  // out as kept ones. The actor and the current skin id are untouched.
  _dic_skin_item.clear();
  _dic_hero_ani.clear();
}
