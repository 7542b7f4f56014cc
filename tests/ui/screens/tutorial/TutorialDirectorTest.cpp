// The director's stages, its flow from sub step to sub step and its saves
// on the sample server: the stage a stored progress resumes, the advance
// by one however often it is asked in a frame, the final save and its
// retry, a stage save retried until it is taken, the step order and the
// once-per-account start event.
#include "engine/ui/widgets/Button.h"
#include "ui/screens/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

// One director runs through all the rows, so every Show has to replace the state left by the row
// before. The first row hides the object, and the second checks that it comes back.
TEST_F(TutorialTest, TheStoredProgressChoosesTheStageResumed) {
  struct Case {
    int32_t stored;
    int stage;
    int completed;
    bool shown;
  };
  // Progress of 3 or more resumes the stage after it: 3 gives stage 4 with 3 complete. A stored 9
  // is held at 6, so the stage stays 7, the last of the test script. Both 2 and -5 fall back to
  // stage 0 with 0 complete, and -1 alone means done.
  const Case cases[] = {{-1, -1, -1, false}, {0, 0, 0, true}, {2, 0, 0, true}, {-5, 0, 0, true},
                        {3, 4, 3, true},     {5, 6, 5, true}, {6, 7, 6, true}, {9, 7, 6, true}};
  for (const Case& c : cases) {
    SetStored(c.stored);
    Director().Show();
    Step();
    EXPECT_EQ(Director().GetStageIndex(), c.stage) << c.stored;
    EXPECT_EQ(Director().GetCompleteStepIndex(), c.completed) << c.stored;
    EXPECT_EQ(Director().gameObject()->activeSelf(), c.shown) << c.stored;
    EXPECT_EQ(Director().IsRemainTutorialStep(), c.stored != -1) << c.stored;
  }
}

// A presentation that asks a finished director on leaves it finished; a
// login without the tutorial record counts as done, and says so.
TEST_F(TutorialTest, AFinishedDirectorStaysFinishedAndAMissingRecordIsLogged) {
  SetStored(-1);
  Director().Show();
  Step();
  Director().NextSubStep();
  // The frames give an advance that was wrongly accepted the time to show itself before the
  // checks.
  Step(3);
  EXPECT_FALSE(Director().gameObject()->activeSelf());
  EXPECT_EQ(Director().GetStageIndex(), -1);
  EXPECT_FALSE(Lock().gameObject()->activeSelf()) << "no lobby step replayed";
  // A manager built again without a login holds no tutorial record. The captured log is cleared
  // before Show, so the error found below must come from that call.
  UserDataManager::DestroyInstance();
  UserDataManager::instance().Init();
  quiet_->Clear();
  Director().Show();
  EXPECT_FALSE(Director().IsRemainTutorialStep());
  EXPECT_TRUE(quiet_->Contains(LogLevel::kError, "no tutorial record"));
}

TEST_F(TutorialTest, ANewPlayerWaitsInTheLobbyAndALaterStageAppliesItsFirstStep) {
  SetStored(0);
  Director().Show();
  Step(5);
  EXPECT_TRUE(Lock().IsLock()) << "the lobby is locked while the castle starts the first battle";
  EXPECT_FALSE(Director().waiting()) << "no lobby step applied for stored progress 0 to 2";
  SetStored(4);
  // The end delay has to be set before Show, which starts stage 5 for a stored 4. With 1 s of
  // delay the step is still in progress after two frames, 0.04 s, when waiting() is read.
  Director().array_tutorial_main_step[5].sub_step[0].end_delay = 1.0f;
  Director().Show();
  Step(2);
  EXPECT_EQ(Director().GetStageIndex(), 5);
  EXPECT_TRUE(Director().waiting()) << "the step of stage 5 is being applied";
}

