// Buying from a package slot: the real-money purchase start without its
// question (the press is the decision), with the store product chosen by
// what the slot shows; crown steps and free season products branch off.

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/shop/RefLeaguePackage.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/packages/PackageHooks.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

// Shop row types, a different numbering from the product types in StartStorePurchase(): 8 is a
// beginner row here, but the product type of a crown package there.
constexpr int kCrownPackage = 3;
constexpr int kCrownPackageFree = 4;
constexpr int kSeasonRow = 5;
constexpr int kBeginnerRow = 8;

void Warn(const char* key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(key));
}

// Without crown data the step is 0, so step 1 already counts as ahead.
int32_t CrownStep() {
  const auto& crown = UserDataManager::instance().premium_shop_manager().CrownPackage();
  return crown != nullptr ? crown->step_seq : 0;
}

}  // namespace

// Runs the checks in order: a purchase under way, the buy limit, then the crown and free season
// branches. Whatever passes them all goes to the store.
void UICashShop_SpecialPackageSlot::OnBtnBuyPackage() {
  const PackageHooks& hooks = PackageHooks::Get();
  if (hooks.purchase_in_progress && hooks.purchase_in_progress()) return;
  is_btn_buy_down = true;
  if (CheckBuyLimit(true)) return;
  const RefShop* row = ShopData();
  if (IsCrown()) {
    // Only steps beyond the current one are refused: at step 2, a step 3 row warns while step 2
    // goes on. The row is read without a null check, so IsCrown() must imply a shop row.
    if (row->crown_package_step() > CrownStep()) {
      Warn("SHOP_COMBO_WARNING");
      return;
    }
    if (row->type == kCrownPackageFree) {
      GetFreeCrownPackage();
      return;
    }
  } else if (row != nullptr && row->type == kSeasonRow && row->price_type == 0) {
    // The claim finishes later, when the slot may be gone, so the callback holds a Ref and tests
    // it before use.
    engine::Ref<UICashShop_SpecialPackageSlot> self(this);
    if (hooks.free_season_claim) {
      hooks.free_season_claim(row->id, [self](UIPopup* popup, std::shared_ptr<RewardDataSetForClient> reward) {
        if (self) self->ShowProduct(popup, std::move(reward));
      });
    }
    return;
  }
  StartStorePurchase();
}

void UICashShop_SpecialPackageSlot::StartStorePurchase() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Deck, 1);
  const ShopHooks& hooks = ShopHooks::Get();
  // A hook that is not installed does not block the purchase; only an installed one answering
  // false does.
  if (hooks.server_can_buy_ruby && !hooks.server_can_buy_ruby()) {
    Warn("ALARM_BATTLE_SKILL_HERO_IS_DEAD");
    return;
  }
  if (hooks.country_can_buy_ruby && !hooks.country_can_buy_ruby()) {
    Warn("ERROR_NOT_SERVICE_PAYING");
    return;
  }
  // The pair is the key of the purchase table, so type and id must be set together. The slot's own
  // package objects win over the shop row: a league package gives (2, its league_ref_id), while a
  // paid season row with id 41 gives (9, 41). A circular shop uses its first item, or id 0 when
  // there is none.
  int product_type = 0;
  int32_t ref_id = 0;
  const RefShop* row = ShopData();
  if (_league_package != nullptr) {
    product_type = 2;
    ref_id = _league_package->league_ref_id;
  } else if (_ref_scheduled_pack != nullptr) {
    product_type = 3;
    ref_id = _ref_scheduled_pack->product_ref_id;
  } else if (_user_circular_shop != nullptr) {
    product_type = 6;
    ref_id = _user_circular_shop->item_info.empty() || _user_circular_shop->item_info[0] == nullptr
                 ? 0
                 : _user_circular_shop->item_info[0]->product_ref_id_google;
  } else if (row != nullptr && row->type == kBeginnerRow) {
    product_type = 18;
    ref_id = row->id;
  } else if (row != nullptr && row->type == kSeasonRow) {
    product_type = 9;
    ref_id = row->id;
  } else if (row != nullptr && row->type == kCrownPackage) {
    product_type = 8;
    ref_id = row->id;
  }
  engine::Ref<UICashShop_SpecialPackageSlot> self(this);
  // The session is checked before the product look-up. A failed reply clears the press flag even
  // when the slot is gone, which works because the flag is not tied to an instance.
  HttpClient::instance().CheckSession([self, product_type, ref_id](std::shared_ptr<MsgPackMessage> reply) {
    if (reply == nullptr || !reply->succeeded()) {
      is_btn_buy_down = false;
      return;
    }
    if (!self) return;
    const RefPurchaseInfo* info = RefPurchaseInfo::GetPurchaseInfo(product_type, ref_id, "google");
    if (info == nullptr) {
      if (UIPopupRoot* root = UIPopupRoot::instance()) {
        root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                         StringManager::FindUIString("SHOP_CASHSHOP_UNKNOWN_GOODS"), {}, {});
      }
      return;
    }
    self->PreCheck(*info, [] { is_btn_buy_down = false; });
  });
}
