// The league season-end presentation against the sample server: when it
// shows at all, what it waits for, the tap and the skip, the points reset
// after a drop and the single tap after a gain, the champions rank, the
// reward and the penalty guard, and the snapshots it cannot read.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/stats/SeasonFixture.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/stats/season/UIHeroItem_SeasonEnd.h"

namespace socialscreen {
namespace {

// Follows the league presentation by its step: 1 when a points reset is to come, 2 while the reset
// plays, 3 when the next tap closes. The snapshot gives the past season and the user data the
// present one; comparing the two points decides whether it opens on step 1 or 3.
class SeasonEndTest : public SeasonTest {
 protected:
  bool Shown() { return End().gameObject()->activeSelf(); }
  // Searches all recorded animator calls for a Play of this state, so it tells that the state was
  // started at some time, not that it is running now.
  bool Played(const std::string& state) {
    const engine::Animator& animator = *End().anim_seasonEnd;
    for (const auto& call : animator.calls()) {
      if (call.kind == engine::Animator::CallKind::Play && animator.played_state(call) == state) return true;
    }
    return false;
  }
};

TEST_F(SeasonEndTest, ASeasonWithoutPointsShowsNothingAndClearsTheFlag) {
  Snapshots(json::array({SnapshotRow(2, 1, LeagueSnapshot(5, 700, -1))}));
  // Best points of 0 mean the player did not take part, which outweighs the readable snapshot. The
  // flag is raised by hand below so that its clearing can be seen.
  BestPoints(0);
  End().is_product = true;
  End().Show();
  ui.Step(20);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(End().is_product);
}

TEST_F(SeasonEndTest, ItWaitsForTheSearchTheRankUpAndTheBattlePageThenTheTapComesTwoSecondsInOrAtEventOne) {
  Snapshots(json::array({SnapshotRow(2, 1, LeagueSnapshot(5, 700, -1))}));
  BestPoints(700);
  // At or above the snapshot's 700, so no reset follows and one tap will close.
  League().cur_point = 720;
  // The hooks capture these by reference, so changing one releases its wait. The waits are lifted
  // one at a time, and the 20 steps after each show that the next one holds the screen back alone.
  bool searching = true, battle_product = true;
  StatsHooks::Get().search_active = [&] { return searching; };
  SeasonHooks::Get().battle_page_product = [&] { return battle_product; };
  ranking_.rank_up->gameObject()->SetActive(true);
  End().Show();
  EXPECT_TRUE(End().is_product);
  ui.Step(20);
  EXPECT_FALSE(Shown()) << "the search";
  searching = false;
  ui.Step(20);
  EXPECT_FALSE(Shown()) << "the rank-up";
  ranking_.rank_up->gameObject()->SetActive(false);
  ui.Step(20);
  EXPECT_FALSE(Shown()) << "the battle page's own presentation";
  battle_product = false;
  ui.Step(8);
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(skin_shown_) << "the battle page's hero hidden";
  // The screen button stays locked until the opening has run, which is also what Opened() waits
  // for.
  EXPECT_FALSE(End().btn_screen->interactable());

  // Skipped: 100 times faster up to event 1, then back to 1.
  ui.Tap(*End().btn_skip->gameObject());
  // Skipping speeds up the engine's clock for everything, so the scale has to be back at 1 once
  // event 1 is reached.
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 100.0f);
  EXPECT_FALSE(End().btn_skip->gameObject()->activeSelf());
  Opened();
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_EQ(End().cur_step(), 3) << "points kept: no reset";
  ui.Tap(*End().btn_screen->gameObject());
  ui.Step(2);
  EXPECT_FALSE(Shown()) << "one tap closes";
  EXPECT_FALSE(End().is_product);
  EXPECT_TRUE(skin_shown_);
}

TEST_F(SeasonEndTest, ADropResetsThePointsOnTheFirstTapAndShowsTheNewLeagueBeforeATapCloses) {
  Snapshots(json::array({SnapshotRow(2, 1, LeagueSnapshot(6, 900, -1))}));
  BestPoints(950);
  // Below the snapshot's 900 points. The current league is 5 from SetUp() and the snapshot's is 6,
  // so both the score and the league badge have to change.
  League().cur_point = 600;
  End().Show();
  Opened();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(End().prev_league_id(), 6);
  EXPECT_EQ(End().txt_score->text(), "900");
  EXPECT_EQ(End().img_cur_league[0]->sprite(), "icon_league_iron");
  EXPECT_EQ(End().cur_step(), 1) << "below the season's points: a reset follows";
  EXPECT_TRUE(End().tr_reward->activeSelf());
  EXPECT_EQ(End().icon_reward->sprite(), "icon_shop_seasonpack");
  EXPECT_TRUE(End().effective_penalty_guard());
  EXPECT_EQ(bonus_guard_, 2) << "league 5's guard after a season change";
  EXPECT_FALSE(End().tr_penalty_guard->activeSelf()) << "always hidden by the screen";

  // Heroes: two known ones shown, the unknown actor's item hidden.
  ASSERT_EQ(End().hero_items().size(), 3u);
  // The snapshot lists heroes 1008, 1009 and 4444, and the last is not in the actor table. Its
  // item still exists, so the list keeps three entries.
  EXPECT_TRUE(End().hero_items()[0]->gameObject()->activeSelf());
  EXPECT_EQ(End().hero_items()[0]->txt_win_count->text(), StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {"61"}));
  // Compares pointers: an item that still pointed to the source's text would overwrite it for all.
  EXPECT_NE(End().hero_items()[0]->txt_win_count, End().hero_item_source->txt_win_count) << "each item its own text";
  EXPECT_FALSE(End().hero_items()[2]->gameObject()->activeSelf());
  EXPECT_TRUE(End().tr_season_info->activeSelf());

