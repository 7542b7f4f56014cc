// The season record of a profile: the six seasons it lists and their order,
// a season's heroes, units, averages and last league, the no-record
// message, and the two tabs.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/Const.h"
#include "social/profiles/Profile.h"
#include "ui/screens/stats/SeasonFixture.h"
#include "ui/screens/stats/season/UISeasonRecord_Item.h"

namespace socialscreen {
namespace {

// Feeds hand-built profiles to the season record screen and reads back its labels, emblems and
// tabs. The hooks set before each test stand in for drawing heroes and units: they append what
// they are given to two lists, so the tests check order and selection through those lists. A third
// set of hooks reduces the challenge profile tab to one flag. The static builders make game, win
// and card rows that belong together through their season year and number.
class SeasonRecordTest : public SeasonTest {
 protected:
  void SetUp() override {
    SeasonTest::SetUp();
    // The hooks are reached through a shared accessor and their lambdas capture this fixture, so
    // they may be called only while the fixture is alive.
    SeasonHooks& hooks = SeasonHooks::Get();
    // The placeholders take what the profile's items would show.
    hooks.setup_record_hero = [this](engine::GameObject& item, int32_t hero, int32_t wins, int32_t) {
      // Entries pile up in call order and nothing here clears them, so the season filled first
      // owns the front of the list. That is why the tests index from 0.
      heroes_.emplace_back(hero, wins);
      item.GetComponentInChildren<engine::Text>(true)->set_text(std::to_string(hero) + ": " + std::to_string(wins));
    };
    hooks.setup_record_unit = [this](engine::GameObject& row, int32_t actor) {
      units_.push_back(actor);
      row.GetComponentInChildren<engine::Text>(true)->set_text(std::to_string(actor));
    };
    hooks.challenge_profile_show = [this](std::shared_ptr<Profile>) { challenge_shown_ = true; };
    hooks.challenge_profile_shown = [this] { return challenge_shown_; };
    hooks.challenge_profile_close = [this] { challenge_shown_ = false; };
  }
  // The play time of 5400 over 3 matches gives 1800 a match, which the screen must show as 180
  // seconds: ten units to a second. The tier 2 sum works alike, 2700 / 3 = 900 for 90 seconds. The
  // mine and tier 3 sums are left unset and must read as zero, and the unset last_rank counts as
  // no rank.
  static std::shared_ptr<UserSeasonRecordGame> Game(int32_t year, int32_t seq) {
    auto game = std::make_shared<UserSeasonRecordGame>();
    game->season_year = year;
    game->season_seq = seq;
    game->play_cnt = 3;
    game->play_time_sum = 5400;  // 3 matches of 3 minutes
    game->tier2_upgrade_cnt = 3;
    game->tier2_upgrade_time_sum = 2700;
    game->kill_hero_sum = 7;
    game->last_league_ref_id = 5;
    return game;
  }
  // Year and number join the row to its season: the 4 wins given to (2026, 1) must stay out of the
  // 40 shown for (2026, 2).
  static std::shared_ptr<UserSeasonRecordWin> Win(int32_t year, int32_t seq, int32_t hero, int32_t wins) {
    auto win = std::make_shared<UserSeasonRecordWin>();
    win->season_year = year;
    win->season_seq = seq;
    win->hero_ref_id = hero;
    win->win = wins;
    win->hero_edge_level = 1;
    return win;
  }
  static std::shared_ptr<UserSeasonRecordCard> Card(int32_t year, int32_t seq, int32_t card, int32_t uses) {
    auto row = std::make_shared<UserSeasonRecordCard>();
    row->season_year = year;
    row->season_seq = seq;
    row->card_ref_id = card;
    row->use_cnt = uses;
    return row;
  }
  // Two seasons: (2026, 2) with three heroes and ten units, (2026, 1) a
  // champion's at rank 12.
  static std::shared_ptr<Profile> TwoSeasons() {
    auto profile = std::make_shared<Profile>();
    // Says that the season records have arrived. Each profile here that is meant to list seasons
    // has to set it.
    profile->is_update_prevseason = true;
    auto champion = Game(2026, 1);
    champion->last_rank = 12;
    // The older season is put in first, so the newest-first order has to come from the screen and
    // not from the input.
    profile->list_user_season_record_game = {champion, Game(2026, 2)};
    profile->list_user_season_record_win = {Win(2026, 2, 1008, 20), Win(2026, 2, -1, 50), Win(2026, 2, 1009, 20),
                                            Win(2026, 1, 1008, 4)};
    // Uses fall from 100 for card 100 to 91 for card 109. Order by use and order by id therefore
    // agree, and any jump in the listed units can only come from the tier.
    for (int32_t id = 100; id <= 109; ++id) profile->list_user_season_record_card.push_back(Card(2026, 2, id, 200 - id));
    return profile;
  }
  UISeasonRecord& Record() { return *season_.record; }