TEST_F(TutorialTest, ThreeAdvancesInOneFrameMoveOneSubStep) {
  SetStored(0);
  Director().Show();
  // Stage 1 has sub steps 0 to 2. If each of the three requests counted, the director would run
  // past index 1, and the frames that follow leave time for a second move to appear.
  Director().SetStep(1, 0);
  Director().NextSubStep();
  Director().NextSubStep();
  Director().NextSubStep();
  Step(3);
  EXPECT_EQ(Director().GetStageIndex(), 1);
  EXPECT_EQ(Director().cur_sub_step_index(), 1);
}

TEST_F(TutorialTest, AnAdvanceDuringAnEndDelayWaitsForTheStepToFinish) {
  SetStored(0);
  Director().Show();
  Director().SetStep(1, 1);  // its end delay is 1 s
  Director().UpdateCurrentStep();
  Step();
  // The advance is asked once and never repeated. It is held through the delay and carried out
  // afterwards: 25 frames of 0.02 s are inside the 1 s, and the next 40 bring the total to about
  // 1.3 s.
  Director().NextSubStep();
  Step(25);  // 0.5 s
  EXPECT_EQ(Director().cur_sub_step_index(), 1) << "still in the delay";
  Step(40);
  EXPECT_EQ(Director().cur_sub_step_index(), 2);
}

TEST_F(TutorialTest, TheLastSubStepSavesTheEndAndTheTutorialIsDone) {
  // A stored 6 resumes stage 7, whose two sub steps end the script. The first advance moves to the
  // second of them, and the next one runs off the end and sends the save.
  SetStored(6);
  Director().Show();
  Step(3);
  ASSERT_EQ(Director().GetStageIndex(), 7);
  Director().NextSubStep();
  Step(3);
  Director().NextSubStep();
  Step(3);
  // The list holds -1 and nothing else, so moving between the two sub steps sent no save of its
  // own.
  EXPECT_EQ(SavedSeqs(), std::vector<int64_t>{-1});
  EXPECT_EQ(Director().GetStageIndex(), -1);
  EXPECT_EQ(Director().GetCompleteStepIndex(), -1);
  EXPECT_FALSE(Director().IsRemainTutorialStep());
  EXPECT_EQ(UserDataManager::instance().tutorial()->step_seq, -1) << "the reply's sync was applied";
  EXPECT_EQ(Director().GetStepOrder(), -1);
}

TEST_F(TutorialTest, AFailedFinalSaveOffersARetryAndTheTutorialRunsUntilItIsTaken) {
  SetStored(6);
  Director().Show();
  Step(3);
  // Starting on the last sub step makes a single advance enough to trigger the final save. The
  // refusal has to be in place before that advance, because it answers the next save to arrive.
  Director().SetStep(7, 1);
  RefuseSaves(1);
  Director().NextSubStep();
  Step(3);
  EXPECT_TRUE(Director().IsRemainTutorialStep());
  EXPECT_TRUE(Director().final_save_pending());
  ASSERT_TRUE(retry_offered) << "the player is offered a retry";
  // Calling the kept function stands for the player accepting the retry. The one refusal is used
  // up by then, so this save succeeds. Both attempts are in the request log, which gives the two
  // -1 entries.
  retry_offered();
  Step();
  EXPECT_FALSE(Director().IsRemainTutorialStep());
  EXPECT_FALSE(Director().final_save_pending());
  EXPECT_EQ(SavedSeqs(), (std::vector<int64_t>{-1, -1}));
}

