// What the detail popup plays after a purchase: each product cell flies
// its icons to their counter (rubies and gold to the account bar, the
// rest to the bottom menu), one cell after another with a pause by the
// reward's kind; a card pack goes to the reward presentation last.

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/random/PresentationRandom.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"
#include "ui/screens/shop/popups/UIPackageList.h"

namespace {

constexpr int32_t kGold = 10;
constexpr int32_t kRuby = 30;
constexpr int32_t kCard = 90;
constexpr int32_t kCardPack = 91;
constexpr int32_t kSkin = 130;

void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

}  // namespace

int UICashShopMultipackBuy::FlightIconCount(int32_t type, int32_t value) {
  switch (type) {
    case kRuby:
    case kGold:
    case 131:
      return 20;
    case 70:
    case 20:
    case 21:
    case 120:
    case 100:
      return value <= 19 ? value : 20;
    case kSkin:
    case kCard:
      return 1;
    default:
      return 0;
  }
}

float UICashShopMultipackBuy::WaitAfter(int32_t type) {
  switch (type) {
    case kGold:
      return 2.5f;
    case 20:
    case 21:
    case kRuby:
    case 70:
    case 100:
    case 120:
    case kSkin:
    case 170:
    case 171:
      return 1.5f;
    default:
      return 0.0f;
  }
}

void UICashShopMultipackBuy::ShowProduct(UIPopup* ui_popup, std::shared_ptr<RewardDataSetForClient> reward_info) {
  UICashShop::RunOnHost(ShowPackageItemObtainEffect(ui_popup, std::move(reward_info)));
}

engine::Routine UICashShopMultipackBuy::ShowPackageItemObtainEffect(UIPopup* ui_popup,
                                                                    std::shared_ptr<RewardDataSetForClient> reward_info) {
  const engine::Ref<UICashShopMultipackBuy> self(this);
  const engine::Ref<UIPopup> popup(ui_popup);
  while (popup && popup->gameObject()->activeInHierarchy()) co_await engine::WaitForSeconds(0.1f);
  if (!self) co_return;
  Lock(true);
  _reward_info = std::move(reward_info);
  _flights.clear();
  bool card_pack = false;
  const std::vector<UICashShop_SpecialProduct*> cells = _cells;
  for (UICashShop_SpecialProduct* cell : cells) {
    if (!self) co_return;
    const int32_t type = cell->CashshopByResult().reward_type();
    if (type == kCardPack) {
      card_pack = true;
    } else {
      const int n = FlightIconCount(type, cell->CashshopByResult().reward_value());
      _flights.push_back({type, n});
      UICashShop* shop = UICashShop::instance();
      const ShopHooks& hooks = ShopHooks::Get();
      if (shop != nullptr && n > 0) {
        UIMoveToObj::MovetoParam& param = shop->move_param;
        const bool counter = type == kRuby || type == kGold;
        param.obj_base = counter ? cell->icon_reward : cell->icon_product;
        param.destroy_delay_time = 0;
        param.block_scaleing = true;
        param.callback_name = type == kRuby ? "OnMoveIconCompleteRuby" : type == kGold ? "OnMoveIconCompleteGold" : "OnMoveIconComplete";
        param.dest_tr = counter && hooks.account_icon ? hooks.account_icon(type) : nullptr;
        param.callback_obj = counter && hooks.account_object ? hooks.account_object() : nullptr;
        if (counter && hooks.account_count_up) hooks.account_count_up(type, 20);
        for (int i = 0; i < n; ++i) {
          param.gravity_x = PresentationRandom::Range(-0.8f, 0.8f);
          param.gravity_y = PresentationRandom::Range(0.3f, 0.8f);
          if (UIMoveToObj* fader = param.obj_base != nullptr ? param.CreateMoveFader() : nullptr) fader->StartMove();
        }
      }
    }
    const float wait = WaitAfter(type);
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
  }
  if (!self) co_return;
  Lock(false);
  gameObject()->SetActive(false);
  // The reward presentation opens the card pack from `reward_info()`.
  if (card_pack) ShopHooks::Run("UIRewardRoot.ShowCardPack");
  EndEvent();
}

void UICashShopMultipackBuy::EndEvent() { UICashShop::RunOnHost(_EndEvent(_user_season_package != nullptr)); }

engine::Routine UICashShopMultipackBuy::_EndEvent(bool season) {
  if (UICashShop* shop = UICashShop::instance()) shop->Setup();
  if (ShopHooks::Shown("UIShopNotice")) ShopHooks::Run("UIShopNotice.Refresh");
  if (!season) co_return;
  while (ShopHooks::Shown("UIOpenCardPack") || ShopHooks::Ask("UIAccount.IsLockUpdate") != 0) {
    co_await engine::WaitForSeconds(0.1f);
  }
  if (UIPackageList* list = UIPackageList::instance()) list->PackageBuyMove();
}
