/*
 * Finds the package offers to advertise and opens the popup once the lobby is free. Check_N_Show
 * is the way in: it clears the last build and runs BuildLogin or BuildShop, which make hidden
 * pooled slots and count those that their set-up leaves active. StartShowing then starts
 * _ShowItem, which waits for other screens to go and calls Show. At login that routine first waits
 * for a store price and runs Check_N_Show a second time. Two pieces of state tie this together:
 * _confirm_product_id remembers the offers made, and _generation makes older waiting routines give
 * up.
 */
#include "ui/screens/shop/notice/UIShopNotice.h"

#include <algorithm>
#include <ctime>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/RefRows.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefShop.h"
#include "refdata/shop/RefShopConfig.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/shop/notice/PagedScroller.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"
#include "ui/screens/shop/popups/UIPackageList.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int kPoolType = 1;
// Added to a circular shop's id before it is recorded, as league, group and shop row ids share the
// same key list: id 3 is kept as 100003.
constexpr int32_t kCircularKeyBase = 100000;
namespace ProductType = GameConst::Purchase::ProductType;

UserDataManager& Data() { return UserDataManager::instance(); }
// Without league data both leagues read as 0, which fails any positive league requirement.
int32_t MaxLeague() { return Data().league() != nullptr ? Data().league()->total_season_max_league_ref_id : 0; }
int32_t CurLeague() { return Data().league() != nullptr ? Data().league()->cur_league_ref_id : 0; }
// The bound is inclusive and is held against the season's highest league, so dropping to a lower
// league later does not close the offer.
bool LeagueReached(const char* key) {
  return MaxLeague() >= static_cast<int32_t>(RefShopConfig::GetValue(Util::MakeHashCode(key)));
}
// Reads the slot's own active flag, not whether it can be seen on screen: slots are built while
// the notice itself is hidden.
bool Shown(const engine::Component* slot) { return slot != nullptr && slot->gameObject()->activeSelf(); }
// The store product a slot of either kind sells, or "".
std::string PurchaseKey(const UICashShop_Item* slot) {
  if (const auto* single = dynamic_cast<const UICashShop_SpecialPackageSlot*>(slot)) return single->purchase_key();
  if (const auto* multi = dynamic_cast<const UICashshop_MultiPackageSlot*>(slot)) return multi->purchase_key();
  return {};
}

// The smallest league a scheduled group's packages ask for, from the
// champion league down.
int32_t GroupLeague(int32_t group_id, int& products) {
  int32_t league = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
  products = 0;
  RefRows::ForEach<RefScheduledPackage>([&](const RefScheduledPackage& row) {
    if (row.group_ref_id != group_id) return;
    ++products;
    league = std::min(league, row.min_require_league_ref_id);
  });
  return league;
}

}  // namespace

void ShopNoticePoint::Awake() { icon_point = PartLink::Own(icon_point, *gameObject()); }

void ShopNoticePoint::UpdateState(int select_index) {
  _selected = select_index == index;
  if (icon_point != nullptr) icon_point->set_color(_selected ? engine::Color{1, 1, 1, 1} : engine::Color{0.4f, 0.4f, 0.45f, 1});
}

void UIShopNotice::InitSingleton() {
  UISingleton<UIShopNotice>::InitSingleton();
  gameObject()->SetActive(false);
}

// Resets the notice for a newly loaded user: templates hidden, offers and announced cards
// forgotten, and the wait for store prices due again.
void UIShopNotice::InitUserData() {
  UISingleton<UIShopNotice>::InitUserData();
  gameObject()->SetActive(false);
  for (engine::Component* source : std::initializer_list<engine::Component*>{
           special_package_slot_source, multi_package_slot_source, special_package_one_item_source, point_item_source}) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
  if (tr_check != nullptr) tr_check->SetActive(false);
  if (tr_new_card_root != nullptr) tr_new_card_root->SetActive(false);
  if (card_source != nullptr) card_source->gameObject()->SetActive(false);
  _list_show_card_id.clear();
  // The scroller reports page turns here, which keeps the dots in step whether a swipe or an arrow
  // moved the page. The callback holds a raw pointer to this notice.
  if (scrollsnap_item != nullptr) scrollsnap_item->on_page_changed = [this](int page) { OnBtnArrow(page); };
  _confirm_product_id.clear();
  _complete_purchase = false;
}

