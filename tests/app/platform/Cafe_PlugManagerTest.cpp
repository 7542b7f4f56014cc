/*
 * Checks that the community SDK adapter acts on Korean devices alone, keeps its widget away while
 * the SDK's own screen is up, and claims the article reward from the server once. SDK events are
 * fired through the fake and drained before their effects are read. The registered flag in the
 * user's game data carries the reward state from one article to the next.
 */
#include "app/platform/Cafe_PlugManager.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "net/http/MessageID.h"
#include "app/platform/PlatformFixture.h"
#include "userdata/account/UserGameData.h"

namespace {

using platform::CommunitySdk;

class Cafe_PlugManagerTest : public platform_test::PlatformFixture {
 protected:
  Cafe_PlugManager* Create(bool korean) {
    // The language and the game data are in place before the singleton exists, so the adapter
    // meets them from its first call.
    engine::Application::SetSystemLanguage(korean ? engine::SystemLanguage::Korean : engine::SystemLanguage::English);
    SetGameData(42);
    return Cafe_PlugManager::InitSingleton(*engine_.CreateGameObject("cafe"));
  }
  UserGameData& Data() { return *UserDataManager::instance().game_data(); }
};

TEST_F(Cafe_PlugManagerTest, OnAnotherLanguageNothingReachesTheSdk) {
  Cafe_PlugManager* cafe = Create(false);
  cafe->InitCafe_Plug();
  cafe->SyncGameUserId("42");
  cafe->Show();
  cafe->StartWidget();
  cafe->StopWidget();
  cafe->PostedArticleReward(42);
  EXPECT_TRUE(CommunitySdk::calls().empty());
  EXPECT_TRUE(sent_.empty());
}

TEST_F(Cafe_PlugManagerTest, OnAKoreanDeviceTheWidgetFollowsTheSdkScreen) {
  Cafe_PlugManager* cafe = Create(true);
  cafe->InitCafe_Plug();
  cafe->SyncGameUserId("42");
  cafe->Show();
  CommunitySdk::FireStarted();
  Drain();
  cafe->StartWidget();  // the SDK's screen is showing
  CommunitySdk::FireStopped();
  Drain();
  cafe->StartWidget();
  cafe->StopWidget();
  // One "start" for two StartWidget calls: the first came while the SDK's screen was open and was
  // dropped, the second came after it had stopped.
  EXPECT_EQ(CommunitySdk::calls(),
            (std::vector<std::string>{"init", "position left 50", "sync 42", "home", "start", "stop"}));
}

TEST_F(Cafe_PlugManagerTest, TheRewardBoardPaysOnceThroughTheServer) {
  Cafe_PlugManager* cafe = Create(true);
  cafe->InitCafe_Plug();
  struct Step {
    int board;
    int32_t result;
    size_t requests;
    bool registered;
  };
  // Another board sends nothing; a failure leaves the flag for a later try;
  // after success a second article sends nothing.
  engine::LogCapture log;
  // Board 7 sends nothing. Board 42 with result 2 sends request 1 and stays unregistered, with
  // result 1 it sends request 2 and registers, and the last article leaves the total at 2.
  for (const Step& step : {Step{7, 1, 0, false}, Step{42, 2, 1, false}, Step{42, 1, 2, true}, Step{42, 1, 2, true}}) {
    reply_result_ = step.result;
    CommunitySdk::FirePostedArticle(step.board);
    Drain();
    EXPECT_EQ(sent_.size(), step.requests) << step.board;
    EXPECT_EQ(Data().naver_plug_registered, step.registered);
  }
  EXPECT_EQ(SentIds()[0], MessageID::NaverPLUG_Register);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Payment completed"));
}

TEST_F(Cafe_PlugManagerTest, NoSdkInstanceSwitchesTheAdapterOff) {
  // Set before the adapter is created, because InitCafe_Plug looks for the instance and
  // deactivates its game object when there is none.
  CommunitySdk::SetHasInstance(false);
  engine::LogCapture log;
  Cafe_PlugManager* cafe = Create(true);
  cafe->InitCafe_Plug();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "glink null"));
  EXPECT_FALSE(cafe->gameObject()->activeSelf());
  cafe->Show();
  // The reward path is closed too, even though 42 is the board that pays on a working adapter.
  cafe->PostedArticleReward(42);
  EXPECT_TRUE(CommunitySdk::calls().empty());
  EXPECT_TRUE(sent_.empty());
}

}  // namespace
