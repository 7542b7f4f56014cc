// The battle's small panels over the sample match: the quest list behind
// the status bar's quest button, the practice tips with their arrows and
// hide time, the unit names over dropped units, and the popups a field
// touch closes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/singlemode/RefSingleModeScript.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/overlays/UIActorBubble.h"
#include "ui/battle/overlays/UIActorQuest.h"
#include "ui/battle/overlays/UIActorRow.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "actors/BaseActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/quests/RefQuest.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/battle/overlays/UIActorTooltip.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/battle/overlays/UIUnitName.h"
#include "userdata/cards/CardItem.h"
#include "engine/ui/RectTransform.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/panels/UIQuestMiniInfo.h"
#include "ui/battle/panels/UISingleModeTips.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "userdata/LocalPref.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace battle_test {
namespace {

class BattlePanelsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    LocalPref::InitSingleton(*match->engine().CreateGameObject("LocalPref"));
  }
  void TearDown() override {
    UserDataManager::DestroyInstance();
    BattleFixture::TearDown();
  }
  // Quest rows (slot, ref, state, progress); quest 2's goal is 3, quest 3's 1.
  void Quests(const std::string& rows) {
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})")));
    UserDataManager::instance().SyncData(
        logintest::PackNode(nlohmann::ordered_json::parse(
                                R"({"/user":{"/quest":{"":{"c":["slot_id","ref_id","state","progress"],"r":[)" + rows +
                                "]}}}}"))
            .get());
  }
  UIQuestMiniInfo& quests() { return *screen.status->quest_mini_info; }
};

// Only quests in progress get a row: a complete one, one without its quest
// row and an inactive one are left out; without any, no quest button.
TEST_F(BattlePanelsTest, TheQuestListShowsTheQuestsInProgress) {
  Quests("[1,2,1,1],[2,3,1,1],[3,99999,1,0],[4,1,0,0]");
  screen.status->PrepareBattle();
  ASSERT_EQ(quests().GetQuestCount(), 1);
  EXPECT_FALSE(quests().gameObject()->activeSelf());
  EXPECT_TRUE(screen.status->btn_quest->activeSelf());
  screen.status->OnClickQuest();
  EXPECT_TRUE(quests().gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(quests().root_group->alpha(), 1.0f);
  ui->Step(1);
  ui->Screenshot("battle_quest_list_open");
  screen.status->OnClickQuest();
  EXPECT_FALSE(quests().gameObject()->activeSelf());

  Quests("[2,3,1,1]");
  screen.status->PrepareBattle();
  EXPECT_EQ(quests().GetQuestCount(), 0);
  EXPECT_FALSE(screen.status->btn_quest->activeSelf());
}

// A row over an actor marks its running and complete quests in slot order,
// every marker after the first flipped; slot 1 never shows, nor a quest of
// another actor; the row rebuilds when the quests change.
TEST_F(BattlePanelsTest, AnActorsQuestRowMarksItsQuestsAndFollowsTheirChanges) {
  BaseActor* hall = player().town_hall_actor();
  ASSERT_NE(hall, nullptr);
  for (int32_t id : {901, 902, 903}) {
    auto row = std::make_shared<RefQuest>();
    row->id = id;
    row->goal = 3;
    row->client_id = id == 903 ? hall->ref_id() + 1 : hall->ref_id();
    RefDataManager::ref_datas()[std::string(RefQuest::Type().name)][id] = row;
  }
  // Beside the actor bars, in the space that follows the battlefield.
  engine::GameObject* root_object =
      WidgetSamples::Rect("ActorQuestRoot", screen.actor_status->transform().parent()->gameObject(), {0, 0}, {1, 1});
  engine::Image* marker = WidgetSamples::Panel("Marker", root_object, {0, 0}, {30, 30}, {1.0f, 0.8f, 0.2f, 1.0f});
  marker->set_sprite("icon_quest");
  auto* marker_source = marker->gameObject()->AddComponent<UIActorQuest>();
  marker->gameObject()->SetActive(false);
  // Slot 0 running, slot 1 (never shown), slot 2 complete, slot 3 another actor's.
  Quests("[0,901,1,0],[1,901,1,0],[2,902,1,3],[3,903,1,0]");
  auto* row = WidgetSamples::Rect("Row", root_object, {0, 0}, {1, 1})->AddComponent<UIActorRow>();
  row->item_source = marker_source;
  row->Setup(hall);
  ASSERT_EQ(row->list_quest().size(), 2u);
  EXPECT_FALSE(row->list_quest()[0]->flipped());
  EXPECT_TRUE(row->list_quest()[1]->flipped());
  EXPECT_EQ(row->list_quest()[1]->quest()->slot_id, 2);
  ui->Step(1);
  ui->Screenshot("actor_quest_row_over_hall");

  // Slot 2's quest stops running: the next frame sees the change.
  UserDataManager::instance().SyncData(
      logintest::PackNode(nlohmann::ordered_json::parse(
                              R"({"/user":{"/quest":{"":{"c":["slot_id","ref_id","state","progress"],"r":[[0,901,0,0],[2,902,0,0]]}}}})"))
          .get());
  ui->Step(1);
  EXPECT_TRUE(row->list_quest().empty());
}

// A fade to the alpha the list has starts none; each request warns.
TEST_F(BattlePanelsTest, AFadeToTheSameAlphaStartsNone) {
  engine::LogCapture log;
  quests().SetQuestListAlpha(1.0f);
  quests().FadingQuestList(true);
  EXPECT_FALSE(quests().fading());
  quests().FadingQuestList(false);
  EXPECT_TRUE(quests().fading());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "FadingQuestList True"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "FadingQuestList False"));
}

