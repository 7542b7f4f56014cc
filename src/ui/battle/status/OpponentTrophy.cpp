/*
 * Chooses one text and colour for the opponent's standing, testing the most specific case first
 * and falling back to the points.
 */
#include "ui/battle/status/OpponentTrophy.h"

#include "foundation/util/NumberFormat.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/constants/Const.h"
#include "refdata/league/RefLeague.h"
#include "userdata/match/BattleUserData.h"

namespace opponent_trophy {

std::optional<Shown> Trophy(const BattleUserData& opponent, int32_t match_type) {
  if (match_type != kRankedMatch) return std::nullopt;
  // A grade counts only if it also has a row in the account table; otherwise the opponent is shown
  // like other players. This test precedes the league, so "Master" wins over a rank.
  if (opponent.user_grade > 0 && RefRows::Probe<RefGMAccount>(opponent.user_grade) != nullptr) {
    return Shown{"Master", kMasterColour};
  }
  const RefLeague* league = opponent.ref_league();
  if (league != nullptr && league->view_as_rank) {
    return Shown{RefLeague::GetChampionsLeaguePointString(kChampionsFontSize, opponent.rank),
                 Const::LeaugePointFontColors[1]};
  }
  return Shown{NumberFormat::Format(static_cast<double>(opponent.point), "N0"), Const::LeaugePointFontColors[0]};
}

}  // namespace opponent_trophy
