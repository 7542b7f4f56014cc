// The practice screen against the sample player: the stage list with its
// stars, locks and units, the level panel's starts (locked ones give their
// notice and send nothing; an open one opens the search for match type 9
// with the level and records it and its stage), and the pass after a won
// level that finds the new star and the stage it opens.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/assembly/modes/PracticeLobbyLink.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/GameConstConfig.h"
#include "ui/battle/overlays/UIActorTooltip.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/badges/UIMenu_Button_SingleMode.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/PracticeLook.h"
#include "ui/screens/practice/PracticeSamples.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeInfo_desc.h"
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"
#include "ui/screens/social/SocialScreenFixture.h"

namespace socialscreen {
namespace {

// League 1: stages 1..3 of three levels (stage 2 fields 101, 102, then a
// gap), and the special stage 100 with its level 4.
const RefDataTableText kStages = {"RefSingleModeStageInfo",
                                  R"({"c":["league_id","stage_id","map_id","start_mana","spell_cooltime","deck1","deck2","deck3","deck4","deck5","deck6","deck7","deck8","deck9","deck10"],"r":[
  [1,3,1,6,10,100,102,101,104,0,0,0,0,0,0],[1,1,1,6,10,100,102,101,0,0,0,0,0,0,0],
  [1,2,1,6,10,101,102,0,104,0,0,0,0,0,0],[1,100,1,6,10,100,0,0,0,0,0,0,0,0,0],[2,1,1,6,10,100,0,0,0,0,0,0,0,0,0]]})"};
// One row per level. Stage 1's rows stand in the order 3, 1, 2, so Row(0, 2) shows the 1500 of
// level 3 only if the panel sorts them. Stage 100 has the single level 4.
const RefDataTableText kRewards = {"RefSingleModeRewards",
                                   R"({"c":["league_id","stage_id","level_id","reward_type_0","reward_id_0","reward_amount_0","reward_type_1","reward_id_1","reward_amount_1"],"r":[
  [1,1,3,10,0,1500,0,0,0],[1,1,1,10,0,50,0,0,0],[1,1,2,10,0,100,0,0,0],
  [1,2,1,10,0,100,0,0,0],[1,2,2,10,0,200,0,0,0],[1,2,3,10,0,300,0,0,0],
  [1,3,1,10,0,150,0,0,0],[1,3,2,10,0,250,0,0,0],[1,3,3,10,0,350,0,0,0],[1,100,4,30,0,20,0,0,0],
  [2,1,1,10,0,50,0,0,0]]})"};

// Builds the table text from the key constants, so the rows stay matched to them if their numbers
// change. The values make normal stages begin at level 1 and the special one at stage 100, level
// 4.
RefDataTableText Config() {
  using namespace GameConst::SingleMode::Config;
  return {"RefSingleModeConfig", "{\"c\":[\"id\",\"value\"],\"r\":[[" + std::to_string(normal_stage_begin_level) +
                                     ",1],[" + std::to_string(special_stage_begin_level) + ",4],[" +
                                     std::to_string(special_stage_begin_id) + ",100]]}"};
}

