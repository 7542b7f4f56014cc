// The result's player side and way out in the assembled client: the hero's
// edge on a win and the held frame on a defeat, the edges a ranked match
// earned handed to their ceremony, the castle's picture, the earned slot,
// the practice panel, what the buttons bring (statistics, the training
// notice, quest banners), the result's sounds, and what OK lets go of.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/Const.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/ResultAnswers.h"
#include "refdata/IconData.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/SyncTestTree.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/league/LeagueData.h"
#include "match/session/MatchManager.h"
#include "ui/screens/match/search/MatchPreparation.h"
#include "userdata/UserDataManager.h"
#include "userdata/modes/ChallengeModeData.h"

namespace clienttest {
namespace {

using namespace result_answers;

// The same id as in the hero rows of the edge test below, so those rows concern the hero the view
// holds.
constexpr int32_t kHero = 1001;

// A reward set with one earned slot (pack kind 91) and no bonuses.
std::string RewardWithSlot(int gold) {
  // Tables are text with column names under "c" and rows under "r", and a cell may hold another
  // table. The slot table goes into the set's third column; for gold 150 the set's row is [150, 0,
  // {slot table}].
  const std::string slot = R"({"c":["slot_id","league_ref_id","reward_type","reward_ref_id"],"r":[[1,8,91,1]]})";
  const std::string set = R"({"c":["reward_gold","reward_cash","array_match_reward_slot"],"r":[[)" + std::to_string(gold) +
                          ",0," + slot + "]]}";
  // The set is wrapped once more, as the single cell of a reward_data_set column.
  return R"({"c":["reward_data_set"],"r":[[)" + set + "]]}";
}

class MatchResultPlayerSideTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    EnterLobby(5);
    player.reset();
    result = UIMatchOver::instance();
    ASSERT_NE(result, nullptr);
    // The hooks are shared by the whole client, so they are copied before any is replaced. The
    // copy also keeps the client's own match_view, which the challenge records test calls.
    saved = UIMatchOver::hooks();
    UIMatchOver::Hooks& h = UIMatchOver::hooks();
    h.match_view = [this] { return view; };
    h.confirm = [this] { calls.push_back("castle"); };
    h.play_sound = [this](int32_t id) { sounds.push_back(id); };
    // Stores the number of rows of each call, not the rows: an empty list means no call, which
    // differs from a call with no rows.
    h.queue_hero_edges = [this](const std::vector<UserHonorHeroEdge>& rows) { queued.push_back(rows.size()); };
    view.client_id = kMe;
    // Defaults that the tests override as needed; a pack is full at 100 points.
    view.league_id = 8;
    view.card_pack_point_max = 100;
    view.hero = BattleCardItem(kHero, 1, 0);
  }
  // The replaced hooks capture the fixture and, in some tests, locals of the test body, so they
  // are taken out before the lobby is torn down.
  void TearDown() override {
    UIMatchOver::hooks() = saved;
    LobbyClientTest::TearDown();
  }
  // Delivers both answers back to back without running a frame; the caller then steps to the
  // moment it wants to see. Sounds are cleared first, so they include those of the first phase.
  void Run(const TcpMapPacket& first, const TcpMapPacket& second, bool replay = false) {
    sounds.clear();
    result->ApplyEndResult(first, replay);
    result->StartShow(second);
  }
  // Tells whether a sound was played since the last clearing of sounds, which Run does at its
  // start.
  bool Shown(int32_t sound) const { return std::find(sounds.begin(), sounds.end(), sound) != sounds.end(); }

  UIMatchOver* result = nullptr;
  UIMatchOver::Hooks saved;
  UIMatchOver::MatchView view;
  std::vector<std::string> calls;
  std::vector<int32_t> sounds;
  std::vector<size_t> queued;
};

