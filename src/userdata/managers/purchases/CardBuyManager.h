#pragma once
// How many copies of each card the player may still buy with gold: as many
// as take the card from the level its held copies reach up to the level of
// the castle (plus the shop's offset), and none once the held copies already
// reach past the castle or the last level. Rebuilt at login and after a card
// upgrade, not on its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

struct CardItem;

class CardBuyManager {
 public:
  struct CardBuyInfo {
    int32_t card_buy_count = 0;      // -1: buying is blocked
    int32_t castle_limit_level = 0;  // the growth level that blocks it, 0 when not blocked
  };

  static CardBuyManager& instance();
  // The player's castle level; by default read from the player data.
  std::function<int32_t()> castle_level_source;
  int32_t max_castle_level = 15;

  void Init();
  void RefreshInfoData();
  // The copies still buyable (-1 blocked, with `limit_level` set).
  int32_t CheckGrowthLevelBuyCount(const CardItem* card, int32_t rarity, int32_t& limit_level, bool new_card) const;
  void AddCardInfo(const CardItem& card);
  // The copies that upgrades from `start_level` to `end_level` consume, less
  // those held.
  static int32_t CaluExpToCardCount(int32_t rarity, int32_t start_level, int32_t end_level, int32_t current_card_count);
  bool CheckBuy(int32_t ref_id) const;
  int32_t GetBuyCardCount(int32_t ref_id) const;
  const CardBuyInfo* GetCardBuyInfo(int32_t ref_id) const;
  bool GetCardMaxLevel(int32_t ref_id, int32_t& limit_castle_level) const;
  bool GetCardMaxLevel(int32_t ref_id) const;

 private:
  int32_t castle_level() const;
  std::unordered_map<int32_t, CardBuyInfo> cards_;
};