bool UIShopNotice::Recorded(int32_t key) const {
  return std::find(_confirm_product_id.begin(), _confirm_product_id.end(), key) != _confirm_product_id.end();
}
// A key already known is not added to _pass_keys, so that list holds just what this build added.
// Taking those keys back before a rebuild therefore leaves offers from earlier builds recorded.
void UIShopNotice::Record(int32_t key) {
  if (Recorded(key)) return;
  _confirm_product_id.push_back(key);
  _pass_keys.push_back(key);
}

// Hands the slots and dots back to the pool and empties the lists, so no pointer to a pooled
// object is kept. The card strip is not touched; SetupNewCard clears its own faces.
void UIShopNotice::RemoveItemList() {
  for (UICashShop_SpecialPackageSlot* slot : _list_slot) GameObjectCache::Delete(&slot->transform());
  for (UICashshop_MultiPackageSlot* slot : _list_multi_package) GameObjectCache::Delete(&slot->transform());
  for (ShopNoticePoint* point : _list_point) GameObjectCache::Delete(&point->transform());
  _list_slot.clear();
  _list_multi_package.clear();
  _list_point.clear();
}

// The slot is listed at once, so RemoveItemList returns it even if its set-up leaves it hidden.
// Gives null when the template or the content root is not set.
UICashShop_SpecialPackageSlot* UIShopNotice::Make(UICashShop_SpecialPackageSlot* source) {
  if (source == nullptr || tr_content_root == nullptr) return nullptr;
  UICashShop_SpecialPackageSlot* slot = GameObjectCache::Make(*source, tr_content_root, kPoolType);
  slot->gameObject()->SetActive(false);
  _list_slot.push_back(slot);
  return slot;
}

UICashshop_MultiPackageSlot* UIShopNotice::MakeMulti() {
  if (multi_package_slot_source == nullptr || tr_content_root == nullptr) return nullptr;
  UICashshop_MultiPackageSlot* slot = GameObjectCache::Make(*multi_package_slot_source, tr_content_root, kPoolType);
  slot->gameObject()->SetActive(false);
  _list_multi_package.push_back(slot);
  return slot;
}

// The offer is recorded before its slot exists, so it counts as made even if the set-up then
// leaves the slot hidden.
UICashShop_SpecialPackageSlot* UIShopNotice::MakeBeginner() {
  const auto& beginner = Data().premium_shop_manager().BeginnerPackage();
  if (beginner == nullptr || beginner->status != 1) return nullptr;
  // Without its shop row the offer cannot be keyed or shown: skipped.
  const RefShop* row = RefShop::GetRefShopFromType_ID(Const::ShopItemType_BeginnerPackage, UserShopBeginnerPackage::package_id);
  if (row == nullptr || Recorded(row->id)) return nullptr;
  Record(row->id);
  UICashShop_SpecialPackageSlot* slot = Make(special_package_slot_source);
  if (slot != nullptr) {
    slot->Setup(*beginner);
    slot->HidePlusInProduct();
  }
  return slot;
}

// Makes the slot for the crown package's current step. found reports that a shop row matched,
// which is true even when no slot could be made, so callers still have to check the slot. The
// recorded keys are not consulted here; BuildShop does that before it calls.
UICashShop_SpecialPackageSlot* UIShopNotice::MakeCrown(bool& found) {
  found = false;
  const auto& crown = Data().premium_shop_manager().CrownPackage();
  if (crown == nullptr || crown->status != 1 || !LeagueReached("crown_package_league_id")) return nullptr;
  for (int32_t id : crown->package_product_ref_id) {
    const RefShop* row = RefRows::Probe<RefShop>(id);
    // The first row of the current step wins: with step_seq 2 and products for steps 1, 2 and 3,
    // the second one is used.
    if (row == nullptr || row->crown_package_step() != crown->step_seq) continue;
    found = true;
    UICashShop_SpecialPackageSlot* slot = Make(special_package_slot_source);
    if (slot != nullptr) {
      // Switched on before the set-up, which may hide the slot again when the step's sale is over;
      // the other order would undo that.
      slot->gameObject()->SetActive(true);
      slot->SetupCrownPackage(*row);
      slot->HidePlusInProduct();
    }
    return slot;
  }
  return nullptr;
}

