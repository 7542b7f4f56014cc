// Completing a store purchase: the receipt goes to the game server, which
// grants in the reply's sync data. A granted purchase is confirmed in the
// store before anything else and applied at once; only its presentation
// may wait (a purchase the store delivered again is presented a second
// later, from the lobby's host, after the page has scrolled to its row).
// A refused one stays open in the store (the store adapter routes the
// player to billing help) and is delivered again at the next start.

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/shop/ShopPurchaseReply.h"
#include "userdata/sync/SyncData.h"

namespace {

constexpr int kNormal = 1;
constexpr int kLeaguePackage = 2;
constexpr int kPoolType = 1;

void HideBusy() {
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  if (UINetworkLoading* spinner = UINetworkLoading::instance()) spinner->Hide();
}

int64_t CardTotal() {
  int64_t total = 0;
  for (const auto& card : UserDataManager::instance().card_list()) total += card != nullptr ? card->count : 0;
  return total;
}

int64_t CashNow() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->Cash() : 0;
}

UIPopup* Ok(const std::string& title, const std::string& text, UIPopupRoot::Callback confirm = {}) {
  UIPopupRoot* root = UIPopupRoot::instance();
  return root != nullptr ? root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, title, text, std::move(confirm), {}) : nullptr;
}

std::string Common() { return StringManager::FindUIString("POPUP_COMMON_TITLE"); }

constexpr int kScheduledPackage = 3;
constexpr int kMonthlyAmount = 7;
constexpr int kSeasonPackage = 9;
constexpr int kVipPackage = 20;

// A scheduled package not sold for cash, and a season package the package
// list holds as a group, show their obtain effect in the detail popup.
bool ByDetailPopup(int type, const RefShop* row) {
  if (row == nullptr) return false;
  if (type == kScheduledPackage) return row->price_type != 1;
  const ShopHooks& hooks = ShopHooks::Get();
  return type == kSeasonPackage && hooks.is_group_package && hooks.is_group_package(row->id);
}

// The monthly VIP reward is claimed only once the player confirms.
void PresentMonthly(std::shared_ptr<RewardDataSetForClient> reward) {
  const ShopHooks& hooks = ShopHooks::Get();
  if (hooks.monthly_effect_off) hooks.monthly_effect_off();
  const std::string text = StringManager::Format(StringManager::FindUIString("SHOP_PACKAGE_BUY_CONFIRM"),
                                                 {StringManager::FindUIString("SHOP_MONTH_VIP1")});
  Ok(Common(), text, [reward](UIPopup&) {
    if (ShopHooks::Get().monthly_get_reward) ShopHooks::Get().monthly_get_reward(reward);
  });
}

bool IsSkinOrEmoticon(int type) { return type == 12 || type == 13 || type == 16 || type == 17; }

// The wardrobe's purchases complete through it once the player confirms.
void PresentSkin(int type, int32_t skin_id, int32_t purchase_id) {
  const bool skin = type == 12 || type == 13;
  Ok(skin ? StringManager::GetSkinName(skin_id) : StringManager::FindUIString("SKIN_EMOTICON_TITLE"),
     StringManager::FindUIString(skin ? "SKIN_BOUGHT" : "SKIN_EMOTICON_BOUGHT"), [purchase_id](UIPopup&) {
       if (ShopHooks::Get().skin_buy_complete) ShopHooks::Get().skin_buy_complete(purchase_id);
     });
}

}  // namespace

std::map<int, UICashShop::Carrier>& UICashShop::carriers() {
  static std::map<int, Carrier> table;
  return table;
}

int UICashShop::RegisterCarrier(UICashShop_Item* item) {
  const int slot = next_carrier_++;
  carriers()[slot] = Carrier{engine::Ref<UICashShop_Item>(item), item != nullptr ? item->ShopData() : nullptr,
                             item != nullptr ? item->ProductType() : -1};
  return slot;
}

void UICashShop::ForgetCarrier(int slot) { carriers().erase(slot); }

// The carrier, when it is alive and still shows the product it started.
UICashShop_Item* UICashShop::TakeCarrier(int slot) {
  auto it = carriers().find(slot);
  if (it == carriers().end()) return nullptr;
  const Carrier carrier = it->second;
  carriers().erase(it);
  UICashShop_Item* item = carrier.item.get();
  if (item == nullptr || item->ShopData() != carrier.shop_data || item->ProductType() != carrier.product_type) {
    return nullptr;
  }
  return item;
}