RefSingleModeScript Line(int32_t a, int32_t b, int32_t c) {
  RefSingleModeScript line;
  line.string_id = 1;
  line.slot1_id = a;
  line.slot2_id = b;
  line.slot3_id = c;
  return line;
}

// Arrows where the line points (two references to the return button share
// its one arrow); the tips last duration + 0.1 s after the latest line.
TEST_F(BattlePanelsTest, TipsPointAtTheirSlotsAndLastPastTheLatestLine) {
  UISingleModeTips& tips = *UISingleModeTips::instance();
  tips.Init();
  EXPECT_GT(tips.tooltip_time(), 0.0f);
  tips.ShowText(Line(-1, -1, -1));
  EXPECT_TRUE(tips.gameObject()->activeSelf());
  for (engine::GameObject* arrow : tips.tr_arrow_slot) EXPECT_FALSE(arrow->activeSelf());
  EXPECT_EQ(tips.txt_text->text(), StringManager::GetSingleModeScriptText(1));
  tips.ShowText(Line(-10, 0, -10));
  EXPECT_TRUE(tips.tr_arrow_slot[3]->activeSelf());
  EXPECT_FALSE(tips.tr_arrow_slot[0]->activeSelf());
  EXPECT_FALSE(tips.tr_arrow_slot[2]->activeSelf());
  EXPECT_EQ(tips.tr_arrow_slot[1]->activeSelf(), UICardDeck::instance()->GetDeckItem(0) != nullptr);
  ui->Screenshot("battle_practice_tip");
  const float shown_at = match->engine().time().time();
  EXPECT_NEAR(tips.next_hide_time(), shown_at + tips.tooltip_time() + 0.1f, 1e-4);
  const int frames = static_cast<int>((tips.tooltip_time() + 0.1f) / HeadlessMatch::kStepSeconds);
  ui->Step(frames - 1);
  EXPECT_TRUE(tips.gameObject()->activeSelf());
  ui->Step(3);
  EXPECT_FALSE(tips.gameObject()->activeSelf());
}

// A battle that is no practice shows neither the tips nor their arrows,
// which stand on the canvas outside the tips' panel.
TEST_F(BattlePanelsTest, ABattleThatIsNoPracticeShowsNoTipArrow) {
  UISingleModeTips& tips = *UISingleModeTips::instance();
  ASSERT_NE(MatchManager::instance()->match_type(), 9);
  EXPECT_FALSE(tips.gameObject()->activeInHierarchy());
  for (engine::GameObject* arrow : tips.tr_arrow_slot) EXPECT_FALSE(arrow->activeInHierarchy());
  // Nor do a practice's arrows last into the next battle.
  for (engine::GameObject* arrow : tips.tr_arrow_slot) arrow->SetActive(true);
  tips.PrepareBattle();
  for (engine::GameObject* arrow : tips.tr_arrow_slot) EXPECT_FALSE(arrow->activeInHierarchy());
}

