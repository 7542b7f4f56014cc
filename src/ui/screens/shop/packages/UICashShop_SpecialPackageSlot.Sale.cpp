// Whether a package slot's offer is on sale now, its sell-end line and the
// once-a-second timer that keeps a league countdown current; and the store
// product's castle-level and league requirements.

#include <chrono>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/Const.h"
#include "refdata/shop/RefLeaguePackage.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefScheduledPackage.h"
#include "refdata/shop/RefScheduledPackageGroup.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

using namespace PackageLook;

namespace {

constexpr int kCrownPackage = 3;
constexpr int kCrownPackageFree = 4;
constexpr int64_t kDay = 86'400;

// The cast truncates toward zero, so 0.9 s and -0.5 s both give 0. Whether a sale has ended must
// therefore be tested on the raw ticks.
int64_t Seconds(Util::Ticks t) { return std::chrono::duration_cast<std::chrono::seconds>(t).count(); }
// Whole seconds, also below zero: a sale that ended half a second ago is over.
bool Negative(Util::Ticks t) { return t.count() < 0; }

void Warn(const std::string& text) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, text);
}

}  // namespace

// The row type alone does not decide it: a slot holding league, scheduled or circular data is not
// treated as a crown package, whatever its row says.
bool UICashShop_SpecialPackageSlot::IsCrown() const {
  return ShopData() != nullptr && (ShopData()->type == kCrownPackage || ShopData()->type == kCrownPackageFree) &&
         _user_league_package == nullptr && _user_scheduled_package == nullptr && _user_circular_shop == nullptr;
}

// Answers "on sale" and plans the next look one second ahead: armed at 12.3, the slot is checked
// again from 13.3.
bool UICashShop_SpecialPackageSlot::Arm() {
  _next_refresh_time = engine().time().time() + 1.0f;
  return true;
}

bool UICashShop_SpecialPackageSlot::Expire() {
  gameObject()->SetActive(false);
  // Zero switches the timer off, because Update() ignores a refresh time that is not positive.
  _next_refresh_time = 0.0f;
  _ended = true;
  return false;
}

// Not on sale for now: looked at again in a second, not every frame.
bool UICashShop_SpecialPackageSlot::HoldOff() {
  // The slot's visibility is left alone; a set-up that wants a held-off slot hidden has to do that
  // itself.
  _next_refresh_time = engine().time().time() + 1.0f;
  return false;
}

// Only league and beginner offers are checked again by the timer. The other kinds are evaluated
// when RefreshSellEndTime() is called directly, as their set-ups do.
void UICashShop_SpecialPackageSlot::Update() {
  if (_user_league_package == nullptr && _user_beginner_package == nullptr) return;
  if (_next_refresh_time <= 0.0f || engine().time().time() < _next_refresh_time) return;
  RefreshSellEndTime();
}

// Returns whether the offer is on sale, and set-ups stop on false. The first kind found decides,
// so data left over from an earlier use of the slot would win over the new offer; ClearKinds()
// prevents that. A slot with no kind at all, such as a beginner preview, counts as on sale.
bool UICashShop_SpecialPackageSlot::RefreshSellEndTime() {
  ++_sell_end_checks;
  const ShopHooks& hooks = ShopHooks::Get();
  // Comes before every kind, so nothing is on sale while tutorial steps remain.
  if (hooks.tutorial_remaining && hooks.tutorial_remaining()) return HoldOff();
  if (_user_league_package != nullptr) return RefreshLeague();
  if (_user_scheduled_package != nullptr) return RefreshScheduled();
  if (_user_circular_shop != nullptr) return RefreshCircular();
  if (IsCrown()) return RefreshCrown();
  if (_season_package != nullptr) return RefreshSeason();
  if (_user_beginner_package != nullptr) return RefreshBeginner();
  return Arm();
}

bool UICashShop_SpecialPackageSlot::RefreshLeague() {
  const UserLeaguePackage& u = *_user_league_package;
  // A start less than one second away counts as reached, since 0.9 s truncates to 0. A purchase
  // limit of 0 does not mean unlimited here: 0 purchases already reach it.
  if (Seconds(u.remain_begin_time()) > 0 || _league_package == nullptr ||
      u.purchase_count >= _league_package->purchase_limit) {
    return HoldOff();
  }
  _sell_end_text.Show(txt_sell_end_time, nullptr, Seconds(u.remain_end_time()));
  return Negative(u.remain_end_time()) ? Expire() : Arm();
}

