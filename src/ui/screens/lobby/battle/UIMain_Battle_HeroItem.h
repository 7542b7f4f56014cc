#pragma once
// A small hero portrait of the lobby's hero lists: an owned hero's card, a
// hero's reference row only, or the random-hero entry. It carries the
// shared selected-hero frame when it shows the player's hero, can be greyed
// and disabled, counts unseen story clears on its badge (or marks new skins
// there) and carries the sale badge of a discounted skin.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

class RefActor;
class UISaleItem;
struct CardItem;


class UIMain_Battle_HeroItem : public engine::Component {
 public:
  static constexpr const char* kRandomSprite = "icon_card_hero_random";

  engine::Image* icon = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* tr_story_noti = nullptr;
  UISaleItem* sale_item = nullptr;
  int ref_id = 0;
  int _story_noti_count = 0;

  const std::shared_ptr<CardItem>& card() const { return _card; }
  int card_id() const;
  void Setup(std::shared_ptr<CardItem> card, UISelectedHeroEffect* current_effect, std::function<void()> click_handler);
  void Setup(const RefActor& ref_actor);
  void SetupRandom(UISelectedHeroEffect* current_effect, std::function<void()> click_handler);
  virtual void UpdateCurrent();
  void SetupEffect(UISelectedHeroEffect* current_effect);
  void SetIconGrayscale(bool gray_scale);
  void ActiveBtn(bool active);
  void NotiActive(bool active, int clear_count);
  bool GetNotiState() const { return _story_noti_count > 0; }
  // The card's current skin again, or (original) its art without a skin.
  void RefreshIcon() { RefreshIcon(false); }
  void RefreshIcon(bool original);
  // A discounted skin of the hero shows the sale badge (the badge left as
  // it is); else the badge shows new skins of an owned hero.
  void SetupSkinNoti();

 private:
  std::shared_ptr<CardItem> _card;
  UISelectedHeroEffect* _current_effect = nullptr;

  void SetHandler(std::function<void()> click_handler);
  void HideSale();
};
