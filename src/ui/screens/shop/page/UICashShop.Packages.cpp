// The package column: the slots of the scheduled groups, circular offers,
// the beginner and league packages, placed by sibling index; and the check
// that switches the shop tab's new-package badge and asks the server to
// offer a cooled-down league package again.

#include <chrono>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/shop/RefShopConfig.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PackageDataExtention.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PackageSchedule.h"
#include "userdata/shop/PremiumShopData.h"
#include "userdata/shop/ShopPurchaseReply.h"
#include "userdata/sync/SyncData.h"

namespace {

constexpr int kPoolType = 1;

// Takes a slot for the package column from the pool and gives it the next sibling index. A null
// source returns null and leaves index alone, so the numbering keeps no gap. The slot comes back
// inactive, before the caller's Setup has filled it.
template <class Slot>
Slot* MakeSlot(Slot* source, engine::Transform* root, int& index) {
  if (source == nullptr) return nullptr;
  Slot* slot = GameObjectCache::Make(*source, root, kPoolType);
  slot->gameObject()->SetActive(false);
  slot->transform().SetSiblingIndex(index);
  ++index;
  return slot;
}

}  // namespace

// Hands the slots back to the cache, then empties both lists, so no pointer to a returned slot
// stays behind. Setup calls this before it places anything; without it each show would add a
// second set of slots beside the old one.
void UICashShop::RemovePacakageList() {
  for (UICashShop_SpecialPackageSlot* slot : _list_special_package) {
    GameObjectCache::Delete(&slot->gameObject()->transform());
  }
  for (UICashshop_MultiPackageSlot* slot : _list_multi_package) GameObjectCache::Delete(&slot->gameObject()->transform());
  _list_special_package.clear();
  _list_multi_package.clear();
}

// sibling_index is the running counter that Setup passes from one placing method to the next. If
// it comes in as 1 and three groups get a slot, they take 1, 2 and 3, and the next method starts
// at 4.
void UICashShop::RefreshSchedulePackage(int& sibling_index) {
  for (const PackageSchedule::PlacedGroup& placed : PackageSchedule::GroupsToPlace()) {
    // Exactly one product picks the one-item slot; any other count goes to the multi slot.
    if (placed.products == 1) {
      if (auto* slot = MakeSlot(special_package_one_item_source, contents_root_package, sibling_index)) {
        slot->Setup(*placed.group);
        _list_special_package.push_back(slot);
      }
    } else if (auto* slot = MakeSlot(multi_package_slot_source, contents_root_package, sibling_index)) {
      slot->Setup(*placed.group);
      _list_multi_package.push_back(slot);
    }
  }
}

void UICashShop::PlaceCircularPackages(int& index) {
  for (const auto& [id, shop] : UserDataManager::instance().premium_shop_manager().CircularShop()) {
    // An offer bought up to its limit is left out: with a maximum of 3, the third purchase removes
    // it at the next Setup. A maximum of 0 never shows.
    if (shop == nullptr || shop->purchase_count >= shop->max_purchase_count) continue;
    engine::Log("UserCircularPackage ID : {0}", shop->circular_id);
    if (!PackageDataExtention::IsActivePackage_Circular(*shop)) continue;
    // An offer with an empty item list also takes the multi-slot branch.
    if (shop->item_info.size() == 1) {
      if (auto* slot = MakeSlot(special_package_one_item_source, contents_root_package, index)) {
        slot->Setup(*shop);
        _list_special_package.push_back(slot);
      }
    } else if (auto* slot = MakeSlot(multi_package_slot_source, contents_root_package, index)) {
      slot->Setup(*shop);
      _list_multi_package.push_back(slot);
    }
  }
}