class PracticeScreenTest : public SocialScreenTest {
 protected:
  // The tables go in before the screen is built and given its user data, since the lists are made
  // from them. The start_search hook is replaced by a recorder, so a start shows up in `started`
  // and no search is opened.
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({kStages, kRewards, Config()});
    screen = PracticeSamples::BuildPracticeScreen(*ui_root);
    screen->InitSingleton();
    screen->InitUserData();
    PracticeHooks::Get().start_search = [this](int32_t type, int32_t step, std::shared_ptr<MsgPackMessage> params) {
      started.push_back({type, step, std::move(params)});
    };
  }
  // Hooks, language and mode screens are process-wide and would leak into the next test. The hooks
  // must go in any case, because their lambdas hold this fixture or locals of a test that has
  // ended.
  void TearDown() override {
    PracticeLobbyLink::Uninstall();
    StringManager::set_cur_language_type(StringManager::EN);
    PracticeHooks::Get() = {};
    ModeScreens::Install(nullptr);
    SocialScreenTest::TearDown();
  }
  // The player's clears of league 1, by stage: one flag per level.
  static void Clears(const std::string& stages) { LeagueClears({{1, stages}}); }
  // The same for several leagues: rows of (league, stages).
  static void LeagueClears(const json& rows) {
    // The stages cell is itself JSON text, not a nested object: stage id to one flag per level, so
    // {"1":[true,false,false]} is 1-1 cleared and 1-2 and 1-3 not.
    Sync(json{{"/user", {{"/singlemode", {{"", {{"c", {"league_id", "stages"}}, {"r", rows}}}}}}}});
  }
  // The client's links of the list: the lobby's entries and the intro's.
  void InstallLinks() {
    PracticeLobbyLink::Install();
    // Set again after Install, so that the recorder is what runs whatever the links put into this
    // hook.
    PracticeHooks::Get().start_search = [this](int32_t type, int32_t step, std::shared_ptr<MsgPackMessage> params) {
      started.push_back({type, step, std::move(params)});
    };
  }
  // Both indexes count positions from zero, not ids: Row(1, 0) is 2-1, and Row(3, 0) is stage 100
  // with its only level, 4. The rows are there to read once the screen was shown.
  UIPracticeModeInfo_desc_item* Row(size_t stage_index, size_t level_index) const {
    return screen->descs()[stage_index]->rows()[level_index];
  }
  static bool Grey(const engine::Graphic* g) { return PracticeLook::IsGrey(g); }
  // Gives -1 for a missing key or a value that is not an int32_t, so a wrong message fails the
  // comparison instead of dereferencing null.
  static int32_t Int(const MsgPackMessage& m, int32_t key) {
    const MsgPackValue* v = m.get(key);
    const int32_t* i = v != nullptr ? v->Get<int32_t>() : nullptr;
    return i != nullptr ? *i : -1;
  }

  struct Start {
    int32_t type, step;
    std::shared_ptr<MsgPackMessage> params;
  };
  UIPracticeModeInfo* screen = nullptr;
  std::vector<Start> started;
};

TEST_F(PracticeScreenTest, WithoutClearsOnlyTheFirstLevelOpensAndStagesListInOrder) {
  screen->Show();
  ui.Step(2);
  const auto& slots = screen->slots();
  // The table lists stages 3, 1, 2 and 100 of league 1 and one of league 2; four slots in
  // ascending id order are expected.
  ASSERT_EQ(slots.size(), 4u) << "league 1's stages only";
  EXPECT_EQ(slots[0]->txt_chapter->text(), UiFormat("MODE_PRACTICE_STAGE_TITLE", {"1"}));
  EXPECT_EQ(slots[2]->txt_chapter->text(), UiFormat("MODE_PRACTICE_STAGE_TITLE", {"3"}));
  EXPECT_EQ(slots[3]->txt_chapter->text(), Ui("MODE_PRACTICE_STAGE_SPECIAL"));
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(slots[i]->stars().size(), 3u);
    for (const engine::Image* star : slots[i]->stars()) EXPECT_EQ(star->sprite(), "star_unlit");
    EXPECT_EQ(slots[i]->desc_show(), i == 0) << "stage " << i + 1;
  }
  // With no record the count reads 0 of 0. The two numbers are equal, yet that must not pass for
  // everything cleared.
  EXPECT_FALSE(slots[3]->desc_show()) << "the special stage waits for every normal level";
  EXPECT_TRUE(slots[0]->tr_noti->activeSelf()) << "stage 1 awaits its first clear";
  EXPECT_FALSE(slots[1]->tr_noti->activeSelf());
  for (size_t s = 0; s < 3; ++s) {
    for (size_t l = 0; l < 3; ++l) EXPECT_EQ(Grey(Row(s, l)->img_button), s != 0 || l != 0) << s + 1 << "-" << l + 1;
  }
  EXPECT_EQ(Row(0, 0)->txt_difficulty->text(), Ui("MODE_PRACTICE_DIFFICULTY_1"));
  EXPECT_EQ(Row(0, 2)->txt_amount->text(), "1,500") << "rows sorted by level; amounts with separators";
  EXPECT_FALSE(Row(3, 0)->txt_difficulty->gameObject()->activeSelf()) << "level 4 has no difficulty name";
  // The total grows with the stages in the player's record, not with the reward table: none gives
  // 0 here, while two recorded stages of three levels give 6 in the lobby test below.
  EXPECT_EQ(screen->txt_clear_count->text(), "<size=20>0</size>/0");
}

