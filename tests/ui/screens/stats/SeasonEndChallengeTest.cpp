// The challenge season-end presentation against the sample server: the full
// form with hero, deck, best time, rank and reward; the reduced form for a
// deck it cannot show; its turn after the league presentation; the
// tutorial; a rank no reward row pays; snapshots it cannot read.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/stats/SeasonFixture.h"
#include "userdata/UserDataManager.h"

namespace socialscreen {
namespace {

// Plays the challenge presentation from a synced snapshot to the closing tap. A test puts a
// snapshot into a slot, calls Show() and steps until the screen's object is active, because the
// presentation opens some frames later and may have to wait for the league one.
class SeasonEndChallengeTest : public SeasonTest {
 protected:
  bool Shown() { return Challenge().gameObject()->activeSelf(); }
  // The deck's first entry is not a card.
  static std::string ChallengeSnapshot(int32_t time, int32_t rank, const json& deck) {
    // The leading 0 takes the place of that first entry: deck {100, 101, 102} is sent as [0, 100,
    // 101, 102] and yields three icons.
    json cards = json::array({0});
    for (const auto& card : deck) cards.push_back(card);
    return json{{"challenge.hero", {{"actor", 1008}, {"edge", 1}}},
                {"challenge.time", time},
                {"common.rank", rank},
                {"challenge.deckList", cards}}
        .dump();
  }
  // Show() only starts the presentation, so the steps are needed before anything on screen can be
  // checked.
  void Run() {
    Challenge().Show();
    ui.StepUntil([&] { return Shown(); }, 100);
  }
};

TEST_F(SeasonEndChallengeTest, TheFullFormShowsTheHeroDeckTimeRankAndRewardAndATapCloses) {
  Snapshots(json::array({SnapshotRow(2, 2, ChallengeSnapshot(754, 7, {100, 101, 102}))}));
  // Set by hand to see that the flag stays up while the screen shows and goes down with the
  // closing tap.
  Challenge().is_product = true;
  Run();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Challenge().prev_season_attend());
  EXPECT_TRUE(Challenge().is_product);
  UISeasonEndChallengeHeroItem& hero = *Challenge().challege_hero;
  // The time counts tenths of a second: 754 is 75.4 seconds, so 1:15 with a small 4.
  EXPECT_EQ(hero.txt_score->text(), "1:15.<size=12>4</size>");
  EXPECT_EQ(hero.txt_rank->text(), "7<size=21>th</size>");
  EXPECT_EQ(hero.txt_reward->text(), "150") << "the row up to rank 10";
  EXPECT_EQ(hero.reward_icon->sprite(), "pay_ruby");
  EXPECT_EQ(hero.hero_icon->sprite(), "icon_hero_knight");
  ASSERT_EQ(Challenge().unit_icons().size(), 3u);
  // Index 2 is card 102, which shows that the leading 0 made no icon.
  EXPECT_EQ(Challenge().unit_icons()[2]->sprite(), "icon_u102");
  EXPECT_TRUE(Challenge().tr_hero_root->activeSelf());
  EXPECT_FALSE(skin_shown_);
  // Runs the opening at 0.02 seconds a step, with two steps to spare, before the picture and the
  // tap.
  ui.Step(int(SeasonSamples::Timing::kOpening / 0.02f) + 2);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("season_end_challenge")));
  ui.Tap(*Challenge().btn_screen->gameObject());
  ui.Step(2);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Challenge().is_product);
  EXPECT_TRUE(skin_shown_);
}

TEST_F(SeasonEndChallengeTest, ADeckWithAHeroOrAnUnknownActorOrNoHeroGivesTheReducedForm) {
  struct Case {
    const char* what;
    std::string snapshot;
  };
  // Each snapshot spoils one thing: 1009 is a hero in the actor table, 5555 and 31337 are not in
  // it, "x" is no number, and the fourth has no hero at all.
  const Case cases[] = {{"a hero in the deck", ChallengeSnapshot(600, 3, {100, 1009})},
                        {"an unknown actor", ChallengeSnapshot(600, 3, {100, 5555})},
                        {"a deck entry as text", ChallengeSnapshot(600, 3, {100, "x"})},
                        {"no hero", R"({"challenge.time":600})"},
                        {"a hero of no actor", R"({"challenge.hero":{"actor":31337,"edge":1},"challenge.time":1,"common.rank":1,"challenge.deckList":[0,100]})"}};
  // Every case writes and reads a slot of its own, so a snapshot left by an earlier case cannot
  // stand in for it.
  int32_t slot = 2;
  for (const Case& c : cases) {
    Snapshots(json::array({SnapshotRow(slot, 2, c.snapshot)}));
    Challenge().slot_id = slot++;
    Challenge().is_product = true;
    Challenge().Show();
    // Checked before the first step: the flag has to fall inside Show() itself, while the reduced
    // form still opens afterwards.
    EXPECT_FALSE(Challenge().is_product) << c.what << ": cleared at once, waiting screens go on";
    ui.StepUntil([&] { return Shown(); }, 100);
    EXPECT_FALSE(Challenge().prev_season_attend()) << c.what;
    EXPECT_FALSE(Challenge().tr_hero_root->activeSelf()) << c.what;
    // With the hero part hidden the reward text moves to its place in the reduced layout.
    EXPECT_FLOAT_EQ(Challenge().tr_reward_desc->transform().localPosition().y, -109.0f) << c.what;
    ui.Step(int(SeasonSamples::Timing::kOpening / 0.02f) + 2);
    ui.Tap(*Challenge().btn_screen->gameObject());
    ui.Step(2);
    EXPECT_FALSE(Shown()) << c.what;
  }
}

