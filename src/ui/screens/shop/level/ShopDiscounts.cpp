/*
 * Turns the discount list of a shop record into two lookup tables, one by discount id and one by
 * card, and answers rate and price-factor queries from them. Apply empties everything and refills
 * it in one pass, in which AddNewCard also picks the entries that end last and first. The queries
 * read only that last build and change nothing in it. Entries are shared with the record, not
 * copied.
 */
#include "ui/screens/shop/level/ShopDiscounts.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/pools/ListCache.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int32_t kRandomCardType = 100;

int Percent(float rate) { return static_cast<int>(rate * 100.0f); }  // truncated toward zero

int Order(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

float ShopDiscounts::Rate(const CommonDiscountInfo& entry, int32_t payment_type) {
  if (payment_type == kCash) return entry.cash_discount_rate;
  if (payment_type == kGold) return entry.gold_discount_rate;
  return 0.0f;
}

bool ShopDiscounts::Apply(const UserShop* shop) {
  // Counted before the tables are cleared, as the result compares sizes only: if one card leaves
  // and another arrives, 2 against 2 gives false.
  const size_t before = new_card_.size();
  by_id_.clear();
  new_card_.clear();
  ui_use_info_.reset();
  renew_check_info_.reset();
  if (shop == nullptr) return false;
  // With these seeds the first accepted entry, whose end is above zero, becomes both the latest
  // and the earliest.
  int64_t latest = 0;
  int64_t earliest = std::numeric_limits<int64_t>::max();
  for (const std::shared_ptr<CommonDiscountInfo>& entry : shop->list_common_discount_info) {
    if (entry == nullptr) continue;
    // The first entry of an id stays. New-card entries all share one id, so each is still passed
    // on to be filed by its card.
    by_id_.try_emplace(entry->discount_id, entry);
    AddNewCard(entry, latest, earliest);
  }
  return new_card_.size() > before;
}

void ShopDiscounts::AddNewCard(const Entry& entry, int64_t& latest, int64_t& earliest) {
  if (entry->discount_id != kNewCard || entry->discount_target == 0 || entry->discount_end_remain_tick <= 0) return;
  // The server sends one per card; a second one for the same card is
  // ignored so that the card's rate and the shown ends stay one entry's.
  if (!new_card_.try_emplace(entry->discount_target, entry).second) return;
  const int64_t end = entry->discount_end_remain_tick;
  // Strict comparisons keep the earlier entry on a tie: for ends 50, 80, 80 the second is shown
  // and the first is watched.
  if (end > latest) {
    ui_use_info_ = entry;
    latest = end;
  }
  if (end < earliest) {
    renew_check_info_ = entry;
    earliest = end;
  }
}

float ShopDiscounts::GetDiscountRateOriGinalValue(int32_t discount_id, int32_t payment_type) const {
  auto it = by_id_.find(discount_id);
  return it != by_id_.end() ? Rate(*it->second, payment_type) : 0.0f;
}

int ShopDiscounts::GetDiscountRateForUI(int32_t discount_id, int32_t payment_type) const {
  return Percent(GetDiscountRateOriGinalValue(discount_id, payment_type));
}

float ShopDiscounts::GetUnlockCard_Discount_Rate(int32_t actor_id, int32_t payment_type) const {
  // The factors multiply: a normal rate of 0.1 and a card rate of 0.2 give 0.9 * 0.8 = 0.72, not
  // 0.7.
  const float normal = 1.0f - GetDiscountRateOriGinalValue(kDailyCardNormal, payment_type);
  auto card = new_card_.find(actor_id);
  // The card's own new-card rate, not the first one of the list.
  return card != new_card_.end() ? normal * (1.0f - Rate(*card->second, payment_type)) : normal;
}

bool ShopDiscounts::CheckDiscountActorRarity(int32_t rarity) const {
  return std::any_of(new_card_.begin(), new_card_.end(), [rarity](const auto& card) {
    const RefActor* row = RefRows::Probe<RefActor>(card.first);
    return row != nullptr && row->rarity == rarity;
  });
}

ShopDiscounts::Entry ShopDiscounts::GetDiscountInfo(int32_t actor_id) const {
  auto it = new_card_.find(actor_id);
  return it != new_card_.end() ? it->second : nullptr;
}

int ShopDiscounts::GetDiscountRateActorForUI(int32_t actor_id, int32_t payment_type) const {
  auto it = new_card_.find(actor_id);
  return it != new_card_.end() ? Percent(Rate(*it->second, payment_type)) : 0;
}

std::vector<int>* ShopDiscounts::GetListNewCardActorID() const {
  std::vector<int>* list = ListCache<int>::Pop();
  if (ui_use_info_ == nullptr) return list;
  for (const auto& [actor_id, entry] : new_card_) {
    // The shown entry holds the largest end, so this keeps just the cards that tie with it.
    if (entry->discount_end_remain_tick >= ui_use_info_->discount_end_remain_tick) list->push_back(actor_id);
  }
  // An insertion sort: a card missing from the reference data compares
  // equal to every other, which is no strict order for std::sort.
  for (size_t i = 1; i < list->size(); ++i) {
    // Swaps only on a strictly negative result, so equal cards keep their ascending id order from
    // the map.
    for (size_t k = i; k > 0 && CompareNewCard((*list)[k], (*list)[k - 1]) < 0; --k) std::swap((*list)[k], (*list)[k - 1]);
  }
  return list;
}

int ShopDiscounts::CompareNewCard(int32_t x_id, int32_t y_id) {
  const RefActor* x = RefRows::Probe<RefActor>(x_id);
  const RefActor* y = RefRows::Probe<RefActor>(y_id);
  if (x == nullptr || y == nullptr) return 0;
  if (x->rarity != y->rarity) return x->rarity > y->rarity ? -1 : 1;
  // Tier is skipped when either card has the random type; type and then id decide instead.
  if (x->type != kRandomCardType && y->type != kRandomCardType && x->tier != y->tier) return Order(x->tier, y->tier);
  if (x->type != y->type) return Order(x->type, y->type);
  return Order(x->id, y->id);
}
