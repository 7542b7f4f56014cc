// The shared-match details popup: which records it opens, the league
// emblem, the player pairs and the versus marker, the map banner and the
// results of both sides.

#include <gtest/gtest.h>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/league/RefLeague.h"
#include "ui/screens/history/HistoryFixture.h"

namespace historytest {
namespace {

// Each test gives the popup's Show a record, the shown player's name, his points and his rank,
// then reads the widgets back. The records come from the battle log, opened on demand, and are
// copied, so a test may change a match type or a member without touching the log's own list.
class BattleLogInfoTest : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    // Every sprite name is in the catalogue, so the league emblem's images read as names.
    IconData::Install([](std::string_view name) { return std::make_shared<const IconSprite>(IconSprite{std::string(name)}); });
  }
  void TearDown() override {
    // The lookup is set through a static call and would outlive the test, so it is taken out again
    // before the screens go down.
    IconData::Install(nullptr);
    HistoryTest::TearDown();
  }
  std::shared_ptr<UserMatchLog4> Copy(int64_t match) {
    // Record searches the loaded list, so the log is opened first when that list is empty. The
    // match has to be one the player's own history lists, because the result is dereferenced at
    // once.
    if (Log().list_match_log().empty()) Open();
    return std::make_shared<UserMatchLog4>(*Record(match));
  }
  int Pairs() {
    int n = 0;
    // One root holds one pair, a player from each side, so a team match of three against three
    // counts 3.
    for (engine::GameObject* root : Info().tr_player_root) n += root->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(BattleLogInfoTest, OneVersusOneAndTeamMatchesFillTheirPairs) {
  Info().Show(Copy(9001), "Sample Player", 1520, 0);
  ASSERT_TRUE(Info().gameObject()->activeSelf());
  EXPECT_EQ(Info().txt_title->text(), UiFormat("GUILD_REPLAY_TITLE", {"Sample Player"}));
  EXPECT_EQ(Info().txt_play_time->text(), "04:05");
  EXPECT_EQ(Pairs(), 1);
  // The marker is moved under a pair's root instead of being placed by position: under root 0 for
  // a single pair, under root 1, the middle one, for three.
  EXPECT_EQ(Info().tr_vs->parent(), Info().tr_player_root[0]);
  EXPECT_EQ(Info().txt_player_result[0]->text(), Ui("BATTLE_RESULT_VICTORY"));
  EXPECT_EQ(Info().txt_player_result[1]->text(), Ui("BATTLE_RESULT_DEFEAT"));
  EXPECT_TRUE(Info().tr_league_icon->activeSelf()) << "a ranked match shows its league";

  Info().Show(Copy(9002), "Sample Player", 1520, 0);
  EXPECT_EQ(Pairs(), 3);
  EXPECT_EQ(Info().tr_vs->parent(), Info().tr_player_root[1]);
  EXPECT_EQ(Info().txt_match_type->text(), Ui("MATCH_TYPE_TEAM"));
  // The slots alternate between the sides: 0 and 2 are team mates, 1 is the first opponent.
  EXPECT_EQ(Info().arr_players[0]->txt_name->text(), "Sample Player");
  EXPECT_EQ(Info().arr_players[1]->txt_name->text(), "Dax");
  EXPECT_EQ(Info().arr_players[2]->txt_name->text(), "Bram");
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("battle_log_details_team")));

  // A record whose third slot is empty: the walk ends there, one pair.
  std::shared_ptr<UserMatchLog4> gap = Copy(9002);
  // Only slot 2 is emptied and the later ones stay filled. A walk that merely skipped the gap
  // would show more than the one pair made of slots 0 and 1.
  gap->setMember(2, "");
  Info().Show(gap, "Sample Player", 1520, 0);
  EXPECT_EQ(Pairs(), 1);
  EXPECT_EQ(Info().tr_vs->parent(), Info().tr_player_root[0]);
}

TEST_F(BattleLogInfoTest, TutorialOpensNothingAndAChampionShowsTheChampionsLeague) {
  auto tutorial = Copy(9001);
  tutorial->match_type = 3;
  Info().Show(tutorial, "Sample Player", 1520, 0);
  // Nothing was shown earlier in this test, so an inactive popup means that Show returned without
  // opening it.
  EXPECT_FALSE(Info().gameObject()->activeSelf());

  Info().Show(Copy(9001), "Sample Player", 10, 0);
  // The emblem for 10 points without a rank is the baseline. The next call changes only the rank,
  // from 0 to 1, so a different sprite can come only from that.
  const std::string by_points = Info().arr_league_icons[0]->sprite();
  Info().Show(Copy(9001), "Sample Player", 10, 1);
  EXPECT_TRUE(Info().tr_league_icon->activeSelf());
  EXPECT_NE(Info().arr_league_icons[0]->sprite(), by_points) << "rank 1 or more: the champions league, whatever the points";
}

TEST_F(BattleLogInfoTest, TheLeagueEmblemShowsItsSwordsAndItsDivision) {
  Info().Show(Copy(9001), "Sample Player", 1520, 0);
  const RefLeague* league = RefLeague::GetLeague(1520);
  ASSERT_NE(league, nullptr);
  const auto sword = league->icon_sprite_sword();
  ASSERT_NE(sword, nullptr);
  // Images 1 and 2 share the league's one sword sprite, and image 3 holds the division numeral.
  EXPECT_EQ(Info().arr_league_icons[1]->sprite(), sword->name);
  EXPECT_EQ(Info().arr_league_icons[2]->sprite(), sword->name);
  const auto numeral = league->icon_sprite_sub_id();
  // A league may have no numeral. The expectation follows the table, so the test holds for either
  // kind of league at 1520 points.
  EXPECT_EQ(Info().arr_league_icons[3]->gameObject()->activeSelf(), numeral != nullptr);
  if (numeral != nullptr) {
    EXPECT_EQ(Info().arr_league_icons[3]->sprite(), numeral->name);
  }
}

TEST_F(BattleLogInfoTest, UnknownMapHidesTheBannerAndADrawShowsOnBothSides) {
  auto lost = Copy(9008);  // on a map the table lacks
  Info().Show(lost, "Sample Player", 1520, 0);
  EXPECT_FALSE(Info().icon_map_banner->gameObject()->activeSelf());
  EXPECT_FALSE(Info().tr_noti->activeSelf());
  int toggles = 0;
  // The hook stays installed for the second half too, so the same counter shows 0 after the
  // unknown map and 1 after the known one.
  HistoryHooks::Get().map_tooltip_toggle = [&toggles](int32_t, engine::RectTransform*) { ++toggles; };
  Info().OnBtnMiniMap();
  EXPECT_EQ(toggles, 0);

  Info().Show(Copy(9004), "Sample Player", 1520, 0);
  EXPECT_TRUE(Info().icon_map_banner->gameObject()->activeSelf());
  EXPECT_EQ(Info().txt_player_result[0]->text(), Ui("BATTLE_RESULT_DRAW"));
  EXPECT_EQ(Info().txt_player_result[1]->text(), Ui("BATTLE_RESULT_DRAW"));
  // With no winner both sides get the same backing sprite as well as the same text.
  EXPECT_EQ(Info().arr_player_result_base[0]->sprite(), Info().arr_player_result_base[1]->sprite());
  Info().OnBtnMiniMap();
  EXPECT_EQ(toggles, 1);
  Info().OnBtnClose();
  EXPECT_FALSE(Info().gameObject()->activeSelf());
}

}  // namespace
}  // namespace historytest
