/*
 * Drives the markers on the shop tab from a one-second tick. Each tick picks between the free-spin
 * badge and the event-shop marker, then checks whether the card-pack buff's window has begun or
 * ended. The tick runs off _next_update_time, where zero means stopped: the Lock hook stops it and
 * the Unlock hook makes it due again. The new-package badge is separate from the tick;
 * _package_noti_active is a request that OnBtnNewPackageProduct uses up, and
 * _noti_active_compulsion lets that request ignore the stored date.
 */
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"

#include <chrono>

#include <fmt/chrono.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/badges/BadgeParts.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/events/EventData.h"
#include "userdata/managers/skills/UserBuffInfo.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"

namespace {

using BadgeParts::LocalNow;
using BadgeParts::NextLocalMidnight;

float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }

bool TreasureEventRuns() { return UserDataManager::instance().event_manager().GetValidUserEventTreasure() != nullptr; }

}  // namespace

void UIMenu_Button_Shop::InitSingleton() {
  UISingleton<UIMenu_Button_Shop>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Shop.Lock", [] {
    if (instance() != nullptr) instance()->Show(false);
  });
  LobbyHooks::SetAction("UIMenu_Button_Shop.Unlock", [] {
    if (instance() != nullptr) instance()->_next_update_time = Now();
  });
  LobbyHooks::SetAction("UIMenu_Button_Shop.ForcePackageBadge", [] {
    if (UIMenu_Button_Shop* self = instance()) {
      // Both flags must be set before the call: the first skips the stored date, and without the
      // second the call would be taken as a request to hide the badge.
      self->_noti_active_compulsion = true;
      self->_package_noti_active = true;
      self->OnBtnNewPackageProduct();
    }
  });
  LobbyHooks::SetAction("UIMenu_Button_Shop.OnBtnNewPackageProduct", [] {
    if (instance() != nullptr) instance()->OnBtnNewPackageProduct();
  });
  LobbyHooks::SetAction("UIMenu_Button_Shop.ConfirmEventShop", [] {
    if (instance() != nullptr) instance()->ConfirmEventShop();
  });
}

void UIMenu_Button_Shop::InitUserData() {
  // Only the repeated tick waits these five seconds; UpdateState below already runs once during
  // setup.
  _next_update_time = Now() + kFirstTickSeconds;
  SetShown(btn_package_noti, false);
  SetShown(tr_lucky_noti, false);
  // Leaves a show request pending for the next OnBtnNewPackageProduct call; the badge itself stays
  // hidden until then.
  _package_noti_active = true;
  SetShown(tr_event_shop, false);
  SetShown(noti_icon, false);
  UpdateState();
  EventManager& events = UserDataManager::instance().event_manager();
  if (const auto treasure = events.GetValidUserEventTreasure()) {
    if (const auto client = events.GetClientData(treasure->event_id)) {
      for (engine::Image* icon : {img_event_icon, img_effect_event_icon}) {
        if (icon != nullptr) icon->set_sprite(client->ticket_icon);
      }
    }
  }
  RefreshUserBuff();
  CheckActiveEventRibbon(true);
}

void UIMenu_Button_Shop::Update() {
  // Zero is tested first because it means stopped, not overdue. The next tick is counted from the
  // current time, so a tick handled at 10.4 sets 11.4, and a long stall is followed by one update
  // instead of a burst.
  if (_next_update_time == 0.0f || Now() <= _next_update_time) return;
  UpdateState();
  CheckUserBuff();
  _next_update_time = Now() + 1.0f;
}

void UIMenu_Button_Shop::RefreshUserBuff() {
  user_buff_info = UserBuffManager_Client::instance().current_buff_cardpack_info();
}

void UIMenu_Button_Shop::CheckUserBuff() {
  if (user_buff_info == nullptr || !user_buff_info->is_set_index()) return;
  // A remaining time of exactly zero still counts as inside the window; the buff moves on only
  // once the value is negative. A running buff is checked against its end, a waiting one against
  // its beginning.
  if (user_buff_info->is_active) {
    if (user_buff_info->current_remain_end_time() >= Util::Ticks::zero()) return;
    user_buff_info->RefreshCurrentIndex();
    // When the ended buff has no further window, the manager recomputes all of them, and only then
    // is the current buff fetched again. The ribbon and the shop follow last, so that they work
    // from the new buff.
    if (!user_buff_info->is_set_index()) UserBuffManager_Client::instance().RefreshAllIndex();
    RefreshUserBuff();
    CheckActiveEventRibbon(true);
    RebuildShopIfShown();
    return;
  }
  if (user_buff_info->current_remain_begin_time() >= Util::Ticks::zero()) return;
  user_buff_info->RefreshCurrentIndex();
  RebuildShopIfShown();
  CheckActiveEventRibbon(true);
}

