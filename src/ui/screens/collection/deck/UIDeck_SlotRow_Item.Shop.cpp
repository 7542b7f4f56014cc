// The card slot as the shops fill it: the card buying screen's slot (the
// player's league decides whether the card is offered) and the cash shop's
// day's offers (an amount at a price in one currency, or sold out).
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/log/Log.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/managers/purchases/CardBuyManager.h"
#include "userdata/managers/skills/SkillManager_Client.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int32_t kTypeHero = 3;
constexpr int32_t kShopSpecialOffers = 3;
constexpr int32_t kSkillOfferValue = 11;
constexpr int32_t kPaymentRuby = 30;
constexpr int32_t kPaymentGold = 10;

void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

// Gives null before the user data exists, so callers then treat the card as one the player does
// not own.
std::shared_ptr<CardItem> Owned(int32_t ref_id) {
  return UserDataManager::is_instance_created() ? UserDataManager::instance().FindCard(ref_id) : nullptr;
}

// Zero without user or league data, which keeps a card with a positive unlock league locked in
// SetStateGoblinShop.
int32_t BestLeague() {
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().league() == nullptr) return 0;
  return UserDataManager::instance().league()->total_season_max_league_ref_id;
}

// Writes held over needed: 12 copies at a cost of 50 give 12/50, and a card at max level gives
// 12/∞. With small_count only the held part goes inside the size tag.
std::string Copies(const CardItem& owned, bool max, bool small_count) {
  const std::string held = std::to_string(owned.count);
  const std::string need = max ? std::string("∞") : std::to_string(owned.upgrade_card_cost());
  return (small_count ? "<size=22>" + held + "</size>" : held) + "/" + need;
}

engine::Image* ImageOf(engine::GameObject* o) { return o != nullptr ? o->GetComponent<engine::Image>() : nullptr; }

// A hero's picture is its worn skin's when it wears one.
std::string IconName(int32_t ref_id, const RefActor& row) {
  if (row.type == kTypeHero) {
    // A skin with an empty icon name falls through to the icon of the card's own row.
    if (const SkinInfo* skin = SkinManager_Client::instance().GetCurrentSkinInfo(ref_id); skin != nullptr && !skin->icon().empty()) {
      return skin->icon();
    }
  }
  return row.icon;
}

}  // namespace

// Draws name, picture and frame from the card passed in, but takes level and copies from the
// player's own card, looked up by ref_id. A null card is stored and ends the fill there, so the
// pictures, texts and click listener stay as they were.
void UIDeck_SlotRow_Item::SetupGoblinShop(std::shared_ptr<CardItem> card, ClickHandler click_handler, bool special_offers) {
  _card_item = std::move(card);
  if (_card_item == nullptr) return;
  const CardItem& item = *_card_item;
  if (txt_name != nullptr) txt_name->set_text(item.name());
  if (icon != nullptr) icon->set_sprite(CollectionLook::SpriteName(item.icon_sprite()));
  FrameAndRibbon(&item, false);
  const std::shared_ptr<CardItem> owned = Owned(item.ref_id);
  if (level != nullptr && isCardBuy) {
    Show(level, owned != nullptr);
    if (owned != nullptr) level->set_text(owned->str_growth_level());
  }
  const std::string not_found = StringManager::FindUIString("CARD_INFO_NOT_FOUND_TITLE");
  if (txt_count != nullptr) {
    Show(txt_count, true);
    if (owned != nullptr) {
      // isCraft holds this text back for one fill with an owned card; it is cleared just below, so
      // the next fill writes the text unless the flag is set again.
      if (!isCraft) txt_count->set_text(Copies(*owned, owned->is_max_level(), isCardBuy));
      card_count = owned->count;
      upgrade_card_cost = owned->upgrade_card_cost();
      isCraft = false;
      Show(txt_unlock_level, false);
    } else {
      card_count = 0;
      Show(txt_count, false);
      if (txt_unlock_level != nullptr) {
        Show(txt_unlock_level, true);
        txt_unlock_level->set_text(not_found);
      }
    }
  } else if (txt_unlock_level != nullptr) {
    Show(txt_unlock_level, owned == nullptr);
    if (owned == nullptr) txt_unlock_level->set_text(not_found);
  }
  Bind(std::move(click_handler));
  // Special offers skip the league test and stay in colour. In the other case SetStateGoblinShop
  // runs last and decides again on the unlock, level and count texts, so its choices replace the
  // ones made above.
  if (special_offers) {
    SetMateril_GoblinShop(false);
  } else {
    SetStateGoblinShop(nullptr);
  }
}