TEST_F(TutorialTest, AFailedStageSaveIsRetriedUntilTaken) {
  SetStored(0);
  Director().Show();
  Director().SetStep(2, 0);
  // Two refusals cover the first attempt and the first retry, so the third attempt is the one
  // taken.
  RefuseSaves(2);
  Director().OnMatchWon();
  EXPECT_EQ(Director().GetCompleteStepIndex(), 2) << "the client goes on";
  EXPECT_EQ(TutorialSaves::pending_stage(), 2);
  // The waits run on the test clock, which is moved by hand. 1.1 s passes the first wait of 1 s
  // and 2.1 s the second of 2 s; the frames afterwards let the due retry go out.
  clock.Advance(1.1);
  Step(2);
  EXPECT_EQ(SavedSeqs(), (std::vector<int64_t>{2, 2})) << "again after 1 s";
  clock.Advance(2.1);
  Step(2);
  EXPECT_EQ(SavedSeqs(), (std::vector<int64_t>{2, 2, 2})) << "again after 2 s, taken";
  EXPECT_EQ(TutorialSaves::pending_stage(), -1);
  EXPECT_EQ(answers->tutorial_step_seq(), 2);
  // Another 5 s is longer than either earlier wait, so a retry that was still scheduled would show
  // up as a fourth entry.
  clock.Advance(5.0);
  Step(2);
  EXPECT_EQ(SavedSeqs().size(), 3u) << "nothing more once taken";
}

TEST_F(TutorialTest, ALaterSaveSupersedesAStageSaveBeingRetried) {
  SetStored(0);
  Director().Show();
  Director().SetStep(1, 0);
  RefuseSaves(1);
  Director().CompleteCurrentStage();
  // Superseding drops the waiting retry and sends nothing itself. Without it the 5 s below would
  // pass the first wait of 1 s and a second 1 would be in the list.
  TutorialSaves::Supersede();
  clock.Advance(5.0);
  Step(2);
  EXPECT_EQ(SavedSeqs(), std::vector<int64_t>{1});
}

TEST_F(TutorialTest, TheStepOrderCountsSubStepsAcrossTheScript) {
  SetStored(0);
  Director().Show();
  // The order counts from 1, so the first sub step of the script is 1 and not 0.
  EXPECT_EQ(Director().GetStepOrder(), 1);
  Director().SetStep(1, 2);
  // Stage 0 contributes its 5 sub steps, and index 2 is the third sub step of stage 1, giving 8.
  EXPECT_EQ(Director().GetStepOrder(), 5 + 3);
  // Index 8 is one past the last main step. The sum is then 5 + 3 + 1 + 2 + 1 + 1 + 1 + 2 = 16.
  Director().SetStep(8, 0);
  EXPECT_EQ(Director().GetStepOrder(), 16) << "past the end: every sub step";
}

TEST_F(TutorialTest, TheStartEventGoesOutOncePerAccount) {
  SetStored(0);
  Director().Show();
  // The second Show runs for the same account and progress, so the list of exactly one token shows
  // that it adds no event.
  Director().Show();
  EXPECT_EQ(attribution, std::vector<std::string>{TutorialSaves::start_event_token});
  SetStored(3);
  attribution.clear();
  Director().Show();
  EXPECT_TRUE(attribution.empty());
}

TEST_F(TutorialTest, ADefaultSubStepShowsNothingAndWaits) {
  SetStored(0);
  Director().Show();
  // The only sub step of stage 2 sets nothing but its description, so its other fields keep their
  // defaults. It does not go on by itself, and ten frames later the index is still 0.
  Director().SetStep(2, 0);
  Director().UpdateCurrentStep();
  Step(10);
  EXPECT_FALSE(Lock().gameObject()->activeSelf());
  EXPECT_EQ(Director().cur_sub_step_index(), 0);
  EXPECT_EQ(Director().GetStageIndex(), 2);
}

TEST_F(TutorialTest, AWonThirdBattleSavesItsStageAndMovesPastItsStep) {
  SetStored(0);
  Director().Show();
  Director().SetStep(3, 0);
  // Winning moves the sub step within the call: no frame runs before the index is read.
  Director().OnMatchWon();
  EXPECT_EQ(SavedSeqs(), std::vector<int64_t>{3});
  EXPECT_EQ(Director().cur_sub_step_index(), 1);
  Director().SetStep(1, 0);
  Director().OnMatchLost();
  // A loss in a battle stage returns to the lobby stage at sub step 4, one of its two re-entries.
  EXPECT_EQ(Director().GetStageIndex(), 0);
  EXPECT_EQ(Director().cur_sub_step_index(), 4);
}

}  // namespace
}  // namespace tutorialtest

