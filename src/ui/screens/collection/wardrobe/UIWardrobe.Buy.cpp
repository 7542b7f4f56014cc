// Buying a skin or an emoticon: in-game currency through the price check,
// a question and the shop request; the store through its pre-check and the
// platform purchase, which completes later in the store flow.

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/managers/cosmetics/SkinInfo.h"

namespace {

constexpr uint32_t kInGameMask = 0xCC00;
constexpr uint32_t kStoreMask = 0x33000;
constexpr int kStoreStarted = 0;
constexpr int kStoreBusy = 1;

bool InMask(int32_t product_type, uint32_t mask) {
  return product_type >= 0 && product_type <= 17 && ((mask >> product_type) & 1u) != 0;
}

void Play(int32_t sound) {
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(sound, 1);
}

void Ok(const std::string& title, const std::string& text) {
  if (UIPopupRoot* root = UIPopupRoot::instance()) root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, title, text, {}, {});
}

void CommonOk(const char* key) {
  Ok(StringManager::FindUIString("POPUP_COMMON_TITLE"), StringManager::FindUIString(key));
}

std::string Title(const SkinBuyInfo& offer) {
  if (offer.is_emoticon || offer.skin_info == nullptr) return StringManager::FindUIString("SKIN_EMOTICON_TITLE");
  return StringManager::GetSkinName(offer.skin_info->string_key());
}

// A text without a readable message, or with one that is not text, still
// reports: the template takes an empty message, and nothing here throws.
std::string ReplyMessage(const MsgPackMessage& reply) {
  try {
    return reply.error_message().value_or(std::string());
  } catch (const std::exception&) {
    return {};
  }
}

// The string table's formatter leaves a place it cannot fill as written and
// never throws; without the text the message alone is shown.
std::string CannotPurchase(const std::string& message) {
  const std::string text = StringManager::FindUIString("SHOP_ERROR_CANNOT_PURCHASE");
  return text.empty() ? message : StringManager::Format(text, {message});
}

void LogFailure(const char* what, const MsgPackMessage& reply) {
  engine::LogError("{0}", what);
  engine::LogError("error_code : {0}", reply.succeeded() ? 0 : reply.error_code());
  engine::LogError("error_msg : {0}", ReplyMessage(reply));
}

// "check_result" must be a whole number; anything else is a failed check.
std::optional<int64_t> CheckResult(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get("check_result");
  if (value == nullptr) return std::nullopt;
  if (const auto* small = value->Get<int32_t>()) return *small;
  if (const auto* big = value->Get<int64_t>()) return *big;
  if (const auto* unsigned_value = value->Get<uint32_t>()) return *unsigned_value;
  return std::nullopt;
}

}  // namespace

void UIWardrobe::Busy(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
  if (UINetworkLoading* spinner = UINetworkLoading::instance()) shown ? spinner->Show() : spinner->Hide();
}

void UIWardrobe::ClearPurchase() {
  _buy_call_back = nullptr;
  _buy_purchase_id = 0;
}

void UIWardrobe::BuySkin(const SkinBuyInfo& skin_buy, Action call_back) {
  if (!skin_buy.buy_possible) {
    engine::LogError("no shop information for {0}", skin_buy.item_id);
    return;
  }
  _buy_call_back = std::move(call_back);
  _buy_purchase_id = skin_buy.ref_purchaseinfo != nullptr ? skin_buy.ref_purchaseinfo->id : 0;
  Play(Const::UISound_Default_RubyGet);
  if (InMask(skin_buy.product_type, kInGameMask)) {
    BuyInGame(skin_buy);
  } else if (InMask(skin_buy.product_type, kStoreMask)) {
    BuyInStore(skin_buy);
  }
}

void UIWardrobe::BuyInGame(const SkinBuyInfo& offer) {
  _buy_purchase_id = 0;
  if (offer.is_free) {
    SendShopBuy(offer);
    return;
  }
  if (!PartialBuyItemManager_Client::instance().CheckPurchasePossible(offer.payment_type, offer.payment_amount,
                                                                      nullptr, [] {})) {
    ClearPurchase();  // the price check's own popup took over; nothing resumes it
    return;
  }
  UIPopupRoot* root = UIPopupRoot::instance();
  if (root == nullptr) return;
  root->SpawnPopup(
      UIPopupRoot::BuiltInType::YesNo, Title(offer),
      StringManager::FindUIString(offer.is_emoticon ? "SKIN_EMOTICON_BUY" : "SKIN_BUY"),
      [this, offer](UIPopup&) { SendShopBuy(offer); }, [this](UIPopup&) { ClearPurchase(); });
}

