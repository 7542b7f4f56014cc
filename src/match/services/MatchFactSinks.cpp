/*
 * Decides whether match facts are collected and tells the collector how to look at the match. The
 * callbacks hold no match pointer but ask for the current one at each call, so a view installed
 * once also serves later matches. Each has a fallback for when no match exists.
 */
#include "match/services/MatchFactSinks.h"

#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/match/RefMatchMap.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

namespace MatchFactSinks {

InfoCollecterClient* Collector() {
  const MatchManager* match = MatchManager::instance();
  // Without any match the collector is still returned; only a replay withholds it.
  if (match != nullptr && match->is_replay()) return nullptr;
  return &InfoCollecterClient::instance();
}

void InstallMatchView() {
  CollectorMatchView view;
  view.has_match = [] { return MatchManager::instance() != nullptr && MatchManager::instance()->player() != nullptr; };
  view.my_team_type = [] {
    const MatchManager* match = MatchManager::instance();
    return match != nullptr && match->player() != nullptr ? match->player()->team_type() : 0;
  };
  view.is_my_team = [](int32_t team) {
    const MatchManager* match = MatchManager::instance();
    // Without a match team 0 counts as the player's own, agreeing with the 0 my_team_type then
    // gives.
    return match != nullptr ? match->isMyTeam(team) : team == 0;
  };
  view.match_type = [] { return MatchManager::instance() != nullptr ? MatchManager::instance()->match_type() : 0; };
  view.map_id = [] {
    const MatchManager* match = MatchManager::instance();
    return match != nullptr && match->ref_map() != nullptr ? match->ref_map()->id : 0;
  };
  InfoCollecterClient::SetMatchView(std::move(view));
}

}  // namespace MatchFactSinks
