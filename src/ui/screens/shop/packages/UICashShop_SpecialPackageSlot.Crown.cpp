// A crown package step on a package slot: its set-up with the lock shield
// over steps still ahead, the warning, the claim of a free step through
// the game server, and the purchase animation's event.

#include "engine/animation/Animator.h"
#include "engine/NameHash.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextAnchor.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/packages/PackageHooks.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PremiumShopData.h"
#include "userdata/shop/ShopPurchaseReply.h"

using namespace PackageLook;

namespace {

// The product type that StartStorePurchase() also uses for crown packages; the 4 below is a shop
// row type instead.
constexpr int kCrownProduct = 8;
constexpr int kCrownPackageFree = 4;
constexpr int kCard = 90;
constexpr int kMaxLarge = 3;

const std::shared_ptr<UserCrownPackage>& Crown() {
  return UserDataManager::instance().premium_shop_manager().CrownPackage();
}
int32_t CrownStep() { return Crown() != nullptr ? Crown()->step_seq : 0; }

void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

}  // namespace

// Clears the former contents first, so the slot can be set up again for another step. The row is
// bound once before the end time is refreshed, and a false result hides the slot and skips the
// rest.
void UICashShop_SpecialPackageSlot::SetupCrownPackage(const RefShop& row) {
  RemoveAllProduct();
  ClearKinds();
  UICashShop_Item::Setup(&row, -1);
  if (!RefreshSellEndTime()) {
    gameObject()->SetActive(false);
    return;
  }
  Begin();
  UICashShop_Item::Setup(&row, kCrownProduct);
  SetText(txt_name, StringManager::GetPacakgeName(row.id));
  TitleRule("SHOP_COMBO_DESC", true);
  SetActive(tr_sta_text, true);
  // Step 3 is ahead while the user is at step 2; step 2 itself is not, and gets no shield.
  const bool ahead = row.crown_package_step() > CrownStep();
  // Becomes true only when a shield widget exists and is shown. The warning button follows this
  // flag, not `ahead`, so a slot without a shield never enables it.
  bool shielded = false;
  if (img_shield != nullptr) {
    if (ahead) {
      // The trigger is only set while the slot is active in the hierarchy; the shield is shown
      // either way.
      if (gameObject()->activeInHierarchy() && crown_buy_ani != nullptr) {
        crown_buy_ani->SetTrigger(engine::NameHash("pk_inactivate"));
      }
      SetActive(img_shield, true);
      shielded = true;
    } else {
      SetActive(img_shield, false);
    }
    ActiveEffect(!shielded);
    // With a shield widget, the end time label carries the limit text with the number 1 and
    // replaces the caption shown above. Without one, it shows the crown package's time and the
    // caption stays.
    if (txt_sell_end_time != nullptr) {
      SetActive(tr_sta_text, false);
      SetText(txt_sell_end_time, StringManager::Format(StringManager::FindUIString("SHOP_SPECIALMONTH_LIMIT1"), {"1"}));
    }
  } else if (txt_sell_end_time != nullptr && Crown() != nullptr) {
    SetText(txt_sell_end_time, StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(
                                   std::chrono::duration_cast<std::chrono::seconds>(Crown()->sell_end_time()).count())));
  }
  if (btn_crown_warring != nullptr) btn_crown_warring->set_interactable(shielded);
  SetupBonusRate(row.str_param2);
  SetupPurchase(kCrownProduct, row.id);
  CheckBuyLimit(false);
  SetPriceFont(row.type == kCrownPackageFree);
  // An empty list that outlives the call, so `rows` can stay a reference when the row has no sub
  // items.
  static const std::vector<RefShop*> kNone;
  const std::vector<RefShop*>& rows = row.sub_item_list ? *row.sub_item_list : kNone;
  // Up to three products set the large flag; a fourth clears it. The callback fills each cell from
  // the row of the same index and counts the card rewards on the way.
  AddProducts(rows.size(), rows.size() <= kMaxLarge, [this, &rows](UICashShop_SpecialProduct& cell, size_t i) {
    cell.Setup(nullptr, rows[i]);
    if (rows[i]->type == kCard) ++_card_reward_count;
  });
  HideLeagueIcons();
  SetActive(tr_eff_sale, SaleShown());
}