void UIWardrobe::SendShopBuy(const SkinBuyInfo& offer) {
  Busy(true);
  HttpClient::instance().ShopBuy(offer.product_type, offer.item_id, [this, offer](std::shared_ptr<MsgPackMessage> reply) {
    Busy(false);
    if (reply == nullptr || !reply->succeeded()) {
      if (reply != nullptr) LogFailure("skin buy failed", *reply);
      ClearPurchase();
      return;
    }
    Play(Const::UISound_Default_Pay_03);
    UIPopupRoot* root = UIPopupRoot::instance();
    if (root == nullptr) {
      SkinBuy_Complete(reply.get());
      return;
    }
    root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, Title(offer),
                     StringManager::FindUIString(offer.is_emoticon ? "SKIN_EMOTICON_BOUGHT" : "SKIN_BOUGHT"),
                     [this, reply](UIPopup&) { SkinBuy_Complete(reply.get()); }, {});
  });
}

void UIWardrobe::BuyInStore(const SkinBuyInfo& offer) {
  if (offer.ref_purchaseinfo == nullptr) {
    engine::LogError("no store product for {0}", offer.item_id);
    ClearPurchase();
    return;
  }
  Busy(true);
  const int32_t check = ++_pre_check_serial;
  _pre_check = check;
  // Without a reply in time the lock would stay up for good. The main
  // control runs the wait: hiding the wardrobe would stop its own routines.
  _pre_check_timeout = engine::MainControl::instance().StartCoroutine([](engine::Ref<engine::Component> self, int32_t serial) -> engine::Routine {
    co_await engine::WaitForSeconds(kPreCheckTimeout);
    auto* wardrobe = dynamic_cast<UIWardrobe*>(self.get());
    if (wardrobe == nullptr) {
      Busy(false);  // nothing is left to take the reply
      co_return;
    }
    if (wardrobe->_pre_check != serial) co_return;
    wardrobe->_pre_check = 0;
    Busy(false);
    wardrobe->ClearPurchase();
    Ok(StringManager::FindUIString("POPUP_COMMON_TITLE"), CannotPurchase({}));
  }(engine::Ref<engine::Component>(this), check));
  HttpClient::instance().Shop_CheckPrePurchase(
      offer.ref_purchaseinfo->purchase_key, [this, offer, check](std::shared_ptr<MsgPackMessage> reply) {
        if (_pre_check != check) return;  // timed out already
        _pre_check = 0;
        engine::MainControl::instance().StopCoroutine(_pre_check_timeout);
        Busy(false);
        if (reply == nullptr) {
          ClearPurchase();
          Ok(StringManager::FindUIString("POPUP_COMMON_TITLE"), CannotPurchase({}));
          return;
        }
        OnPreCheck(offer, *reply);
      });
}

void UIWardrobe::OnPreCheck(const SkinBuyInfo& offer, const MsgPackMessage& reply) {
  const std::optional<int64_t> result = reply.succeeded() ? CheckResult(reply) : std::nullopt;
  if (!result) {
    ClearPurchase();
    Ok(StringManager::FindUIString("POPUP_COMMON_TITLE"), CannotPurchase(ReplyMessage(reply)));
    return;
  }
  if (*result == 1) {
    ClearPurchase();
    CommonOk("SHOP_BUY_LIMIT");
    return;
  }
  if (*result != 0) {
    // Any other answer starts nothing; the lock is already down.
    engine::LogWarning("unknown pre-check answer {0}", *result);
    return;
  }
  RefShop row;
  row.id = offer.ref_purchaseinfo->product_ref_id;
  row.ref_id = offer.ref_purchaseinfo->product_ref_id;
  row.type = 0;
  const WardrobeHooks& hooks = WardrobeHooks::Get();
  const int started = hooks.start_store_purchase
                          ? hooks.start_store_purchase(offer.ref_purchaseinfo->purchase_key, row, offer.product_type)
                          : 2;
  if (started == kStoreStarted) {
    LocalPref::setInt(Const::PrefID_PurchaseItem, offer.ref_purchaseinfo->id);
  } else if (started == kStoreBusy) {
    CommonOk("SHOP_CASHSHOP_PAY_ING");
  } else {
    CommonOk("SHOP_PURCHASE_NOT_STARTED");  // the store is not ready
  }
}

void UIWardrobe::SkinBuy_Complete(const MsgPackMessage* ack, int32_t purchase_id) {
  if (ack != nullptr && UserDataManager::is_instance_created()) UserDataManager::instance().PostProcess_Shop_Buy(*ack);
  // A store completion runs only the callback of the product it completed;
  // an in-game buy is keyed 0, as are the cash shop's own completions, so a
  // 0 never matches and another product's completion leaves ours pending.
  const bool ours = ack != nullptr || (_buy_purchase_id != 0 && purchase_id == _buy_purchase_id);
  Action call_back;
  if (ours) {
    call_back = std::exchange(_buy_call_back, nullptr);
    _buy_purchase_id = 0;
  }
  if (call_back) call_back();
  if (const WardrobeHooks& hooks = WardrobeHooks::Get(); hooks.account_unlock_update) hooks.account_unlock_update();
}
