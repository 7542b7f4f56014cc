#pragma once
// The sample server's cash shop: the pre-purchase check, the store receipt
// with its ledger, and gold bought for rubies. A receipt is checked (the
// google platform, a known store product, a readable receipt naming its
// transaction, the product it was bought for and a signature) and granted
// once per transaction: the same transaction sent again (a purchase the
// store delivered again after a lost answer) succeeds with the wallet as it
// stands and grants nothing. The first purchase of a ruby product grants
// its first-time bonus. Every grant syncs the player's game row, which the
// card level-ups share (SampleCards), and earns shop experience
// (sample_server/shop_level.json): the shop record, with its level and the
// discounts the level and the new-card offers give, comes with the login and
// with every grant. A free crown step (a shop row of type 4) is claimed
// once, on the step the crown stands on; the crown then moves to the next.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleShop {
 public:
  static constexpr int32_t kRefused = 3;

  // `game_table`: the login's game table, shared with the card calls.
  SampleShop(const std::filesystem::path& data_folder, nlohmann::ordered_json& game_table);
  // The reply to a shop call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

  // Transactions granted so far.
  size_t granted() const { return ledger_.size(); }
  // Puts the shop record into a login reply.
  void AddToLogin(nlohmann::ordered_json& login) const;
  int32_t shop_level() const { return level_; }

 private:
  struct Product {
    int32_t product_type = 0;
    int32_t product_ref_id = 0;
  };
  struct ShopRow {
    int32_t type = 0;
    int64_t amount = 0;
    double price = 0;
    int32_t bonus_factor = 1;  // the first purchase's multiplier
  };
  std::shared_ptr<MsgPackMessage> PreCheck(const MsgPackMessage& request) const;
  std::shared_ptr<MsgPackMessage> Purchase(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> BuyGold(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> ClaimFreeCrown(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> GameSync() const;
  void AddCash(int64_t rubies);
  // The shop record's table; experience earned by a grant, which may raise the level.
  nlohmann::ordered_json ShopTable() const;
  void EarnShopExp();

  nlohmann::ordered_json& game_;
  std::map<std::string, Product> products_;  // google store products by key
  std::map<int32_t, ShopRow> shop_;
  std::set<std::string> ledger_;        // granted transactions
  std::set<int32_t> bonus_used_;        // ruby products bought once
  nlohmann::ordered_json shop_level_;   // the levels, the experience per grant, the discounts
  int32_t level_ = 1;
  int32_t exp_ = 0;
  int32_t crown_step_ = 1;  // the crown step on sale
};
