#pragma once
// The discounts the game server grants on the player's shop record, turned
// into the price factors every priced offer of the client asks for: rates
// by discount id and payment type, and the cards on a time-limited new-card
// discount. Rebuilt from the record by `Apply`; every query answers from
// the last build, and an unknown id or a payment type without a discount
// gives rate 0 (factor 1), so a missing discount never fails a price.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct CommonDiscountInfo;
struct UserShop;

class ShopDiscounts {
 public:
  // GameConst.Discount.DiscountID
  static constexpr int32_t kShopLevelCardPack = 1;
  static constexpr int32_t kDailyCardNormal = 2;
  static constexpr int32_t kDailyCardSpecial = 3;
  static constexpr int32_t kNewCard = 11;
  // The payment types that carry a discount.
  static constexpr int32_t kGold = 10;
  static constexpr int32_t kCash = 30;

  using Entry = std::shared_ptr<const CommonDiscountInfo>;

  // Rebuilds the tables from the record's list (none: no discount). Returns
  // whether more cards are on a new-card discount than before.
  bool Apply(const UserShop* shop);

  float GetDiscountRateOriGinalValue(int32_t discount_id, int32_t payment_type) const;
  float GetDiscountRate(int32_t discount_id, int32_t payment_type) const {
    return 1.0f - GetDiscountRateOriGinalValue(discount_id, payment_type);
  }
  int GetDiscountRateForUI(int32_t discount_id, int32_t payment_type) const;
  // The normal daily card's factor, times the card's own new-card factor
  // when it has one.
  float GetUnlockCard_Discount_Rate(int32_t actor_id, int32_t payment_type) const;
  bool CheckNewCardDiscount(int32_t actor_id) const { return new_card_.contains(actor_id); }
  bool CheckDiscountActorBuy() const { return !new_card_.empty(); }
  bool CheckDiscountActorRarity(int32_t rarity) const;
  Entry GetDiscountInfo(int32_t actor_id) const;
  int GetDiscountRateActorForUI(int32_t actor_id, int32_t payment_type) const;
  // The cards whose discount ends last, best first; a pooled list
  // (ListCache<int>) that the caller hands back.
  std::vector<int>* GetListNewCardActorID() const;
  // CompareNewCard: <0 when card x sorts before card y; 0 when either
  // card is missing from the reference data.
  static int CompareNewCard(int32_t x_id, int32_t y_id);

  // The new-card discount shown in the shop (ends last) and the one the
  // lobby watches (ends first); none without new-card discounts.
  const Entry& ui_use_info() const { return ui_use_info_; }
  const Entry& renew_check_info() const { return renew_check_info_; }
  size_t new_card_count() const { return new_card_.size(); }
  const std::map<int32_t, Entry>& dic_new_card_discount() const { return new_card_; }

 private:
  static float Rate(const CommonDiscountInfo& entry, int32_t payment_type);
  void AddNewCard(const Entry& entry, int64_t& latest, int64_t& earliest);

  std::map<int32_t, Entry> by_id_;     // the first entry of each id, in list order
  std::map<int32_t, Entry> new_card_;  // by card (discount_target)
  Entry ui_use_info_;
  Entry renew_check_info_;
};