namespace tutorialtest {
namespace {

// A successful reply whose fields the director reads are of the wrong kind.
std::shared_ptr<MsgPackMessage> MistypedSuccess() {
  auto reply = std::make_shared<MsgPackMessage>();
  // The result is valid on purpose, so the reply passes the success check and the wrong kinds are
  // met only when the other fields are read.
  reply->put(NetConst::Message_Result, MsgPackValue(int32_t{NetConst::Result_OK}));
  reply->put(NetConst::Message_SyncData, MsgPackValue(int32_t{5}));
  reply->put("tutorial", MsgPackValue(std::string("not a record")));
  return reply;
}

TEST_F(TutorialTest, SaveRepliesWithFieldsMissingOrMistypedAreReadAsFarAsTheyGo) {
  SetStored(6);
  Director().Show();
  Step(3);
  Director().SetStep(7, 1);
  answers->SetOverride(MessageID::TutorialStepSequence_Save, [](const MsgPackMessage&) { return MistypedSuccess(); });
  Director().NextSubStep();
  Step(3);
  EXPECT_FALSE(Director().IsRemainTutorialStep()) << "the save was taken; its unreadable sync is logged";
  // A reply without a result is no success.
  SetStored(0);
  Director().Show();
  answers->SetOverride(MessageID::TutorialStepSequence_Save, [](const MsgPackMessage&) {
    return std::make_shared<MsgPackMessage>();
  });
  // The completed stage changes only after a successful reply. An empty message has no result, so
  // it stays 0 here, and the same call with a success below raises it to 3.
  Director().SelectStage(3);
  Step(2);
  EXPECT_EQ(Director().GetCompleteStepIndex(), 0) << "nothing changes";
  answers->SetOverride(MessageID::TutorialStepSequence_Save, [](const MsgPackMessage&) { return MistypedSuccess(); });
  Director().SelectStage(3);
  Step(2);
  EXPECT_EQ(Director().GetCompleteStepIndex(), 3);
  EXPECT_EQ(UserDataManager::instance().tutorial()->step_seq, 0) << "the unreadable record is not applied";
  // Selecting stage 3 sets the completed index but leaves the director in the lobby at sub step 2,
  // the other re-entry, rather than in stage 4.
  EXPECT_EQ(Director().GetStageIndex(), 0);
  EXPECT_EQ(Director().cur_sub_step_index(), 2);
}

TEST_F(TutorialTest, AQuestStartReplyWithoutItsFieldsStillLetsTheSecondGo) {
  SetStored(0);
  Director().Show();
  answers->SetOverride(MessageID::Quest_Start, [](const MsgPackMessage&) { return MistypedSuccess(); });
  Director().PrepareTutorialQuest();
  Step(5);
  // Two requests in the log show that the unreadable first reply did not break the chain to the
  // second quest start.
  EXPECT_EQ(Sent(MessageID::Quest_Start).size(), 2u);
}

TEST_F(TutorialTest, TheTestButtonsNeedTheServersFlagAndADevelopmentBuild) {
  // The flag belongs to a configuration that outlives the test; the fixture's TearDown puts the
  // former value back.
  ServerConfig::current().skip_tutorial = true;
  SetStored(0);
  Director().Show();
  EXPECT_FALSE(Lock().btn_skip->gameObject()->activeSelf()) << "not a development build";
  TutorialHooks::Get().development_build = [] { return true; };
  // Show is called again because the buttons are decided when it runs; changing the hook alone is
  // not relied on to update them.
  Director().Show();
  EXPECT_TRUE(Lock().btn_skip->gameObject()->activeSelf());
  Director().SetStep(2, 0);
  Director().NextSubStep();
  EXPECT_TRUE(Lock().tr_rematch->gameObject()->activeSelf()) << "a battle: the instant win";
  EXPECT_FALSE(Lock().tr_select_root->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tutorialtest
