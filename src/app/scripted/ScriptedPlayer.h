#pragma once
// Gives the scripted inputs of a match to the player's rules state at their
// frames, through its input operations, as the battle screen gives a
// player's touches: a deck card into a slot, a card play at a cell (the
// cell's centre as the field position), a hero skill aimed at a cell, a
// town-hall upgrade. What the operations refuse (no mana yet, a card still
// locked) is counted with the reason and dropped, as a touch would be; what
// they take may still be refused where the match applies it (the rules
// state's field record counts that).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/scripted/MatchScript.h"

class MatchBrain;
class MatchManager;

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(const MatchScript& script) : script_(script) {}

  // Gives every scripted input due by the match's current frame.
  void GiveDueInputs(MatchManager& match, MatchBrain& player);

  int32_t total() const { return static_cast<int32_t>(script_.events.size()); }
  int32_t given() const { return given_; }
  int32_t refused() const { return refused_; }
  // The refusals of the input side by reason, in the order first met.
  const std::vector<std::pair<std::string, int32_t>>& refusals() const { return refusals_; }

 private:
  // Why the input side refused the input; empty when it took it.
  std::string Give(MatchManager& match, MatchBrain& player, const MatchScriptEvent& e);
  void CountRefusal(const std::string& why);

  MatchScript script_;
  size_t next_ = 0;
  int32_t given_ = 0;
  int32_t refused_ = 0;
  std::vector<std::pair<std::string, int32_t>> refusals_;
};