  ui.Tap(*End().btn_screen->gameObject());
  EXPECT_EQ(End().cur_step(), 2);
  EXPECT_TRUE(Played(UISeasonEnd::kResetState));
  // Steps to just past the event that swaps the score, while the reset animation is still running.
  ui.Step(int(SeasonSamples::Timing::kResetScore / 0.02f) + 2);
  EXPECT_EQ(End().txt_score->text(), "600") << "event 2: the new season's points";
  EXPECT_TRUE(End().tr_effect_score_change->activeSelf());
  EXPECT_EQ(End().cur_step(), 2);
  // Step 2 takes no tap; if it did, the screen would close before the new league is shown.
  ui.Tap(*End().btn_screen->gameObject());
  EXPECT_TRUE(Shown()) << "no tap while the reset plays";
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("season_end_league_reset")));
  ui.StepUntil([&] { return End().cur_step() == 3; }, 100);
  EXPECT_TRUE(End().tr_effect_league_change->activeSelf()) << "event 4: a lower league";
  ui.Tap(*End().btn_screen->gameObject());
  ui.Step(2);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(End().is_product);
}

TEST_F(SeasonEndTest, AChampionShowsTheOrdinalRankUpTo99AndTheResetTextWithoutTheStar) {
  struct Case {
    int32_t rank;
    bool shown;
    std::string text;
  };
  // Starts past the default slot 2, so the check for the default below cannot pass by chance.
  int32_t slot = 3;
  // Rank 12 reads "12th" and rank 1 "1st"; rank 100 has three digits and hides both text and star.
  // Points equal to the snapshot's keep each case at a single closing tap.
  for (const Case& c : {Case{12, true, "12<size=30>th</size>"}, Case{100, false, ""}, Case{1, true, "1<size=30>st</size>"}}) {
    Snapshots(json::array({SnapshotRow(slot, 1, LeagueSnapshot(10, 2300, c.rank, false))}));
    BestPoints(2300);
    League().cur_league_ref_id = 10;
    League().cur_point = 2300;
    End().slot_id = slot++;
    End().Show();
    Opened();
    EXPECT_EQ(End().txt_score->gameObject()->activeSelf(), c.shown) << c.rank;
    EXPECT_EQ(End().icon_star->gameObject()->activeSelf(), c.shown) << c.rank;
    if (c.shown) {
      EXPECT_EQ(End().txt_score->text(), c.text);
    }
    EXPECT_FALSE(End().tr_season_info->activeSelf()) << "no heroes in the snapshot";
    // The presentation puts the slot back after reading it, so each case has to set its own before
    // Show().
    EXPECT_EQ(End().slot_id, 2) << "back to the default slot";
    ui.Tap(*End().btn_screen->gameObject());
    ui.Step(2);
  }
  // At the reset a ranked champion reads the screen's own text, no star.
  Rank(12);
  Snapshots(json::array({SnapshotRow(slot, 1, LeagueSnapshot(10, 2300, 12, false))}));
  // 2000 is below the season's 2300, which brings the reset, while the league stays 10.
  League().cur_point = 2000;
  End().slot_id = slot;
  End().Show();
  Opened();
  ui.Tap(*End().btn_screen->gameObject());
  ui.StepUntil([&] { return End().cur_step() == 3; }, 100);
  EXPECT_EQ(End().txt_score->text(), End().change_champion_text);
  EXPECT_FALSE(End().icon_star->gameObject()->activeSelf());
  EXPECT_FALSE(End().tr_effect_league_change->activeSelf()) << "same league";
}

