#pragma once
// What the unlock board lists on a tab: the match deck's cards that may be
// added to the hand (one per early-access pair, never tier 0 or built-in
// ones), the tier's random card where the player may draw one, in the
// board's order. Pure: the board supplies the match's answers.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "refdata/actors/RefActor.h"
#include "userdata/match/BattleCardItem.h"

struct UnlockEntry {
  BattleCardItem item;
  // The deck list's own entry (the rules state adds a card by it); none for the random card.
  const BattleCardItem* source = nullptr;
  // The card's actor row, or the random card's own row.
  const RefActor* row = nullptr;
  bool book_mark = false;
  bool early_access = false;
  bool is_random() const { return item.ref_id < 0; }
};

// Negative: a first, positive: b first, 0: equal. A consistent order: every
// rule that tests one side decides only when exactly one side passes.
int CompareCard(const UnlockEntry& a, const UnlockEntry& b);

// The reference id of the random card of a tier (1..3): -10, -11, -12.
constexpr int32_t RandomCardId(int32_t tier) { return -tier - 9; }

// The ids of a bookmark list ("12:400::7"); empty and malformed entries are skipped.
std::vector<int32_t> ParseBookmarks(std::string_view joined);

class UnlockCardList {
 public:
  struct Query {
    int32_t tab = 0;                 // 0 every tier, 1..3 one tier
    bool random_allowed = false;     // the tab's tier offers a random card
    int32_t random_cost = 0;
    float random_time = 0.0f;
    std::vector<int32_t> bookmarks;
    std::function<bool(int32_t ref_id)> early_access;
  };

  // Rebuilds the list; entries point at the deck's rows and at this list's
  // random rows, so the list outlives no rebuild.
  const std::vector<UnlockEntry>& Build(const std::vector<BattleCardItem>& deck, const Query& query);
  const std::vector<UnlockEntry>& entries() const { return entries_; }
  // Rows of four the list fills.
  static int32_t RowCount(size_t entries) { return static_cast<int32_t>((entries + 3) / 4); }

 private:
  void AddRandom(const Query& query);

  std::vector<UnlockEntry> entries_;
  std::array<RefActor, 3> random_rows_{};
};