TEST_F(BattlePanelsTest, AUnitNameShowsItsLevelForASecond) {
  EXPECT_EQ(UIUnitName::NameText(0, "Goblin"), "Goblin");
  EXPECT_EQ(UIUnitName::NameText(3, "Goblin"), "<size=8>Lv.3</size> Goblin");
  std::vector<BaseActor*> spawned;
  for (BaseActor* a : Field::instance()->GetActorList(player().team_type())) {
    if (a != nullptr && spawned.size() < 2) spawned.push_back(a);
  }
  ASSERT_FALSE(spawned.empty());
  presentation.SpawnUnitName(1, "Goblin", std::span<BaseActor* const>(spawned.data(), spawned.size()));
  ASSERT_EQ(screen.unit_names->live_names(), 1u);
  ui->Step(1);
  ui->Screenshot("battle_unit_name");
  ui->Step(8);
  EXPECT_EQ(screen.unit_names->live_names(), 1u);
  ui->Step(3);
  EXPECT_EQ(screen.unit_names->live_names(), 0u);
}

// A board that would stick out on the left is pushed right until its left
// edge meets the bound's; a card without description shows its name only;
// opened without the pick check it survives one touch.
TEST_F(BattlePanelsTest, TheActorTooltipStaysInsideAndClosesAtTheSecondTouch) {
  UIActorTooltip* tip = UIActorTooltip::Build(*screen.battle->gameObject());
  tip->InitSingleton();
  engine::GameObject* target = match->engine().CreateGameObject("Target", screen.battle->gameObject());
  auto* rect = target->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition({-530, 0});
  tip->Setup(CardItem(100, 1), &target->transform(), false);
  ASSERT_TRUE(tip->gameObject()->activeSelf());
  EXPECT_NEAR(tip->tr_base->GetWorldCorners()[0].x, tip->tr_bound->GetWorldCorners()[0].x, 0.01f);
  EXPECT_EQ(tip->txt_levelname->text(), StringManager::GetName(100));
  EXPECT_EQ(tip->txt_desc->gameObject()->activeSelf(), !StringManager::GetActorDesc(100).empty());
  ui->Step(1);
  ui->Screenshot("battle_actor_tooltip");
  tip->Setup(CardItem(999999, 1), &target->transform(), false);
  EXPECT_FALSE(tip->txt_desc->gameObject()->activeSelf());
  tip->OnTouchEvent(UIActorTooltip::kTouchBegan);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  tip->OnTouchEvent(2);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  tip->OnTouchEvent(UIActorTooltip::kTouchBegan);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
  EXPECT_EQ(tip->tr_target(), nullptr);
}

// The training soldier's bubble is big until bot training was started once,
// then small at once; during the tutorial a touch opens nothing.
TEST_F(BattlePanelsTest, TheSoldiersBubbleShrinksOnceTrainingStartedAndWaitsForTheTutorial) {
  UIActorBubbleRoot* bubbles = UIActorBubbleRoot::Build(*Field::instance()->gameObject());
  bubbles->InitSingleton();
  BaseActor* soldier = player().town_hall_actor();
  int opened = 0;
  bool tutorial = true;
  UIActorBubbleRoot::tutorial_remains = [&tutorial] { return tutorial; };
  UIActorBubbleRoot::open_bot_training = [&opened] { ++opened; };
  bubbles->AddActorBubble(soldier, UIActorBubbleRoot::BubbleType::TraningSoldier);
  bubbles->AddActorBubble(soldier, UIActorBubbleRoot::BubbleType::GoblinShop);
  UIActorBubble* bubble = bubbles->Find(soldier);
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->big());
  ui->Step(1);
  ui->Screenshot("lobby_soldier_bubble_big");
  bubble->OnBtnClick();
  EXPECT_EQ(opened, 0);
  tutorial = false;
  bubble->OnBtnClick();
  EXPECT_EQ(opened, 1);
  LocalPref::setIntPrivate(Const::PrefID_Castle_Inform_Soldier, 1);
  bubbles->UpdateBubbles();
  EXPECT_FALSE(bubble->big());
  bubbles->RemoveActorBubble(soldier);
  bubbles->RemoveActorBubble(soldier);
  EXPECT_EQ(bubbles->Find(soldier), nullptr);
  UIActorBubbleRoot::tutorial_remains = nullptr;
  UIActorBubbleRoot::open_bot_training = nullptr;
}

// A touch on the field closes the game menu (and the unlock board).
TEST_F(BattlePanelsTest, AFieldTouchClosesTheMenu) {
  screen.menu->Show();
  ASSERT_TRUE(screen.menu->shown());
  ui->Tap(CellOnScreen(home));
  EXPECT_FALSE(screen.menu->shown());
}

}  // namespace
}  // namespace battle_test
