/*
 * Draws one skin cell from the catalogue's state and carries a purchase through its effect to
 * putting the skin on. Setup binds the skin and RefreshState redraws it, telling the tab when this
 * cell should be the current one. BuyComplelte raises the lock, sets _buy_pending and starts
 * BuyEffect on the main control; OnAnimationProcess(0), called by the effect's clip or by that
 * routine, ends the purchase. _buy_pending lets just the first such call act.
 */
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select_Item.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/IconData.h"
#include "refdata/constants/Const.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/wardrobe/HeroSkinOrder.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

void SetLock(bool shown) {
  UIScreenLock* lock = UIScreenLock::instance();
  if (lock == nullptr) return;
  if (shown) {
    lock->Show();
  } else {
    lock->Hide();
  }
}

// The purchase effect's wait, then its time-out; the serial tells a later
// purchase's effect from this one.
engine::Routine BuyEffect(engine::Ref<engine::Component> cell, int32_t serial) {
  co_await engine::WaitForSeconds(UIHeroSkin_Select_Item::kBuyEffectDelay);
  // The cell may be destroyed during a wait, so it is looked up again through the Ref after each
  // one.
  auto* item = dynamic_cast<UIHeroSkin_Select_Item*>(cell.get());
  if (item == nullptr) {
    SetLock(false);  // the cell is gone: the lock must not stay up
    co_return;
  }
  item->RefreshState();
  // Leaves without touching the lock: this effect has already ended and let it go, or a later
  // purchase holds it now.
  if (!item->buy_pending() || item->buy_serial() != serial) co_return;
  engine::GameObject* effect = item->tr_buy_effect;
  if (effect == nullptr) {
    item->OnAnimationProcess(0);  // nothing plays that would report
    co_return;
  }
  effect->SetActive(true);
  // With no animator on the effect or the cell no clip would report, so the purchase ends now
  // instead of holding the lock until the time-out.
  if (effect->GetComponent<engine::Animator>() == nullptr && item->GetComponent<engine::Animator>() == nullptr) {
    item->OnAnimationProcess(0);
    co_return;
  }
  // Counted from the moment the effect shows, so a silent clip is ended about 0.5 + 3 = 3.5
  // seconds after the purchase.
  co_await engine::WaitForSeconds(UIHeroSkin_Select_Item::kBuyEffectTimeout);
  item = dynamic_cast<UIHeroSkin_Select_Item*>(cell.get());
  if (item == nullptr) {
    SetLock(false);
    co_return;
  }
  if (item->buy_pending() && item->buy_serial() == serial) item->OnAnimationProcess(0);
}

}  // namespace

// The static makes the registration run once for all cells, while each cell takes its own parts
// below.
void UIHeroSkin_Select_Item::Awake() {
  // The effect's clip, played by the cell's animator, reports by this name.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIHeroSkin_Select_Item, int>(
        "OnAnimationProcess", &UIHeroSkin_Select_Item::OnAnimationProcess);
    return true;
  }();
  (void)registered;
  engine::GameObject& self = *gameObject();
  icon_actor = PartLink::Own(icon_actor, self);
  img_base = PartLink::Own(img_base, self);
  tr_check = PartLink::OwnObject(tr_check, self);
  tr_new_noti = PartLink::OwnObject(tr_new_noti, self);
  tr_buy_effect = PartLink::OwnObject(tr_buy_effect, self);
}

void UIHeroSkin_Select_Item::Setup(SkinInfo* skin) {
  if (skin == nullptr) return;
  // A reused cell may still show the effect of its previous skin.
  CollectionLook::Show(tr_buy_effect, false);
  _skin_info = skin;
  if (icon_actor != nullptr) {
    const auto sprite = IconData::GetSprite(skin->icon());
    icon_actor->set_sprite(sprite != nullptr ? sprite->name : skin->icon());
  }
  RefreshState();
  RefreshNoti();
  gameObject()->SetActive(true);
}

void UIHeroSkin_Select_Item::RefreshState() {
  if (_skin_info == nullptr) return;
  _current_skin_state = SkinManager_Client::instance().CheckSkinState(_skin_info->actor_id(), _skin_info->skin_id());
  const bool owned = _current_skin_state != SkinManager_Client::kAvailable;
  CollectionLook::Grey(icon_actor, !owned);
  CollectionLook::Grey(img_base, !owned);
  CollectionLook::Show(tr_check, _current_skin_state == SkinManager_Client::kWearing);
  UIHeroSkin_Select* tab = UIHeroSkin_Select::instance();
  if (tab == nullptr) return;
  if (_current_skin_state == SkinManager_Client::kWearing) tab->SetupSkinInfo(this);
  // A hero the player lacks shows its basic skin.
  if (!HeroSkinOrder::OwnsHero(_skin_info->actor_id()) && _skin_info->skin_id() == SkinManager_Client::kBasicSkin) {
    tab->SetupSkinInfo(this);
  }
}

void UIHeroSkin_Select_Item::RefreshNoti() {
  if (_skin_info == nullptr) return;
  CollectionLook::Show(tr_new_noti,
                       SkinManager_Client::instance().CheckSkinNoti(_skin_info->actor_id(), _skin_info->skin_id()));
}

void UIHeroSkin_Select_Item::OnBtnClick() {
  UIHeroSkin_Select* tab = UIHeroSkin_Select::instance();
  if (tab == nullptr || _skin_info == nullptr || tab->current_skin_item() == this) return;
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  tab->SetupSkinInfo(this);
  // The skin is marked as viewed before the cell, the hero icon and the wardrobe tab redraw their
  // marks, or they would still count it as new.
  SkinManager_Client::instance().SetViewSkinID(_skin_info->actor_id(), _skin_info->skin_id());
  RefreshNoti();
  tab->RefreshNotice(_skin_info->actor_id());
  if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->RefreshNoti(UIWardrobe::kHeroTab);
}

void UIHeroSkin_Select_Item::BuyComplelte() {
  SetLock(true);
  _buy_pending = true;
  ShowBuyEffect();
}

void UIHeroSkin_Select_Item::ShowBuyEffect() {
  engine::Ref<engine::Component> self(this);
  // Each purchase gets a new number: a routine started with 1 finds 2 after a second purchase and
  // stops.
  const int32_t serial = ++_buy_serial;
  engine::MainControl::instance().StartCoroutine(BuyEffect(self, serial));
}

void UIHeroSkin_Select_Item::OnAnimationProcess(int index) {
  if (index != 0 || !_buy_pending) return;
  // Cleared before the skin is put on, so a clip event after the time-out, or a time-out after the
  // event, finds nothing pending and cannot do it twice.
  _buy_pending = false;
  SetLock(false);
  if (_skin_info == nullptr) return;
  UIHeroSkin_Select* tab = UIHeroSkin_Select::instance();
  UIWardrobe* wardrobe = UIWardrobe::instance();
  if (HeroSkinOrder::OwnsHero(_skin_info->actor_id())) {
    if (wardrobe != nullptr) {
      wardrobe->SkinEquip(*_skin_info, [] {
        // The tab is looked up when the callback runs, since it may be gone by then.
        if (UIHeroSkin_Select* shown = UIHeroSkin_Select::instance()) shown->ChangeSkin();
      });
    }
    return;
  }
  // The hero is not owned, so the skin is not put on; the cell takes in its new state first, then
  // the tab redraws.
  RefreshState();
  if (tab != nullptr) tab->RefreshState();
}