// A package that is not on sale still returns its slot, hidden and without set-up, so callers must
// test it with Shown and not just for null.
UICashShop_Item* UIShopNotice::MakeSeason(int32_t group_id) {
  UIPackageList* list = UIPackageList::instance();
  SeasonPackage* package = list != nullptr ? list->GetSeasonPackage(group_id) : nullptr;
  if (package == nullptr) return nullptr;
  package->RefreshPurchaseCount();
  // Read after the purchase counts are refreshed, so the sale state rests on current numbers.
  const bool on_sale = package->IsActivePackage_Season() && !package->list_package_product.empty();
  if (package->product_count >= 2) {
    UICashshop_MultiPackageSlot* slot = MakeMulti();
    if (slot != nullptr && on_sale) {
      slot->gameObject()->SetActive(true);
      slot->Setup(package, false);
    }
    return slot;
  }
  UICashShop_SpecialPackageSlot* slot = Make(special_package_slot_source);
  if (slot != nullptr && on_sale) {
    slot->gameObject()->SetActive(true);
    slot->Setup(package, false);
    slot->HidePlusInProduct();
  }
  return slot;
}

// products is the count from GroupLeague, and callers drop groups with 0. The slot is not switched
// on here: whether it shows is up to Setup.
UICashShop_Item* UIShopNotice::MakeScheduled(const UserScheduledPackageGroup& group, int products) {
  if (products == 1) {
    UICashShop_SpecialPackageSlot* slot = Make(special_package_one_item_source);
    if (slot != nullptr) {
      slot->Setup(group);
      slot->HidePlusInProduct();
    }
    return slot;
  }
  UICashshop_MultiPackageSlot* slot = MakeMulti();
  if (slot != nullptr) slot->Setup(group);
  return slot;
}

// Chooses by the number of items on offer: exactly one takes the single slot, any other count the
// multi slot.
UICashShop_Item* UIShopNotice::MakeCircular(const UserCircularShop& circular) {
  if (circular.item_info.size() == 1) {
    UICashShop_SpecialPackageSlot* slot = Make(special_package_one_item_source);
    if (slot != nullptr) slot->Setup(circular);
    return slot;
  }
  UICashshop_MultiPackageSlot* slot = MakeMulti();
  if (slot != nullptr) slot->Setup(circular);
  return slot;
}

// Decides whether there is something to advertise and starts the wait to show it. login picks the
// carousel over the single offer; force skips the win count and, outside login, limits the search
// to the beginner package. The popup is hidden first, and the early returns leave it hidden with
// the previous slots still in their lists.
void UIShopNotice::Check_N_Show(bool login, bool force) {
  gameObject()->SetActive(false);
  // Whatever this check decides, a routine still waiting from an earlier
  // one must not open the popup afterwards.
  ++_generation;
  const ShopHooks& hooks = ShopHooks::Get();
  if (hooks.tutorial_remaining && hooks.tutorial_remaining()) return;
  // Applies only while the highest league is 1. With a setting of 3, a player with 2 ranked wins
  // gets no notice and one with 3 does.
  if (!force && MaxLeague() == 1) {
    const int32_t wins = LocalPref::getIntPrivate(Const::PrefID_WinCountRankedMatch, 0);
    if (wins < static_cast<int32_t>(RefClientConfig::GetFloat("show_condition_shop_item"))) return;
  }
  RemoveItemList();
  // Arrows, dots and the check belong to the carousel; a single offer in shop mode shows without
  // them.
  if (tr_btns_root != nullptr) tr_btns_root->SetActive(login);
  if (tr_point_icon_root != nullptr) tr_point_icon_root->SetActive(login);
  if (tr_check_root != nullptr) tr_check_root->SetActive(login);
  if (tr_new_card_root != nullptr) tr_new_card_root->SetActive(false);
  _find_new_item = false;
  _check_purchase_key.clear();
  // Only this build's keys are dropped; _confirm_product_id stays, so offers from earlier checks
  // are still known.
  _pass_keys.clear();
  _is_login_state = login;
  _count = 0;
  if (login) {
    BuildLogin();
  } else {
    BuildShop(force);
  }
}