TEST_F(PracticeScreenTest, AStagesUnitsStopAtTheFirstEmptyEntry) {
  screen->Show();
  ui.Step(1);
  const UIPracticeModeInfo_slot* second = screen->slots()[1];
  EXPECT_EQ(second->stage_units(), (std::vector<int32_t>{101, 102}));
  // The slot may keep more unit widgets than the stage has units, so the active ones are counted;
  // 104 behind the gap must not turn up among them.
  int shown = 0;
  for (const auto* unit : second->units()) shown += unit->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
}

TEST_F(PracticeScreenTest, LevelLocksFollowThePlayersClears) {
  // 1-1 and 3-1 are cleared and 2-1 is not, a record that separates the two conditions of 3-2: the
  // level before it is done, the stage before it is not.
  Clears(R"({"1":[true,false,false],"2":[false,false,false],"3":[true,false,false]})");
  screen->Show();
  ui.Step(1);
  EXPECT_FALSE(Grey(Row(1, 0)->img_button)) << "2-1 after 1-1";
  EXPECT_TRUE(Grey(Row(2, 1)->img_button)) << "3-2 with 3-1 but not 2-1";
  // The handler is called directly, so the lock has to be checked there and not only shown by the
  // grey button.
  Row(2, 1)->OnBtnStart();
  EXPECT_TRUE(Toast(Ui("MODE_PRACTICE_UNLOCK_NORMAL_2")));
  Row(3, 0)->OnBtnStart();
  EXPECT_TRUE(Toast(Ui("MODE_PRACTICE_UNLOCK_FINAL")));
  EXPECT_TRUE(started.empty()) << "a locked level sends nothing";

  Clears(R"({"1":[true,false,false],"2":[true,false,false],"3":[true,false,false]})");
  screen->Show();
  ui.Step(1);
  EXPECT_FALSE(Grey(Row(2, 1)->img_button)) << "3-2 with 3-1 and 2-1";
}

TEST_F(PracticeScreenTest, AllNormalLevelsClearedOpenTheSpecialStage) {
  // Two full stages and two levels of the third make 3 + 3 + 2 = 8 of 9; the last flag alone
  // decides the special stage.
  Clears(R"({"1":[true,true,true],"2":[true,true,true],"3":[true,true,false]})");
  screen->Show();
  ui.Step(1);
  EXPECT_TRUE(Grey(Row(3, 0)->img_button)) << "8 of 9";
  Clears(R"({"1":[true,true,true],"2":[true,true,true],"3":[true,true,true]})");
  screen->Show();
  ui.Step(1);
  EXPECT_FALSE(Grey(Row(3, 0)->img_button)) << "9 of 9";
  EXPECT_TRUE(screen->slots()[3]->desc_show());
}

TEST_F(PracticeScreenTest, StartingALevelSendsItAndRecordsItsStage) {
  Clears(R"({"1":[true,false,false],"2":[false,false,false]})");
  screen->Show();
  ui.Step(1);
  // The player last touched stage 1; starting 2-1 records stage 2's slot.
  screen->OnSelectItem(screen->slots()[0]);
  // Start has to move the selection by itself: slot 0 was the last one chosen, and without the
  // move the started stage 2 would be recorded as stage 1's slot.
  Row(1, 0)->OnBtnStart();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].type, 9);
  EXPECT_EQ(started[0].step, 0);
  ASSERT_NE(started[0].params, nullptr);
  EXPECT_EQ(Int(*started[0].params, NetConst::Message_LeagueID), 1);
  EXPECT_EQ(Int(*started[0].params, NetConst::Message_StageID), 2);
  EXPECT_EQ(Int(*started[0].params, NetConst::Message_StageLevel), 1);
  EXPECT_EQ(screen->Selected_Slot(), screen->slots()[1]);
  const ModeScreens::PracticeChoice choice = ModeScreens::current().GetCurSelectedInfo();
  EXPECT_EQ(choice.league, 1);
  EXPECT_EQ(choice.stage, 2);
  EXPECT_EQ(choice.level, 1);
}

