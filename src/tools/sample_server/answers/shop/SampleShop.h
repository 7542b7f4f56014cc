#pragma once
// The sample server's cash shop: the pre-purchase check, the store receipt
// with its ledger, and gold bought for rubies. A receipt must be the sample
// store's, signed with its key, for this product and this player
// (SampleReceiptCheck); it grants what its product holds (rubies, a
// package's rubies, gold and cards) once per transaction: the same
// transaction sent again is refused ALREADY_COMPLETED and grants nothing.
// A monthly VIP package (SampleMonthly) gives its rubies at once, starts its
// daily board and its buffs; each day's step is mailed when it is due.
// The first purchase of a ruby product grants
// its first-time bonus. Every grant syncs the player's game row, which the
// card level-ups share (SampleCards), and earns shop experience
// (sample_server/shop_level.json): the shop record, with its level and the
// discounts the level and the new-card offers give, comes with the login and
// with every grant. A free crown step (a shop row of type 4) is claimed
// once, on the step the crown stands on; the crown then moves to the next.
//
// The daily card shop (SampleShopCards.cpp): a card's packs bought at its
// rarity's price, and the day's special slots bought once each, both at
// the discounts the shop record shows, paid in gold or rubies and granted
// as copies; missing gold bought for rubies at the gold rows' rate.
// League packages (SampleShopPackages.cpp) are offered again once their
// sale window and cool-down are over, up to their purchase limit; the
// sample's shop sells no season package, so a free one is refused as a
// product of no free season package. A store purchase may take a slot of
// the purchase mailbox first (SamplePurchaseSlots.cpp), which the client
// numbers and then marks received. What the shop keeps (the ledger, its level, the crown step, the
// day's slots, the league packages, the purchase mailbox) is one stored
// part.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sample_server/answers/shop/SampleMonthly.h"

class MsgPackMessage;
class SampleCards;

class SampleShop {
 public:
  static constexpr int32_t kRefused = 3;

  // `cards`: the player's cards and game row (the wallet), shared with the
  // card calls.
  // `user_id`: the player, whom a receipt must name.
  SampleShop(const std::filesystem::path& data_folder, SampleCards& cards, int64_t user_id);
  // The sample store's public key (PEM) receipts are signed with; none:
  // every receipt is refused.
  void SetStoreKey(std::string public_pem) { store_key_ = std::move(public_pem); }
  // The reply to a shop call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

  // Transactions granted so far.
  size_t granted() const { return ledger_.size(); }
  // Puts the shop record, the daily cards and the league packages into a
  // login reply.
  void AddToLogin(nlohmann::ordered_json& login) const;
  int32_t shop_level() const { return level_; }
  // The monthly packages' steps due at `now_ms`, taken (for the mailbox).
  std::vector<SampleMonthly::Day> TakeDueMonthlyDays(int64_t now_ms) { return monthly_.TakeDueDays(now_ms); }
  // The monthly packages' buffs running at `now_ms`.
  std::vector<int32_t> RunningBuffs(int64_t now_ms) const { return monthly_.RunningBuffs(now_ms); }
  // What the shop keeps, and back; a malformed state throws and changes
  // nothing.
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);

 private:
  struct Product {
    int32_t product_type = 0;
    int32_t product_ref_id = 0;
  };
  struct ShopRow {
    int32_t type = 0;
    int64_t amount = 0;
    double price = 0;
    int32_t price_type = 0;
    int32_t bonus_factor = 1;  // the first purchase's multiplier
  };
  // A rarity's daily card prices: a pack of `pack_size` copies at `amount`
  // each, and a special slot's copies at `special_amount` each.
  struct CardPrice {
    int32_t type = 0;
    int64_t amount = 0;
    int64_t pack_size = 0;
    int32_t special_type = 0;
    int64_t special_amount = 0;
  };
  // One item of a package product: a reward type (rubies 30, gold 10, card
  // copies 90), its card and its amount.
  struct PackageItem {
    int32_t type = 0;
    int32_t ref_id = 0;
    int64_t amount = 0;
  };
  struct LeaguePackage {
    int64_t period_ms = 0;
    int32_t purchase_limit = 0;
    int64_t cool_ms = 0;
  };
  std::shared_ptr<MsgPackMessage> PreCheck(const MsgPackMessage& request) const;
  std::shared_ptr<MsgPackMessage> Purchase(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> BuyGold(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> ClaimFreeCrown(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> BuyMissingGold(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> BuyCardPacks(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> BuySpecialSlot(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> OfferLeaguePackageAgain(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> ClaimFreeSeasonPackage(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> TakePurchaseSlot(const MsgPackMessage& request);
  // A purchase slot numbered by the client (`receive` false) or received.
  std::shared_ptr<MsgPackMessage> MarkPurchaseSlot(const MsgPackMessage& request, bool receive);
  std::shared_ptr<MsgPackMessage> GameSync() const;
  // What `product` holds, into the wallet and the cards, the changed card
  // rows into `reply`.
  void Grant(const Product& product, nlohmann::ordered_json& reply);
  void ReadPackageItems(const std::filesystem::path& data_folder);
  // The ruby products whose first purchase's bonus is spent, as the client
  // reads them (it shows no first-time ribbon on those).
  nlohmann::ordered_json RubyBonusTable() const;
  void AddCash(int64_t rubies);
  // Takes `price` of payment `type` (gold 10, rubies 30: free ones first)
  // from the wallet; the refusal when it falls short or the type is none of
  // them.
  std::shared_ptr<MsgPackMessage> Spend(int32_t type, int64_t price);
  // The factor a discount of the shop record leaves of a price (1 less its
  // rate for the payment type); 1 without the discount.
  float DiscountFactor(int32_t discount_id, int32_t payment_type, int32_t target = 0) const;
  // The shop record's table; experience earned by a grant, which may raise the level.
  nlohmann::ordered_json ShopTable() const;
  void EarnShopExp();
  void ReadCardPrices(const std::filesystem::path& data_folder);
  // The league packages' table as the client reads it: the windows' times
  // as what remains of them at `now_ms`.
  nlohmann::ordered_json LeaguePackageTable(int64_t now_ms) const;

  SampleCards& cards_;
  nlohmann::ordered_json& game_;
  int64_t user_id_;
  std::string store_key_;
  // Package products' items by product type and reference id.
  std::map<std::pair<int32_t, int32_t>, std::vector<PackageItem>> package_items_;
  std::map<std::string, Product> products_;  // google store products by key
  std::map<int32_t, ShopRow> shop_;
  std::set<std::string> ledger_;        // granted transactions
  std::set<int32_t> bonus_used_;        // ruby products bought once
  nlohmann::ordered_json shop_level_;   // the levels, the experience per grant, the discounts
  int32_t level_ = 1;
  int32_t exp_ = 0;
  int32_t crown_step_ = 1;  // the crown step on sale
  std::map<int32_t, int32_t> rarity_of_;         // card -> rarity
  std::map<int32_t, CardPrice> card_prices_;     // rarity -> prices
  nlohmann::ordered_json daily_;                 // the day's card shop: its renewal row and slots
  std::map<int32_t, LeaguePackage> league_rules_;  // league -> window, limit, cool-down
  // The player's league packages: league, purchases, and the first and
  // current window's times as Unix milliseconds.
  nlohmann::ordered_json league_packages_;
  nlohmann::ordered_json purchase_slots_;  // the purchase mailbox's rows
  SampleMonthly monthly_;                  // the monthly packages bought
};