// Builds a page for each kind of offer in turn: beginner, crown, league, season, scheduled,
// circular. Leaving early here means no routine is started, and Check_N_Show has already outdated
// any older one, so nothing opens.
void UIShopNotice::BuildLogin() {
  if (RefClientConfig::GetFloat("show_condition_shop_login_popup") == 0.0f || !CheckShow() ||
      ShopHooks::Ask("UILoginNotice.CheckShow") != 0) {
    return;
  }
  // pos is the sibling index for the next slot and _count the number of pages; they differ once a
  // hidden slot has taken a place in the row.
  int pos = 0;
  auto place = [](engine::Component* slot, int at) {
    if (slot != nullptr) slot->transform().SetSiblingIndex(at);
  };
  // Each shown slot with a product overwrites the key, so the last one found is the product whose
  // price _ShowItem waits for.
  auto take_key = [this](const UICashShop_Item* slot) {
    if (!Shown(slot)) return;
    if (std::string key = PurchaseKey(slot); !key.empty()) _check_purchase_key = std::move(key);
  };
  if (UICashShop_SpecialPackageSlot* beginner = MakeBeginner(); Shown(beginner)) {
    place(beginner, 0);
    pos = _count = 1;
  }
  bool crown_found = false;
  if (UICashShop_SpecialPackageSlot* crown = MakeCrown(crown_found); crown_found) {
    place(crown, pos);
    take_key(crown);
    // Only a shown slot makes a page.
    if (Shown(crown)) {
      ++pos;
      ++_count;
    }
  }
  const auto& leagues = Data().package_data_manager().PackageMap();
  bool league_shown = false;
  // Walked from the last key back, and the first package whose slot shows becomes the page. With
  // keys 2, 5 and 7 and a visible slot for 7, packages 5 and 2 are just recorded, so shop mode
  // will not offer them later. If the slot for 7 stays hidden, 5 is tried next.
  for (auto it = leagues.rbegin(); it != leagues.rend(); ++it) {
    if (it->second == nullptr) continue;
    if (league_shown) {
      Record(it->second->league_ref_id);
      continue;
    }
    UICashShop_SpecialPackageSlot* slot = Make(special_package_slot_source);
    if (slot == nullptr) break;
    slot->Setup(*it->second);
    slot->HidePlusInProduct();
    // The position moves on even for a slot that stays hidden, as it still occupies a place among
    // the siblings.
    place(slot, pos++);
    if (Shown(slot)) {
      league_shown = true;
      ++_count;
      Record(it->second->league_ref_id);
      take_key(slot);
    }
  }
  UIPackageList* list = UIPackageList::instance();
  if (list != nullptr && list->show_season_package() && LeagueReached("season_package_league_id")) {
    for (const auto& [group_id, package] : list->dic_season_package()) {
      // A group already offered ends the search instead of passing to the next one, so a later
      // group does not follow it.
      if (Recorded(group_id)) break;
      UICashShop_Item* slot = MakeSeason(group_id);
      if (!Shown(slot)) continue;
      place(slot, pos++);
      take_key(slot);
      Record(group_id);
      ++_count;
      break;
    }
  }
  const bool review = Data().IsReviewServer();
  for (const auto& [key, group] : Data().package_data_manager().ScheduledPackageMap()) {
    if (group == nullptr) continue;
    int products = 0;
    const int32_t league = GroupLeague(group->package_group_ref_id, products);
    engine::Log("UserScheduledPackage ID : {0}", key);
    // The league asked for is held against the player's current league, not the season's highest;
    // a review server skips that test but still needs products.
    if (products == 0 || (!review && league > CurLeague())) continue;
    UICashShop_Item* slot = MakeScheduled(*group, products);
    if (slot == nullptr) continue;
    // pos is not advanced here or in the circular loop, so each slot goes in ahead of the one
    // before. From pos 3, scheduled A, then B, then circular C end up in the order C, B, A.
    place(slot, pos);
    if (Shown(slot)) {
      ++_count;
      Record(group->package_group_ref_id);
      take_key(slot);
    }
  }
  for (const auto& [key, circular] : Data().premium_shop_manager().CircularShop()) {
    // An offer bought as often as allowed is passed over before a slot is taken from the pool.
    if (circular == nullptr || circular->purchase_count >= circular->max_purchase_count) continue;
    engine::Log("UserCircularPackage ID : {0}", key);
    UICashShop_Item* slot = MakeCircular(*circular);
    if (slot == nullptr) continue;
    place(slot, pos);
    if (Shown(slot)) {
      ++_count;
      Record(circular->circular_id + kCircularKeyBase);
      take_key(slot);
    }
  }
  if (_count < 1) {
    OnBtnClose();
    return;
  }
  // One dot per shown page, numbered from 0 to match the page index the scroller reports.
  for (int i = 0; i < _count && point_item_source != nullptr && tr_point_icon_root != nullptr; ++i) {
    ShopNoticePoint* point = GameObjectCache::Make(*point_item_source, &tr_point_icon_root->transform(), kPoolType);
    point->gameObject()->SetActive(true);
    point->Setup(i);
    _list_point.push_back(point);
  }
  // A single page has nowhere to turn to, so its arrows go.
  if (tr_btns_root != nullptr) tr_btns_root->SetActive(_count != 1);
  // The carousel's pages come with the strip of cards newly on discount.
  SetupNewCard();
  StartShowing();
}