// Decides from the player's best league whether the card is offered, keeps the answer in
// _available_card and greys the slot to match. The handler argument is not used; SetupGoblinShop
// has already bound the click.
void UIDeck_SlotRow_Item::SetStateGoblinShop(const ClickHandler&) {
  _available_card = false;
  if (_card_item == nullptr) return;
  const std::shared_ptr<CardItem> owned = Owned(_card_item->ref_id);
  const RefActor* row = _card_item->ref_data();
  bool unlock_shown = false;
  if (txt_unlock_level != nullptr) {
    const int32_t unlock = row != nullptr ? row->unlock_league_ref_id : 0;
    // With an unlock league of 5, a best league of 4 shows that league's name and greys the slot,
    // while 5 makes the card available. An available card the player does not own shows the
    // not-found title but keeps its colour. A card without a row counts as unlock 0 and passes.
    if (BestLeague() < unlock) {
      txt_unlock_level->set_text(StringManager::GetLeagueName(unlock));
      unlock_shown = true;
    } else {
      _available_card = true;
      if (owned == nullptr) txt_unlock_level->set_text(StringManager::FindUIString("CARD_INFO_NOT_FOUND_TITLE"));
      unlock_shown = owned == nullptr;
    }
    Show(txt_unlock_level, unlock_shown);
  }
  if (level != nullptr) {
    // Level and count give way to the unlock text, even for an owned card whose league is not
    // reached yet.
    Show(level, owned != nullptr && !unlock_shown);
    if (owned != nullptr && !unlock_shown) level->set_text(owned->str_growth_level());
  }
  if (txt_count != nullptr) {
    const bool shown = owned != nullptr && !unlock_shown;
    Show(txt_count, shown);
    if (shown) txt_count->set_text(Copies(*owned, _card_item->is_max_level(), false));
  }
  SetMateril_GoblinShop(!_available_card);
}

// Rounds up twice, after the discount and again after the value rate, so the order matters. A unit
// price of 5, amount 1, discount 0.5 and value rate 0.75 go 2.5 to 3, then 2.25 to 3; a single
// rounding at the end would turn 1.875 into 2.
int64_t UIDeck_SlotRow_Item::SpecialOfferPrice(int32_t unit_price, int32_t amount, float discount_rate, float value_rate) {
  const float base = static_cast<float>(unit_price) * static_cast<float>(amount);
  const float discounted = std::ceil(discount_rate * base);
  return static_cast<int64_t>(std::ceil(value_rate * discounted));
}

