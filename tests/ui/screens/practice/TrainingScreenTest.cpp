// The bot-training screen against the sample player: the map list of the
// player's league with its random-map entry and arrows, the difficulty
// controls, the start that hands the search screen its four options, the
// two hero panels with their pools, locks and order, and what a reopening
// keeps.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "app/assembly/modes/TrainingLobbyLink.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/random/SharedRandom.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchMap.h"
#include "ui/battle/overlays/UIActorBubble.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/practice/training/TrainingHeroOrder.h"
#include "ui/screens/practice/training/TrainingHooks.h"
#include "ui/screens/practice/training/TrainingSamples.h"
#include "ui/screens/practice/training/UIBotTrainingMatch.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_HeroItem.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_Member.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace socialscreen {
namespace {

// League 1 plays map 101 only; league 3 maps 101, 2 and 300; league 5 map
// 101 and the single-player map 1000; league 7 none; league 9 the
// single-player map and the map of id 1 (the random row's id), so a random
// draw has nothing; league 10 the map of id 1 alone, as the sample data's
// leagues list it.
const RefDataTableText kLeagueMaps = {"RefLeagueMap", R"({"c":["league_id","map_id"],"r":[
  [1,101],[3,101],[3,2],[3,300],[5,101],[5,1000],[9,1000],[9,1],[10,1]]})"};
// Row 1 is both a playable map and the row behind the random entry, so an entry of id 1 can mean
// either; only its place in the list tells which.
const RefDataTableText kMaps = {"RefMatchMap", R"({"c":["id","map_data","minimap","icon"],"r":[
  [1,"map_meadow","minimap_meadow","icon_map_random"],[2,"map_canyon","minimap_canyon","icon_map_canyon"],
  [101,"map_meadow","minimap_meadow","icon_map_meadow"],[300,"map_large","minimap_large","icon_map_large"],
  [1000,"map_single","minimap_single","icon_map_single"]]})"};
// Both bots span castle levels 1 to 13, so either may be drawn and the start test accepts 11 or
// 12.
const RefDataTableText kBots = {"RefBot", R"({"c":["id","type","castle_level_min","castle_level_max","param1","param2","param3"],"r":[
  [11,1,1,13,0,0,0],[12,1,1,13,0,0,0]]})"};
// Heroes 1000..1007 (1006 unlocked in league 99, 1007 only through early
// access), and unit 2.
const RefDataTableText kActors = {"RefActor", R"({"c":["id","type","unlock_league_ref_id","icon","skill_icon"],"r":[
  [1003,3,3,"icon_h3","skill_h3"],[1000,3,1,"icon_h0","skill_h0"],[1001,3,1,"icon_h1","skill_h1"],
  [1002,3,2,"icon_h2","skill_h2"],[1004,3,4,"icon_h4","skill_h4"],[1005,3,5,"icon_h5","skill_h5"],
  [1006,3,99,"icon_h6","skill_h6"],[1007,3,99,"icon_h7","skill_h7"],[2,1,1,"icon_u2","skill_u2"]]})"};

// Early access: 1007 (and a slot naming no actor, and an empty one), from league 4.
RefDataTableText Config() {
  // The ids come from the key constants, so the rows follow them if their numbers change. 4242
  // matches no actor row and 0 is the empty slot; neither may turn up as an icon.
  return {"RefMatchConfig", R"({"c":["name","id","value"],"r":[["a",)" +
                                std::to_string(Const::MatchConfig_Casual_EarlyAccessCards[0]) + R"(,1007],["b",)" +
                                std::to_string(Const::MatchConfig_Casual_EarlyAccessCards[1]) + R"(,4242],["c",)" +
                                std::to_string(Const::MatchConfig_Casual_EarlyAccessCards[2]) + R"(,0],["d",)" +
                                std::to_string(Const::MatchConfig_Early_Access_Card_Min_League_ID) + ",4]]}"};
}