TEST_F(PracticeScreenTest, AWonFirstLevelIsANewStarAndOpensTheNextStage) {
  // The list is shown while nothing is cleared, which sets the count the pass compares with: 0
  // before, 1 after the sync, so a first clear.
  screen->Show();
  ui.Step(1);
  Clears(R"({"1":[true,false,false]})");
  screen->ClearCheck(true);
  UIPracticeModeInfo_slot* first = screen->slots()[0];
  EXPECT_TRUE(first->star_product());
  EXPECT_TRUE(first->base_product());
  EXPECT_EQ(screen->star_product_target(), first);
  EXPECT_EQ(screen->product_slot(), screen->slots()[1]);
  EXPECT_EQ(first->stars()[0]->sprite(), "star_unlit") << "the new star waits for its effect";
  // Calls by hand what the star effect's event 5 triggers; up to then the star stays unlit
  // although the record has it.
  first->OnAnimationProcess(5);
  EXPECT_EQ(first->stars()[0]->sprite(), "star_lit");

  Clears(R"({"1":[true,true,false]})");
  screen->ClearCheck(true);
  EXPECT_TRUE(first->star_product());
  EXPECT_FALSE(first->base_product()) << "a second level is a star only";
  EXPECT_EQ(screen->product_slot(), nullptr);
}

TEST_F(PracticeScreenTest, TheFirstStageUnfoldsAndASecondTouchFoldsIt) {
  Clears(R"({"1":[true,false,false]})");
  screen->Show();
  ui.Step(1);
  screen->slots()[0]->btn_desc_open->Click();
  EXPECT_EQ(screen->select_desc(), screen->descs()[0]);
  ui.Step(60);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("practice_stage_unfolded")));
  screen->slots()[0]->btn_desc_open->Click();
  EXPECT_EQ(screen->select_desc(), nullptr);
}

TEST_F(PracticeScreenTest, BackInTheLobbyTheNewStarLightsThenTheNextStageOpens) {
  bool searching = true;
  // The hook reads the local by reference, so clearing `searching` later brings the player back to
  // the lobby without touching the screen.
  PracticeHooks::Get().search_active = [&searching] { return searching; };
  // 1-1 is cleared before the first Show, so the sync that follows adds a single new star, the one
  // of 2-1, and stage 3 is the stage it opens.
  Clears(R"({"1":[true,false,false]})");
  screen->Show();
  ui.Step(1);
  Clears(R"({"1":[true,false,false],"2":[true,false,false]})");
  screen->ClearCheck(true);
  UIPracticeModeInfo_slot* second = screen->slots()[1];
  UIPracticeModeInfo_slot* third = screen->slots()[2];
  ASSERT_EQ(screen->star_product_target(), second);
  ASSERT_EQ(screen->product_slot(), third);
  EXPECT_TRUE(Grey(third->child_img[0])) << "locked until the unlock effect opens it";
  // The pass already has its targets; 90 frames show that it waits for the search to end and does
  // not run out on a timer.
  ui.Step(90);
  EXPECT_FALSE(screen->tr_effect_star->activeSelf()) << "nothing plays under the opponent search";

  searching = false;
  ASSERT_TRUE(ui.StepUntil([this] { return screen->tr_effect_star->activeSelf(); }, 60));
  EXPECT_NEAR(screen->tr_effect_star->transform().position().x, second->stars()[0]->transform().position().x, 0.5f)
      << "on the newest lit star";
  EXPECT_EQ(second->stars()[0]->sprite(), "star_unlit");
  // The star effect's event 5 lights the star and starts the unlock effect
  // on stage 3; its event 6 hides it and counts.
  ASSERT_TRUE(ui.StepUntil([second] { return second->stars()[0]->sprite() == "star_lit"; }, 90));
  ASSERT_TRUE(ui.StepUntil([this] { return screen->tr_effect_base->activeSelf(); }, 30));
  EXPECT_EQ(screen->tr_effect_base->transform().parent(), &third->transform());
  ASSERT_TRUE(ui.StepUntil([this] { return !screen->tr_effect_star->activeSelf(); }, 60));
  // Two clears of two recorded stages with three levels each. The text is read after event 6,
  // because the count changes there.
  EXPECT_EQ(screen->txt_clear_count->text(), "<size=20>2</size>/6");
  // The unlock effect's event 0 opens stage 3, its event 1 ends the pass.
  ASSERT_TRUE(ui.StepUntil([third] { return !Grey(third->child_img[0]); }, 90));
  EXPECT_TRUE(third->tr_noti->activeSelf()) << "the opened stage awaits its first clear";
  ASSERT_TRUE(ui.StepUntil([this] { return screen->product_slot() == nullptr; }, 90));
  EXPECT_FALSE(screen->tr_effect_base->activeSelf());
}

