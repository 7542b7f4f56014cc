#pragma once
// Which cards of one member's deck the other side has seen, so the battle
// screen can show the opponent's revealed cards. It is the local player's
// view and differs from client to client: nothing in the simulation reads
// it.

#include <algorithm>
#include <cstdint>
#include <vector>

class MatchCardDeck;

class MatchOpponentDeckWatcher {
 public:
  // Starts watching the deck; the revision goes on counting.
  void Init(const MatchCardDeck* deck);
  void Reset() {}

  bool IsRevealed(int32_t ref_id) const {
    return std::find(_revealed_ref_ids.begin(), _revealed_ref_ids.end(), ref_id) != _revealed_ref_ids.end();
  }
  // Marks the first slot holding that card, once per id; the hero's card
  // marks the hero each time (and raises the revision each time).
  void ActorRevealed(int32_t ref_id);

  int32_t revision() const { return _revision; }
  const std::vector<bool>& revealed() const { return _revealed; }
  bool revealed_hero() const { return _revealed_hero; }

 private:
  int32_t _revision = 1;
  const MatchCardDeck* _opponent_deck = nullptr;
  std::vector<bool> _revealed;
  bool _revealed_hero = false;
  // At most one id per card of the deck, with room for them all made when
  // the watch starts: a card first seen late in a match allocates nothing.
  std::vector<int32_t> _revealed_ref_ids;
};
