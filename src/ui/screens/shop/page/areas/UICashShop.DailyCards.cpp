// The daily card area of the page: the portraits of the player's daily
// card offers (lowest rarity first), the time until they renew, the sale
// badge, and a tapped portrait's way to the card-buy popup; and the crown
// and season entries' way to the package list.

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/popups/UIPackageList.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/purchases/CardBuyManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int32_t kGold = 10;
constexpr int32_t kRuby = 30;

// Gives 0 while the player has no daily card data, so the area shows a zero time.
int64_t RenewSeconds() {
  const auto& card = UserDataManager::instance().daily_card_shop_manager().ShopDailyCard();
  return card != nullptr ? std::chrono::duration_cast<std::chrono::seconds>(card->daily_slot_renew_time()).count() : 0;
}

void Warn(const char* key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(key));
}

}  // namespace

// Returns a percentage. In gold, a special amount of 1000 against 100 gives a ratio of 10, and 1 -
// 10 * 0.05 makes 50. In rubies, 60 against 100 gives 40. An always amount of 0 counts as ratio 0
// and yields 100 for both; other payment types yield a flat 50.
float UICashShop::DailySaleRate(int32_t payment_type, int32_t special_amount, int32_t always_amount) {
  const float ratio = always_amount != 0 ? static_cast<float>(special_amount) / static_cast<float>(always_amount) : 0.0f;
  if (payment_type == kGold) return (1.0f - ratio * 0.05f) * 100.0f;
  if (payment_type == kRuby) return (1.0f - ratio) * 100.0f;
  return 50.0f;
}

void UICashShop::SetupGoblinShopPortrait() {
  std::vector<std::shared_ptr<const UserShopDailyCardSlot>> slots;
  for (const auto& [id, slot] : UserDataManager::instance().daily_card_shop_manager().ShopDailyCardSlot()) {
    // Empty entries are dropped here because the sort below reads each slot's rarity without a
    // check.
    if (slot != nullptr) slots.push_back(slot);
  }
  // Equal rarities keep the player data's order.
  std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a->rarity < b->rarity; });
  if (rt_goblinshop_btn != nullptr) rt_goblinshop_btn->SetActive(!slots.empty());
  // With no offers the button is hidden and the portraits are left as they were.
  if (!slots.empty()) {
    engine::Ref<UICashShop> self(this);
    const ShopHooks& hooks = ShopHooks::Get();
    for (size_t i = 0; i < arr_special_offers_card.size(); ++i) {
      engine::Component* portrait = arr_special_offers_card[i];
      if (portrait == nullptr || !hooks.daily_portrait_setup) continue;
      // Portraits beyond the last offer are set up with a null slot: three offers on five
      // portraits leave the last two without one. The callback holds a Ref, since a tap may come
      // after the page is gone.
      hooks.daily_portrait_setup(*portrait, i < slots.size() ? slots[i] : nullptr, [self](engine::Component& item) {
        if (self) self->OnBtnSpecial(item);
      });
    }
  }
  // Forget has to come before the refresh, or an unchanged time would not be redrawn.
  _daily_card_time.Forget();
  RefreshDailyCardTime();
  // The badge's rate comes from the row of rarity 1, whatever rarities are on offer.
  const RefActorRarity* rarity = RefRows::Probe<RefActorRarity>(1);
  if (rarity != nullptr && special_offers_sale != nullptr) {
    special_offers_sale->SetupSpecialSaleCard(DailySaleRate(
        rarity->special_sale_payment_type, rarity->special_sale_payment_amount, rarity->always_sale_payment_amount));
  }
}

void UICashShop::RefreshDailyCardTime() {
  if (txt_special_offers_remain_time != nullptr) _daily_card_time.Show(txt_special_offers_remain_time, nullptr, RenewSeconds());
}

// The portrait is known here only as a component, so its card and slot are asked back through the
// hooks. A missing hook gives null, and the checks below pass over it.
void UICashShop::OnBtnSpecial(engine::Component& item) {
  ShopHooks& hooks = ShopHooks::Get();
  const std::shared_ptr<CardItem> card = hooks.daily_portrait_card ? hooks.daily_portrait_card(item) : nullptr;
  const std::shared_ptr<const UserShopDailyCardSlot> slot =
      hooks.daily_portrait_slot ? hooks.daily_portrait_slot(item) : nullptr;
  // Tested before the sold-out state, so a card that is both at its highest level and sold out
  // gives the level message.
  const bool max_level = card != nullptr && (card->is_max_level() || CardBuyManager::instance().GetCardMaxLevel(card->ref_id));
  if (max_level) {
    Warn("GOBLINSHOP_SPEEACH_MAX_LIMIT_ERROR");
    return;
  }
  if (slot != nullptr && slot->sold_out) {
    Warn("GOBLINSHOP_SOLDOUT");
    return;
  }
  // Only the slot's id is handed on; a portrait without a slot does nothing.
  if (slot != nullptr && hooks.select_card_buy_daily) hooks.select_card_buy_daily(slot->slot_id);
}

void UICashShop::OnBtnNewGoblinShop() {
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Default_Touch01, 1);
  LockShowAni(true);
  PushTurnOn();
}

void UICashShop::OnBtnPackgeList(int index) {
  const ShopHooks& hooks = ShopHooks::Get();
  // Comes before the sound and the list, so during the tutorial a tap only brings up the notice.
  if (hooks.tutorial_remaining && hooks.tutorial_remaining()) {
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Info, StringManager::FindUIString("NOTI_TUTORIAL_FIRST"));
    }
    return;
  }
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Deck, 1);
  // The index is cast to ShowType as it comes, so the caller has to pass one of that enum's
  // values.
  UIPackageList* list = UIPackageList::instance();
  // A sale that ended since the page's last refresh opens nothing: the shop stays.
  if (list == nullptr || !list->Show(static_cast<UIPackageList::ShowType>(index))) return;
  // Reached only once the list has opened; placed earlier, these calls would also run for a sale
  // that has ended.
  LockShowAni(true);
  PushTurnOn();
}