TEST_F(MatchResultPlayerSideTest, AWinShowsTheHeldEdgeAndADefeatWearsItsFrame) {
  // The search screen holds edge 2 and the view edge 3, so the level shown tells its source: a
  // live ranked win takes the view's 3, a replayed win the search screen's 2.
  UISearchOpponent::instance()->hero_edge = 2;
  struct Case {
    const char* name;
    int32_t mine, type;
    bool replay;
    int32_t edge;        // both edge widgets' level (1: none)
    bool frame;          // the defeat's frame shows
  };
  const Case cases[] = {
      {"ranked win", 1, 1, false, 3, false},
      {"3v3 win", 1, 12, false, 1, false},
      {"replayed win", 1, 1, true, 2, false},
      {"defeat", 0, 1, false, 1, true},
      {"replayed defeat", 0, 1, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.match_type = c.type;
    view.hero_edge_id = 3;
    // The opponent gets the opposite outcome, 1 - mine. Only the first answer is needed, since the
    // edges and the frame are set inside this call.
    result->ApplyEndResult(FirstAck(c.mine, 1 - c.mine), c.replay);
    EXPECT_EQ(result->ui_hero_edge->edge_level(), c.edge);
    EXPECT_EQ(result->ui_hero_edge_chellenge->edge_level(), c.edge);
    EXPECT_EQ(result->img_hero_frame_lose->gameObject()->activeSelf(), c.frame);
    if (c.frame) {
      // The frame's picture follows the held edge: hero_edge_id 3 gives "hero_edge_03".
      EXPECT_EQ(result->img_hero_frame_lose->sprite(), "hero_edge_03");
    }
  }
  // A held edge of level 1 is no frame.
  view.match_type = 1;
  // Level 1 stands for no edge, so even a live ranked defeat, which showed the frame with level 3,
  // must leave it hidden.
  view.hero_edge_id = 1;
  result->ApplyEndResult(FirstAck(0, 1), false);
  EXPECT_FALSE(result->img_hero_frame_lose->gameObject()->activeSelf());
}

TEST_F(MatchResultPlayerSideTest, ARankedMatchHandsItsEdgesToTheCeremonyAndABadTableShowsNone) {
  // The second row has hero id -1. Both rows are handed on, which makes the count 2, but the level
  // before is taken from hero 1001: 3, and not the 1 of the last row.
  const std::string rows = R"({"c":["hero_ref_id","level","prev_level"],"r":[[1001,4,3],[-1,2,1]]})";
  struct Case {
    const char* name;
    int32_t type;
    bool replay;
    std::string table;
    size_t queued;  // 0: no ceremony
    int32_t before;
  };
  // Only a live match of type 1 reaches the ceremony. The last three tables are malformed or empty
  // and must end like a match without edges, with the result still being shown.
  const Case cases[] = {
      {"ranked", 1, false, rows, 2, 3},
      {"casual", 2, false, rows, 0, -1},
      {"replay", 1, true, rows, 0, -1},
      {"a list where a level belongs", 1, false, R"({"c":["hero_ref_id","level"],"r":[[1001,[4]]]})", 0, -1},
      {"no rows", 1, false, R"({"c":["hero_ref_id","level","prev_level"],"r":[]})", 0, -1},
      {"not a table", 1, false, "{", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs do not empty this list, so without the clearing the ranked case's entry would show up
    // in the cases after it.
    queued.clear();
    view.match_type = c.type;
    Run(FirstAck(1, 0), SecondAck({WithHeroEdges(Entry({{"point", MsgPackValue(1500)}}), c.table)}), c.replay);
    FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
    EXPECT_EQ(queued, c.queued == 0 ? std::vector<size_t>{} : std::vector<size_t>{c.queued});
    // The ranked case runs first and leaves 3, so the -1 of the later cases also proves that each
    // result resets the value.
    EXPECT_EQ(result->prev_hero_edge(), c.before) << "the last real hero's level before";
  }
}

TEST_F(MatchResultPlayerSideTest, TheHeroAndCastlePicturesAndTheEarnedSlot) {
  std::vector<engine::Image*> tinted;
  UIMatchOver::hooks().castle_team_material = [&](engine::Image& icon) { tinted.push_back(&icon); };
  // A catalogue with the player's own tier-2 castle and the basic one.
  engine::GameObject* catalogue = WidgetSamples::Rect("Icons", nullptr, {0, 0}, {1, 1});
  // The catalogue stays inactive while its sprite list is filled and is switched on afterwards, so
  // it comes up with both castles already in place.
  catalogue->SetActive(false);
  auto* icons = catalogue->AddComponent<Others_IconsData_Manager>();
  for (const char* name : {"castle_own2", "castle_basic2"}) {
    icons->sprite_townhall.push_back(std::make_shared<IconSprite>(IconSprite{name}));
  }
  catalogue->SetActive(true);
  view.match_type = 1;
  view.hero_edge_id = 3;
  // This name is absent from the catalogue, which forces the fall back to basic_castle_skin.
  view.castle_skin = "no_such_castle2";
  view.basic_castle_skin = "castle_basic2";
  // The gauge passes a full pack: 90 before plus the answer's delta of 30 makes 120, which is one
  // pack of 100 and 20 left over.
  view.card_pack_point = 20;
  view.pre_card_pack_point = 90;
  Run(FirstAck(1, 0), SecondAck({Entry({{"point", MsgPackValue(1530)}, {"point_delta", MsgPackValue(30)},
                                        {"card_pack_point_delta", MsgPackValue(30)}},
                                       RewardWithSlot(150))}));
  FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
  EXPECT_FALSE(result->icon_hero1->sprite().empty());
  EXPECT_EQ(result->icon_hero1->sprite(), result->icon_hero2->sprite());
  EXPECT_EQ(result->icon_castle_icon->sprite(), "castle_basic2") << "a missing picture takes the basic castle";
  // The hook gets the image it should tint; exactly one call is expected, for the castle's icon.
  EXPECT_EQ(tinted, std::vector<engine::Image*>{result->icon_castle_icon}) << "in the team colour";
  view.castle_skin = "castle_own2";
  // Called on its own to redo just the castle. The named skin now exists, so it wins over the
  // basic one, and the tint count staying at 1 shows that the hook was not called again.
  result->SetupCastleIcon();
  EXPECT_EQ(result->icon_castle_icon->sprite(), "castle_own2");
  EXPECT_EQ(tinted.size(), 1u) << "a skin without the team colour keeps its material";
  ASSERT_NE(result->match_reward_slot->user_match_reward(), nullptr);
  EXPECT_EQ(result->match_reward_slot->user_match_reward()->reward_type, 91);
  // Checked before the gauge has run: showing the pack already here would give away that it
  // completes.
  EXPECT_FALSE(result->reward_icon->activeSelf()) << "the gauge reveals the pack";
  FramesUntil([&] { return result->reward_icon->activeSelf(); }, 900);
  EXPECT_TRUE(result->reward_icon->activeSelf()) << "the pack completed";
  FramesUntil([&] { return result->wait_ok(); }, 900);
  Frames(60);
  Driver().Screenshot("result_ranked_win_hero_and_slot");

  // Without a slot the row's icon is the quest pack's.
  Run(FirstAck(1, 0), SecondAck({Entry({{"point", MsgPackValue(1500)}}, RewardTable(100, 0))}));
  // The second answer now holds a plain reward table, so the same widget must drop the earlier
  // slot's look for the quest pack's icon.
  FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
  EXPECT_EQ(result->match_reward_slot->icon_reward->sprite(), "icon_cardpack_quest01");
  // The catalogue was made without a parent, so the test removes it itself and runs two frames
  // before it ends.
  engine::GameObject::Destroy(catalogue);
  Frames(2);
}

TEST_F(MatchResultPlayerSideTest, ThePracticePanelShowsTheDeckTheStageAndTheOutcome) {
  view.match_type = 9;
  // The empty third entry ends the deck: card_a and card_b are shown, and card_d behind the gap is
  // not.
  view.deck_icons = {"card_a", "card_b", "", "card_d"};
  struct Case {
    int32_t mine, level;
    std::string stage;
  };
  const std::string difficulty2 = StringManager::FindUIString("MODE_PRACTICE_DIFFICULTY_2");
  // Level 2 builds the line from the stage number and the difficulty's name, while level 4 has a
  // fixed text without the number 7.
  const Case cases[] = {
      {1, 2, StringManager::FormatUIString("MODE_PRACTICE_MATCHING", {"7", difficulty2})},
      {0, 4, StringManager::FindUIString("MODE_PRACTICE_STAGE_SPECIAL")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    view.practice_stage = 7;
    view.practice_level = c.level;
    Run(FirstAck(c.mine, 1 - c.mine), SecondAck({Entry({})}));
    // The viewport marks the moment the practice panel is up; the texts, the trigger and the sound
    // are read only after it.
    FramesUntil([&] { return result->tr_singlemode_viewport->activeSelf(); }, 900);
    EXPECT_EQ(result->txt_single_stage_name->text(), c.stage);
    EXPECT_EQ(result->txt_single_result->text(),
              StringManager::FindUIString(c.mine == 1 ? "BATTLE_RESULT_CLEAR" : "BATTLE_RESULT_DEFEAT"));
    EXPECT_TRUE(result->animator->IsTriggerSet(engine::NameHash("single")));
    EXPECT_TRUE(result->btn_ok->interactable());
    EXPECT_TRUE(Shown(c.mine == 1 ? Const::UISound_Ingame_System_Victory : Const::UISound_Ingame_System_Defeat));
    // The deck's cards until the first empty entry.
    const std::vector<bool> shown = {true, true, false, false, false, false, false, false};
    // Fatal on purpose: the loop below indexes the cards by the expected list, so the sizes must
    // agree first.
    ASSERT_EQ(result->single_product_card.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(result->single_product_card[i].tr_parent->activeSelf(), shown[i]) << i;
    EXPECT_EQ(result->single_product_card[1].icon_card->sprite(), "card_b");
    if (c.mine == 1) {
      FramesUntil([&] { return result->wait_ok(); }, 900);
      Driver().Screenshot("result_practice_clear");
    }
  }
  // Another level leaves the stage line as it was.
  const std::string before = result->txt_single_stage_name->text();
  // The line still holds level 4's special stage text from the last case. Level 6 belongs to
  // neither form, so the run must not write to it.
  view.practice_level = 6;
  Run(FirstAck(1, 0), SecondAck({Entry({})}));
  FramesUntil([&] { return result->tr_singlemode_viewport->activeSelf(); }, 900);
  EXPECT_EQ(result->txt_single_stage_name->text(), before);
}

TEST_F(MatchResultPlayerSideTest, TheButtonsBringTheStatisticsButtonTheTrainingNoticeAndTheBanners) {
  std::vector<int32_t> achievements_after;
  std::vector<float> daily_from;
  UIMatchOver::hooks().check_achievements = [&](int32_t banners) {
    achievements_after.push_back(banners);
    // Two achievements are reported on every call, which the daily quest banners then have to wait
    // for: their hook gets a delay of 4.0.
    return 2;
  };
  UIMatchOver::hooks().daily_quest_banners = [&](float delay) { daily_from.push_back(delay); };
  int opened = 0;
  UIMatchOver::hooks().open_battle_info = [&] { ++opened; };
  struct Case {
    int32_t type, mine;
    bool replay;
    bool stats, training;
  };
  // The statistics button shows for live matches of types 1, 2 and 4. The training notice needs
  // more: type 4, a win and no replay, so each of the two other type 4 rows breaks just one
  // condition.
  const Case cases[] = {
      {1, 1, false, true, false}, {2, 0, false, true, false}, {3, 1, false, false, false},
      {4, 1, false, true, true},  {4, 0, false, true, false}, {4, 1, true, false, false},
      {8, 1, false, false, false}, {12, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " won " << c.mine << " replay " << c.replay);
    view.match_type = c.type;
    achievements_after.clear();
    daily_from.clear();
    Run(FirstAck(c.mine, 1 - c.mine), SecondAck({Entry({})}), c.replay);
    FramesUntil([&] { return result->wait_ok(); }, 1200);
    EXPECT_EQ(result->tr_btn_battle_info->activeSelf(), c.stats);
    EXPECT_EQ(result->root_noti_training->activeSelf(), c.training);
    // A live match checks the achievements exactly once, with 0 banners before them. A replay
    // calls neither hook, as it must not announce progress a second time.
    EXPECT_EQ(achievements_after, c.replay ? std::vector<int32_t>{} : std::vector<int32_t>{0});
    EXPECT_EQ(daily_from, c.replay ? std::vector<float>{} : std::vector<float>{4.0f}) << "after two achievements";
    if (c.training) Driver().Screenshot("result_training_notice");
  }
  // Type 1 brings the statistics button back after the last case hid it, so that there is
  // something to tap.
  view.match_type = 1;
  Run(FirstAck(1, 0), SecondAck({Entry({})}));
  FramesUntil([&] { return result->wait_ok(); }, 1200);
  Driver().Tap(*result->tr_btn_battle_info);
  Frames(2);
  EXPECT_EQ(opened, 1);
}

TEST_F(MatchResultPlayerSideTest, TheBannerPlaysItsOutcomesSounds) {
  struct Case {
    int32_t mine, type;
    std::vector<int32_t> sounds;
  };
  // The first sound belongs to the banner, the second to the system's voice. A draw shares the
  // defeat's first sound and differs in the second; type 8 has its own pair even though the row
  // says 0.
  const Case cases[] = {
      {1, 2, {Const::UISound_Battle_End_Win, Const::UISound_Ingame_System_Victory}},
      {0, 2, {Const::UISound_Battle_End_Lose, Const::UISound_Ingame_System_Defeat}},
      {-1, 2, {Const::UISound_Battle_End_Lose, Const::UISound_Ingame_System_Draw}},
      {0, 8, {Const::UISound_Battle_End_Draw, Const::UISound_Ingame_System_End}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mine << " in type " << c.type);
    view.match_type = c.type;
    // A draw is -1 on both sides. The usual 1 - mine would give the opponent 2 there, hence the
    // separate branch.
    Run(FirstAck(c.mine, c.mine == -1 ? -1 : 1 - c.mine), SecondAck({Entry({})}));
    FramesUntil([&] { return result->end_match_process_first(); }, 600);
    sounds.clear();  // the first phase's match-over sound
    // Either panel may come up, depending on the outcome, so the wait accepts both.
    FramesUntil([&] { return result->result_win->activeSelf() || result->result_lose->activeSelf(); }, 900);
    // Guards the range below, which takes the first two entries. Later sounds may follow and are
    // not compared.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(std::vector<int32_t>(sounds.begin(), sounds.begin() + 2), c.sounds);
  }
}

TEST_F(MatchResultPlayerSideTest, OkLetsTheMatchGoAndMovesTheTutorialOn) {
  // Each hook writes its name into one shared list, so the comparison covers the order of the
  // steps as well as their presence.
  UIMatchOver::Hooks& h = UIMatchOver::hooks();
  h.disconnect = [this] { calls.push_back("disconnect"); };
  h.clear_match = [this] { calls.push_back("clear"); };
  h.lobby_music = [this] { calls.push_back("music"); };
  h.reset_zoom = [this] { calls.push_back("zoom"); };
  h.leave_team_service = [this] { calls.push_back("team"); };
  h.reset_emotion_board = [this] { calls.push_back("emotions"); };
  h.tutorial_set_step = [this](int32_t main, int32_t sub) {
    calls.push_back("step " + std::to_string(main) + "." + std::to_string(sub));
  };
  const std::vector<std::string> common = {"disconnect", "clear", "music"};
  struct Case {
    const char* name;
    bool tutorial, replay;
    int32_t mine;
    std::vector<std::string> tail;
  };
  // The castle comes last in each case, after the match is let go. Only the ordinary match resets
  // the zoom, and a tutorial step is set only for a live tutorial: 4.0 after a win, 0.4 after a
  // defeat.
  const Case cases[] = {
      {"a match", false, false, 1, {"zoom", "team", "emotions", "castle"}},
      {"a tutorial win", true, false, 1, {"team", "emotions", "step 4.0", "castle"}},
      {"a tutorial defeat", true, false, 0, {"team", "emotions", "step 0.4", "castle"}},
      {"a tutorial replay", true, true, 0, {"team", "emotions", "castle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.tutorial_running = c.tutorial;
    result->ApplyEndResult(FirstAck(c.mine, 1 - c.mine), c.replay);
    // Applying the result plays the match-over sound, so both lists are emptied here and hold only
    // what OnBtnOk does.
    calls.clear();
    sounds.clear();
    result->OnBtnOk();
    std::vector<std::string> expected = common;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(sounds, std::vector<int32_t>{Const::UISound_Default_Touch01});
    // The buttons go away with the press, so OK cannot be tapped again while the client leaves.
    EXPECT_FALSE(result->root_btns->activeSelf());
  }
}

TEST_F(MatchResultPlayerSideTest, ClipEventsShowThePracticeViewAndTheCardEffectAndADefeatsSlotReachesThePlayer) {
  // Used as a counter: one entry for each time sync data is applied, whatever it contains.
  std::vector<bool> applied;
  UIMatchOver::hooks().apply_sync_data = [&](const SyncData&) { applied.push_back(true); };
  view.match_type = 2;
  struct Case {
    int32_t mine;
    bool slot, applied;
  };
  // A win with a slot applies nothing here, and neither does a defeat without one. Only the defeat
  // with a slot does, exactly once.
  for (const Case& c : {Case{1, true, false}, Case{0, false, false}, Case{0, true, true}}) {
    SCOPED_TRACE(testing::Message() << "won " << c.mine << " slot " << c.slot);
    applied.clear();
    Run(FirstAck(c.mine, 1 - c.mine),
        SecondAck({WithHeroEdges(Entry({}, c.slot ? RewardWithSlot(0) : std::string()), R"({"c":[],"r":[]})")}));
    FramesUntil([&] { return result->wait_ok(); }, 1200);
    EXPECT_EQ(applied.size(), c.applied ? 1u : 0u) << "a defeat's slot brings the member's sync data over";
  }
  // Type 2 is no practice match, so the viewport is still hidden and the change below can only
  // come from the event.
  EXPECT_FALSE(result->tr_singlemode_viewport->activeSelf());
  // The clip's events are called by hand: 8 shows the practice view and 9 the card effect. The
  // effect is checked as hidden in between, so each number is tied to its own object.
  result->OnAnimationProcess(8);
  EXPECT_TRUE(result->tr_singlemode_viewport->activeSelf());
  EXPECT_FALSE(result->tr_effect_card_get->activeSelf());
  result->OnAnimationProcess(9);
  EXPECT_TRUE(result->tr_effect_card_get->activeSelf());
}

TEST_F(MatchResultPlayerSideTest, TheLeagueGaugesGlowFadesInOnTheRealClock) {
  view.match_type = 1;
  Run(FirstAck(1, 0), SecondAck({Entry({{"point", MsgPackValue(1610)}, {"point_delta", MsgPackValue(30)}})}));
  FramesUntil([&] { return result->gauge_effect->activeSelf(); }, 900);
  // The argument true also asks for images on inactive children, so the list does not depend on
  // what is switched on at this moment.
  std::vector<engine::Image*> glow = result->gauge_effect->GetComponentsInChildren<engine::Image>(true);
  ASSERT_FALSE(glow.empty());
  // Read on the frame the effect appears, when the fade must still be under way; 20 frames later
  // it has to be complete.
  EXPECT_LT(glow.front()->color().a, 1.0f);
  Frames(20);
  EXPECT_FLOAT_EQ(glow.front()->color().a, 1.0f);
}

TEST_F(MatchResultPlayerSideTest, AReplayedRankCountsFromTheProfileRankToTheResultRank) {
  view.match_type = 1;
  view.league_id = 10;  // shown as a rank
  // The two ranks differ so that the text shows which is in use: 9 from the profile at the start,
  // 5 from the answer's record at the end.
  view.profile_rank = 9;
  auto rank = std::make_shared<UserLeagueRank>();
  rank->rank = 5;
  Run(FirstAck(1, 0), SecondAck({Entry({{"user_league_rank", MsgPackValue::Record(rank)}})}), true);
  FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
  EXPECT_EQ(result->txt_rank_point->text(), RefLeague::GetChampionsLeaguePointString(result->champions_point_font_size, 9))
      << "the banner shows the profile rank before the count";
  FramesUntil([&] { return result->wait_ok(); }, 1200);
  // wait_ok may be reached while the number is still counting, so the rank gets time to settle
  // before it is read.
  Frames(120);
  EXPECT_EQ(result->txt_rank_point->text(), RefLeague::GetChampionsLeaguePointString(result->champions_point_font_size, 5));
  // A mistyped rank is none: the profile's rank shows.
  Run(FirstAck(1, 0), SecondAck({Entry({{"user_league_rank", MsgPackValue(5)}})}), true);
  // A plain 5 is not a rank record. If it were taken as one the text would show 5, so the
  // profile's 9 proves that it was ignored.
  FramesUntil([&] { return result->wait_ok(); }, 1200);
  EXPECT_EQ(result->txt_rank_point->text(), RefLeague::GetChampionsLeaguePointString(result->champions_point_font_size, 9));
}

// A live ranked win shown as a rank: a climb shows the gain line and plays
// the points panel's "rankup" before the rank counts to the new one; a held
// rank shows at once. The button bar's base is the plain height outside 3v3.
TEST_F(MatchResultPlayerSideTest, ALiveRankClimbShowsTheGainAndPlaysRankUp) {
  view.match_type = 1;
  view.league_id = 10;  // shown as a rank
  struct Case {
    int32_t prev, now;
    bool climbed;
  };
  // A smaller number is the better rank: from 9 to 5 is a climb of 4 places, the "4" expected in
  // the gain line. From 5 to 5 nothing moves.
  for (const Case& c : {Case{9, 5, true}, Case{5, 5, false}}) {
    SCOPED_TRACE(c.prev);
    view.prev_rank = c.prev;
    view.league_rank = c.now;
    // The trigger may still be set from the case before. Without the reset the held rank would
    // seem to have played "rankup".
    result->animator_rank_up->ResetTrigger(engine::NameHash("rankup"));
    Run(FirstAck(1, 0), SecondAck({Entry({})}));
    FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
    // The text starts from the previous rank even on a climb; the new one is checked only after
    // the count.
    EXPECT_EQ(result->txt_rank_point->text(),
              RefLeague::GetChampionsLeaguePointString(result->champions_point_font_size, c.prev));
    Frames(3);
    EXPECT_EQ(result->txt_rank_up->gameObject()->activeSelf(), c.climbed);
    EXPECT_TRUE(result->win_icon_rank->gameObject()->activeSelf()) << "a rank's icon";
    EXPECT_FALSE(result->win_icon->gameObject()->activeSelf());
    EXPECT_EQ(result->animator_rank_up->IsTriggerSet(engine::NameHash("rankup")), c.climbed);
    if (c.climbed) {
      EXPECT_EQ(result->txt_add_point->text(), "4");
      EXPECT_TRUE(result->txt_add_point->gameObject()->activeSelf());
      Driver().Screenshot("result_ranked_win_rank_up");
    }
    FramesUntil([&] { return result->wait_ok(); }, 1200);
    Frames(120);
    EXPECT_EQ(result->txt_rank_point->text(),
              RefLeague::GetChampionsLeaguePointString(result->champions_point_font_size, c.now));
    EXPECT_FLOAT_EQ(result->rt_btn_base->sizeDelta().y, 66.8f);
  }
}

// The assembled client's view carries the challenge's records from the
// match's end into the panel: best time and rank, or "-" without them.
TEST_F(MatchResultPlayerSideTest, TheAssembledViewBringsTheChallengeRecordsToThePanel) {
  // SetUp replaced the live hook with the test's view, so the client's own is taken from the saved
  // copy.
  ASSERT_TRUE(saved.match_view);
  ASSERT_TRUE(MatchPreparation::PrepareMatchManager(8, 0, 3, {}, {44, "127.0.0.1", 9000}));
  ChallengeModeScoreInfo& score = UserDataManager::instance().challenge_mode_data_manager().match_end_score_info;
  // Cleared first because the score info lives in the shared user data: without records the view
  // must hold no challenge score at all, not one full of zeros.
  score.Clear(0);
  EXPECT_FALSE(saved.match_view().challenge_score) << "no records yet";
  auto row = std::make_shared<UserChallengeModeScore>();
  row->cur_season_highest_score = 1500;
  // Clear starts the record over with 1234 as the earlier high score, so it has to come before the
  // new score and the rank are set.
  score.Clear(1234);
  score.SetScoreInfo(row);
  score.SetRankInfo(17);
  const UIMatchOver::MatchView live = saved.match_view();
  ASSERT_TRUE(live.challenge_score);
  EXPECT_EQ(live.challenge_score->pre_high_score, 1234);
  EXPECT_EQ(live.challenge_score->cur_season_highest_score, 1500);
  EXPECT_EQ(live.challenge_score->updated_rank, 17);
  view.match_type = 8;
  // The live view's records are put into the test's view, as the panel is drawn through the
  // fixture's hook.
  view.challenge_score = live.challenge_score;
  view.match_all_frame = 1234;
  Run(FirstAck(1, 0), SecondAck({Entry({})}));
  FramesUntil([&] { return result->result_win->activeSelf(); }, 900);
  EXPECT_EQ(result->txt_challenge_current->text(), StringManager::FindUIString("MODE_CHALLENGE_NEW_RECORD"));
  // 1234 counts tenths of a second: 123.4 seconds, or 2 minutes and 3.4 seconds. The season's 1500
  // would read 2:30.0.
  EXPECT_EQ(result->txt_challenge_besttime->text(), "2:03.4");
  EXPECT_EQ(result->txt_challenge_ranking->text(), RefLeague::GetChampionsLeaguePointString(20, 17));
  // Records without a rank: no "-1st" but none.
  score.SetRankInfo(-1);
  // The records must survive the missing rank: the score is still there, and the -1 arrives as 0,
  // which the rank text turns into a dash.
  ASSERT_TRUE(saved.match_view().challenge_score);
  EXPECT_EQ(saved.match_view().challenge_score->updated_rank, 0);
  EXPECT_EQ(RefLeague::GetChampionsLeaguePointString(20, 0), "-");
  // The score and the match manager outlive the test, so both are put back. The pointer is checked
  // because instance() may return null.
  score.Clear(0);
  if (MatchManager* m = MatchManager::instance()) m->DestroySingleton();
}

}  // namespace
}  // namespace clienttest
