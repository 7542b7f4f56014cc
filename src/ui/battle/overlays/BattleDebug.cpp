/*
 * Combines the match's debug switch with the server's skip_tutorial flag; with no match it answers
 * false.
 */
#include "ui/battle/overlays/BattleDebug.h"

#include "net/http/ServerConfig.h"
#include "match/session/MatchManager.h"

namespace battle_debug {

bool GaugesAll() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr && match->config_battle_debug() && ServerConfig::current().skip_tutorial;
}

}  // namespace battle_debug