  std::vector<std::pair<int32_t, int32_t>> heroes_;
  std::vector<int32_t> units_;
  bool challenge_shown_ = false;
};

TEST_F(SeasonRecordTest, ASeasonListsItsHeroesUnitsAveragesAndTheLeagueItEndedIn) {
  season_.record_base->Show(TwoSeasons());
  ui.Step(2);
  ASSERT_TRUE(Record().gameObject()->activeInHierarchy());
  EXPECT_FALSE(Record().tr_not_record->activeSelf());
  const auto& items = Record().items();
  ASSERT_EQ(items.size(), 2u);
  UISeasonRecord_Item& newest = *items[0];
  EXPECT_EQ(newest.prev_season_record().season_seq, 2) << "newest first";
  EXPECT_EQ(newest.txt_season_name->text(), UiFormat("LEAGUE_SEASON_INFO", {"2026", "2"}));
  // The random hero first, then by wins, then by id; it is not in the total.
  EXPECT_EQ(heroes_[0], (std::pair<int32_t, int32_t>{-1, 50}));
  EXPECT_EQ(heroes_[1], (std::pair<int32_t, int32_t>{1008, 20}));
  EXPECT_EQ(heroes_[2], (std::pair<int32_t, int32_t>{1009, 20}));
  EXPECT_EQ(newest.txt_hero_wins->text(), UiFormat("PROFILE_BATTLE_RESULT_WIN", {"40"}));
  // Ten units: the six first by tier, then uses (100 the most used).
  EXPECT_EQ(units_, (std::vector<int32_t>{100, 101, 105, 108, 102, 103}));
  EXPECT_EQ(newest.unit_items().size(), 6u);
  EXPECT_EQ(newest.txt_average_match_time->text(), StringManager::MakeTimeSpanString(180));
  EXPECT_EQ(newest.txt_average_upgrade_time->text(),
            "T2: " + StringManager::MakeTimeSpanString(90) + " / T3: " + StringManager::MakeTimeSpanString(0));
  EXPECT_EQ(newest.txt_average_hero_kill_count->text(), "2.3") << "7 kills in 3 matches";
  EXPECT_EQ(newest.txt_average_mine_destruction_count->text(), "0.0");
  EXPECT_FALSE(newest.txt_last_league->gameObject()->activeSelf()) << "no rank: the league alone";
  EXPECT_EQ(newest.icon_league[0]->sprite(), "icon_league_iron");

  UISeasonRecord_Item& champion = *items[1];
  EXPECT_EQ(champion.txt_last_league->text(), "12<size=20>th</size>");
  EXPECT_TRUE(champion.txt_last_league->gameObject()->activeSelf());
  // Both seasons carry league 5, yet the newer one shows iron. It is the rank of 12 that turns
  // this emblem into the champion's.
  EXPECT_EQ(champion.icon_league[0]->sprite(), "icon_league_champion");
  // Compares the label pointers, not their strings: with a shared label, the season filled last
  // would overwrite the name of the other.
  EXPECT_NE(champion.txt_season_name, newest.txt_season_name) << "each item its own texts";
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("season_record_two_seasons")));
}