class TrainingScreenTest : public SocialScreenTest {
 protected:
  // The league table is read from the data file and the rest comes from above. The fixed seed
  // makes the random draws repeat from run to run, and the hooks record what a start hands over.
  // Cards are reset because the user data outlives a test.
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefLeague", ReadData("/refdata/RefLeague.json")}, kLeagueMaps, kMaps, kBots, kActors, Config()});
    SharedRandom::Seed(7);
    TrainingHooks& hooks = TrainingHooks::Get();
    hooks.set_training_option = [this](int32_t field, int32_t hero, int32_t bot, int32_t difficulty) {
      options.push_back({field, hero, bot, difficulty});
    };
    hooks.start_search = [this](int32_t type, int32_t step) { searches.push_back({type, step}); };
    UserDataManager::instance().card_manager().Reset();
    SetLeague(3, 10);
  }
  // The training hooks hold lambdas over this fixture, so they are emptied before it is gone; the
  // excepted-actor hook lives apart from them and is cleared on its own.
  void TearDown() override {
    TrainingLobbyLink::Uninstall();
    TrainingHooks::Get() = {};
    UIPopupRoot::hooks().is_excepted_actor = nullptr;
    SocialScreenTest::TearDown();
  }
  // The screen built after the player's cards and league are in place, as
  // the login leaves them.
  UIBotTrainingMatch& Open() {
    // Built on the first call and only shown again on later ones, which makes a second Open a
    // reopening that finds the state left before. Cards and leagues that the build should see must
    // be set ahead of the first call.
    if (screen == nullptr) {
      screen = TrainingSamples::BuildTrainingScreen(*ui_root);
      screen->InitSingleton();
      screen->InitUserData();
    }
    screen->Show();
    ui.Step(2);
    return *screen;
  }
  // Writes the current and the best league straight into the user data. A screen that already
  // built its map list keeps it, so tests that change the league later also call
  // ClearMatchMapList.
  static void SetLeague(int32_t league, int32_t best) {
    UserDataManager::instance().league()->cur_league_ref_id = league;
    UserDataManager::instance().league()->total_season_max_league_ref_id = best;
  }
  // Owned cards: (hero, level, bookmarked).
  static void Own(const std::vector<std::tuple<int, int, bool>>& cards) {
    json rows = json::array();
    for (const auto& [id, level, mark] : cards) rows.push_back({7001, id, level, 1, 0, mark});
    Sync(json{{"/user", {{"/card", {{"", {{"c", {"user_id", "ref_id", "level", "count", "card_state", "book_mark"}}, {"r", rows}}}}}}}});
  }
  std::vector<int32_t> MapIds() { return Ids(screen->GetSelectMapList()); }
  static std::vector<int32_t> Ids(const std::vector<RefMatchMap*>& maps) {
    std::vector<int32_t> ids;
    for (const RefMatchMap* map : maps) ids.push_back(map->id);
    return ids;
  }
  // The icons of a panel: their hero ids (-1 random) and whether they are selectable.
  static std::vector<std::pair<int32_t, bool>> Icons(const UIBotTrainingMatch_Member& member) {
    std::vector<std::pair<int32_t, bool>> icons;
    // The flag is the opposite of grey: {1000, false} is a grey icon of hero 1000 that cannot be
    // chosen.
    for (const auto* item : member.hero_items()) icons.push_back({item->ref_id, !item->grey()});
    return icons;
  }
  static UIBotTrainingMatch_HeroItem* IconOf(const UIBotTrainingMatch_Member& member, int32_t id) {
    for (auto* item : member.hero_items()) {
      if (item->ref_id == id) return item;
    }
    return nullptr;
  }
  // Reads the choice from the player's data and not from the panel, so it shows what was stored; 0
  // stands for random.
  static int32_t ChosenHero() { return UserDataManager::instance().game_data()->hero; }
  static bool Active(const engine::Component* c) { return c->gameObject()->activeSelf(); }

  struct Options {
    int32_t field, hero, bot, difficulty;
  };
  UIBotTrainingMatch* screen = nullptr;
  std::vector<Options> options;
  std::vector<std::pair<int32_t, int32_t>> searches;
};

