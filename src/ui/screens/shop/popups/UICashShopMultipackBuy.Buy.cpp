// The detail popup's buy: availability, requirements, the free claim of a
// season product, the login check, the server's pre-check and the store
// hand-off. The buttons stay off from the press until an answer comes
// back; every answer that ends the attempt turns them on again.

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"
#include "ui/screens/shop/popups/UIPackageList.h"
#include "userdata/LocalPref.h"
#include "userdata/shop/PremiumShopData.h"
#include "userdata/shop/ShopPurchaseReply.h"

namespace {

namespace ProductType = GameConst::Purchase::ProductType;

// Takes a press of the buy button through local checks and then a chain of asynchronous steps: a
// session check, the choice of the purchase row, the server's pre-check and the start of the store
// purchase. Each step is started from the success path of the one before, so the order is fixed by
// the callbacks. A season product with price type 0 leaves the chain early and is claimed through
// UIPackageList. Replies come later, so the callbacks hold an engine::Ref to the popup and test it
// before use. The package being bought is read from the members that the Show overloads set.
void Warn(const std::string& text) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, text);
}
void Ok(const std::string& text) {
  if (UIPopupRoot* root = UIPopupRoot::instance()) {
    root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"), text, {}, {});
  }
}
void Play(int32_t sound) {
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(sound, 1);
}

}  // namespace

// The checks that can refuse at once come before EnableButtons(false), so their early returns have
// no buttons to turn back on. A hook that is not set counts as permission. CheckBuyLimit(true)
// also tells the player which requirement is missing.
void UICashShopMultipackBuy::OnBtnBuy() {
  const ShopHooks& hooks = ShopHooks::Get();
  if (hooks.purchase_in_progress && hooks.purchase_in_progress()) return;
  Play(Const::UISound_Deck);
  if (hooks.server_can_buy_ruby && !hooks.server_can_buy_ruby()) {
    Warn(StringManager::FindUIString("ALARM_BATTLE_SKILL_HERO_IS_DEAD"));
    return;
  }
  if (hooks.country_can_buy_ruby && !hooks.country_can_buy_ruby()) {
    Warn(StringManager::FindUIString("ERROR_NOT_SERVICE_PAYING"));
    return;
  }
  if (CheckBuyLimit(true)) return;
  EnableButtons(false);
  if (_user_season_package != nullptr) {
    const RefShop* row = _user_season_package->ref_shop();
    // A free product needs neither the session check nor a purchase row; the claim's own callbacks
    // finish the attempt.
    if (row != nullptr && row->price_type == 0) {
      if (UIPackageList* list = UIPackageList::instance()) {
        engine::Ref<UICashShopMultipackBuy> self(this);
        list->CallFreeSeasonPackage(
            row->id,
            [self](UIPopup* popup, std::shared_ptr<RewardDataSetForClient> reward) {
              if (self) self->ShowProduct(popup, std::move(reward));
            },
            [self] {
              if (self) self->EnableButtons(true);  // a refused claim leaves the popup usable
            });
      }
      return;
    }
  }
  engine::Ref<UICashShopMultipackBuy> self(this);
  HttpClient::instance().CheckSession([self](std::shared_ptr<MsgPackMessage> reply) {
    if (!self) return;
    if (reply == nullptr || !reply->succeeded()) {
      self->EnableButtons(true);
      return;
    }
    self->StartStorePurchase();
  });
}

void UICashShopMultipackBuy::StartStorePurchase() {
  // The same row the price was read from.
  const RefPurchaseInfo* info = nullptr;
  // The sources are tested in the same order as in Setup, and the Show overloads leave just one of
  // the three set.
  if (_ref_scheduled_pack != nullptr) {
    info = UICashShop_Item::StorePurchaseInfo(ProductType::ScheduledPackage, _ref_scheduled_pack->product_ref_id);
  } else if (_selected_iteminfo != nullptr) {
    info = UICashShop_Item::StorePurchaseInfo(ProductType::CommonShopPackage, _selected_iteminfo->product_ref_id_google);
  } else if (_user_season_package != nullptr) {
    info = UICashShop_Item::StorePurchaseInfo(ProductType::SeasonPackage, _user_season_package->product_id);
  }
  if (info == nullptr) {
    Ok(StringManager::FindUIString("SHOP_CASHSHOP_UNKNOWN_GOODS"));
    // The buttons can stay off here because the popup closes, and Open turns them on at the next
    // Show.
    gameObject()->SetActive(false);
    return;
  }
  PreCheck(*info);
}

void UICashShopMultipackBuy::PreCheck(const RefPurchaseInfo& info) {
  engine::Ref<UICashShopMultipackBuy> self(this);
  // The callback keeps the id rather than the reference and looks the row up again when the reply
  // arrives.
  const int32_t info_id = info.id;
  HttpClient::instance().Shop_CheckPrePurchase(info.purchase_key, [self, info_id](std::shared_ptr<MsgPackMessage> reply) {
    if (!self) return;
    const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
    if (!read.succeeded) {
      self->gameObject()->SetActive(false);
      Ok(StringManager::Format(StringManager::FindUIString("SHOP_ERROR_CANNOT_PURCHASE"), {read.error_message}));
      return;
    }
    // 0 lets the purchase go on and 1 means the limit is reached. An empty optional equals
    // neither, so it falls through to the warning below, where it is logged as -1; a reply of 5
    // takes the same path and is logged as 5.
    const std::optional<int64_t> check = ReadCheckResult(*reply);
    if (check == 1) {
      Ok(StringManager::FindUIString("SHOP_BUY_LIMIT"));
      self->EnableButtons(true);
      return;
    }
    const RefPurchaseInfo* row = RefRows::Probe<RefPurchaseInfo>(info_id);
    if (check != 0 || row == nullptr) {
      // An answer the client cannot act on ends the attempt out loud.
      engine::LogWarning("pre-purchase check_result unreadable or {0}", check.value_or(-1));
      Warn(StringManager::FindUIString("SHOP_PURCHASE_NOT_STARTED"));
      self->EnableButtons(true);
      return;
    }
    self->HandOffToStore(*row);
  });
}

void UICashShopMultipackBuy::HandOffToStore(const RefPurchaseInfo& info) {
  const ShopHooks& hooks = ShopHooks::Get();
  // The carrier is registered first because the store call needs its slot. If the purchase does
  // not start, the slot is given back below.
  const int slot = UICashShop::RegisterCarrier(shop_item);
  // 0 means the purchase started. 1 gets its own message, and other answers, including the 2 used
  // when no hook is set, report that nothing was started.
  const int answer = hooks.start_store_purchase ? hooks.start_store_purchase(info.purchase_key, slot) : 2;
  if (answer == 0) {
    // Written only once the purchase has started, so a refused attempt leaves the stored id as it
    // was.
    LocalPref::setInt(Const::PrefID_PurchaseItem, info.id);
    return;  // the buttons wait for the store's answer
  }
  UICashShop::ForgetCarrier(slot);
  if (answer == 1) {
    Ok(StringManager::FindUIString("SHOP_CASHSHOP_PAY_ING"));
  } else {
    Warn(StringManager::FindUIString("SHOP_PURCHASE_NOT_STARTED"));
  }
  EnableButtons(true);
}

void UICashShopMultipackBuy::OnBtnClose() {
  Play(Const::UISound_Default_Touch03);
  if (UIPackageList* list = UIPackageList::instance()) list->set_buy_package_product(nullptr);
  gameObject()->SetActive(false);
}
