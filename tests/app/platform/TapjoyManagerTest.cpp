#include "app/platform/TapjoyManager.h"

#include <gtest/gtest.h>

#include "app/platform/AdManager.h"
#include "app/platform/PlatformFixture.h"
#include "net/http/MessageID.h"
#include "refdata/constants/ConstKeys.h"
#include "userdata/league/LeagueData.h"

namespace {

using platform::Attribution;
using platform::Offerwall;

class TapjoyManagerTest : public platform_test::PlatformFixture {
 protected:
  TapjoyManagerTest() {
    SetGameData(77, 4);
    tapjoy_ = TapjoyManager::InitSingleton(*engine_.CreateGameObject("tapjoy"));
    TapjoyManager::tutorial = [this] { return tutorial_; };
  }
  ~TapjoyManagerTest() override { TapjoyManager::tutorial = nullptr; }

  // The funnel events sent, without the connection's calls.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& call : Offerwall::calls()) {
      if (call.rfind("event ", 0) == 0) events.push_back(call.substr(6));
    }
    return events;
  }
  void Battle() {
    tapjoy_->CountingPlayBattle_StartBtn();
    tapjoy_->CountingPlayBattle_BattleStart();
    tapjoy_->CountingPlayBattle();
    tapjoy_->CountingPlayBattle_ReturnCastle();
  }

  TapjoyManager* tapjoy_ = nullptr;
  TapjoyManager::TutorialPosition tutorial_;
};

TEST_F(TapjoyManagerTest, ConnectSendsConsentOnlyOnceThePolicyIsAgreed) {
  tapjoy_->TapjoyConnect();
  Drain();
  EXPECT_EQ(Offerwall::calls(), (std::vector<std::string>{"connect (set)", "user 77", "level 4", "place APP_LAUNCH",
                                                           "place Fyber Video"}));
  ASSERT_NE(tapjoy_->p_reward_video(), nullptr);
  tapjoy_->TapjoyConnect();  // connected: nothing
  EXPECT_EQ(Offerwall::calls().size(), 5u);

  Offerwall::Reset();
  LocalPref::setBool(Const::PrefID_GDPR_PrivacyPolicy, true);
  LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 1);
  TapjoyManager::InitSingleton(*engine_.CreateGameObject("again"))->TapjoyConnect();
  EXPECT_EQ(std::vector<std::string>(Offerwall::calls().begin(), Offerwall::calls().begin() + 2),
            (std::vector<std::string>{"consent 1", "gdpr true"}));
}

TEST_F(TapjoyManagerTest, TheFirstCountedBattleSendsItsFourStepsAndTheFirstToken) {
  Battle();
  EXPECT_EQ(Events(), (std::vector<std::string>{"playcount PlayBattleCount_1_StartBtn 0",
                                                "playcount PlayBattleCount_1_BattleStart 0",
                                                "playcount PlayBattleCount_1 0",
                                                "playcount PlayBattleCount_1_ReturnCastle 0"}));
  EXPECT_EQ(Attribution::calls(), std::vector<std::string>{"event TOK1"});
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_PlayCountAfterTutorial, 0), 1);
}

TEST_F(TapjoyManagerTest, CountingAcrossRunsStopsTheEventsAfterTenButNotTheCount) {
  LocalPref::setIntPrivate(Const::PrefID_PlayCountAfterTutorial, 10);
  // A new run: no start button, the battle still counts from the stored value.
  tapjoy_->CountingPlayBattle();
  tapjoy_->CountingPlayBattle_ReturnCastle();
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Attribution::calls().empty());
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_PlayCountAfterTutorial, 0), 11);
}

TEST_F(TapjoyManagerTest, AReturnWithoutACountedBattleAndBattlesDuringTheTutorialSendNothing) {
  tapjoy_->CountingPlayBattle_StartBtn();
  Offerwall::calls().clear();
  tapjoy_->CountingPlayBattle_ReturnCastle();
  EXPECT_TRUE(Events().empty());
  tutorial_.has_remaining_steps = true;
  Battle();
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_PlayCountAfterTutorial, 0), 0);
}

