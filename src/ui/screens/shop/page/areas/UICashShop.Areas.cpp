// The page's areas beside the package column and the product rows: the
// lucky-spin entry, the event and card-pack widgets, the monthly VIP
// banners, the season entry, placing the column at a package, and the
// developer's auto-open of card packs.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Selectable.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int kPoolType = 1;
constexpr int32_t kVipPackage = 20;
constexpr int32_t kAutoOpenGacha = 5;

void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }

// Without an installed hook this gives a default state, so callers need no check of their own.
ShopHooks::LuckySpinState SpinState() {
  const ShopHooks& hooks = ShopHooks::Get();
  return hooks.lucky_spin_state ? hooks.lucky_spin_state() : ShopHooks::LuckySpinState{};
}

float Height(const engine::Transform* tr) {
  const auto* rect = tr != nullptr ? tr->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  return rect != nullptr ? rect->size().y : 0.0f;
}

}  // namespace

// A hidden page passes the request to the lucky-spin hook, if one is installed, instead of
// handling it itself.
void UICashShop::PushTurnOn() {
  if (gameObject()->activeSelf()) {
    UISingleton<UICashShop>::PushTurnOn();
  } else if (ShopHooks::Get().lucky_spin_push_turn_on) {
    ShopHooks::Get().lucky_spin_push_turn_on();
  }
}

void UICashShop::OnBtnLuckySpin() {
  if (ShopHooks::Get().lucky_spin_show) ShopHooks::Get().lucky_spin_show();
}

// ---- lucky spin ----

void UICashShop::SetupLuckySpin() {
  _roullet_time.Forget();
  // Both the texts and the icons are switched off first, so each branch below only turns on what
  // its state needs and nothing stays from the state before.
  for (engine::Text* text : txt_lucky_spin) {
    if (text != nullptr) text->gameObject()->SetActive(false);
  }
  SetShown(tr_lucky_notice, false);
  SetShown(tr_ad_icon, false);
  const ShopHooks::LuckySpinState state = SpinState();
  engine::Text* first = txt_lucky_spin[0];
  engine::Text* second = txt_lucky_spin[1];
  // A free spin wins over a running wait; SetupRoulletRemainTime keeps the same order, so the two
  // displays agree.
  if (state.free_spin) {
    SetShown(tr_lucky_notice, true);
    if (second != nullptr) {
      second->gameObject()->SetActive(true);
      second->set_text(StringManager::FindUIString("SHOP_WHEEL_TITLE"));
    }
    SetupNoti(true);
    return;
  }
  if (state.waiting) {
    if (second != nullptr) {
      second->gameObject()->SetActive(true);
      // This time is written once per set-up; the text that counts down is the one
      // SetupRoulletRemainTime drives.
      second->set_text(StringManager::MakeTimeSpanString(state.remain_seconds));
    }
  } else {
    if (first != nullptr) first->gameObject()->SetActive(true);
    SetShown(tr_ad_icon, true);
  }
  SetupNoti(false);
}

void UICashShop::SetupNoti(bool active) {
  SetShown(tr_roullet_effect, active);
  SetShown(tr_roullet_noti, active);
}

void UICashShop::SetupRoulletRemainTime() {
  if (txt_roullet_remain_time == nullptr) return;
  const ShopHooks::LuckySpinState state = SpinState();
  const bool waiting = !state.free_spin && state.waiting;
  txt_roullet_remain_time->gameObject()->SetActive(waiting);
  // Shown through the cached time, so calling this every second rewrites the text only when its
  // visible units change.
  if (waiting) _roullet_time.Show(txt_roullet_remain_time, nullptr, state.remain_seconds);
}

// ---- event and card-pack area ----

void UICashShop::RefreshAllCardPackInfo() {
  for (UICashShop_PackageSlot* slot : package_slot) {
    if (slot != nullptr) slot->RefreshCardPackInfo();
  }
}

void UICashShop::CheckNShowChangeEffect() {
  for (UICashShop_PackageSlot* slot : package_slot) {
    if (slot != nullptr) slot->ShowChangeEffect();
  }
}