void UICashShop::SetupBeginnerPackage(int& index) {
  UserDataManager& data = UserDataManager::instance();
  // A config value of 0 turns the beginner package off, except on a review server, which goes on
  // to the checks below.
  if (RefShopConfig::GetIntValue(Util::MakeHashCode("beginner_package_sales_toggle")) == 0 && !data.IsReviewServer()) {
    return;
  }
  const std::shared_ptr<UserShopBeginnerPackage>& beginner = data.premium_shop_manager().BeginnerPackage();
  if (beginner == nullptr || !PackageDataExtention::IsActivePackage_Beginner(*beginner)) return;
  if (auto* slot = MakeSlot(special_package_slot_source, contents_root_package, index)) {
    slot->Setup(*beginner);
    _list_special_package.push_back(slot);
  }
}

// Gives each active league package a slot of its own, in the map's order, continuing from the
// index the beginner package left.
void UICashShop::PlaceLeaguePackages(int& index) {
  for (const auto& [id, package] : UserDataManager::instance().package_data_manager().PackageMap()) {
    if (package == nullptr || !PackageDataExtention::IsActivePackage_Leauge(*package)) continue;
    engine::Log("UserLeagePackage ID : {0}", package->league_ref_id);
    if (auto* slot = MakeSlot(special_package_slot_source, contents_root_package, index)) {
      slot->Setup(*package);
      _list_special_package.push_back(slot);
    }
  }
}

// Counts the packages on offer, sets the tab badge from the counts, and only then decides whether
// to ask the server for a resell. During the tutorial it returns at once, so neither the badge nor
// the resell time changes.
void UICashShop::CheckNewPackageProduct() {
  const ShopHooks& hooks = ShopHooks::Get();
  if (hooks.tutorial_remaining && hooks.tutorial_remaining()) return;
  UserDataManager& data = UserDataManager::instance();
  // The cast drops any fraction: 12.7 becomes 12.
  const auto delay = static_cast<int64_t>(RefClientConfig::GetFloat("nodp_time_for_resail"));
  const Util::DateTime now = std::chrono::time_point_cast<Util::Ticks>(std::chrono::system_clock::now());
  int32_t league = 0;
  for (const auto& [id, package] : data.package_data_manager().PackageMap()) {
    if (package != nullptr && PackageSchedule::CheckUserLeaguePackage(*package)) {
      ++league;
      is_update_product = false;
    }
  }
  int32_t scheduled = 0;
  for (const auto& [id, group] : data.package_data_manager().ScheduledPackageMap()) {
    if (group != nullptr && PackageSchedule::CheckScheduledPackage(*group)) ++scheduled;
  }
  // Stored before the early return below, so the member is up to date even when no request is
  // sent.
  _resell_start_time = PackageSchedule::ResellStartTime(delay, now);
  const std::shared_ptr<UserShopBeginnerPackage>& beginner = data.premium_shop_manager().BeginnerPackage();
  // The beginner package counts for the badge only when it exists and its status is 1.
  const bool on = _badge.Decide(league, scheduled, PackageSchedule::CrownOnOffer(),
                                beginner != nullptr && beginner->status == 1);
  if (hooks.shop_badge) hooks.shop_badge(on);
  // A request goes out only when no league package was counted and the resell time has come; a
  // start time equal to now passes.
  if (league != 0 || _resell_start_time > now) return;
  engine::Log("------ Send!! ------");
  std::shared_ptr<UserLeaguePackage> pick = PackageSchedule::PickResellPackage(now);
  if (pick == nullptr) return;
  engine::Log("Send Resell Product ID : {0}", pick->league_ref_id);
  // The reply arrives later, when the page may be gone, so the callback holds a Ref and tests it
  // before use.
  engine::Ref<UICashShop> self(this);
  HttpClient::instance().LeaguePackage_Activate(pick->league_ref_id, [self](std::shared_ptr<MsgPackMessage> reply) {
    const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
    if (!read.succeeded) {
      engine::LogError("LeaguePackage_Activate Fail : {0}", read.error_message);
      return;
    }
    // The sync runs even if the page is gone, and has to come before the new check, which counts
    // league packages from the synced data. Once one is counted, that check stops before sending
    // another request.
    UserDataManager::instance().SyncData(read.sync.get());
    if (self) self->CheckNewPackageProduct();
  });
}