TEST_F(TrainingScreenTest, TheMapListFollowsTheLeagueWithARandomEntryFromTwoMaps) {
  struct Case {
    int32_t league;
    std::vector<int32_t> entries;
    std::set<int32_t> random_draws;  // what the last entry sends; empty: no random entry
  };
  // League 5 offers 1000 by hand but its random entry may draw 101 only; league 10 has a single
  // map, so no random entry, and its id 1 is played as a real map.
  const Case cases[] = {
      {1, {101}, {}},
      {10, {1}, {}},
      {3, {101, 2, 300, 1}, {101, 2, 300}},
      {5, {101, 1000, 1}, {101}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league);
    SetLeague(c.league, 10);
    // The list is kept between openings, so without clearing it league 10 would still show league
    // 1's map.
    if (screen != nullptr) screen->ClearMatchMapList();
    Open();
    EXPECT_EQ(MapIds(), c.entries);
    const bool random = !c.random_draws.empty();
    EXPECT_EQ(Active(screen->btn_select_map[0]), random);
    EXPECT_EQ(Active(screen->btn_select_map[1]), random);
    EXPECT_TRUE(Active(screen->btn_map_info)) << "a real map has its information";
    if (!random) {
      EXPECT_TRUE(screen->btn_start->interactable()) << "a league's own map plays, the map of id 1 too";
      options.clear();
      screen->OnBtnStartMatch();
      ASSERT_EQ(options.size(), 1u);
      EXPECT_EQ(options[0].field, c.entries[0]);
      continue;
    }
    // From index 0 to the left wraps to the end: with league 3's four entries that is index 3.
    screen->OnBtnSelectMapLeft();
    EXPECT_EQ(screen->cur_map_index(), static_cast<int>(c.entries.size()) - 1) << "left of the first is the last";
    EXPECT_FALSE(Active(screen->btn_map_info)) << "the random entry has none";
    std::set<int32_t> sent;
    // With three maps to draw from, 200 draws miss one with a chance next to nothing, so the whole
    // set can be compared. A start locks its button, which is why the loop frees it each time.
    for (int i = 0; i < 200; ++i) {
      options.clear();
      screen->OnBtnStartMatch();
      ASSERT_EQ(options.size(), 1u);
      sent.insert(options[0].field);
      screen->btn_start->set_interactable(true);
    }
    EXPECT_EQ(sent, c.random_draws) << "never 1 or 1000";
    screen->OnBtnSelectMapRight();
    EXPECT_EQ(screen->cur_map_index(), 0) << "right of the last is the first";
  }
}

TEST_F(TrainingScreenTest, StartingHandsTheSearchItsOptionsAndMarksTheSoldierVisited) {
  Open();
  screen->OnBtnSelectMapRight();  // map 2
  screen->OnBtnDifficulty(2);
  screen->OnBtnStartMatch();
  EXPECT_TRUE(screen->tr_vs->gameObject()->activeSelf()) << "the versus mark goes a moment later";
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0].field, 2);
  EXPECT_GE(options[0].hero, 1000);
  EXPECT_LE(options[0].hero, 1007);
  EXPECT_TRUE(options[0].bot == 11 || options[0].bot == 12) << options[0].bot;
  EXPECT_EQ(options[0].difficulty, 2);
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0], (std::pair<int32_t, int32_t>{4, 0}));
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_Castle_Inform_Soldier, 0), 1);
  EXPECT_FALSE(screen->btn_start->interactable()) << "one start at a time";
  // The tap goes to the disabled button, whereas a direct call of the handler would pass it by; no
  // second search may follow.
  ui.Tap(*screen->btn_start->gameObject());
  EXPECT_EQ(searches.size(), 1u);

  // The versus mark and both hero views go after 0.09 s.
  ui.Step(6);
  EXPECT_FALSE(screen->tr_vs->gameObject()->activeSelf());
  EXPECT_FALSE(screen->player->tr_ui_root->gameObject()->activeSelf());
  EXPECT_FALSE(screen->opponent->tr_ui_root->gameObject()->activeSelf());

  // Back from the match the start works again.
  screen->OnReturnFromMatch();
  EXPECT_TRUE(screen->btn_start->interactable());
}

