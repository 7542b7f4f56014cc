#include "ui/battle/replay/UIReplay_PlayerDeck_Info.h"

#include "engine/ui/text/Text.h"
#include "match/log/MatchLog_Player.h"
#include "match/session/MatchManager.h"
#include "ui/battle/replay/ReplayTexts.h"

void UIReplay_PlayerDeck_Info::Setup(const MatchLog_Player& player) {
  if (player_name == nullptr || !player.user_data.has_value()) return;
  const MatchManager* match = MatchManager::instance();
  const BattleUserData& user = *player.user_data;
  player_name->set_text(ReplayTexts::MemberName(match != nullptr ? match->match_type() : 0, player.client_id == 0,
                                                user.castle_level, user.name, ReplayTexts::IsOperator(user.user_grade),
                                                ReplayTexts::ComputerName()));
}
