#pragma once
// The holder of one hero in a preview: it loads the hero's skin models on
// demand (pooled copies of their templates, children of the holder), keeps
// the animator each model links as "hero_ani", shows one model at a time
// and moves itself to the placement a screen asks for.
//
// Skin models are found by their template name (a skin's portrait) through
// `template_source`, the engine's template catalogue unless set. A skin
// whose model is missing shows the hero's basic skin's model, kept under
// the asked skin's id.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/framework/preview/RenderTransform.h"
#include "ui/framework/preview/HeroSkinLooks.h"

class RefActor;
class UIHero_Skin_Item;
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class UIRenderTexture_Hero_Item : public engine::Component {
 public:
  static constexpr int32_t kNoSkin = -10;
  static constexpr int kCacheType = 0;
  using TemplateSource = std::function<const engine::GameObject*(std::string_view name)>;

  // How skin models are found; the engine's template catalogue when empty.
  static void SetTemplateSource(TemplateSource source);

  const RefActor* ref_actor() const { return _ref_actor; }
  int32_t current_skin_id() const { return _current_skin_id; }
  const std::map<int32_t, engine::Ref<UIHero_Skin_Item>>& dic_skin_item() const { return _dic_skin_item; }

  bool Setup(int32_t ref_id);
  bool Setup(int32_t ref_id, int32_t skin_id);
  bool Setup(const RefActor* ref_actor, const std::optional<HeroSkinLook>& skin_info);
  UIHero_Skin_Item* PrepareSkin(const HeroSkinLook& skin_info);
  bool AddItem(int32_t skin_id);
  bool Show(int32_t skin_id, int ui_index);
  bool Show(int ui_index);
  bool ShowUI(int ui_index) { return Show(ui_index); }
  void ChangePivot(int32_t skin_id, int ui_index);
  void ChangePivot(int ui_index) { ChangePivot(_current_skin_id, ui_index); }
  bool AddHeroAni(int32_t skin_id);
  void SetSelect();
  std::optional<RenderTransform> GetUITransform(int index);
  std::optional<RenderTransform> GetUITransform(int32_t skin_id, int index);
  void CheckCurrentSkin();
  void ChangeChild(int32_t skin_id);
  void ChangeStateSkin() { ChangeChild(_current_skin_id); }
  void AllHide();
  bool ResetItem(int32_t ref_id, int32_t skin_id);
  void RemoveItem();

 private:
  // The template of the skin's model, the basic skin's for a missing one
  // (other than the basic skin itself); none without either.
  const UIHero_Skin_Item* FindTemplate(const HeroSkinLook& skin_info) const;
  UIHero_Skin_Item* MakeModel(const UIHero_Skin_Item& source, int32_t skin_id);
  UIHero_Skin_Item* Model(int32_t skin_id) const;
  int32_t HeroId() const;

  const RefActor* _ref_actor = nullptr;
  std::map<int32_t, engine::Ref<UIHero_Skin_Item>> _dic_skin_item;
  std::map<int32_t, engine::Ref<engine::Animator>> _dic_hero_ani;
  int32_t _current_skin_id = kNoSkin;
};