// Looks for one offer in a fixed order: beginner, league, season, crown, scheduled. Each later
// search runs only while _find_new_item is false, so the first slot that shows ends it. Circular
// shops are not looked at in this mode.
void UIShopNotice::BuildShop(bool force) {
  if (Shown(MakeBeginner())) _find_new_item = true;
  // A forced check stops after the beginner package, found or not.
  if (force) {
    _find_new_item ? StartShowing() : OnBtnClose();
    return;
  }
  if (!_find_new_item) {
    // Goes from the first key up, where login goes from the last key down, and passes over
    // packages already recorded.
    for (const auto& [key, package] : Data().package_data_manager().PackageMap()) {
      if (package == nullptr || Recorded(package->league_ref_id)) continue;
      UICashShop_SpecialPackageSlot* slot = Make(special_package_slot_source);
      if (slot == nullptr) break;
      slot->Setup(*package);
      slot->HidePlusInProduct();
      if (Shown(slot)) {
        _find_new_item = true;
        Record(package->league_ref_id);
        break;
      }
    }
  }
  UIPackageList* list = UIPackageList::instance();
  if (!_find_new_item && list != nullptr && list->show_season_package() && LeagueReached("season_package_league_id")) {
    for (const auto& [group_id, package] : list->dic_season_package()) {
      if (Recorded(group_id)) break;
      UICashShop_Item* slot = MakeSeason(group_id);
      if (!Shown(slot)) continue;
      slot->transform().SetSiblingIndex(0);
      if (std::string key = PurchaseKey(slot); !key.empty()) _check_purchase_key = std::move(key);
      _find_new_item = true;
      Record(group_id);
      break;
    }
  }
  // Finds the current step's row ahead of MakeCrown, because MakeCrown would build a slot for a
  // step that was already offered.
  if (!_find_new_item) {
    const auto& crown = Data().premium_shop_manager().CrownPackage();
    bool found = false;
    if (crown != nullptr && crown->status == 1 && LeagueReached("crown_package_league_id")) {
      for (int32_t id : crown->package_product_ref_id) {
        const RefShop* row = RefRows::Probe<RefShop>(id);
        if (row != nullptr && row->crown_package_step() == crown->step_seq) {
          found = !Recorded(row->id);
          break;
        }
      }
    }
    if (found) {
      UICashShop_SpecialPackageSlot* slot = MakeCrown(found);
      // A step whose sale is over hides its slot: no empty popup for it.
      _find_new_item = Shown(slot);
      // Recorded whether or not the slot shows, so that a hidden step is noted as handled too.
      if (slot != nullptr) Record(slot->package_ref_id());
    }
  }
  if (!_find_new_item) {
    const bool review = Data().IsReviewServer();
    for (const auto& [key, group] : Data().package_data_manager().ScheduledPackageMap()) {
      if (group == nullptr || Recorded(group->package_group_ref_id)) continue;
      int products = 0;
      const int32_t league = GroupLeague(group->package_group_ref_id, products);
      engine::Log("UserScheduledPackage ID : {0}", key);
      if (products == 0 || (!review && league > CurLeague())) continue;
      UICashShop_Item* slot = MakeScheduled(*group, products);
      if (slot == nullptr) continue;
      if (Shown(slot)) {
        Record(group->package_group_ref_id);
        _find_new_item = true;
        break;
      }
    }
  }
  // Closing when nothing was found also returns the hidden slots tried along the way to the pool.
  _find_new_item ? StartShowing() : OnBtnClose();
}