TEST_F(TrainingScreenTest, TheComputersRandomHeroIsOneOfTheEightAndAChosenOneIsSent) {
  // Owning a single hero must not narrow the computer's draw: it still covers heroes above the
  // player's league and the two of league 99.
  Own({{1003, 5, false}});
  Open();
  std::set<int32_t> heroes;
  for (int i = 0; i < 300; ++i) {
    screen->OnBtnStartMatch();
    screen->btn_start->set_interactable(true);
  }
  for (const Options& o : options) heroes.insert(o.hero);
  EXPECT_EQ(heroes, (std::set<int32_t>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}));
  options.clear();
  ASSERT_NE(IconOf(*screen->opponent, 1005), nullptr);
  screen->opponent->OnClickHeroItem(IconOf(*screen->opponent, 1005));
  screen->OnBtnStartMatch();
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0].hero, 1005);
}

TEST_F(TrainingScreenTest, AnExcludedHeroOnEitherSideStopsTheStartBeforeAnythingIsSent) {
  Own({{1001, 3, false}});
  // The hook answers for both sides, so the test tries the hero first as the player's and then as
  // the computer's.
  UIPopupRoot::hooks().is_excepted_actor = [](int32_t hero) { return hero == 1001; };
  Open();
  screen->player->OnClickHeroItem(IconOf(*screen->player, 1001));
  screen->OnBtnStartMatch();
  // The first icon is the random entry. It takes 1001 off the player's side, so the second refusal
  // can only come from the opponent.
  screen->player->OnClickHeroItem(screen->player->hero_items()[0]);
  screen->opponent->OnClickHeroItem(IconOf(*screen->opponent, 1001));
  screen->OnBtnStartMatch();
  EXPECT_TRUE(options.empty());
  EXPECT_TRUE(searches.empty());
  EXPECT_TRUE(screen->btn_start->interactable());
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_Castle_Inform_Soldier, 0), 0);
}

TEST_F(TrainingScreenTest, DifficultyArrowsWrapWithoutTheCheckAndItsButtonsMoveIt) {
  Open();
  const auto checked = [this] {
    int at = -1;
    for (size_t i = 0; i < screen->icon_check.size(); ++i) {
      if (Active(screen->icon_check[i])) at = static_cast<int>(i);
    }
    return at;
  };
  EXPECT_EQ(checked(), 0);
  screen->OnBtnDifficulty_Left();
  EXPECT_EQ(screen->cur_difficulty(), 2);
  screen->OnBtnDifficulty_Right();
  EXPECT_EQ(screen->cur_difficulty(), 0);
  screen->OnBtnDifficulty_Left();
  // The difficulty is 2 here and the check still at 0: the arrows change the value alone,
  // OnBtnDifficulty both.
  EXPECT_EQ(checked(), 0) << "the arrows leave the check where it was";
  screen->OnBtnDifficulty(1);
  EXPECT_EQ(checked(), 1);
  EXPECT_EQ(screen->cur_difficulty(), 1);
}