TEST_F(TapjoyManagerTest, TutorialPositionsAreReportedOnceInOrder) {
  LocalPref::setIntPrivate(Const::PrefID_Funnel_Tutorial_Step, 2003);
  struct Case {
    int stage, sub_step;
    bool sent;
  };
  for (const Case& c : {Case{2, 3, false}, Case{1, 9, false}, Case{2, 4, true}, Case{3, 0, true}, Case{3, 0, false}}) {
    SCOPED_TRACE(c.stage * 1000 + c.sub_step);
    Offerwall::calls().clear();
    sent_.clear();
    tutorial_.stage = c.stage;
    tutorial_.sub_step = c.sub_step;
    tutorial_.step_order = 6;
    tapjoy_->TrackEvent(TapjoyManager::TrackType::Tutorial, "Tutorial_Step4_End", 0, 0);
    EXPECT_EQ(Events().size(), c.sent ? 1u : 0u);
    ASSERT_EQ(sent_.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(sent_[0].request->getLong("param2"), 6);
    }
  }
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_Funnel_Tutorial_Step, 0), 3000);
  // Forced ids: each once, the client log with the step order plus one.
  LocalPref::setIntPrivate(Const::PrefID_Funnel_Tutorial_StepForce, 5);
  sent_.clear();
  tapjoy_->TrackEvent(TapjoyManager::TrackType::Tutorial, "Forced", 0, 5);
  EXPECT_TRUE(sent_.empty());
  tapjoy_->TrackEvent(TapjoyManager::TrackType::Tutorial, "Forced", 0, 6);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].request->getLong("param2"), 7);
}

TEST_F(TapjoyManagerTest, EnteringBronzeIsSentOnlyWhenTheMatchStartedInTheFirstLeague) {
  auto league = std::make_shared<UserLeague>();
  league->cur_league_ref_id = 2;
  const_cast<std::shared_ptr<UserLeague>&>(UserDataManager::instance().league()) = league;
  tapjoy_->set_CurLeague(2);
  tapjoy_->CheckEnterBronze();
  EXPECT_TRUE(Events().empty());
  tapjoy_->set_CurLeague(1);
  tapjoy_->CheckEnterBronze();
  EXPECT_EQ(Events(), std::vector<std::string>{"playcount Enter_BronzeLeague 0"});
  EXPECT_TRUE(Attribution::calls().empty());
}

TEST_F(TapjoyManagerTest, ADismissedVideoPaysOnlyWhenItWasCompleted) {
  AdManager* ads = AdManager::InitSingleton(*engine_.CreateGameObject("ads"));
  tapjoy_->TapjoyConnect();
  Drain();
  Offerwall::SetContentAvailable(true);
  for (bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    rewards_.clear();
    ads->ProcessContentForVideoReward(AdManager::VideoRewardType::WinnerCardPack);  // nothing ready: offerwall
    Drain();
    const auto& video = tapjoy_->p_reward_video();
    Offerwall::FireContentReady(video);
    Offerwall::FireContentShow(video);
    if (completed) Offerwall::FireVideoComplete(video);
    Offerwall::FireContentDismiss(video);
    Drain();
    EXPECT_EQ(rewards_, completed ? std::vector<std::string>{"winner"} : std::vector<std::string>{});
    EXPECT_EQ(ads->reward_type(), AdManager::VideoRewardType::None);
    EXPECT_EQ(lock_depth_, 0);
  }
}

TEST_F(TapjoyManagerTest, NoContentOrNoConnectionHidesTheLockAndShowsThePopup) {
  // Not connected: no placement yet.
  tapjoy_->ShowContentForWinnerCardpack();
  EXPECT_EQ(lock_depth_, 0);
  EXPECT_EQ(popups_, std::vector<std::string>{"ERROR_AD_TITLE/ERROR_AD_DESC"});
  tapjoy_->TapjoyConnect();
  Drain();
  tapjoy_->ShowContentForQuestDoubleClaim();
  Drain();  // the host's offerwall has no content
  EXPECT_EQ(popups_.size(), 2u);
  EXPECT_EQ(tapjoy_->reward_type(), TapjoyManager::VideoRewardType::None);
  EXPECT_EQ(ui_.back(), "unmute");
}

}  // namespace