// League 3 has reward id 0 and guard 0 in the league table.
TEST_F(SeasonEndTest, ALeagueWithoutSeasonRewardHidesItAndGrantsNoGuard) {
  Snapshots(json::array({SnapshotRow(2, 1, LeagueSnapshot(3, 250, -1))}));
  BestPoints(250);
  League().cur_point = 250;
  End().Show();
  Opened();
  EXPECT_FALSE(End().tr_reward->activeSelf());
  EXPECT_FALSE(End().effective_penalty_guard());
  // The fixture starts this at -1, so 0 proves that the hook was called with no guard and not just
  // left alone.
  EXPECT_EQ(bonus_guard_, 0);
  EXPECT_FLOAT_EQ(End().icon_reward->transform().localPosition().x, 0.0f) << "the reward icon centred";
}

TEST_F(SeasonEndTest, AnUnreadableOrUnknownSnapshotEndsItAndTheWaitingScreensGoOn) {
  struct Case {
    const char* what;
    json row;
    const char* logged;
  };
  // Two ways to fail: the first snapshot parses but names a league without a table row, the others
  // give no usable league snapshot. Each way logs its own text.
  const Case cases[] = {
      {"an unknown league", SnapshotRow(2, 1, LeagueSnapshot(77, 500, -1)), "UISeasoned doesn't have ref_league_data"},
      {"points as text", SnapshotRow(3, 1, R"({"league.point":"many","league.id":5})"), "result == false"},
      {"no league id", SnapshotRow(4, 1, R"({"league.point":500})"), "result == false"},
      {"not JSON", SnapshotRow(5, 1, "{league"), "result == false"},
      {"a challenge snapshot in the slot", SnapshotRow(6, 2, R"({"challenge.hero":{"actor":1008,"edge":1}})"), "result == false"},
      {"no snapshot", SnapshotRow(7, 1, LeagueSnapshot(5, 500, -1)), "result == false"}};
  int32_t slot = 2;
  BestPoints(500);
  for (const Case& c : cases) {
    Snapshots(json::array({c.row}));
    // The log and the guard are reset for each case, so that neither an earlier error nor an
    // earlier 0 can satisfy the checks below.
    log_->Clear();
    bonus_guard_ = -1;
    // The last case asks for a slot with nothing in it.
    End().slot_id = std::string(c.what) == "no snapshot" ? 9 : slot;
    // Counted up in every case to stay in step with the slot numbers written into the rows above.
    ++slot;
    End().Show();
    ui.Step(10);
    EXPECT_FALSE(Shown()) << c.what;
    EXPECT_FALSE(End().is_product) << c.what;
    EXPECT_TRUE(Logged(c.logged)) << c.what;
    EXPECT_EQ(bonus_guard_, 0) << c.what;
  }
}

TEST_F(SeasonEndTest, TheWayBackToTheStartUpDropsAWaitingPresentation) {
  Snapshots(json::array({SnapshotRow(2, 1, LeagueSnapshot(5, 700, -1))}));
  BestPoints(700);
  bool searching = true;
  StatsHooks::Get().search_active = [&] { return searching; };
  End().Show();
  ui.Step(5);
  // Called while the presentation still waits for the search. When the search ends afterwards,
  // nothing may be left waiting that could still open the screen.
  End().startUpSingleton();
  EXPECT_FALSE(End().is_product);
  searching = false;
  ui.Step(20);
  EXPECT_FALSE(Shown());
}

TEST_F(SeasonEndTest, TheWayBackToTheStartUpHidesASkippedPresentationAtNormalSpeed) {
  Snapshots(json::array({SnapshotRow(2, 1, LeagueSnapshot(5, 700, -1))}));
  BestPoints(700);
  End().Show();
  ui.Step(5);
  ASSERT_TRUE(Shown());
  // Leaves the clock at 100 in the middle of the opening, before event 1 could set it back, so the
  // start-up itself has to restore it.
  End().OnBtnSkip();
  ASSERT_FLOAT_EQ(engine.time().timeScale(), 100.0f);
  End().startUpSingleton();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(End().is_product);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
}

}  // namespace
}  // namespace socialscreen