TEST_F(TrainingScreenTest, ReopeningKeepsMapAndDifficultyAndPutsBothSidesBackOnRandom) {
  Own({{1002, 4, false}});
  Open();
  screen->OnBtnSelectMapRight();
  screen->OnBtnSelectMapRight();
  screen->OnBtnDifficulty(1);
  screen->player->OnClickHeroItem(IconOf(*screen->player, 1002));
  screen->opponent->OnClickHeroItem(IconOf(*screen->opponent, 1004));
  EXPECT_EQ(ChosenHero(), 1002);
  screen->OnBtnClose();
  Open();
  EXPECT_EQ(screen->cur_map_index(), 2);
  EXPECT_EQ(screen->txt_map_name->text(), StringManager::GetMatchMapName(300));
  EXPECT_EQ(screen->cur_difficulty(), 1);
  EXPECT_EQ(screen->player->selected_hero_id(), 0);
  EXPECT_EQ(screen->opponent->selected_hero_id(), 0);
  // Map and difficulty live on, the heroes do not: the stored choice 1002 must go too, or the
  // panel would show random while the data still named a hero.
  EXPECT_EQ(ChosenHero(), 0) << "the player's hero goes back to random";
}

TEST_F(TrainingScreenTest, AShorterRebuiltListOrNoMapAtAllIsHandled) {
  Open();
  screen->OnBtnSelectMapLeft();  // the random entry, index 3
  SetLeague(1, 10);              // a rank-up elsewhere rebuilds the list
  screen->ClearMatchMapList();
  // Index 3 lies outside the one-entry list of league 1; kept as it is, it would reach past the
  // end.
  screen->InitMatchMapList();
  EXPECT_EQ(screen->cur_map_index(), 0) << "an index outside the new list starts over";
  Open();
  EXPECT_EQ(screen->txt_map_name->text(), StringManager::GetMatchMapName(101));
  screen->OnBtnStartMatch();
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0].field, 101);

  SetLeague(7, 10);
  screen->ClearMatchMapList();
  // Stays open to the end of the test and so catches both the missing map and the missing bot.
  engine::LogCapture log;
  Open();
  EXPECT_TRUE(MapIds().empty());
  EXPECT_FALSE(screen->btn_start->interactable()) << "nothing to play on";
  // Called past the disabled button, so the handler itself must refuse; the count of 1 is left
  // from the start on map 101.
  screen->OnBtnStartMatch();
  EXPECT_EQ(options.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "no map"));
  EXPECT_FALSE(Active(screen->btn_map_info));

  // Maps again, but no bot definition to play.
  SetLeague(3, 10);
  screen->ClearMatchMapList();
  // Replaces the bot table alone; the maps loaded by SetUp are still there, which makes the bot
  // the one thing lacking.
  reftest::LoadTables({{"RefBot", R"({"c":["id","type","castle_level_min","castle_level_max","param1","param2","param3"],"r":[]})"}});
  Open();
  EXPECT_FALSE(screen->btn_start->interactable());
  screen->OnBtnStartMatch();
  EXPECT_EQ(options.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "no bot"));
}

TEST_F(TrainingScreenTest, AnEntryWithNothingToDrawDisablesTheStartWhereverItIsReached) {
  SetLeague(9, 10);
  Open();
  // League 9's two maps and the random entry behind them. Both last entries have id 1 and only the
  // position separates them.
  ASSERT_EQ(MapIds(), (std::vector<int32_t>{1000, 1, 1}));
  EXPECT_TRUE(screen->btn_start->interactable()) << "the single-player map chosen by hand";
  const auto right = [](UIBotTrainingMatch& s) { s.OnBtnSelectMapRight(); };
  const auto left = [](UIBotTrainingMatch& s) { s.OnBtnSelectMapLeft(); };
  const auto back = [](UIBotTrainingMatch& s) { s.OnReturnFromMatch(); };
  struct Step {
    const char* name;
    std::function<void(UIBotTrainingMatch&)> action;
    bool startable;
  };
  // The index runs 0, 1, 1, 2, 0, 2. Index 2 is the random entry, whose draw excludes 1 and 1000
  // and so has no map left; the button has to be worked out anew on each arrival, from either
  // side.
  const std::vector<Step> steps = {
      {"to the league's own map of id 1", right, true},
      {"back from a match on it", back, true},
      {"to the random entry", right, false},
      {"round to map 1000", right, true},
      {"back to the random entry", left, false},
  };
  for (const Step& step : steps) {
    step.action(*screen);
    EXPECT_EQ(screen->btn_start->interactable(), step.startable) << step.name;
  }
  Open();
  EXPECT_FALSE(screen->btn_start->interactable()) << "reopened on the random entry";
}

