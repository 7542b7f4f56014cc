// A row's buy paths: the real-money purchase start (availability, login
// check, question, store product, the server's pre-check, the store
// hand-off) and gold for rubies through the ShopBuy request, with the
// presentation of its reply.

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/util/NumberFormat.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/RefRows.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "userdata/LocalPref.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/ShopPurchaseReply.h"
#include "userdata/sync/ClientSyncData.h"

namespace {

// Turns a tap on a product row into either a store purchase or a ruby-for-gold trade. Both paths
// ask for a login check and then a yes/no popup, and go on only from the callbacks, so the row is
// held through a weak Ref that is tested again after each wait. The store path ends once the store
// has taken the carrier slot; its receipt is handled by UICashShop. The gold path sends its own
// request under the busy lock, applies the reply's sync data and then shows the result.
constexpr int kRubyRow = 1;
constexpr int kGoldRow = 2;
// Compared with product_type_, while the two constants above are compared with shop_data_->type.
// Ruby rows and normal products both have the value 1, but the two numberings are not
// interchangeable.
constexpr int kNormal = 1;

void Play(int32_t sound) {
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(sound, 1);
}

void Warn(const char* key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(key));
}

// Gives null when there is no popup root, so a caller that uses the popup afterwards has to allow
// for that.
UIPopup* Ok(const std::string& text, UIPopupRoot::Callback confirm = {}) {
  UIPopupRoot* root = UIPopupRoot::instance();
  return root != nullptr ? root->SpawnPopup(UIPopupRoot::BuiltInType::Ok,
                                            StringManager::FindUIString("POPUP_COMMON_TITLE"), text,
                                            std::move(confirm), {})
                         : nullptr;
}

void YesNo(const std::string& text, UIPopupRoot::Callback yes) {
  if (UIPopupRoot* root = UIPopupRoot::instance()) {
    root->SpawnPopup(UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("POPUP_COMMON_TITLE"), text,
                     std::move(yes), {});
  }
}

std::string N0(double v) { return NumberFormat::Format(v, "N0"); }

// Each Busy(true) needs a Busy(false) on every way out, or the screen stays locked. The lock and
// the spinner are looked up separately, so either one may be absent.
void Busy(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
  if (UINetworkLoading* spinner = UINetworkLoading::instance()) shown ? spinner->Show() : spinner->Hide();
}

// The login check; the client's own triage has reported a failure.
void CheckSessionThen(std::function<void()> next) {
  // A null or failed reply ends the chain here: next is dropped, and callers get no signal that
  // the purchase stopped.
  HttpClient::instance().CheckSession([next = std::move(next)](std::shared_ptr<MsgPackMessage> reply) {
    if (reply != nullptr && reply->succeeded()) next();
  });
}

}  // namespace

void UICashShop_Item::OnBtnBuyGold() { Warn("SHOP_CASHSHOP_TO_READY"); }

// Chooses by the shop row's type, not by product_type_; a row of another type ignores the tap.
void UICashShop_Item::OnBtnBuy() {
  if (shop_data_ == nullptr) return;
  if (shop_data_->type == kRubyRow) StartRubyPurchase();
  if (shop_data_->type == kGoldRow) StartGoldPurchase();
}

void UICashShop_Item::StartRubyPurchase() {
  Play(Const::UISound_Default_RubyGet);
  const ShopHooks& hooks = ShopHooks::Get();
  // A hook that is not installed counts as a yes, here and in the country check below.
  if (hooks.server_can_buy_ruby && !hooks.server_can_buy_ruby()) {
    Warn("ALARM_BATTLE_SKILL_HERO_IS_DEAD");
    return;
  }
  if (hooks.country_can_buy_ruby && !hooks.country_can_buy_ruby()) {
    Warn("ERROR_NOT_SERVICE_PAYING");
    return;
  }
  const bool bonus_used = UserDataManager::instance().premium_shop_manager().IsRubyItemBonus(shop_data_->id);
  // The same factor that SetupRuby shows on the row. With amount 500 and param1 1 the question
  // says 1000 while IsRubyItemBonus is false, and 500 once it is true.
  const double rubies = static_cast<double>(shop_data_->amount) * (bonus_used ? 1 : static_cast<int>(shop_data_->param1) + 1);
  const std::string question =
      StringManager::Format(StringManager::FindUIString("SHOP_CASHSHOP_QUESTION_BUY_CASH"), {N0(rubies)});
  // The row may be destroyed during the login check or while the question is open, so both
  // callbacks test self before touching it.
  engine::Ref<UICashShop_Item> self(this);
  CheckSessionThen([self, question] {
    if (!self) return;
    YesNo(question, [self](UIPopup&) {
      if (!self) return;
      // Looked up only after the yes, so a product without a store entry is reported here and
      // never reaches the server's pre-check.
      const RefPurchaseInfo* info = StorePurchaseInfo(self->product_type_, self->shop_data_->id);
      if (info == nullptr) {
        Ok(StringManager::FindUIString("SHOP_CASHSHOP_UNKNOWN_GOODS"));
        return;
      }
      self->PreCheck(*info);
    });
  });
}

