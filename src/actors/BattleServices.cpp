// The default viewer: the match's local player, as the match shows it.

#include "actors/BattleServices.h"

#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"

std::optional<int> BattleServices::viewer_team() {
  const MatchManager* match = MatchManager::instance();
  // Null is tested before player() is called; an empty result keeps a missing viewer distinct from
  // team 0.
  if (match == nullptr || match->player() == nullptr) return std::nullopt;
  return match->player()->team_type();
}

bool BattleServices::fog_drawn() {
  const MatchManager* match = MatchManager::instance();
  // With no match the fog counts as drawn, the reverse of board_mirrored, which then answers
  // false.
  return match == nullptr || match->render_fog();
}

bool BattleServices::board_mirrored() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr && match->mirror();
}