TEST_F(TrainingScreenTest, APageChangeHidesTheScreenAtOnceWithoutBringingBackTheScreenUnderIt) {
  const auto tutorial_remains = UIActorBubbleRoot::tutorial_remains;
  TrainingLobbyLink::Install();
  // Puts back the value saved before Install, so the test runs with the setting it started from.
  UIActorBubbleRoot::tutorial_remains = tutorial_remains;
  // The hidden hub lies under the screen on the stack. After the close it must be the only entry
  // left and still hidden.
  engine::GameObject* hub = engine.CreateGameObject("Hub");
  hub->SetActive(false);
  TurnOnManager::Push_UI(&hub->transform());
  Open();
  LobbyHooks::Close("UIBotTrainingMatch");
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_FALSE(hub->activeSelf());
  EXPECT_EQ(TurnOnManager::count(), 1u);
}

TEST_F(TrainingScreenTest, ThePlayerChoosesFromOwnedAndEarlyAccessHeroesTheComputerFromAll) {
  // No hero owned, below the early-access league: only the random entry.
  SetLeague(3, 3);
  Open();
  const std::vector<std::pair<int32_t, bool>> greys_only = {{-1, true},    {1000, false}, {1001, false},
                                                            {1002, false}, {1003, false}, {1004, false},
                                                            {1005, false}};
  // 1006 is missing too: a hero of league 99 gets an icon on the player's side only when owned or
  // in early access.
  EXPECT_EQ(Icons(*screen->player), greys_only) << "no icon for the early-access-only hero";
  screen->player->OnClickHeroItem(IconOf(*screen->player, 1001));
  EXPECT_EQ(ChosenHero(), 0) << "a grey icon is not chosen";
  EXPECT_EQ(screen->player->hero_level->text(), "Lv.?");
  EXPECT_EQ(screen->player->hero_name->text(), Ui("BATTLE_HERONAME_RANDOM"));
  EXPECT_TRUE(Active(screen->player->hero_image_random));
  EXPECT_FALSE(Active(screen->player->hero_skill_icon));
  const std::vector<std::pair<int32_t, bool>> all = {{-1, true},   {1000, true}, {1001, true}, {1002, true},
                                                     {1003, true}, {1004, true}, {1005, true}, {1007, true}};
  EXPECT_EQ(Icons(*screen->opponent), all) << "the computer offers every listed hero, in colour";
}