void UICashShop_Item::PreCheck(const RefPurchaseInfo& info, std::function<void()> answered) {
  engine::Ref<UICashShop_Item> self(this);
  // Only the id is kept across the request; the reply looks the row up again instead of relying on
  // the caller's reference.
  const int32_t info_id = info.id;
  HttpClient::instance().Shop_CheckPrePurchase(info.purchase_key, [self, info_id, answered](std::shared_ptr<MsgPackMessage> reply) {
    // Runs for each reply, before its outcome is looked at, so a caller waiting on it is released
    // on failure as well as on success.
    if (answered) answered();
    const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
    if (!read.succeeded) {
      Ok(StringManager::Format(StringManager::FindUIString("SHOP_ERROR_CANNOT_PURCHASE"), {read.error_message}));
      return;
    }
    // Three outcomes: 0 goes on to the store, 1 means the buy limit is reached, and anything else
    // stops with a log line. An empty optional equals neither 0 nor 1, so an unreadable result
    // also stops, logged as -1.
    const std::optional<int64_t> check = ReadCheckResult(*reply);
    if (check == 1) {
      Ok(StringManager::FindUIString("SHOP_BUY_LIMIT"));
      return;
    }
    if (check != 0) {
      engine::LogWarning("pre-purchase check_result unreadable or {0}", check.value_or(-1));
      return;
    }
    // The store is opened only if both the button's row and the purchase entry still exist.
    const RefPurchaseInfo* row = RefRows::Probe<RefPurchaseInfo>(info_id);
    if (self && row != nullptr) self->HandOffToStore(*row);
  });
}

void UICashShop_Item::HandOffToStore(const RefPurchaseInfo& info) {
  const ShopHooks& hooks = ShopHooks::Get();
  // Registered before the store is called, because the slot number has to travel with the
  // purchase.
  const int slot = UICashShop::RegisterCarrier(this);
  // Without a store hook the answer is 2, which takes the same "not started" branch as any answer
  // other than 0 and 1.
  const int answer = hooks.start_store_purchase ? hooks.start_store_purchase(info.purchase_key, slot) : 2;
  if (answer == 0) {
    // Remembers which product is being bought, and only once the store has accepted it; a refused
    // start leaves the earlier value in place.
    LocalPref::setInt(Const::PrefID_PurchaseItem, info.id);
  } else if (answer == 1) {
    Ok(StringManager::FindUIString("SHOP_CASHSHOP_PAY_ING"));
  } else {
    // The store is not ready: said, rather than a tap that does nothing.
    Ok(StringManager::FindUIString("SHOP_PURCHASE_NOT_STARTED"));
  }
  // Only an accepted purchase keeps its carrier. Otherwise no completion is due for this slot and
  // the entry would stay in the map.
  if (answer != 0) UICashShop::ForgetCarrier(slot);
}

void UICashShop_Item::StartGoldPurchase() {
  // Missing game data counts as 0 rubies, so a row with a price above zero ends in the "not
  // enough" popup. A balance equal to the price is enough.
  const int64_t rubies = UserDataManager::instance().game_data() ? UserDataManager::instance().game_data()->Cash() : 0;
  if (shop_data_->price > static_cast<float>(rubies)) {
    Play(Const::UISound_Deck);
    if (UIPopupRoot* root = UIPopupRoot::instance()) root->SpawnNotEnoughRuby({});
    return;
  }
  const std::string question =
      StringManager::Format(StringManager::FindUIString("SHOP_CASHSHOP_QUESTION_BUY_GOLD"), {N0(shop_data_->amount)});
  Play(Const::UISound_Default_GoldGet);
  engine::Ref<UICashShop_Item> self(this);
  CheckSessionThen([self, question] {
    if (!self) return;
    YesNo(question, [self](UIPopup&) {
      // The balance is not compared again here; after the yes the decision lies with the server's
      // reply.
      if (self) self->SendBuyShopItemReq();
    });
  });
}

