// The tutorial's hooks on a headless tutorial battle: the deploy-quest
// widget's count, the deploy and unit-count waits, and the hooks' silence
// outside a tutorial battle.
#include <string>

#include "TutorialFixture.h"
#include "support/ScreenDriver.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/tutorial/TutorialSamples.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/session/MatchManager.h"
#include "ui/screens/tutorial/UITutorial_QuestItem.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

namespace lockstep_test {
namespace {

// The one id is the card the tests deploy, the `str_id` the sub steps watch and the quest's
// target, so the waits and the widget follow the count that `Deploys` raises.
constexpr int32_t kArcher = 102;

// A battle of the third tutorial step with a director over it whose one
// main step's sub steps watch the archer card.
struct DirectedBattle : TutorialBattle {
  // These point at components on the match's engine; nothing here deletes them, so use them only
  // while `match` lives.
  UITutorial_TEST* director = nullptr;
  UITutorial_QuestItem* quest = nullptr;
  engine::Text* label = nullptr;

  // The 3000-frame limit lies far beyond the few dozen frames a test steps, so no test here runs
  // into it.
  DirectedBattle() : TutorialBattle(3, 3000) {
    engine::GameObject* o = match.engine().CreateGameObject("UITutorial_TEST");
    director = o->AddComponent<UITutorial_TEST>();
    TutorialMainStep main;
    // Four alike, so an advance from index 0 still has sub steps ahead of it.
    for (int i = 0; i < 4; ++i) {
      TutorialSubStep sub;
      sub.str_id = kArcher;
      main.sub_step.push_back(sub);
    }
    director->array_tutorial_main_step = {main};
    engine::GameObject* q = match.engine().CreateGameObject("QuestItem");
    quest = q->AddComponent<UITutorial_QuestItem>();
    label = match.engine().CreateGameObject("Progress", q)->AddComponent<engine::Text>();
    quest->txt_Progress = label;
    PlayTo(5);
    director->SetStep(0, 0);
  }
  // Steps `n` further frames from wherever the battle stands, whereas `PlayTo` takes an absolute
  // frame and stops at a finished match.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) match.Step();
  }
  void Deploys(int n) {
    // Raises the player's count directly instead of through `TrySpawnCard`, so a test needs
    // neither a card in the hand nor a valid cell.
    for (int i = 0; i < n; ++i) player().AddSpawnUnitCount(kArcher);
  }
};

TEST(TutorialHooksTest, TheQuestWidgetCountsDeploysSinceItsSetUpAndStopsAtTheGoal) {
  DirectedBattle b;
  ASSERT_EQ(MatchManager::instance()->player(), &b.player());
  b.Deploys(4);
  b.quest->SetupQuest(kArcher, 2, {0, 0, 0});
  b.Frames(1);
  EXPECT_EQ(b.label->text(), "0/2") << "four deploys before it count for nothing";
  // The player's total is now 5; less the 4 from before the set-up, the widget shows 1.
  b.Deploys(1);
  b.Frames(1);
  EXPECT_EQ(b.label->text(), "1/2");
  EXPECT_TRUE(b.quest->counting());
  b.Deploys(1);
  b.Frames(1);
  EXPECT_EQ(b.label->text(), "2/2");
  EXPECT_FALSE(b.quest->counting()) << "closing";
  b.Deploys(1);
  b.Frames(1);
  EXPECT_EQ(b.label->text(), "2/2") << "no count after the goal";
}

TEST(TutorialHooksTest, ScreenshotOfTheQuestWidgetAtOneOfTwo) {
  TutorialBattle b(3, 3000);
  b.PlayTo(5);
  engine::GameObject* ui_root = PopupSamples::BuildUIRoot(b.match.engine().screen().width, b.match.engine().screen().height);
  const TutorialSamples::Screens screens = TutorialSamples::Build(*ui_root, "");
  UITutorial_QuestItem* quest = screens.director->quest_item;
  // Both singletons are set up by hand before the director is activated and the quest begins.
  screens.lock->InitSingleton();
  screens.director->InitSingleton();
  screens.director->gameObject()->SetActive(true);
  quest->SetupQuest(kArcher, 2, {0, -300, 0});
  b.player().AddSpawnUnitCount(kArcher);
  for (int i = 0; i < 3; ++i) b.match.Step();
  EXPECT_EQ(quest->txt_Progress->text(), "1/2");
  screen_test::ScreenDriver(b.match.engine()).Screenshot("tutorial_quest_item_1_of_2");
}

TEST(TutorialHooksTest, TwoDeploysInOneFrameUpdateTheWidgetOnce) {
  DirectedBattle b;
  b.quest->SetupQuest(kArcher, 3, {0, 0, 0});
  // Both deploys fall between two steps, so the widget sees the count jump from 0 to 2; a goal of
  // 3 keeps it short of closing.
  b.Deploys(2);
  b.Frames(1);
  EXPECT_EQ(b.label->text(), "2/3");
  EXPECT_EQ(b.quest->now_spawn_count(), 2);
}

TEST(TutorialHooksTest, ADeployCountWaitAdvancesAtTheCountAskedFor) {
  DirectedBattle b;
  b.Deploys(5);
  // The wait counts from the 5 deploys already made, so it is met at 5 + 2 = 7; a wait on the
  // plain total would pass at once.
  b.director->CheckSpawnCount(2);
  b.Frames(2);
  b.Deploys(1);
  b.Frames(3);
  EXPECT_EQ(b.director->cur_sub_step_index(), 0) << "the sixth deploy";
  EXPECT_TRUE(b.director->waiting());
  b.Deploys(1);
  b.Frames(3);
  EXPECT_EQ(b.director->cur_sub_step_index(), 1) << "the seventh";
}

TEST(TutorialHooksTest, ADeployNeverMadeHoldsTheTutorial) {
  DirectedBattle b;
  b.director->WaitSpawnUnit();
  b.Frames(30);
  EXPECT_TRUE(b.director->waiting());
  EXPECT_EQ(b.director->cur_sub_step_index(), 0);
  b.director->NextSubStep();
  b.Frames(10);
  EXPECT_EQ(b.director->cur_sub_step_index(), 0) << "an advance waits behind it";
  b.Deploys(1);
  b.Frames(5);
  // At least 1 rather than exactly 1, since the `NextSubStep` asked for during the wait may move
  // the index as well.
  EXPECT_GE(b.director->cur_sub_step_index(), 1);
}

TEST(TutorialHooksTest, AUnitCountWaitAdvancesOnlyAtTheExactCount) {
  DirectedBattle b;
  b.director->GetCurrentSubStep()->str_id = 1;  // the town hall: one on each side
  b.director->CheckOpponentUnitCount(2);
  b.Frames(20);
  EXPECT_EQ(b.director->cur_sub_step_index(), 0);
  // The wait for 2 was never met, so the step is set anew before the wait for 1, and `str_id` is
  // written again after it.
  b.director->SetStep(0, 0);
  b.director->GetCurrentSubStep()->str_id = 1;
  b.director->CheckOpponentUnitCount(1);
  b.Frames(5);
  EXPECT_EQ(b.director->cur_sub_step_index(), 1);
}

TEST(TutorialHooksTest, HooksOnTheBattleChangeNothingOutsideATutorialBattle) {
  TutorialBattle b(3, 3000);
  b.PlayTo(5);
  engine::GameObject* o = b.match.engine().CreateGameObject("UITutorial_TEST");
  auto* director = o->AddComponent<UITutorial_TEST>();
  // Read first, so that asking for the opposite value is a real change whichever way the battle
  // starts.
  const bool refill = b.player().refill_mana_active();
  MatchManager::instance()->SetMatchType(1);
  director->SetRefillManaActive(!refill);
  EXPECT_EQ(b.player().refill_mana_active(), refill);
  // With the tutorial's type back, the same call takes effect, which shows that the match type
  // alone held it back before.
  MatchManager::instance()->SetMatchType(3);
  director->SetRefillManaActive(!refill);
  EXPECT_EQ(b.player().refill_mana_active(), !refill);
}

}  // namespace
}  // namespace lockstep_test