TEST_F(TrainingScreenTest, OwnedAndEarlyAccessHeroesLeadTheListAndLeague99IsOfferedWhenOwned) {
  Own({{1004, 6, false}, {1006, 8, false}, {1001, 2, true}});
  SetLeague(3, 4);
  Open();
  // 1007 comes first by early access, then the owned ones: 1001 by its bookmark, 1004 with league
  // 4 before 1006 with league 99. The heroes not owned close the list in grey, by league.
  const std::vector<std::pair<int32_t, bool>> mine = {{-1, true},    {1007, true},  {1001, true},
                                                      {1004, true},  {1006, true},  {1000, false},
                                                      {1002, false}, {1003, false}, {1005, false}};
  EXPECT_EQ(Icons(*screen->player), mine) << "early access, bookmarked, owned by league, the rest";
  ASSERT_NE(IconOf(*screen->opponent, 1006), nullptr) << "the owned league-99 hero on the computer's side";
  EXPECT_EQ(IconOf(*screen->opponent, 1006)->card()->level, 8) << "at the player's level";
  EXPECT_EQ(IconOf(*screen->opponent, 1000)->card()->level, 1);

  UIBotTrainingMatch_HeroItem* owned = IconOf(*screen->player, 1004);
  screen->player->OnClickHeroItem(owned);
  EXPECT_EQ(ChosenHero(), 1004);
  EXPECT_EQ(screen->player->hero_name->text(), StringManager::GetName(1004));
  EXPECT_EQ(screen->player->hero_level->text(), owned->card()->str_growth_level());
  EXPECT_EQ(screen->player->effect_hero_item->target(), &owned->transform());
  // The same icon again changes nothing.
  UserDataManager::instance().game_data()->hero = 1001;
  // The stored hero was changed to 1001 by hand as a marker; had the click acted again, it would
  // read 1004.
  screen->player->OnClickHeroItem(owned);
  EXPECT_EQ(ChosenHero(), 1001);

  ui.Step(5);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("training_both_panels")));
}

TEST(TrainingHeroOrder, EachRuleSeparatesWhatTheRulesBeforeItLeaveEqual) {
  RefActor a, b;
  struct Case {
    const char* rule;
    int32_t a_id, a_league, a_index;
    int32_t b_id, b_league, b_index;
    std::vector<int32_t> early, owned, marked;
    bool a_first;
  };
  // In the rows from early access to sort index the later fields speak against a, so only the
  // named rule can put it first. For early access, a has the higher id, league and index, and b is
  // owned and bookmarked besides; a still wins. With two early heroes that rule is a tie and the
  // league decides, 1 before 3.
  const Case cases[] = {
      {"same id", 1, 1, 1, 1, 1, 1, {}, {}, {}, false},
      {"early access", 2, 9, 9, 1, 1, 1, {2}, {1}, {1}, true},
      {"owned", 2, 9, 9, 1, 1, 1, {}, {2}, {}, true},
      {"bookmark among owned", 2, 9, 9, 1, 1, 1, {}, {1, 2}, {2}, true},
      {"unlock league", 2, 1, 9, 1, 2, 1, {}, {}, {}, true},
      {"sort index", 2, 1, 1, 1, 1, 2, {}, {}, {}, true},
      {"id", 1, 1, 1, 2, 1, 1, {}, {}, {}, true},
      {"both early, unowned: league", 2, 1, 1, 1, 3, 1, {1, 2}, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    a.id = c.a_id;
    a.unlock_league_ref_id = c.a_league;
    a.set_sort_index(c.a_index);
    b.id = c.b_id;
    b.unlock_league_ref_id = c.b_league;
    b.set_sort_index(c.b_index);
    CompareHero compare;
    compare.early_access = c.early;
    for (int32_t id : c.owned) {
      auto card = std::make_shared<CardItem>(id, 1);
      card->book_mark = std::find(c.marked.begin(), c.marked.end(), id) != c.marked.end();
      compare._user_card_item.push_back(card);
    }
    EXPECT_EQ(compare(&a, &b), c.a_first);
    // Swapped arguments must give the opposite answer, as sorting requires of an order. For the
    // same id both directions are false, so that row is left out.
    if (c.a_id != c.b_id) {
      EXPECT_EQ(compare(&b, &a), !c.a_first);
    }
  }
  // The computer's order looks at league, index and id only.
  RefActor low, high;
  // The ids run against the leagues: 2 has league 1 and 1 has league 2, so the result shows that
  // the league is asked first.
  low.id = 2;
  low.unlock_league_ref_id = 1;
  high.id = 1;
  high.unlock_league_ref_id = 2;
  EXPECT_TRUE(CompareOpponentHero{}(&low, &high));
  EXPECT_FALSE(CompareOpponentHero{}(&high, &low));
}

}  // namespace
}  // namespace socialscreen