void UICashShop::RunOnHost(engine::Routine routine) {
  const ShopHooks& hooks = ShopHooks::Get();
  engine::Component* host = hooks.routine_host ? hooks.routine_host() : nullptr;
  if (host == nullptr) host = instance();
  if (host != nullptr) host->StartCoroutine(std::move(routine));
}

std::string UICashShop::PackageName(int product_type, const RefShop& row) {
  switch (product_type) {
    case 2: return StringManager::GetPacakgeName(row.ref_id);
    case 3: return StringManager::GetScheduledPackageName(row.ref_id);
    case 6: return StringManager::GetCommonShopProductName(row.ref_id);
    case 9: return StringManager::GetSeasonPackageName(row.id);
    default: return StringManager::GetPacakgeName(row.id);
  }
}

void UICashShop::SendShop_Purchase(const std::string& platform, const std::string& product_id,
                                   const std::string& receipt, int slot, std::function<void(bool)> on_reply) {
  engine::Ref<UICashShop> self(this);
  auto answered = std::make_shared<bool>(false);
  RunOnHost(WatchPurchaseAnswer(answered));
  HttpClient::instance().Shop_Purchase(
      platform, product_id, receipt,
      [self, product_id, slot, answered, on_reply = std::move(on_reply)](std::shared_ptr<MsgPackMessage> reply) {
        *answered = true;
        if (self) {
          self->OnPurchaseReply(product_id, slot, reply, on_reply);
          return;
        }
        // The page is gone: the purchase stays open in the store, which
        // delivers it again at the next start.
        ForgetCarrier(slot);
      });
}

void UICashShop::OnPurchaseReply(const std::string& product_id, int slot, const std::shared_ptr<MsgPackMessage>& reply,
                                 const std::function<void(bool)>& on_reply) {
  auto read = std::make_shared<ShopPurchaseReply>(ShopPurchaseReply::Read(reply));
  if (!read->succeeded) {
    engine::LogError("Shop Purchase Fail : {0}", read->error_message);
    ForgetCarrier(slot);
    // The adapter keeps the purchase open (or force-completes it) and shows
    // the billing-help popup.
    if (on_reply) on_reply(false);
    // The popup or list the purchase started from takes input again.
    if (ShopHooks::Get().purchase_source_restore) ShopHooks::Get().purchase_source_restore();
    HideBusy();
    return;
  }
  if (on_reply) on_reply(true);
  UICashShop_Item* slot_item = TakeCarrier(slot);
  // A skin or an emoticon the wardrobe sold carries no shop row (and changes
  // neither cash nor cards): its store product names it.
  const RefPurchaseInfo* info = RefPurchaseInfo::GetPurchaseInfo(product_id);
  if (slot_item == nullptr && info != nullptr && IsSkinOrEmoticon(info->product_type)) {
    ApplyGrant(*read, nullptr);
    PresentSkin(info->product_type, info->product_ref_id, info->id);
    HideBusy();
    return;
  }
  if (!read->Changed(CashNow(), CardTotal())) {
    engine::Log("------- is show product is false -------");
    _PostProcess(*read, slot_item);
    return;
  }
  engine::Log("------ Get Purchase Item Process ------");
  if (slot_item != nullptr) {
    _PostProcess(*read, slot_item);
    return;
  }
  slot_item = Find_N_ShowProduct(product_id);
  ApplyGrant(*read, slot_item);
  if (slot_item == nullptr) {
    HideBusy();
    return;
  }
  RunOnHost(PostProcessLater(read, engine::Ref<UICashShop_Item>(slot_item)));
}

void UICashShop::_PostProcess(const ShopPurchaseReply& reply, UICashShop_Item* slot_item) {
  ApplyGrant(reply, slot_item);
  Present(reply, slot_item);
}

engine::Routine UICashShop::PostProcessLater(std::shared_ptr<ShopPurchaseReply> reply,
                                             engine::Ref<UICashShop_Item> slot_item) {
  co_await engine::WaitForSeconds(1.0f);
  Present(*reply, slot_item.get());
}