void UICashShop::CreateGhostSlot(UICashShop_PackageSlot& slot) {
  if (ghost_package_slot_source == nullptr) return;
  engine::Transform* parent = slot.transform().parent();
  engine::Transform* ghost = GameObjectCache::Make(ghost_package_slot_source->transform(), kPoolType);
  // The parent is set before the sibling index, because an index only has meaning among the
  // children of one parent. Taking the slot's own index puts the ghost where the slot stands in
  // the column.
  ghost->SetParent(parent, false);
  ghost->gameObject()->SetActive(true);
  ghost->SetSiblingIndex(slot.transform().GetSiblingIndex());
  slot.SetOutSideSlot(ghost);
}

void UICashShop::SetDontTouch() {
  if (tr_dont_touch == nullptr) return;
  tr_dont_touch->SetActive(true);
  // On the lobby's host: the blocker must come down even if the page hides.
  RunOnHost([](engine::Ref<engine::Transform> blocker) -> engine::Routine {
    // The blocker is passed as a parameter because the coroutine's frame keeps its parameters. A
    // capture would live in the temporary lambda, which is gone by the time the wait ends.
    co_await engine::WaitForSeconds(2.0f);
    if (blocker) blocker->gameObject()->SetActive(false);
  }(engine::Ref<engine::Transform>(&tr_dont_touch->transform())));
}

// ---- monthly VIP banners ----

void UICashShop::SetupMonthlyAmount(int index) {
  // The google rows are gathered on the first call and kept as pointers, so later calls skip the
  // table scan and rely on the rows staying where they are.
  if (_list_vip_purchase.empty()) {
    RefRows::ForEach<RefPurchaseInfo>([this](const RefPurchaseInfo& row) {
      if (row.product_type == kVipPackage && row.platform == "google") _list_vip_purchase.push_back(&row);
    });
  }
  for (size_t i = 0; i < _list_vip_purchase.size(); ++i) {
    // Banner i always belongs to purchase i. Only missing banners are made, so a repeated set-up
    // refills the existing ones instead of adding more.
    if (_list_vip_banner.size() < i + 1) {
      if (vip_banner_source == nullptr || contents_root_package == nullptr) return;
      _list_vip_banner.push_back(GameObjectCache::Make(*vip_banner_source, contents_root_package, kPoolType));
    }
    UICashShop_Vip_Banner* banner = _list_vip_banner[i];
    banner->gameObject()->SetActive(true);
    banner->Setup(*_list_vip_purchase[i]);
    // With index 4 and three purchases the banners take places 4, 5 and 6; with -1 they stay where
    // they are.
    if (index != -1) banner->transform().SetSiblingIndex(index++);
  }
}

void UICashShop::MonthlyRefreshState() {
  for (UICashShop_Vip_Banner* banner : _list_vip_banner) banner->RefreshState();
}

// ---- season entry ----

void UICashShop::SetupSeasonPackage() {
  const ShopHooks& hooks = ShopHooks::Get();
  // The entry stays hidden unless the hook is installed and says yes.
  const bool shown = hooks.show_season_package && hooks.show_season_package();
  if (tr_season_package_root != nullptr) tr_season_package_root->gameObject()->SetActive(shown);
  // Forgetting before the refresh makes the time redraw even when its units are unchanged, for
  // instance after a language change.
  _season_time.Forget();
  if (shown) RefreshSeasonTime();
}

void UICashShop::RefreshSeasonTime() {
  const ShopHooks& hooks = ShopHooks::Get();
  const int64_t remain = hooks.season_remain_seconds ? hooks.season_remain_seconds() : 0;
  _season_time.Show(txt_season_package_remain_time, "BATTLE_REPLAY_REMAIN_TIME", remain);
}

// ---- placing the column at a package ----