TEST_F(PracticeScreenTest, ALeagueTabTakenBeforeTheNewStarPlaysLeavesTheOtherLeaguesListAlone) {
  screen->Show();
  ui.Step(1);
  Clears(R"({"1":[true,false,false]})");
  screen->ClearCheck(true);
  ASSERT_EQ(screen->star_product_target(), screen->slots()[0]);
  screen->OnBtnLeagueTab(2);
  ASSERT_EQ(screen->cur_league_id(), 2);
  // Both leagues have a stage 1, so a target kept across the tab change would light a star on the
  // wrong league's list.
  EXPECT_EQ(screen->star_product_target(), nullptr);
  // Checked after each single frame, since an effect that came and went would be missed by one
  // look at the end.
  for (int frame = 0; frame < 90; ++frame) {
    ui.Step(1);
    ASSERT_FALSE(screen->tr_effect_star->activeSelf()) << "no star effect on league 2's stage 1, frame " << frame;
  }
}

TEST_F(PracticeScreenTest, OpeningAStageScrollsTheListToItInAFifthOfASecond) {
  Clears(R"({"1":[true,true,true],"2":[true,true,true],"3":[true,true,true]})");
  screen->Show();
  ui.Step(1);
  // Four slots: the first at the top (1), the last at the bottom (0).
  const std::vector<std::pair<size_t, float>> cases = {{1, 1.0f - 1.0f / 3.0f}, {3, 0.0f}, {0, 1.0f}};
  // Slot index i aims at 1 - i / 3: index 1 gives about 0.667, index 3 gives 0. Each target
  // differs from the position before it (1, 0.667, 0, 1), without which the check after 3 frames
  // could not see a movement. After 18 frames the list must have arrived.
  for (const auto& [slot, target] : cases) {
    screen->slots()[slot]->btn_desc_open->Click();
    ui.Step(3);
    EXPECT_NE(screen->view_scroll->verticalNormalizedPosition(), target) << "still on its way to slot " << slot + 1;
    ui.Step(15);
    EXPECT_NEAR(screen->view_scroll->verticalNormalizedPosition(), target, 1e-3f) << "slot " << slot + 1;
  }
}

TEST_F(PracticeScreenTest, AnUnlockedUnitShowsItsTooltipASecondTapClosesItALockedOneNone) {
  UIActorTooltip* tooltip = UIActorTooltip::Build(*ui_root);
  tooltip->InitSingleton();
  screen->Show();
  ui.Step(2);
  UIPracticeModeInfo_slot_row_item* open_unit = screen->slots()[0]->units()[0];
  UIPracticeModeInfo_slot_row_item* locked_unit = screen->slots()[1]->units()[0];
  ui.Tap(*locked_unit->gameObject());
  EXPECT_FALSE(tooltip->gameObject()->activeSelf()) << "a locked stage's unit";
  ui.Tap(*open_unit->gameObject());
  ASSERT_TRUE(tooltip->gameObject()->activeSelf());
  EXPECT_EQ(tooltip->tr_target(), &open_unit->transform());
  ui.Tap(*open_unit->gameObject());
  EXPECT_FALSE(tooltip->gameObject()->activeSelf()) << "a second tap closes it";
  ui.Tap(*open_unit->gameObject());
  EXPECT_TRUE(tooltip->gameObject()->activeSelf());
  // The tooltip is up again at this point, which is what makes the click on the stage count for
  // nothing.
  screen->slots()[0]->btn_desc_open->Click();
  EXPECT_EQ(screen->select_desc(), nullptr) << "no stage opens under the tooltip";
  ui.Tap(*screen->slots()[0]->txt_chapter->gameObject());
  EXPECT_FALSE(tooltip->gameObject()->activeSelf()) << "a touch off the units closes it";
}

