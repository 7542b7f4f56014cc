#pragma once
// One card a member added to a card slot during the match, as the match log
// keeps it.

#include <cstdint>
#include <optional>

#include "userdata/match/BattleCardItem.h"

class MsgPackWriter;
class MsgPackReader;

struct MatchLog_UnlockCard {
  int32_t frame = 0;
  // The card's index in the member's deck.
  int32_t card_id = 0;
  int32_t slot_id = 0;
  // 0 for a chosen card, 1 for a randomly drawn one.
  int32_t random = 0;
  std::optional<BattleCardItem> card;

  static MatchLog_UnlockCard Create(int32_t frame, int32_t card_id, int32_t slot_id, int32_t random,
                                    std::optional<BattleCardItem> card) {
    return {frame, card_id, slot_id, random, std::move(card)};
  }
  static MatchLog_UnlockCard Create(MsgPackReader& r) {
    MatchLog_UnlockCard u;
    u.Unpack(r);
    return u;
  }

  // frame, card_id, slot_id, random ints, then the card object or nil.
  void Pack(MsgPackWriter& w) const;
  void Unpack(MsgPackReader& r);

  friend bool operator==(const MatchLog_UnlockCard&, const MatchLog_UnlockCard&) = default;
};