// The routine carries the number it was started with. If a check raises _generation to 5, this
// raises it to 6 and passes 6 on; the next check makes it 7, and the routine holding 6 stops at
// its next test.
void UIShopNotice::StartShowing() {
  // A newer check replaces the one still waiting. The routine runs on the
  // application's root, which is active while the lobby starts up and
  // while this popup is hidden.
  engine::MainControl::instance().StartCoroutine(_ShowItem(++_generation));
}

// Waits in steps: for the main screen, then for other popups and results to clear, then at login
// for a store price, and at last opens the popup. The notice can be destroyed or checked anew
// during any wait, so stale() has to be tested after a co_await before members are read.
engine::Routine UIShopNotice::_ShowItem(int generation) {
  const engine::Ref<UIShopNotice> self(this);
  auto stale = [&] { return !self || self->_generation != generation; };
  while (!stale() && !ShopHooks::Shown("UIMain")) co_await engine::WaitForSeconds(0.1f);
  if (stale()) co_return;
  if (_is_login_state) co_await engine::WaitForSeconds(1.0f);
  // These screens and pending results take precedence; the notice asks again every 0.1 seconds
  // until none of them answers.
  while (!stale() && (ShopHooks::Shown("UISeasonEnd") || ShopHooks::Ask("UISeasonEnd.is_product") != 0 ||
                      ShopHooks::Shown("UIChallengeSeasonEnd") || ShopHooks::Ask("UIChallengeSeasonEnd.is_product") != 0 ||
                      ShopHooks::Ask("UIHeroWinComplete.is_product") != 0 || ShopHooks::Shown("UIRankUp") ||
                      ShopHooks::Shown("UIOpenCardPack") || ShopHooks::Shown("UILoginNotice") ||
                      ShopHooks::Ask("UIMainBattle.is_product") != 0)) {
    co_await engine::WaitForSeconds(0.1f);
  }
  if (stale()) co_return;
  if (_is_login_state && !_complete_purchase) {
    // No shown slot gave a product to ask the store about, so this pass ends with the popup
    // closed.
    if (_check_purchase_key.empty()) co_return;
    // Asks every 0.5 seconds for up to 20 seconds. If no price has come by then the routine ends
    // without opening the popup.
    const float deadline = engine().time().time() + kPriceWaitSeconds;
    const ShopHooks& hooks = ShopHooks::Get();
    while (!stale()) {
      if (hooks.store_price && hooks.store_price(_check_purchase_key) != "-null-") {
        _complete_purchase = true;
        // The first pass already marked its cards as announced; without this the rebuilt strip
        // would leave them out.
        _list_show_card_id.clear();
        // The rebuild shows what this pass found: its keys are taken back first.
        for (int32_t key : _pass_keys) std::erase(_confirm_product_id, key);
        // This call makes the current routine stale and starts another, which finds
        // _complete_purchase set, skips the price wait and goes on to Show. Hence the return
        // straight after it.
        Check_N_Show(_is_login_state, false);
        co_return;
      }
      if (engine().time().time() >= deadline) co_return;
      co_await engine::WaitForSeconds(0.5f);
    }
    co_return;
  }
  if (!_is_login_state && _find_new_item) co_await engine::WaitForSeconds(0.3f);
  if (stale()) co_return;
  // Each opening starts unchecked, so a mark left from last time is not stored again on closing.
  if (tr_check != nullptr) tr_check->SetActive(false);
  Show();
}

