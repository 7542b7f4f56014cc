/*
 * Writes a member's display name from the client id and the logged user record through
 * ReplayTexts::MemberName; without a name text it does nothing, and without a match manager it
 * passes match type 0.
 */
#include "ui/battle/replay/UIReplay_PlayerDeck_Info.h"

#include "engine/ui/text/Text.h"
#include "userdata/match/BattleUserData.h"
#include "match/session/MatchManager.h"
#include "ui/battle/replay/ReplayTexts.h"

void UIReplay_PlayerDeck_Info::Setup(int32_t client_id, const BattleUserData& user) {
  if (player_name == nullptr) return;
  const MatchManager* match = MatchManager::instance();
  player_name->set_text(ReplayTexts::MemberName(match != nullptr ? match->match_type() : 0, client_id == 0,
                                                user.castle_level, user.name, ReplayTexts::IsOperator(user.user_grade),
                                                ReplayTexts::ComputerName()));
}
