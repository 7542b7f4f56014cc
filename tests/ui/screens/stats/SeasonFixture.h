/*
 * Sets up the season screens on top of RankingTest and gives the tests short ways to feed them.
 * SetUp() loads the reference tables, installs the icons, builds and initialises the screens, and
 * points the season hooks at members of the fixture. A test then syncs a snapshot and the current
 * season's values, calls Show() on a screen and steps the UI. What the screens report through the
 * hooks ends up in bonus_guard_ and skin_shown_, and logged errors in log_. TearDown() undoes the
 * global parts, since hooks, icons and clock outlive a test.
 */
#pragma once
// The season-end presentations and the season record against the sample
// server: the ranking screens (the rank-up presentation among them), the
// season screens, and the player's season snapshots, league and records as
// sync data. The leagues: 3 (no season reward), 5 and 6 (pack 901, a guard
// of 2 after a season change), 10 the champions league.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "refdata/IconData.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/RankingFixture.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/stats/season/SeasonHooks.h"
#include "ui/screens/stats/season/SeasonSamples.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEndChallenge.h"
#include "ui/screens/stats/season/UISeasonRecord.h"
#include "ui/screens/stats/season/UISeasonRecord_Base.h"
#include "userdata/league/LeagueData.h"

namespace socialscreen {

// Rows are positional and follow the column list in "c". Only league 10 has view_as_rank set, and
// a season_reward_id of 0 means no reward.
inline const RefDataTableText kSeasonLeagues = {"RefLeague", R"({"c":["id","icon","group_id","sub_id","view_as_rank","cutline_point","season_reward_id","on_season_change_penalty_guard"],"r":[
  [3,"icon_league_wood",1,1,false,200,0,0],[5,"icon_league_iron",2,2,false,600,901,2],
  [6,"icon_league_iron",2,1,false,800,901,2],[10,"icon_league_champion",4,0,true,2000,901,0]]})"};
// The pack that the leagues' season_reward_id 901 points to; its icon is the one shown as reward.
inline const RefDataTableText kSeasonPacks = {"RefCardPack", R"({"c":["id","pack_type","drop_type","drop_count","icon"],"r":[
  [901,1,1,10,"icon_shop_seasonpack"]]})"};
// Heroes 1008 and 1009, units 100 to 110 over tiers 1 to 3.
inline const RefDataTableText kSeasonActors = {"RefActor", R"({"c":["id","type","tier","rarity","icon"],"r":[
  [1008,3,1,5,"icon_hero_knight"],[1009,3,1,5,"icon_hero_archer"],
  [100,1,1,1,"icon_u100"],[101,1,1,1,"icon_u101"],[102,1,2,1,"icon_u102"],[103,1,2,2,"icon_u103"],
  [104,1,3,2,"icon_u104"],[105,1,1,2,"icon_u105"],[106,1,3,1,"icon_u106"],[107,1,2,1,"icon_u107"],
  [108,1,1,3,"icon_u108"],[109,1,3,3,"icon_u109"],[110,1,1,1,"icon_u110"]]})"};
// The levels that a snapshot's "edge" value refers to.
inline const RefDataTableText kSeasonEdges = {"RefHonorHeroEdge", R"({"c":["level","win_count","icon"],"r":[
  [1,10,"hero_edge_01"],[2,50,"hero_edge_02"]]})"};
// Ranks 1, 2, 3, 10 and 50.
inline const RefDataTableText kSeasonRewards = {"RefChallengeModeSeasonRewards",
                                                R"({"c":["rate_id","type","cutline","reward_type","reward_ref_id","reward_amount"],"r":[
  [1,1,1,30,0,500],[2,1,2,30,0,400],[3,1,3,30,0,300],[4,1,10,30,0,150],[5,1,50,10,0,2000]]})"};

// Base of the season tests. Its static helpers write user data by sync, so they work before as
// well as after a screen is shown, and the reference-returning ones give direct access to the live
// screens.
class SeasonTest : public RankingTest {
 protected:
  // The user id in every snapshot row.
  static constexpr int32_t kMe = 7001;