TEST_F(SeasonEndChallengeTest, BothDueTheLeagueOnePlaysFirst) {
  Snapshots(json::array({SnapshotRow(2, 1, LeagueSnapshot(5, 700, -1)), SnapshotRow(2, 2, ChallengeSnapshot(0, 1, {100}))}));
  BestPoints(700);
  // Equal to the snapshot's 700 points, so the league presentation has no reset to play and a
  // single tap ends it.
  League().cur_point = 700;
  End().Show();
  Challenge().Show();
  Opened();
  EXPECT_TRUE(End().gameObject()->activeSelf());
  EXPECT_FALSE(Shown()) << "waits for the league presentation";
  ui.Tap(*End().btn_screen->gameObject());
  ui.StepUntil([&] { return Shown(); }, 50);
  EXPECT_EQ(Challenge().challege_hero->txt_score->text(), "-") << "no time";
  EXPECT_EQ(Challenge().challege_hero->txt_rank->text(), "1<size=21>st</size>");
}

// Calls SetRewardInfo() directly, first with a paid rank so that there is something to clear. Rank
// 51 lies past the last cut line, 50, and must empty both texts and hide the icon; rank 50 is
// still paid and must bring the icon back.
TEST_F(SeasonEndChallengeTest, ARankPastEveryCutLineLeavesNoRankOrRewardFromAnEarlierShow) {
  UISeasonEndChallengeHeroItem& hero = *Challenge().challege_hero;
  hero.SetRewardInfo(2);
  EXPECT_EQ(hero.txt_reward->text(), "400");
  hero.SetRewardInfo(51);
  EXPECT_EQ(hero.txt_rank->text(), "");
  EXPECT_EQ(hero.txt_reward->text(), "");
  EXPECT_FALSE(hero.reward_icon->gameObject()->activeSelf());
  hero.SetRewardInfo(50);
  EXPECT_TRUE(hero.reward_icon->gameObject()->activeSelf()) << "shown again for a paid rank";
}

TEST_F(SeasonEndChallengeTest, WithATutorialStepLeftNothingShows) {
  // The fixture's TearDown() replaces the hooks, so this does not reach the next test.
  SeasonHooks::Get().tutorial_remains = [] { return true; };
  Snapshots(json::array({SnapshotRow(2, 2, ChallengeSnapshot(754, 7, {100}))}));
  Challenge().is_product = true;
  Challenge().Show();
  ui.Step(20);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Challenge().is_product);
}

// Takes the whole way through the sample server, with no snapshots written by the test: login, one
// content refresh for each bit, then both presentations in turn.
TEST_F(SeasonEndChallengeTest, TheSampleServersSeasonEndsBringSnapshotsBothPresentationsShow) {
  answers->SetSeasonEnd(true);
  Login();
  EXPECT_LT(UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kLeague), std::chrono::seconds(10))
      << "the league season ends seconds after the login";
  EXPECT_EQ(UserDataManager::instance().league_record()->prev_season_max_point, 950);
  for (uint32_t bit : {0x2u, 0x40u}) {
    std::shared_ptr<MsgPackMessage> reply;
    HttpClient::instance().RefreshTimeBasedContent(bit, [&](std::shared_ptr<MsgPackMessage> r) { reply = std::move(r); });
    // The callback fills the local reply during these steps. It is applied before the next bit is
    // asked, so both refreshes are in the user data when Show() is called.
    ui.StepUntil([&] { return reply != nullptr; }, 20);
    ASSERT_NE(reply, nullptr);
    LobbyReply::ApplySyncData(*reply, "season end");
  }
  EXPECT_EQ(League().cur_league_ref_id, 5) << "the new season's league";
  End().Show();
  Challenge().Show();
  Opened();
  EXPECT_EQ(End().prev_league_id(), 6);
  EXPECT_EQ(End().cur_step(), 1) << "a drop: the reset follows";
  End().OnBtnScreen();
  // The tap starts the reset and step 3 marks its end; the next tap closes the league screen and
  // lets the challenge one open.
  ui.StepUntil([&] { return End().cur_step() == 3; }, 100);
  End().OnBtnScreen();
  ui.StepUntil([&] { return Shown(); }, 50);
  EXPECT_TRUE(Challenge().prev_season_attend());
  EXPECT_EQ(Challenge().unit_icons().size(), 4u);
}

}  // namespace
}  // namespace socialscreen
