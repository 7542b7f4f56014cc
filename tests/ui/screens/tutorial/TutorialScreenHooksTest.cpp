// The hooks on screens: the HUD's parts by stage, the two tutorial quests
// started on the server, the rename offer, and the write-backs of the
// unlock-time hooks.
#include "ui/screens/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

// Checks how the tutorial director's main and sub step decide the battle HUD, and how its quest,
// rename, unlock-time and milestone hooks behave. SetUp stores 0, shows the director, puts it at
// main step 1, sub step 0 and runs one step, so each test starts there. The tests put their own
// answers behind the server requests or the ask and run callbacks, call a hook on the director,
// let Step run its waiting work, and then read the sent requests, counters or step fields.
class TutorialScreenHooksTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    SetStored(0);
    Director().Show();
    Director().SetStep(1, 0);
    Step();
  }
};

TEST_F(TutorialScreenHooksTest, TheHudsPartsFollowTheStage) {
  // The board appears from main step 1, sub step 9. At 2.0 the sub step is below 9 again, so the
  // main step has to be compared first.
  EXPECT_FALSE(Director().BuiltinBoardShown(1, 8));
  EXPECT_TRUE(Director().BuiltinBoardShown(1, 9));
  EXPECT_TRUE(Director().BuiltinBoardShown(2, 0));
  struct Case {
    int main, sub;
    bool mine, upgrade, seel, skill_return;
  };
  // The rows sit on the edges of the upgrade button's gap: shown at 3.15, hidden at 3.16 and 3.20,
  // shown again at 3.21. Main step 4 and main step -1 both show every part.
  const Case cases[] = {{1, 0, false, false, false, false}, {2, 5, true, false, false, false},
                        {3, 15, true, true, false, false},  {3, 16, true, false, false, false},
                        {3, 20, true, false, false, false}, {3, 21, true, true, false, false},
                        {4, 0, true, true, true, true},     {-1, 0, true, true, true, true}};
  for (const Case& c : cases) {
    const UITutorial_TEST::BattleUiFlags f = Director().BattleUiFlagsFor(c.main, c.sub);
    EXPECT_EQ(f.mine, c.mine) << c.main << "." << c.sub;
    EXPECT_EQ(f.upgrade, c.upgrade) << c.main << "." << c.sub;
    EXPECT_EQ(f.seel, c.seel) << c.main << "." << c.sub;
    EXPECT_EQ(f.skill_return, c.skill_return) << c.main << "." << c.sub;
  }
}

TEST_F(TutorialScreenHooksTest, AFailedFirstQuestStillStartsTheSecond) {
  // Only the start of quest 300 is refused; for other requests the override returns null and
  // supplies no answer of its own.
  answers->SetOverride(MessageID::Quest_Start, [](const MsgPackMessage& request) -> std::shared_ptr<MsgPackMessage> {
    if (request.getLong("ref_id") == 300) return MsgPackMessage::createFail(7, std::string("refused"));
    return nullptr;
  });
  Director().PrepareTutorialQuest();
  Step(5);
  const auto sent = Sent(MessageID::Quest_Start);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->getLong("slot_id"), 1);
  EXPECT_EQ(sent[0]->getLong("ref_id"), 300);
  EXPECT_EQ(sent[1]->getLong("slot_id"), 3);
  EXPECT_EQ(sent[1]->getLong("ref_id"), 203);
  EXPECT_EQ(sent[1]->getLong("seq"), 10);
  // The result is true although the first start failed, so it does not mean that both quests were
  // started.
  EXPECT_TRUE(Director().result_quest());
}

TEST_F(TutorialScreenHooksTest, OneFreeRenameLeftAdvancesWithoutThePopup) {
  int opened = 0;
  int renames = 1;
  // Holds renames by reference, so the later change to 2 reaches the director without installing a
  // new callback. Names not listed get the caller's own absent value back.
  TutorialHooks::Get().ask = [&renames](std::string_view name, int absent) {
    if (name == "UserGameData.rename_count") return renames;
    if (name == "UIMainBattle.Active") return 1;
    return absent;
  };
  TutorialHooks::Get().run = [&opened](std::string_view name) { opened += name == "UIRename.ShowTutorial" ? 1 : 0; };
  Director().ShowRename();
  Step(3);
  EXPECT_EQ(opened, 0);
  // With one rename left the sub step moves from 0 to 1; with two it stays at 1 and the popup
  // opens instead.
  EXPECT_EQ(Director().cur_sub_step_index(), 1);
  EXPECT_TRUE(Lock().IsLock());
  renames = 2;
  Director().ShowRename();
  Step(3);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Director().cur_sub_step_index(), 1) << "waits while the popup is shown";
}

TEST_F(TutorialScreenHooksTest, TheUnlockTimeHooksWriteTheirDefaultsIntoTheStep) {
  // A reference to the director's live step, so the writes made by the hooks show up here. Both
  // hooks are passed 0, yet the step ends up with 6 and 5.
  TutorialSubStep& step = *Director().GetCurrentSubStep();
  Director().SetSlotCardUnlockTimeWhileCurStep(0);
  EXPECT_EQ(step.str_type, 6);
  Director().UnlockSlotTimeControl(0);
  EXPECT_EQ(step.str_id, 5);
}

TEST_F(TutorialScreenHooksTest, TheMilestoneWaitEndsWithTheDirectorsReset) {
  int checks = 0;
  // Counts each look for the milestone target and then answers with the caller's absent value,
  // while the battle screen is reported as active.
  TutorialHooks::Get().ask = [&checks](std::string_view name, int absent) {
    if (name == "MainBattle_Milestone.HasTutorialTarget") ++checks;
    return name == "UIMainBattle.Active" ? 1 : absent;
  };
  Director().WaitMilestonePageSetting();
  Step(30);
  EXPECT_GT(checks, 1);
  Director().ClearTutorialUI();
  Step(10);
  // The count is taken ten steps after the reset, so only checks made after that point fail the
  // test.
  const int after_reset = checks;
  Step(30);
  EXPECT_EQ(checks, after_reset) << "no polling on after the reset";
}

}  // namespace
}  // namespace tutorialtest