void UICashShop_SpecialPackageSlot::OnBtnCrownPackageWarringMsg() {
  // The step is compared again at press time, so no warning appears if the user has reached this
  // step since the set-up.
  if (!IsCrown() || ShopData()->crown_package_step() <= CrownStep()) return;
  if (UIInform* inform = UIInform::instance()) {
    inform->Single(UIInform::Type_Warn, StringManager::FindUIString("SHOP_COMBO_WARNING"));
  }
}

// Locks the screen until the reply arrives. If the slot is destroyed meanwhile, OnFreeCrownReply()
// cannot run, so the callback itself has to release the lock and the press flag.
void UICashShop_SpecialPackageSlot::GetFreeCrownPackage() {
  if (ShopData() == nullptr) return;
  Lock(true);
  engine::Ref<UICashShop_SpecialPackageSlot> self(this);
  HttpClient::instance().CrownPackageFree(ShopData()->id, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (self) {
      self->OnFreeCrownReply(reply);
    } else {
      Lock(false);
      is_btn_buy_down = false;
    }
  });
}

void UICashShop_SpecialPackageSlot::OnFreeCrownReply(const std::shared_ptr<MsgPackMessage>& reply) {
  const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
  // Cleared before the result is examined, so both success and failure allow another press.
  is_btn_buy_down = false;
  if (!read.succeeded) {
    engine::LogWarning("GetFreeCrownPackage failed");
    Lock(false);
    return;
  }
  // These hooks must run before SyncData(), while the user data still holds its values from before
  // the claim. The shop level check and the card summary come after it because they need the new
  // data.
  const ShopHooks& hooks = ShopHooks::Get();
  if (hooks.account_lock_save) hooks.account_lock_save();
  if (hooks.prepare_card_state) hooks.prepare_card_state();
  if (hooks.prepare_upgrade_info) hooks.prepare_upgrade_info();
  UserDataManager::instance().SyncData(read.sync.get());
  if (UIShopLevel* level = UIShopLevel::instance()) level->CheckUpdateUserShop();
  UserDataManager::instance().UpdateCardSummery();
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Pay_02, 1);
  // The confirmation is spawned before the reward is looked at, so it also appears for a claim
  // that returns no reward.
  UIPopupRoot* root = UIPopupRoot::instance();
  UIPopup* popup = root != nullptr ? root->SpawnPopup(UIPopupRoot::BuiltInType::Ok,
                                                      StringManager::FindUIString("POPUP_COMMON_TITLE"),
                                                      StringManager::Format(StringManager::FindUIString("SHOP_PACKAGE_BUY_CONFIRM"),
                                                                            {StringManager::GetPacakgeName(ShopData()->id)}),
                                                      {}, {})
                                   : nullptr;
  if (read.reward == nullptr) {
    // Granted without a reward result: nothing to fly, so the account bar
    // and the screen are released at once.
    engine::LogWarning("exchange_result == null");
    const PackageHooks& package_hooks = PackageHooks::Get();
    if (package_hooks.account_lock_update) package_hooks.account_lock_update(false);
    Lock(false);
    return;
  }
  // The lock is still held at this point; the obtain effect runs as a coroutine on the shop's host
  // rather than on this slot.
  if (popup != nullptr) UICashShop::RunOnHost(ShowPackageItemObtainEffect(popup, read.reward->reward_data_set));
}

// Only event 0 counts. The package list rebuilds its crown entries first, then this slot's
// highlight is switched on, so the rebuild cannot have the last word on it.
void UICashShop_SpecialPackageSlot::OnAnimationProcess(int index) {
  if (index != 0) return;
  const PackageHooks& hooks = PackageHooks::Get();
  if (hooks.package_list_setup_crown) hooks.package_list_setup_crown();
  ActiveEffect(true);
}

void UICashShop_SpecialPackageSlot::ActiveEffect(bool active) {
  for (engine::Transform* t : tr_effect) SetActive(t, active);
}