void UIMenu_Button_Shop::RebuildShopIfShown() {
  const UIMenu* menu = UIMenu::instance();
  // Rebuilds only while tab 1 is selected.
  if (menu != nullptr && menu->CurrentSelectedMenu() == 1) LobbyHooks::Run("UICashShop.Setup");
}

void UIMenu_Button_Shop::Show(bool b) {
  if (b) {
    // Makes the tick due at once, so the markers come back through Update and not here. Hiding
    // sets the time to zero, which keeps a later tick from showing them again; the new-package
    // badge is left alone.
    _next_update_time = Now();
    return;
  }
  _next_update_time = 0.0f;
  SetShown(noti_icon, false);
  SetShown(tr_event_shop, false);
}

void UIMenu_Button_Shop::UpdateState() {
  const auto& tutorial = UserDataManager::instance().tutorial();
  // Until the tutorial quests are done the markers keep whatever state they have.
  if (tutorial == nullptr || !tutorial->is_all_quest_completed()) return;
  const bool free_spin = LobbyHooks::Ask("UILuckySpin.free_roulette") != 0;
  SetShown(noti_icon, free_spin);
  // The free spin wins over the event marker, so the two are not shown together by this method.
  // After ConfirmEventShop the last branch is skipped, and the marker stays hidden even when the
  // free spin has been used.
  if (free_spin) {
    SetShown(tr_event_shop, false);
  } else if (!_event_shop_confirm) {
    SetShown(tr_event_shop, TreasureEventRuns());
  }
}

// A step that stops early clears only the request; a forced announcement
// lasts until one actually changes the badge.
void UIMenu_Button_Shop::OnBtnNewPackageProduct() {
  // Nothing happens when the badge already matches the request. Since a successful show resets the
  // request to false, the next plain call finds a visible badge with a false request and goes on
  // to hide it.
  if (LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0 || Shown(btn_package_noti) == _package_noti_active) {
    _package_noti_active = false;
    return;
  }
  const Util::DateTime now = LocalNow();
  if (_package_noti_active && !_noti_active_compulsion) {
    // The current time is the fallback, so with no stored date next equals now, the test below
    // fails and the badge may show.
    const Util::DateTime next = LocalPref::getDateTimePrivate(Const::PrefID_Menu_Button_Shop_NewPackage, now);
    if (next > now) {
      engine::Log("---- Next Show Popup Time :: {0}", std::chrono::floor<std::chrono::seconds>(next));
      _package_noti_active = false;
      return;
    }
  }
  if (Shown(btn_package_noti) && !_package_noti_active) {
    // Written only when a visible badge is being dismissed. Dismissed at 15:00, it is held back
    // until the coming local midnight unless forced.
    LocalPref::setDateTimePrivate(Const::PrefID_Menu_Button_Shop_NewPackage, NextLocalMidnight());
  }
  SetShown(btn_package_noti, _package_noti_active);
  if (_package_noti_active) UpdateState();
  _package_noti_active = false;
  _noti_active_compulsion = false;
}

// Asking for true is not enough: the badge shows only while a request is still pending, and is
// hidden otherwise. The stored date is not touched.
void UIMenu_Button_Shop::ActivePackageNoti(bool active) { SetShown(btn_package_noti, active && _package_noti_active); }

void UIMenu_Button_Shop::ConfirmEventShop() {
  // Looking at the event board while the marker is hidden does not count as a confirmation, so the
  // marker can still appear later.
  if (!Shown(tr_event_shop)) return;
  SetShown(tr_event_shop, false);
  _event_shop_confirm = true;
}

void UIMenu_Button_Shop::ShowEffect(bool show) { SetShown(tr_eff_new_package, show); }

void UIMenu_Button_Shop::CheckActiveEventRibbon(bool active) {
  // The ribbon needs a buff that is running now; one that is only waiting for its window keeps it
  // hidden.
  const bool running = active && user_buff_info != nullptr && user_buff_info->is_active;
  SetShown(tr_event_ribbon, running);
  if (running && txt_event_ribbon != nullptr) txt_event_ribbon->set_text(StringManager::FindUIString("SHOP_EVENT_RIBBON_BOGO"));
}