void UICashShop::ApplyGrant(const ShopPurchaseReply& reply, UICashShop_Item* slot_item) {
  const ShopHooks& hooks = ShopHooks::Get();
  if (slot_item != nullptr) {
    if (hooks.account_lock_save) hooks.account_lock_save();
    if (hooks.prepare_card_state) hooks.prepare_card_state();
    if (hooks.prepare_upgrade_info) hooks.prepare_upgrade_info();
  }
  if (reply.sync == nullptr) engine::LogWarning("purchase reply without sync_data");
  UserDataManager::instance().SyncData(reply.sync.get());
  // A purchase may raise the shop level and change its discounts.
  if (UIShopLevel* level = UIShopLevel::instance()) level->CheckUpdateUserShop();
}

void UICashShop::Present(const ShopPurchaseReply& reply, UICashShop_Item* slot_item) {
  const ShopHooks& hooks = ShopHooks::Get();
  std::shared_ptr<RewardDataSetForClient> reward = reply.reward ? reply.reward->reward_data_set : nullptr;
  const RefShop* row = slot_item != nullptr ? slot_item->ShopData() : nullptr;
  const int type = slot_item != nullptr ? slot_item->ProductType() : -1;
  if (type == kNormal && row != nullptr) {
    MakeRubyProduct();
    if (hooks.account_count_up) hooks.account_count_up(30, slot_item->obtain_count);
    UIPopup* popup = Ok(Common(), StringManager::FindUIString("SHOP_CASHSHOP_COMPLETE_BUY_CASH"));
    RunOnHost(slot_item->ShowObtainEffect(popup));
  } else if (IsSkinOrEmoticon(type)) {
    const RefPurchaseInfo* info = row != nullptr ? UICashShop_Item::StorePurchaseInfo(type, row->ref_id) : nullptr;
    PresentSkin(type, row != nullptr ? row->ref_id : 0, info != nullptr ? info->id : 0);
  } else if (type == 2 || type == 3 || type == 8 || type == 9 || type == 18) {
    const auto* slot = dynamic_cast<const UICashShop_SpecialPackageSlot*>(slot_item);
    const std::string name = row != nullptr ? PackageName(type, *row)
                                            : StringManager::GetPacakgeName(slot != nullptr ? slot->package_ref_id() : 0);
    UIPopup* popup =
        Ok(Common(), StringManager::Format(StringManager::FindUIString("SHOP_PACKAGE_BUY_CONFIRM"), {name}));
    if (popup != nullptr) {
      if (ByDetailPopup(type, row)) {
        if (hooks.package_detail_obtain) hooks.package_detail_obtain(popup, reward);
      } else {
        RunOnHost(slot_item->ShowPackageItemObtainEffect(popup, reward));
      }
    }
  } else if (type == kMonthlyAmount || type == kVipPackage) {
    PresentMonthly(reward);
  }
  HideBusy();
}

UICashShop_Item* UICashShop::Find_N_ShowProduct(const std::string& product_id) {
  const RefPurchaseInfo* info = RefPurchaseInfo::GetPurchaseInfo(product_id);
  if (info == nullptr) return nullptr;
  const ShopHooks& hooks = ShopHooks::Get();
  if (info->product_type == kNormal) {
    if (hooks.menu_move) hooks.menu_move(1);
    StartCoroutine(_DelaySetScroll(0, product_id));
    for (UICashShop_Item* row : _list_cash_item_ruby) {
      if (row->ShopData() != nullptr && row->ShopData()->id == info->product_ref_id) return row;
    }
    return nullptr;
  }
  if (info->product_type != kLeaguePackage) return nullptr;
  if (hooks.menu_move) hooks.menu_move(1);
  StartCoroutine(_DelaySetScroll(1, product_id));
  for (UICashShop_SpecialPackageSlot* slot : _list_special_package) {
    if (slot->package_ref_id() == info->product_ref_id) return slot;
  }
  if (special_package_slot_source == nullptr || contents_root_package == nullptr) return nullptr;
  UICashShop_SpecialPackageSlot* dummy = GameObjectCache::Make(*special_package_slot_source, contents_root_package, kPoolType);
  dummy->gameObject()->SetActive(false);
  dummy->SetupDummy(info->product_ref_id);
  dummy->transform().SetAsFirstSibling();
  _list_special_package.push_back(dummy);
  return dummy;
}