  void SetUp() override {
    RankingTest::SetUp();
    reftest::LoadTables({kSeasonLeagues, kSeasonPacks, kSeasonActors, kSeasonEdges, kSeasonRewards});
    engine::GameObject* icons_object = engine.CreateGameObject("SeasonIcons");
    // Kept inactive until all sprite lists are filled, so that activating it finds them complete.
    icons_object->SetActive(false);
    auto* icons = icons_object->AddComponent<Others_IconsData_Manager>();
    // The order matters, as the list is used by position: the ruby icon first, then gold.
    icons->sprite_payment = {std::make_shared<IconSprite>(IconSprite{"pay_ruby"}),
                             std::make_shared<IconSprite>(IconSprite{"pay_gold"})};
    for (int i = 0; i < 12; ++i) {
      icons->sprite_stat_type.push_back(std::make_shared<IconSprite>(IconSprite{"icon_stat" + std::to_string(i)}));
      icons->sprite_btn_frame.push_back(std::make_shared<IconSprite>(IconSprite{"button_frame" + std::to_string(i)}));
    }
    icons_object->SetActive(true);
    // Every sprite name is in the catalogue.
    IconData::Install([](std::string_view name) { return std::make_shared<const IconSprite>(IconSprite{std::string(name)}); });
    season_ = SeasonSamples::Build(*ui_root);
    ranking_.rank_up->InitSingleton();
    // Every screen gets its InitSingleton() before any gets InitUserData(), so one that looks for
    // another while reading user data finds it ready.
    for (UISingletonBase* s : SeasonScreens()) s->InitSingleton();
    for (UISingletonBase* s : SeasonScreens()) s->InitUserData();
    SeasonHooks& hooks = SeasonHooks::Get();
    // The hooks hold this fixture's pointer, which is why TearDown() has to clear them.
    hooks.season_end_bonus_guard = [this](int32_t guard) { bonus_guard_ = guard; };
    hooks.selected_menu = [] { return 3; };
    hooks.battle_page_skin = [this](bool shown) { skin_shown_ = shown; };
    League().cur_league_ref_id = 5;
    // Created last, so messages logged during the set-up are not counted.
    log_ = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    log_.reset();
    IconData::Install(nullptr);
    SeasonHooks::Get() = {};
    // A test may end during a skipped opening with the clock at 100.
    engine.time().setTimeScale(1.0f);
    RankingTest::TearDown();
  }
  // Reads season_, so it can be used only once SetUp() has built the screens.
  std::vector<UISingletonBase*> SeasonScreens() const {
    return {season_.season_end, season_.season_end_challenge, season_.record_base, season_.record};
  }
  UISeasonEnd& End() { return *season_.season_end; }
  UISeasonEndChallenge& Challenge() { return *season_.season_end_challenge; }
  UserLeague& League() { return *UserDataManager::instance().league(); }
  // Looks at error messages alone; a warning with the same text does not count.
  bool Logged(std::string_view text) const { return log_->Contains(engine::LogLevel::kError, text); }

  // A snapshot row of the player: slot 1 to 9, type 1 league or 2 challenge.
  static json SnapshotRow(int32_t slot, int32_t type, const std::string& snapshot) {
    // The type goes into the stored slot id: slot 2 is 102 for the league and 202 for the
    // challenge, so both can lie in the same slot without clashing.
    return json::array({kMe, slot + type * 100, type, 2026, 1, snapshot});
  }
  static void Snapshots(const json& rows) {
    Sync(json{{"/user", {{"/season", {{"/profile", {{"", {{"c", {"user_id", "slot_id", "type", "year", "seq", "snapshot"}}, {"r", rows}}}}}}}}}});
  }
  // Builds the snapshot text as the server stores it. A rank of -1 stands for a player without
  // one, and heroes = false leaves out the hero and card keys entirely.
  static std::string LeagueSnapshot(int32_t league, int32_t points, int32_t rank, bool heroes = true) {
    json s = {{"league.point", points}, {"league.id", league}, {"common.rank", rank}};
    if (heroes) {
      // 1008 and 1009 are in the actor table and 4444 is not, so every snapshot with heroes also
      // tests an unknown one.
      s["league.hero"] = json::array({{{"actor", 1008}, {"edge", 2}, {"win", 61}}, {{"actor", 1009}, {"edge", 1}, {"win", 14}},
                                      {{"actor", 4444}, {"edge", 1}, {"win", 3}}});
      s["league.cardList"] = json::array({{{"actor", 100}, {"use_count", 40}}});
    }
    return s.dump();
  }
  static void BestPoints(int32_t points) {
    Sync(json{{"/user", {{"/league", {{"/record", {{"", {{"c", {"prev_season_max_point"}}, {"r", {{points}}}}}}}}}}}});
  }
  static void Rank(int32_t rank) {
    Sync(json{{"/user", {{"/league", {{"/rank", {{"", {{"c", {"rank"}}, {"r", {{rank}}}}}}}}}}}});
  }
  // Steps until the league presentation has run its opening (event 1).
  void Opened() {
    // An active object is not enough: the button unlocks only after the opening, and an earlier
    // tap would have no effect.
    ui.StepUntil([&] { return End().gameObject()->activeSelf() && End().btn_screen->interactable(); }, 200);
  }

  SeasonSamples::Screens season_;
  // The last guard sent through the hook; -1 means that none was sent yet, which keeps it apart
  // from a guard of 0.
  int32_t bonus_guard_ = -1;
  // Starts as shown, so a false value proves that a presentation hid the battle page's hero.
  bool skin_shown_ = true;
  std::unique_ptr<engine::LogCapture> log_;
};

}  // namespace socialscreen