// The snapshot is taken before the base Show brings the popup up, so the popup is not part of its
// own backdrop. The carousel then starts at page 0, with the dots and the card strip reset to
// match.
void UIShopNotice::Show() {
  if (ShopHooks::Shown("UIMainBattle")) ShopHooks::Run("UIMainBattle.HideSkin");
  if (background != nullptr) background->SnapScreen();
  ShopHooks::Run("UIMenu_Button_Shop.HideEffect");
  UISingleton<UIShopNotice>::Show();
  _current_index = 0;
  if (scrollsnap_item != nullptr) scrollsnap_item->ChangePage(0);
  RefreshPoint();
  ScrollNewCardsToStart();
}

// Used by the close button and also by builds that found nothing, so it has to work when the popup
// was not open. It brings back the menu button's effect and, if the battle screen is up and no
// rank-up is pending, the skin that Show hid.
void UIShopNotice::OnBtnClose() {
  ShopHooks::Run("UIMenu_Button_Shop.ShowEffect");
  RemoveItemList();
  SetLocal();
  gameObject()->SetActive(false);
  _find_new_item = false;
  if (ShopHooks::Ask("UIRankUp.rankup_product") == 0 && ShopHooks::Shown("UIMainBattle")) {
    ShopHooks::Run("UIMainBattle.ShowSkin");
  }
}

// Flips the mark and stores nothing yet; SetLocal saves the choice when the notice closes.
void UIShopNotice::OnBtnNoLook() {
  if (tr_check != nullptr) tr_check->SetActive(!tr_check->activeSelf());
}

// Follows a page turn the scroller has already made, so it updates the index and dots without
// calling ChangePage.
void UIShopNotice::OnBtnArrow(int index) {
  _current_index = index;
  RefreshPoint();
}

// The reverse of OnBtnArrow: the dot sets the page and the scroller is told to follow. An index of
// -1 means the dot has not been set up.
void UIShopNotice::OnBtnSelectPoint(ShopNoticePoint& point) {
  if (point.index == -1) return;
  _current_index = point.index;
  if (scrollsnap_item != nullptr) scrollsnap_item->ChangePage(point.index);
  RefreshPoint();
}

void UIShopNotice::RefreshPoint() {
  for (ShopNoticePoint* point : _list_point) point->UpdateState(_current_index);
}

// Adds one to the day and lets mktime carry it over: 31 January at 18:40 becomes 32 January at
// 00:00, which is 1 February. Setting tm_isdst to -1 has mktime work out daylight saving for the
// new date, so a day of 23 or 25 hours still ends at local midnight.
Util::DateTime UIShopNotice::NextLocalMidnight(Util::DateTime now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now));
  std::tm local{};
  localtime_r(&t, &local);
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_mday += 1;
  local.tm_isdst = -1;
  return std::chrono::time_point_cast<Util::Ticks>(std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

// Without the mark nothing is written, and an earlier stored time keeps its value.
void UIShopNotice::SetLocal() {
  if (tr_check != nullptr && tr_check->activeSelf()) {
    LocalPref::setDateTime(Const::PrefID_ShopNotiLook, NextLocalMidnight(Util::UtcNow()));
  }
}

// With nothing stored the default is now, which is not later than now, so the popup may open; it
// may also open at the exact stored midnight. BuildLogin is the caller, so the choice does not
// hold back shop mode.
bool UIShopNotice::CheckShow() const {
  const Util::DateTime now = Util::UtcNow();
  const Util::DateTime until = LocalPref::getDateTime(Const::PrefID_ShopNotiLook, now);
  if (until > now) {
    engine::Log("---- Next Show Popup Time :: {0}", Util::UnixTimestampFromDateTime(until));
    return false;
  }
  return true;
}