void UIDeck_SlotRow_Item::SpecialOffersCardSetup(std::shared_ptr<const UserShopDailyCardSlot> user_slot,
                                                 ClickHandler click_handler) {
  if (user_slot == nullptr) {
    engine::LogWarning("SpecialOffersCardSetup user_slot == null");
    gameObject()->SetActive(false);
    return;
  }
  _user_daily_slot = std::move(user_slot);
  const UserShopDailyCardSlot& slot = *_user_daily_slot;
  _card_item = Owned(slot.card_ref_id);
  if (_card_item == nullptr) {
    // A card the player does not own gets a CardItem made just for this slot, so that the unit
    // type lookup and the click handler still find one. It is not added to the user data here.
    _card_item = std::make_shared<CardItem>(slot.card_ref_id, 0);
    _card_item->card_state = 2;
  }
  const RefActor* row = RefRows::Probe<RefActor>(slot.card_ref_id);
  if (row == nullptr) {
    engine::LogWarning("SpecialOffersCardSetup ref_actor == null");
    gameObject()->SetActive(false);
    return;
  }
  const RefActorRarity* rarity = RefRows::Probe<RefActorRarity>(slot.rarity);
  if (rarity == nullptr) {
    engine::LogWarning("SpecialOffersCardSetup ref_rarity == null");
    gameObject()->SetActive(false);
    return;
  }
  if (txt_count != nullptr) txt_count->set_text("x" + NumberFormat::Format(static_cast<double>(slot.amount), "N0"));
  if (txt_name != nullptr) txt_name->set_text(StringManager::GetName(slot.card_ref_id));
  const CardViewHooks& hooks = CardViewHooks::Get();
  // Without the hook the rate is 1.0, which means no discount.
  const float discount = hooks.shop_discount_rate ? hooks.shop_discount_rate(kShopSpecialOffers, rarity->special_sale_payment_type) : 1.0f;
  const float value_rate = SkillManager_Client::instance().getCurrentSkillLevel_ValueRate(kSkillOfferValue, true);
  const int64_t price = SpecialOfferPrice(rarity->special_sale_payment_amount, slot.amount, discount, value_rate);
  if (cost != nullptr) cost->set_text(NumberFormat::Format(static_cast<double>(price), "N0"));
  const int32_t payment = rarity->special_sale_payment_type;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // In this shop new_noti carries the currency picture instead of the new mark. Other payment
  // types leave the picture it already has.
  if ((payment == kPaymentRuby || payment == kPaymentGold) && icons != nullptr) {
    if (engine::Image* currency = ImageOf(new_noti)) currency->set_sprite(CollectionLook::SpriteName(icons->GetPaymentIcon(payment, false)));
  }
  if (icon != nullptr) icon->set_sprite(IconName(slot.card_ref_id, *row));
  if (icons != nullptr) {
    if (rarity_ribbon != nullptr) rarity_ribbon->set_sprite(CollectionLook::SpriteName(icons->GetCardRibbon(row->rarity - 1)));
    if (unit_type != nullptr) unit_type->set_sprite(CollectionLook::SpriteName(icons->GetUnitType(_card_item.get())));
  }
  Bind(std::move(click_handler));
  // A card at max level is not sold even if its offer is still open, and its text then says max
  // rather than sold out.
  const bool max = CardBuyManager::instance().GetCardMaxLevel(slot.card_ref_id);
  if (level != nullptr) level->set_text(StringManager::FindUIString(max ? "GOBLINSHOP_LEVEL_MAX" : "GOBLINSHOP_SOLDOUT"));
  SetMateril_GoblinShop_Special(!slot.sold_out && !max);
}

// Grey covers the pictures and the name; the loop adds the parts that only matter in a shop. Only
// the look changes here, not which parts are shown, so UIDeck_SlotRow can call it on slots that
// are already filled.
void UIDeck_SlotRow_Item::SetMateril_GoblinShop(bool grayscale) {
  Grey(grayscale);
  for (engine::Graphic* g : {static_cast<engine::Graphic*>(cost), static_cast<engine::Graphic*>(txt_count),
                             static_cast<engine::Graphic*>(ImageOf(selected_frame)), static_cast<engine::Graphic*>(ImageOf(new_noti))}) {
    CollectionLook::Grey(g, grayscale);
  }
  if (txt_unlock_level != nullptr) txt_unlock_level->set_color(grayscale ? clr_over_castle_level : engine::Color{1, 1, 1, 1});
  if (ui_hero_edge == nullptr || _card_item == nullptr || !UserDataManager::is_instance_created()) return;
  const auto edge = UserDataManager::instance().honor_system_manager().GetHeroEdge(_card_item->ref_id);
  // The flag is inverted, as the frame asks whether it is in its normal state. A card without an
  // edge record leaves the frame untouched.
  if (edge != nullptr) ui_hero_edge->ChangeFrameState(!grayscale, edge->level);
}

// Takes the opposite sense of SetMateril_GoblinShop: true means for sale and in colour. The
// currency picture is missing from the list because it is hidden, not greyed, when the offer is
// closed.
void UIDeck_SlotRow_Item::SetMateril_GoblinShop_Special(bool sell) {
  for (engine::Graphic* g : {static_cast<engine::Graphic*>(rarity_base), static_cast<engine::Graphic*>(icon),
                             static_cast<engine::Graphic*>(rarity_ribbon), static_cast<engine::Graphic*>(unit_type),
                             static_cast<engine::Graphic*>(txt_name), static_cast<engine::Graphic*>(cost),
                             static_cast<engine::Graphic*>(txt_count), static_cast<engine::Graphic*>(ImageOf(selected_frame))}) {
    CollectionLook::Grey(g, !sell);
  }
  // Grey is not called on this path, so its flag has to be kept in step by hand.
  grey_ = !sell;
  Show(txt_unlock_level, !sell);
  CollectionLook::Show(new_noti, sell);
}