void UICashShop_Item::SendBuyShopItemReq() {
  if (shop_data_ == nullptr) return;
  engine::Log("-------  SendBuyShopItemReq : {0}, {1}", product_type_, shop_data_->id);
  // Goes up before the request is sent, to hold off further taps until the reply. OnShopBuyReply
  // takes it down on both failure and success.
  Busy(true);
  engine::Ref<UICashShop_Item> self(this);
  HttpClient::instance().ShopBuy(product_type_, shop_data_->id, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (self) {
      self->OnShopBuyReply(reply);
    } else {
      // With the row gone there is nothing to present, but the lock is shared by the whole screen
      // and still has to come down.
      Busy(false);
    }
  });
}

void UICashShop_Item::OnShopBuyReply(const std::shared_ptr<MsgPackMessage>& reply) {
  const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
  if (!read.succeeded) {
    engine::LogError("shop buy item fail : {0}", read.error_message);
    Busy(false);
    return;
  }
  const ShopHooks& hooks = ShopHooks::Get();
  // These three hooks run before SyncData, while the user data still holds its values from before
  // the purchase. Moving them below it would show them the new state.
  if (hooks.account_lock_save) hooks.account_lock_save();
  if (hooks.prepare_card_state) hooks.prepare_card_state();
  if (hooks.prepare_upgrade_info) hooks.prepare_upgrade_info();
  UserDataManager::instance().SyncData(read.sync.get());
  // Comes after SyncData so that the shop level is checked against the updated data.
  if (UIShopLevel* level = UIShopLevel::instance()) level->CheckUpdateUserShop();
  const int type = product_type_;
  Play(type == 12 || type == 13 || type == 16 || type == 17 ? Const::UISound_Default_Pay_03
                                                            : Const::UISound_Default_Pay_02);
  // Both numberings are needed: product_type_ must be normal and the shop row must be gold. A
  // normal row that is not gold gets the sound but no popup.
  if (type == kNormal && shop_data_->type == kGoldRow) {
    if (hooks.account_count_up) hooks.account_count_up(10, obtain_count);
    UIPopup* popup = Ok(StringManager::FindUIString("SHOP_CASHSHOP_COMPLETE_BUY_GOLD"));
    // Started on the host, since the effect waits for the popup to close and may run longer than
    // the page is shown.
    UICashShop::RunOnHost(ShowObtainEffect(popup));
  } else if (type == 12 || type == 13 || type == 16 || type == 17) {
    // Types 12 and 13 show the skin's own name, found by ref_id; 16 and 17 share the fixed
    // emoticon texts. All four call the skin hook when the popup is confirmed.
    const bool skin = type == 12 || type == 13;
    if (UIPopupRoot* root = UIPopupRoot::instance()) {
      root->SpawnPopup(UIPopupRoot::BuiltInType::Ok,
                       skin ? StringManager::GetSkinName(shop_data_->ref_id)
                            : StringManager::FindUIString("SKIN_EMOTICON_TITLE"),
                       StringManager::FindUIString(skin ? "SKIN_BOUGHT" : "SKIN_EMOTICON_BOUGHT"),
                       [](UIPopup&) {
                         if (ShopHooks::Get().skin_buy_complete) ShopHooks::Get().skin_buy_complete(0);
                       },
                       {});
    }
  } else if (type != kNormal) {
    // Stays null when the reply carries no reward, and is passed on like that.
    std::shared_ptr<RewardDataSetForClient> reward = read.reward ? read.reward->reward_data_set : nullptr;
    UIPopup* popup = Ok(StringManager::Format(StringManager::FindUIString("SHOP_PACKAGE_BUY_CONFIRM"),
                                              {UICashShop::PackageName(type, *shop_data_)}));
    if (popup != nullptr) UICashShop::RunOnHost(ShowPackageItemObtainEffect(popup, reward));
  }
  Busy(false);
}