bool UICashShop_SpecialPackageSlot::RefreshScheduled() {
  const UserScheduledPackageGroup& u = *_user_scheduled_package;
  if (Seconds(u.remain_begin_time()) > 0 || _schduled_package_group == nullptr ||
      (_schduled_package_group->purchase_limit != 0 && u.purchase_count >= _schduled_package_group->purchase_limit) ||
      (_ref_scheduled_pack != nullptr && u.purchase_count >= _ref_scheduled_pack->purchase_limit)) {
    return HoldOff();
  }
  const Util::Ticks left = u.remain_end_time();
  // Whole days are compared: 30 days and 23 hours give 30 and show the countdown, while exactly 31
  // days hides it.
  if (Seconds(left) / kDay >= 31) {
    SetActive(txt_sell_end_time, false);
  } else {
    SetActive(txt_sell_end_time, true);
    _sell_end_text.Show(txt_sell_end_time, nullptr, Seconds(left));
  }
  return Negative(left) ? Expire() : Arm();
}

bool UICashShop_SpecialPackageSlot::RefreshCircular() {
  const Util::Ticks left = _user_circular_shop->remain_end_time();
  // Tested before the text is written, so an ended offer hides the slot without showing a negative
  // time.
  if (Negative(left)) return Expire();
  _sell_end_text.Show(txt_sell_end_time, nullptr, Seconds(left));
  return Arm();
}

bool UICashShop_SpecialPackageSlot::RefreshCrown() {
  const std::shared_ptr<UserCrownPackage>& crown = UserDataManager::instance().premium_shop_manager().CrownPackage();
  const int32_t step = crown != nullptr ? crown->step_seq : 0;
  // The offer is held off once the user's step has passed the row's: step 3 against a row of step
  // 2 is held off, step 3 against step 3 is on sale. Without crown data the step counts as 0.
  if (step > ShopData()->crown_package_step()) return HoldOff();
  if (crown != nullptr) _sell_end_text.Show(txt_sell_end_time, nullptr, Seconds(crown->sell_end_time()));
  return Arm();
}

bool UICashShop_SpecialPackageSlot::RefreshSeason() {
  const SeasonPackage& s = *_season_package;
  // Two limits apply, first the group's and then the first product's. Either one is ignored when
  // it is 0 or its data is absent.
  if (s.package_group != nullptr && s.package_group->max_purchase_count != 0 &&
      s.package_group->purchase_count >= s.package_group->max_purchase_count) {
    return HoldOff();
  }
  const auto& first = s.list_package_product.empty() ? nullptr : s.list_package_product[0];
  if (first != nullptr && first->max_purchase_count != 0 && first->purchase_count >= first->max_purchase_count) {
    return HoldOff();
  }
  return Arm();
}

bool UICashShop_SpecialPackageSlot::RefreshBeginner() {
  const UserShopBeginnerPackage& u = *_user_beginner_package;
  // At least one whole second must be left; 0.9 s truncates to 0 and holds the offer off.
  if (u.status != 1 || Seconds(u.sell_end_time()) < 1) return HoldOff();
  return Arm();
}

// Returns true when buying is blocked, not when it is allowed. Without a store row there is
// nothing to check and the answer is false, so SetupPurchase() has to run first. The castle level
// is tested before the league, so a user who fails both sees only the level message.
bool UICashShop_SpecialPackageSlot::CheckBuyLimit(bool show_msg) {
  if (_ref_purchase == nullptr) return false;
  // A pooled slot may still be grey from its previous offer, so the button is restored before the
  // requirements are tested.
  Grey(img_buy_btn, false);
  UserDataManager& data = UserDataManager::instance();
  if (data.castle_level() < _ref_purchase->need_castle_level) {
    if (img_buy_btn != nullptr) {
      img_buy_btn->set_materialName(Const::Material_Grayscale_Bright != nullptr
                                        ? Const::Material_Grayscale_Bright->shader_name()
                                        : std::string("RTS/GrayscaleBright"));
    }
    if (show_msg) {
      Warn(StringManager::Format(StringManager::FindUIString("GOBLINSHOP_SPEEACH_LEVEL_LIMIT_ERROR"),
                                 {std::to_string(_ref_purchase->need_castle_level)}));
    }
    return true;
  }
  const auto& league = data.league();
  // Without league data the best league is 0, which passes a requirement of 0 and fails any
  // positive one.
  const int32_t best = league != nullptr ? league->total_season_max_league_ref_id : 0;
  if (best >= _ref_purchase->need_league_ref_id) return false;
  if (img_buy_btn != nullptr) {
    img_buy_btn->set_materialName(Const::Material_Grayscale_Bright != nullptr
                                      ? Const::Material_Grayscale_Bright->shader_name()
                                      : std::string("RTS/GrayscaleBright"));
  }
  if (show_msg) {
    Warn(StringManager::Format(StringManager::FindUIString("GOBLINSHOP_SPEEACH_LEAGUE_LIMIT_ERROR"),
                               {StringManager::GetLeagueName(_ref_purchase->need_league_ref_id)}));
  }
  return true;
}
