/*
 * Dresses one portrait in one of three ways: from a card, from a reference row, or as the
 * random-hero entry. The setups replace the card, ref_id and picture and hide the sale badge, so
 * an item can be reused; SetupSkinNoti has to come after them, since it reads ref_id and may show
 * that badge again. The selected-hero frame is shared between items and moves to the item whose
 * card matches the player's hero.
 */
#include "ui/screens/lobby/battle/UIMain_Battle_HeroItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace {

const std::string& GreyMaterial() {
  // Static, so the reference returned stays valid after the call when the constant's material is
  // not set.
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

}  // namespace

// Differs from ref_id for items without a card: the random entry gives 0 here and -1 there, a
// reference row 0 here and the actor's id there.
int UIMain_Battle_HeroItem::card_id() const { return _card != nullptr ? _card->ref_id : 0; }

void UIMain_Battle_HeroItem::Setup(std::shared_ptr<CardItem> card, UISelectedHeroEffect* current_effect,
                                   std::function<void()> click_handler) {
  _card = std::move(card);
  _current_effect = current_effect;
  ref_id = _card != nullptr ? _card->ref_id : 0;
  if (icon != nullptr) {
    const auto sprite = _card != nullptr ? _card->icon_sprite() : nullptr;
    icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
    icon->set_materialName({});
  }
  // An empty handler keeps the listeners from before, unlike SetupRandom, where it clears them.
  if (click_handler) SetHandler(std::move(click_handler));
  HideSale();
  // Comes last, because it compares the card stored above.
  UpdateCurrent();
}

// The material and the listeners stay as they were.
void UIMain_Battle_HeroItem::Setup(const RefActor& ref_actor) {
  _card.reset();
  // Without the frame UpdateCurrent does nothing for this item.
  _current_effect = nullptr;
  ref_id = ref_actor.id;
  if (icon != nullptr) {
    const auto sprite = IconData::GetSprite(ref_actor.icon);
    icon->set_sprite(sprite != nullptr ? sprite->name : ref_actor.icon);
  }
  HideSale();
}

void UIMain_Battle_HeroItem::SetupRandom(UISelectedHeroEffect* current_effect, std::function<void()> click_handler) {
  _current_effect = current_effect;
  _card.reset();
  ref_id = -1;
  if (icon != nullptr) {
    icon->set_sprite(kRandomSprite);
    icon->set_materialName({});
  }
  if (button != nullptr) SetHandler(std::move(click_handler));
  HideSale();
  UpdateCurrent();
}

// A match moves the shared frame here; a mismatch leaves it where it is. The random entry has no
// card, so it matches when the player's hero is 0.
void UIMain_Battle_HeroItem::UpdateCurrent() {
  if (_current_effect == nullptr || !UserDataManager::is_instance_created()) return;
  const auto& game = UserDataManager::instance().game_data();
  if (game != nullptr && card_id() == game->hero) _current_effect->Setup(gameObject()->transform());
}

void UIMain_Battle_HeroItem::SetupEffect(UISelectedHeroEffect* current_effect) {
  _current_effect = current_effect;
  UpdateCurrent();
}

void UIMain_Battle_HeroItem::SetIconGrayscale(bool gray_scale) {
  if (icon != nullptr) icon->set_materialName(gray_scale ? GreyMaterial() : std::string());
}

void UIMain_Battle_HeroItem::ActiveBtn(bool active) {
  if (button != nullptr) button->set_enabled(active);
  SetIconGrayscale(!active);
}

// Switching on sets the count; switching off takes one away, ignoring clear_count. After (true, 2)
// the badge survives the first switch-off at 1 and goes with the second at 0.
void UIMain_Battle_HeroItem::NotiActive(bool active, int clear_count) {
  if (active) {
    _story_noti_count = clear_count;
  } else if (_story_noti_count > 0) {
    --_story_noti_count;
  }
  if (tr_story_noti != nullptr) tr_story_noti->SetActive(_story_noti_count > 0);
}

void UIMain_Battle_HeroItem::RefreshIcon(bool original) {
  // Reference rows and the random entry have no card and keep their picture.
  if (_card == nullptr || icon == nullptr) return;
  const auto sprite = original ? _card->icon_sprite_original() : _card->icon_sprite();
  icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

void UIMain_Battle_HeroItem::SetupSkinNoti() {
  float rate = 0.0f;
  if (HeroSkinLooks::CheckDiscountActorID(ref_id, rate) && rate > 0.0f) {
    // The rate is a fraction and the badge takes a percentage: 0.25 becomes 25.
    if (sale_item != nullptr) sale_item->SetupSpecialSaleCard(rate * 100.0f);
    return;
  }
  const bool owned = UserDataManager::is_instance_created() && UserDataManager::instance().FindCard(ref_id) != nullptr;
  if (tr_story_noti != nullptr) tr_story_noti->SetActive(owned && HeroSkinLooks::CheckHeroNoti(ref_id));
}

void UIMain_Battle_HeroItem::SetHandler(std::function<void()> click_handler) {
  if (button == nullptr) return;
  // Old listeners go first, or a reused item would also run its earlier action.
  button->RemoveAllListeners();
  if (click_handler) button->AddListener(std::move(click_handler));
}

void UIMain_Battle_HeroItem::HideSale() {
  if (sale_item != nullptr) sale_item->Hide();
}