TEST_F(SeasonRecordTest, EightSeasonsListTheFirstSixNewestFirst) {
  auto profile = std::make_shared<Profile>();
  profile->is_update_prevseason = true;
  for (int32_t seq : {3, 8, 1, 6, 2, 7, 5, 4}) profile->list_user_season_record_game.push_back(Game(2025, seq));
  std::vector<int32_t> listed;
  for (const PrevSeasonRecrod& season : UISeasonRecord::Gather(*profile)) listed.push_back(season.season_seq);
  // The cut to six comes before the sort. The first six of the input are 3, 8, 1, 6, 2 and 7, so 5
  // and 4 drop out although they are newer than 3, 2 and 1. Sorting first would have listed 8 down
  // to 3.
  EXPECT_EQ(listed, (std::vector<int32_t>{8, 7, 6, 3, 2, 1}));
}

TEST_F(SeasonRecordTest, ASeasonWithNeitherRankNorLeagueShowsNoEmblemAndCountsWithoutMatchesReadTheirSum) {
  auto profile = std::make_shared<Profile>();
  profile->is_update_prevseason = true;
  auto game = Game(2026, 1);
  // League 0 together with no rank leaves nothing to pick an emblem by, so all the league images
  // have to be switched off.
  game->last_league_ref_id = 0;
  game->play_cnt = 0;
  game->kill_mine_sum = 4;
  profile->list_user_season_record_game = {game};
  Record().Show(profile);
  UISeasonRecord_Item& item = *Record().items()[0];
  for (engine::Image* image : item.icon_league) EXPECT_FALSE(image->gameObject()->activeSelf());
  EXPECT_FALSE(item.txt_last_league->gameObject()->activeSelf());
  EXPECT_EQ(item.txt_average_mine_destruction_count->text(), "4.0") << "no matches: the sum itself";
  // The match time does not fall back to its sum as the mine count does: the 5400 from the builder
  // is still set, but without matches the time reads zero.
  EXPECT_EQ(item.txt_average_match_time->text(), StringManager::MakeTimeSpanString(0));
  EXPECT_EQ(item.txt_hero_wins->text(), UiFormat("PROFILE_BATTLE_RESULT_WIN", {"0"}));
}

TEST_F(SeasonRecordTest, WithoutRecordsTheMessageShowsAndTheTabsSwapTheChallengeProfile) {
  auto none = std::make_shared<Profile>();
  season_.record_base->Show(none);
  EXPECT_TRUE(Record().tr_not_record->activeSelf()) << "the records never came";
  // The profile is changed in place after it was shown, so the screen has to be set up again to
  // look at it. Records that arrived but are empty must end in the same message as records that
  // never came.
  none->is_update_prevseason = true;
  Record().Setup(none);
  EXPECT_TRUE(Record().tr_not_record->activeSelf()) << "no season played";

  Record().Setup(TwoSeasons());
  EXPECT_FALSE(Record().tr_not_record->activeSelf());
  season_.record_base->OnTap(1);
  EXPECT_TRUE(challenge_shown_);
  EXPECT_FALSE(Record().gameObject()->activeSelf());
  // Tab 0 has just lost the selection, so its title takes the unselected colour while the base of
  // tab 1 takes the selected sprite. Both arrays are indexed by the number passed to OnTap.
  EXPECT_EQ(season_.record_base->txt_tap_title[0]->color(), Const::NotSelectTapColor);
  EXPECT_EQ(season_.record_base->img_tap_base[1]->sprite(), "button_frame3");
  season_.record_base->OnTap(0);
  EXPECT_FALSE(challenge_shown_) << "closed for the league tab";
  EXPECT_TRUE(Record().gameObject()->activeSelf());
  // No tab has index 7; the call must get through and leave its message in the log.
  season_.record_base->OnTap(7);
  EXPECT_TRUE(Logged("show record default ui"));
  season_.record_base->OnBtnClose();
  EXPECT_FALSE(season_.record_base->gameObject()->activeSelf());
}

}  // namespace
}  // namespace socialscreen
