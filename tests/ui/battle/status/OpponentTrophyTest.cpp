// The opponent's standing on the status bar, with the sample leagues and
// operator grades loaded: ranked matches only, "Master" only for a known
// server grade (a name starting "GM" is just a name), ranks for a league
// shown as ranks, else the points.

#include <gtest/gtest.h>

#include "engine/ui/text/Text.h"
#include "refdata/league/RefLeague.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/OpponentTrophy.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "userdata/match/BattleUserData.h"

namespace battle_test {
namespace {

using OpponentTrophyTest = BattleFixture;

TEST_F(OpponentTrophyTest, RankedMatchesShowPointsRanksOrMaster) {
  struct Case {
    const char* name;
    int32_t grade, league, point, rank, match_type;
    std::optional<std::string> text;
  };
  const std::string rank_text = RefLeague::GetChampionsLeaguePointString(opponent_trophy::kChampionsFontSize, 3);
  const Case cases[] = {
      {"plain", 0, 1, 1234, 0, 1, "1,234"},
      {"GM_looking", 0, 1, 1234, 0, 1, "1,234"},
      {"operator", 2, 1, 1234, 0, 1, "Master"},
      {"unknown grade", 77, 1, 50, 0, 1, "50"},
      {"champion", 0, 10, 5000, 3, 1, rank_text},
      {"casual", 2, 1, 1234, 0, 2, std::nullopt},
  };
  for (const Case& c : cases) {
    BattleUserData u;
    u.name = c.name;
    u.user_grade = c.grade;
    u.league_id = c.league;
    u.point = c.point;
    u.rank = c.rank;
    const auto shown = opponent_trophy::Trophy(u, c.match_type);
    ASSERT_EQ(shown.has_value(), c.text.has_value()) << c.name;
    if (shown) {
      EXPECT_EQ(shown->text, *c.text) << c.name;
    }
  }
}

TEST_F(OpponentTrophyTest, TheBarShowsItForTheSampleOpponentWhenRanked) {
  const bool ranked = MatchManager::instance()->match_type() == opponent_trophy::kRankedMatch;
  EXPECT_EQ(screen.status->opponent_trophy->gameObject()->activeSelf(), ranked);
}

}  // namespace
}  // namespace battle_test