void UICashShop::SetRootPosition(int item_key) {
  // Each case that gives no position to go to, here and below, ends in SetScroll(1.0f) instead of
  // moving the column.
  if (!_data_loaded || contents_root_package == nullptr) {
    SetScroll(1.0f);
    return;
  }
  const UICashShop_Item* found = nullptr;
  for (const UICashShop_SpecialPackageSlot* slot : _list_special_package) {
    // Hidden slots are skipped, since they can still hold the key of an earlier offer. The first
    // visible match wins, and special packages are searched before multi packages.
    if (slot->gameObject()->activeSelf() && slot->package_key() == item_key) {
      found = slot;
      break;
    }
  }
  if (found == nullptr) {
    for (const UICashshop_MultiPackageSlot* slot : _list_multi_package) {
      if (slot->gameObject()->activeSelf() && slot->package_key() == item_key) {
        found = slot;
        break;
      }
    }
  }
  if (found == nullptr) {
    SetScroll(1.0f);
    return;
  }
  const int below = found->transform().GetSiblingIndex();
  // Adds up what stands above the found slot. A title of 80 and two visible slots of 200 give 80 +
  // 205 + 205 = 490, as each slot counts 5 more than its height.
  float sum = rt_title != nullptr && rt_title->gameObject()->activeSelf() ? Height(rt_title) : 0.0f;
  const auto add = [&](const UICashShop_Item* slot) {
    // The lists need not follow the column's order, so the sibling index decides what lies above.
    // The strict comparison leaves out the found slot itself.
    if (slot->gameObject()->activeSelf() && slot->transform().GetSiblingIndex() < below) {
      sum += Height(&slot->transform()) + 5.0f;
    }
  };
  for (const UICashShop_SpecialPackageSlot* slot : _list_special_package) add(slot);
  for (const UICashshop_MultiPackageSlot* slot : _list_multi_package) add(slot);
  // Nothing with a height stands above the slot, so the column needs no offset.
  if (sum == 0.0f) {
    SetScroll(1.0f);
    return;
  }
  // The heights are in the column's own units and the position is in its parent's, hence the
  // scale: 490 at a scale of 0.5 moves the column by 245.
  contents_root_package->SetLocalPosition({0.0f, sum * contents_root_package->localScale().y, 0.0f});
}

// ---- developer auto-open ----

void UICashShop::OnBtnOpenAuto() {
  if (btn_test_open == nullptr) return;
  // Blocks a second tap from starting a second loop beside the first; AutoOpen enables the button
  // again when it stops.
  if (auto* button = btn_test_open->GetComponent<engine::Selectable>()) button->set_interactable(false);
  RunOnHost(AutoOpen(engine::Ref<UICashShop>(this)));
}

// Buys and opens card packs of the auto-open gacha at the player's league
// until the button is hidden or the rubies run short of one more pack; either
// way the button takes taps again. A league without a price row for that
// gacha stops it at once.
engine::Routine UICashShop::AutoOpen(engine::Ref<UICashShop> self) {
  const ShopHooks& hooks = ShopHooks::Get();
  co_await engine::WaitForSeconds(1.0f);
  while (true) {
    // The page may have been destroyed during the waits, so it is tested at the start of each
    // round. The steps after the purchase check use only the hooks and never the page; a new step
    // that does needs its own test.
    if (!self || self->btn_test_open == nullptr) co_return;
    UserDataManager& data = UserDataManager::instance();
    const int32_t league = data.league() != nullptr ? data.league()->cur_league_ref_id : 0;
    const auto* price = RefRows::Probe<RefCardPackGachaPaymentLeague>(
        RefCardPackGachaPaymentLeague::MakeKey(kAutoOpenGacha, league));
    const int64_t cash = data.game_data() != nullptr ? data.game_data()->Cash() : 0;
    // Checked anew before each pack, with the balance as it is now. At a price of 100 and 250
    // rubies, two paid packs leave 50 and the third round stops.
    if (!Shown(self->btn_test_open) || price == nullptr || cash < price->payment_value) {
      if (auto* button = self->btn_test_open->GetComponent<engine::Selectable>()) button->set_interactable(true);
      co_return;
    }
    co_await engine::WaitForSeconds(0.5f);
    if (hooks.card_pack_buy) hooks.card_pack_buy();
    co_await engine::WaitForSeconds(1.0f);
    co_await engine::WaitForSeconds(0.1f);
    // Taps every tenth of a second until the opening reports that it is done; without a busy hook
    // the loop is skipped and only the fixed waits pace the rounds.
    while (hooks.card_pack_busy && hooks.card_pack_busy()) {
      if (hooks.card_pack_tap) hooks.card_pack_tap();
      co_await engine::WaitForSeconds(0.1f);
    }
    co_await engine::WaitForSeconds(2.0f);
  }
}
