#pragma once
// The wardrobe's hero skin tab: a row of hero icons, the selected hero's
// skin cells, the selected skin as its portrait and as a live preview of
// the hero walking on a scrolling ground and attacking, and the button that
// buys or puts the skin on through the wardrobe.
//
// The preview actor is a drawing only: made from the skin's template
// outside any match (team 0, id 0), never stepped by a field and never in a
// match log; it is returned to its pool when another skin is picked or the
// tab closes.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/collection/wardrobe/PreviewSorting.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
class BaseActor;
class HeroSkin_Pivot;
class MatchCard;
class RefActor;
class SkinInfo;
class UIHeroSkin_HeroItem;
class UIHeroSkin_Select_Item;
class UISaleItem;

class UIHeroSkin_Select : public UISingleton<UIHeroSkin_Select> {
 public:
  static constexpr int kPriceButton = 0;
  static constexpr int kTextButton = 1;
  static constexpr int kSkinUIPlacement = 10;

  // Layout.
  engine::GameObject* tr_hero_root = nullptr;
  UIHeroSkin_HeroItem* hero_item_source = nullptr;
  engine::GameObject* select_hero_effect = nullptr;
  engine::ScrollRect* scroll_rect = nullptr;
  engine::GameObject* tr_skin_root = nullptr;
  UIHeroSkin_Select_Item* skin_item_source = nullptr;
  engine::GameObject* select_skin_effect = nullptr;
  engine::Text* txt_skin_name = nullptr;
  engine::Text* txt_wearing = nullptr;
  engine::Text* txt_price = nullptr;
  engine::Text* txt_noti = nullptr;
  engine::Text* txt_discount_remain_time = nullptr;
  engine::Image* icon_payment = nullptr;
  engine::Image* img_hero_bg = nullptr;
  engine::GameObject* tr_check = nullptr;
  engine::GameObject* tr_not_card_noti = nullptr;
  engine::GameObject* tr_ingame_root = nullptr;
  engine::GameObject* tr_ingame_skin_root = nullptr;
  engine::GameObject* tr_move_map_root = nullptr;
  std::array<engine::GameObject*, 2> tr_btn_root{};
  UISaleItem* skin_sale_item = nullptr;
  HeroSkin_Pivot* outgame_skin = nullptr;
  engine::Button* btn_confirm = nullptr;
  // Tuning.
  float in_game_hero_scale = 2.0f;
  float next_ani_delay_time = 2.0f;
  float next_ingame_root_delay_time = 3.0f;
  float move_map_speed = 1.0f;
  float _map_top_max = 0.0f;
  float _map_bottom_max = 0.0f;

  UIHeroSkin_Select();
  ~UIHeroSkin_Select() override;
  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  // Leaving the wardrobe (a tab switch only hides the tab and keeps the hero).
  void OnClose();
  void SelectHero(int32_t ref_id);
  void SelectSkin(int32_t actor_id, int32_t skin_id);
  void OnClickHero(UIHeroSkin_HeroItem* item);
  void SetupSkinInfo(UIHeroSkin_Select_Item* item);
  void RefreshNotice(int32_t ref_id);
  void RefreshState();
  void OnBtnConfirm();
  void ChangeSkin();
  // A purchase of the actor's skin went through: its cell plays the effect.
  void BuyComplete(int32_t actor_id, int32_t skin_id);
  bool CheckTapNewNoti() const;
  void ActiveMap(bool active);
  void Update() override;

  int32_t current_hero() const { return _current_hero; }
  UIHeroSkin_Select_Item* current_skin_item() const { return _current_skin_item; }
  const std::vector<const RefActor*>& list_hero() const { return _list_hero; }
  const std::vector<UIHeroSkin_HeroItem*>& list_hero_item() const { return _list_hero_item; }
  // The skin cells shown now, in order.
  std::vector<UIHeroSkin_Select_Item*> shown_skin_items() const;
  BaseActor* hero_skin() const { return _hero_skin; }
  int next_ani_index() const { return _next_ani_index; }
  bool move_map() const { return _move_map; }
  float hero_scroll_pos() const { return _hero_scroll_pos; }

 private:
  void ClearItems();
  UIHeroSkin_HeroItem* HeroItem(size_t i);
  UIHeroSkin_Select_Item* SkinItem(size_t i);
  bool CheckPortraits(std::vector<SkinInfo*>& skins);
  void BuildSkinRow(int32_t ref_id);
  void UpdateHeroScrollPos(size_t index);
  void SetupBtnState();
  void DrawPrice(const SkinInfo& skin);
  void CreatePreview(SkinInfo& skin);
  void RemovePreview();
  void PreviewStep();
  void ScrollGround(float dt);
  void CheckSaleTime();
  static float Now();
  static void MoveSelectFrame(engine::GameObject* frame, engine::Component* item);

  std::vector<const RefActor*> _list_hero;
  std::vector<UIHeroSkin_HeroItem*> _list_hero_item;
  std::vector<UIHeroSkin_Select_Item*> _list_skin_item;
  size_t _shown_skins = 0;
  int32_t _current_hero = 0;
  UIHeroSkin_Select_Item* _current_skin_item = nullptr;
  BaseActor* _hero_skin = nullptr;
  std::unique_ptr<MatchCard> _preview_card;
  Vector3f _ori_scale{1, 1, 1};
  PreviewSorting _sorting;
  float _ingame_root_show_time = 0.0f;
  float _next_update_time = 0.0f;
  int _next_ani_index = 0;
  bool _move_map = false;
  float _hero_move_speed = 0.0f;
  float _next_update_discount_time = 0.0f;
  float _hero_scroll_pos = 0.0f;
};
