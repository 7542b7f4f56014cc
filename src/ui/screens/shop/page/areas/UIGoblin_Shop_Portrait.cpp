/*
 * Fills the portrait from one daily slot: the actor row gives the pictures, the rarity row gives
 * the unit price and currency, and the slot gives the count. Setup ends in SetState, which settles
 * the sold-out look from both the card's level limit and the slot's own flag.
 */
#include "ui/screens/shop/page/areas/UIGoblin_Shop_Portrait.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "userdata/managers/purchases/CardBuyManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int32_t kDailyCardDiscount = 3;  // the shop level's discount of daily cards
constexpr int32_t kRuby = 30;
constexpr int32_t kGold = 10;

}  // namespace

void UIGoblin_Shop_Portrait::Setup(const UserShopDailyCardSlot& slot) {
  const RefActor* actor = RefRows::Probe<RefActor>(slot.card_ref_id);
  if (actor == nullptr) return;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  PackageLook::SetSprite(img_card, actor->icon);
  if (icons != nullptr) {
    PackageLook::SetSprite(img_type, icons->GetUnitType(actor));
    // Ribbons are looked up from 0 while rarity counts from 1, so rarity 1 takes ribbon 0.
    PackageLook::SetSprite(img_ribbon, icons->GetCardRibbon(actor->rarity - 1));
  }
  PackageLook::SetText(txt_name, StringManager::FindString(1, slot.card_ref_id));
  PackageLook::SetText(txt_buy_count, StringManager::Format("x{0}", {std::to_string(slot.amount)}));
  if (const RefActorRarity* rarity = RefRows::Probe<RefActorRarity>(slot.rarity)) {
    const UIShopLevel* level = UIShopLevel::instance();
    const float rate = level != nullptr ? level->GetDiscountRate(kDailyCardDiscount, rarity->special_sale_payment_type) : 1.0f;
    // Rounded up once, over the whole stack: rate 0.75, 5 cards and a unit price of 3 give 11.25,
    // shown as 12. Without a shop level the rate is 1, the full price.
    const double price = std::ceil(static_cast<double>(rate) * slot.amount * rarity->special_sale_payment_amount);
    PackageLook::SetText(txt_price, PackageLook::N0(price));
    const int32_t payment = rarity->special_sale_payment_type;
    if (payment == kRuby || payment == kGold) PackageLook::SetSprite(img_payment, PackageLook::PaymentIcon(payment, false));
  } else {
    PackageLook::SetText(txt_price, "");
  }
  // A card at its level limit looks sold out even if the slot is still open, and its label wins
  // over the plain sold-out one.
  const bool limit = CardBuyManager::instance().GetCardMaxLevel(slot.card_ref_id);
  PackageLook::SetText(txt_soldout, StringManager::FindUIString(limit ? "GOBLINSHOP_LEVEL_MAX" : "GOBLINSHOP_SOLDOUT"));
  SetState(limit || slot.sold_out);
}

void UIGoblin_Shop_Portrait::SetState(bool soldout) {
  for (engine::Image* image : {img_card, img_type, img_ribbon}) PackageLook::Grey(image, soldout);
  for (engine::Text* text : {txt_name, txt_buy_count}) PackageLook::Grey(text, soldout);
  PackageLook::SetActive(img_payment, !soldout);
  PackageLook::SetActive(txt_soldout, soldout);
}