TEST_F(PracticeScreenTest, TheMatchIntroShowsTheStartedStageWithItsUnits) {
  InstallLinks();
  const auto& intro = UIMatchStart::hooks().practice_stage;
  ASSERT_TRUE(intro);
  // `intro` refers to the installed hook and is asked at each call, so the same function answers
  // empty now and with a stage after the start.
  EXPECT_FALSE(intro().has_value()) << "no level started yet";
  Clears(R"({"1":[true,false,false]})");
  screen->Show();
  ui.Step(1);
  Row(1, 0)->OnBtnStart();
  // The icons as the list shows them on the started stage.
  const UIPracticeModeInfo_slot* second = screen->slots()[1];
  // These icons are set after the start and still expected in the answer, so the intro reads them
  // from the slot when asked and keeps no copy from the start.
  second->units()[0]->icon_unit->set_sprite("icon_viking");
  second->units()[1]->icon_unit->set_sprite("icon_archer");
  const std::optional<UIMatchStart::Hooks::Practice> stage = intro();
  ASSERT_TRUE(stage.has_value());
  EXPECT_EQ(stage->stage_id, 2);
  EXPECT_EQ(stage->level_id, 1);
  EXPECT_EQ(stage->unit_icons, (std::vector<std::string>{"icon_viking", "icon_archer"}));
}

TEST_F(PracticeScreenTest, APageChangeHidesTheListAtOnceWithoutBringingBackTheScreenUnderIt) {
  InstallLinks();
  engine::GameObject* hub = engine.CreateGameObject("Hub");
  // An inactive screen pushed first stands for the one under the list. It must stay hidden, and
  // its entry must be the one left on the stack, which shows that the list took its own off.
  hub->SetActive(false);
  TurnOnManager::Push_UI(&hub->transform());
  screen->Show();
  ui.Step(1);
  LobbyHooks::Close("UIPracticeModeInfo");
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_FALSE(hub->activeSelf()) << "the page shown next is the lobby's choice";
  EXPECT_EQ(TurnOnManager::count(), 1u);
  // A list that stayed registered would still receive touches while hidden.
  EXPECT_FALSE(UITouchManager::instance().Contains(UITouchManager::touch_down, screen->gameObject()));
}

TEST_F(PracticeScreenTest, OpeningTheListAndItsCompletionPassKeepTheLobbyInStep) {
  InstallLinks();
  UIMenu_Button_SingleMode* button = engine.CreateGameObject("ModeButton")->AddComponent<UIMenu_Button_SingleMode>();
  button->InitSingleton();
  button->set_show_bubble(true);
  int hub_noti = 0;
  int hub_counts = 0;
  PracticeHooks::Get().hub_inactive_noti = [&hub_noti] { ++hub_noti; };
  PracticeHooks::Get().hub_update_clear_count = [&hub_counts] { ++hub_counts; };
  screen->Show();
  ui.Step(1);
  EXPECT_FALSE(button->_show_bubble) << "opening practice answers the free-hero bubble";
  EXPECT_EQ(hub_noti, 1);
  // Show may have counted already; starting from zero leaves the pass alone to be measured.
  hub_counts = 0;
  Clears(R"({"1":[true,false,false]})");
  screen->ClearCheck(true);
  EXPECT_EQ(hub_counts, 1) << "the game-mode page counts the match just played";
}

TEST_F(PracticeScreenTest, APendingFirstLevelOfAnyLeagueIsNewsWhileMarksAreOn) {
  struct Case {
    const char* name;
    json clears;  // rows of (league, stages); null: none
    bool marks_on;
    bool pending;
  };
  const std::vector<Case> cases = {
      {"a new player: stage 1 of league 1 awaits", nullptr, true, true},
      {"marks off", nullptr, false, false},
      {"league 1 half way: stage 3 awaits", json::array({{1, R"({"1":[true],"2":[true]})"}}), true, true},
      {"league 1 done: league 2's first stage awaits",
       json::array({{1, R"({"1":[true],"2":[true],"3":[true]})"}}), true, true},
      {"every first level cleared",
       json::array({{1, R"({"1":[true],"2":[true],"3":[true]})"}, {2, R"({"1":[true]})"}}), true, false},
  };
  // All rows share one screen and nothing takes clears back, so the two rows without a record have
  // to come first and each later one builds on or replaces the sync before it. The special stage
  // is uncleared in the last row and is still no news.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.clears.is_null()) LeagueClears(c.clears);
    screen->set_noti_active(c.marks_on);
    EXPECT_EQ(screen->NotiActive(), c.pending);
  }
}

TEST_F(PracticeScreenTest, KoreanAsksBeforeTheHardLevelsEnglishStartsAtOnce) {
  // Levels 1 and 2 are cleared, so 1-3 is open and the caution is the only thing that can hold it
  // back.
  Clears(R"({"1":[true,true,false]})");
  screen->Show();
  ui.Step(1);
  Row(0, 2)->OnBtnStart();
  ASSERT_EQ(started.size(), 1u) << "English: level 3 starts at once";
  EXPECT_TRUE(OpenPopups().empty());

  StringManager::set_cur_language_type(StringManager::KO);
  engine::GameObject* moving = engine.CreateGameObject("Moving");
  // Ten seconds long, so by the check below it can have stopped only by being ended, not by
  // arriving.
  const int motion = engine::Tweens::moveLocal(*moving, {100, 0, 0}, 10.0f).id();
  Row(0, 2)->OnBtnStart();
  EXPECT_EQ(started.size(), 1u) << "Korean: the caution first";
  EXPECT_FALSE(engine::Tweens::isTweening(motion)) << "every running motion ends";
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(OpenPopups()[0]->text_desc->text(), Ui("MODE_PRACTIC_CAUTION_DESC_1"));
  ui.Step(30);
  ui.Tap(*OpenPopups()[0]->button_list[0]->gameObject());  // no
  ui.Step(30);
  EXPECT_EQ(started.size(), 1u) << "no starts nothing";
  Row(0, 2)->OnBtnStart();
  ui.Step(30);
  ASSERT_EQ(OpenPopups().size(), 1u);
  ui.Tap(*OpenPopups()[0]->button_list[1]->gameObject());  // yes
  ui.Step(30);
  ASSERT_EQ(started.size(), 2u) << "yes starts it";
  EXPECT_EQ(Int(*started[1].params, NetConst::Message_StageLevel), 3);
}

TEST_F(PracticeScreenTest, UnderTheMatchTheListLeavesTheBattlesTouchesAlone) {
  UIActorTooltip* tooltip = UIActorTooltip::Build(*ui_root);
  tooltip->InitSingleton();
  bool searching = false;
  PracticeHooks::Get().search_active = [&searching] { return searching; };
  screen->Show();
  ui.Step(2);
  UIPracticeModeInfo_slot_row_item* unit = screen->slots()[0]->units()[0];
  ui.Tap(*unit->gameObject());
  ASSERT_TRUE(tooltip->gameObject()->activeSelf());
  // The battle's own tooltip, as far as the list can tell.
  searching = true;
  ui.Tap(*screen->slots()[0]->txt_chapter->gameObject());
  EXPECT_TRUE(tooltip->gameObject()->activeSelf()) << "a battle touch does not close it";
  // The tooltip still points at the first unit afterwards, so this tap on the second one was
  // ignored as well.
  ui.Tap(*screen->slots()[0]->units()[1]->gameObject());
  EXPECT_EQ(tooltip->tr_target(), &unit->transform()) << "nor points it at a covered practice unit";
}

}  // namespace
}  // namespace socialscreen
