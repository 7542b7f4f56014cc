/*
 * Drives AdManager through fake video, offerwall, preference and popup services and checks when a
 * rewarded video plays, who is told when it does not, and what gets paid. A request starts in
 * ShowContentForVideoReward, passes the wifi and consent rules, and ends through a finish, a skip,
 * a refusal or a fallback failure, after which the reward type must be None again. The consent
 * tests share one manager and stored preferences, so each request has to be ended before the next
 * one starts. Events fired by the fakes take effect once the engine has been drained.
 */
#include "app/platform/AdManager.h"

#include <gtest/gtest.h>

#include "app/config/AppConfig.h"
#include "app/platform/TapjoyManager.h"
#include "app/platform/PlatformFixture.h"
#include "net/http/MessageID.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/config/RefClientConfig.h"

namespace {

using Type = AdManager::VideoRewardType;
using platform::Offerwall;
using platform::ShowResult;
using platform::VideoAds;

class AdManagerTest : public platform_test::PlatformFixture {
 protected:
  // The defaults put the tests under the consent regime (policy 2) and let a refusal still lead to
  // an untargeted video (targeting config 1). They are set before Init so that the manager starts
  // with them; tests about other rules switch the policy to 0.
  AdManagerTest() {
    AppConfig::privacy_policy_type = 2;
    AppConfig::undersixteen_ad_config = 0;
    AppConfig::targeting_ad_config = 1;
    AppConfig::random_ad_rerequest_count = 0;
    AppConfig::plexo_ad_game_id.clear();
    ads_ = AdManager::InitSingleton(*engine_.CreateGameObject("ads"));
    ads_->Init();
  }
  // AppConfig's fields are static and outlive the fixture, so values left here would change the
  // rules for tests of other classes.
  ~AdManagerTest() override {
    AppConfig::privacy_policy_type = 0;
    AppConfig::targeting_ad_config = 0;
    AppConfig::random_ad_rerequest_count = 0;
  }

  // Draining lets the manager take in the ready event; without it a following show could still
  // find no placement ready.
  void Ready(const std::string& placement) {
    VideoAds::FireReady(placement);
    Drain();
  }
  // Client-log codes sent, in order.
  std::vector<int64_t> LogCodes() const {
    std::vector<int64_t> codes;
    for (const auto& sent : sent_) {
      if (sent.message_id == MessageID::Client_Log) codes.push_back(sent.request->getLong("param3"));
    }
    return codes;
  }
  // Matches the prefix with its trailing space, so any placement counts. The call list keeps
  // growing, so a caller that shows more than once clears it first.
  bool Shown() const {
    for (const auto& call : VideoAds::calls()) {
      if (call.rfind("show ", 0) == 0) return true;
    }
    return false;
  }

  AdManager* ads_ = nullptr;
  int cancels_ = 0;
  // Handed in as the caller's cancel callback; the count tells a refusal that was reported from
  // one that was dropped.
  std::function<void()> cancel_ = [this] { ++cancels_; };
};

TEST_F(AdManagerTest, ConsentRulesDecideBetweenVideoWarningAndQuestion) {
  struct Case {
    const char* name;
    int policy;
    int under16;
    int under16_config;
    int targeting;
    int count;
    int rerequest;
    const char* outcome;  // "video", "warn 1" or "consent 1"
    int stored_count;
  };
  // A count of -1 means the player has not answered yet, and a rerequest value of 0 means never
  // ask again. With a rerequest value of 3, a stored count of 2 plays the video and becomes 3,
  // while a stored 3 brings the question back and stays 3.
  const Case cases[] = {
      {"not the consent regime", 0, 1, 1, 0, -1, 0, "video", -1},
      {"under 16, videos off", 2, 1, 1, 0, -1, 0, "warn 1", -1},
      {"under 16, videos on", 2, 1, 0, 0, -1, 0, "video", -1},
      {"targeting accepted", 2, 0, 0, 1, -1, 0, "video", -1},
      {"never asked", 2, 0, 0, 0, -1, 0, "consent 1", -1},
      {"answered, never again", 2, 0, 0, 0, 7, 0, "video", 8},
      {"first below the rerequest count", 2, 0, 0, 0, 1, 3, "video", 2},
      {"below the rerequest count", 2, 0, 0, 0, 2, 3, "video", 3},
      {"at the rerequest count", 2, 0, 0, 0, 3, 3, "consent 1", 3},
  };
  Ready("rewardedVideo");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppConfig::privacy_policy_type = c.policy;
    AppConfig::undersixteen_ad_config = c.under16_config;
    AppConfig::random_ad_rerequest_count = c.rerequest;
    LocalPref::setInt(Const::PrefID_GDPR_PrivacyPolicy_UnderSixteen, c.under16);
    // A birthday one year back keeps the under-sixteen flag in force; a date more than sixteen
    // years back would override it and spoil the second row.
    LocalPref::setDateTime(Const::PrefID_GDPR_PrivacyPolicy_BirthDay, Util::UtcNow() - std::chrono::hours(24 * 365));
    LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, c.targeting);
    LocalPref::setInt(Const::PrefID_GDPR_RandomAddViewCount, c.count);
    ui_.clear();
    VideoAds::calls().clear();
    cancels_ = 0;
    ads_->ShowContentForVideoReward(Type::WinnerCardPack, cancel_);
    // A warning or question replaces "video", so a row that expects a video fails if a dialog came
    // up as well. Other UI entries, such as the lock, are passed over.
    std::string outcome = Shown() ? "video" : "";
    for (const auto& entry : ui_) {
      if (entry.rfind("warn", 0) == 0 || entry.rfind("consent", 0) == 0) outcome = entry;
    }
    EXPECT_EQ(outcome, c.outcome);
    // The warning ends the request and calls cancel, whereas an open question has not decided
    // anything yet and must leave cancel alone.
    EXPECT_EQ(cancels_, outcome == "warn 1" ? 1 : 0);
    EXPECT_EQ(LocalPref::getInt(Const::PrefID_GDPR_RandomAddViewCount, -1), c.stored_count);
    // Ends the request this row left pending so that the next row starts from a clean state.
    ads_->ProcessVideoSkiped();
  }
}

TEST_F(AdManagerTest, AnUnderSixteenWhoseBirthdayPassedIsTreatedAsAnAdult) {
  AppConfig::undersixteen_ad_config = 1;
  LocalPref::setInt(Const::PrefID_GDPR_PrivacyPolicy_UnderSixteen, 1);
  LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 1);
  // 365 * 16 + 5 is 5845 days, just over the 5844 days of sixteen years with four leap days, so
  // the sixteenth birthday has passed by about a day.
  LocalPref::setDateTime(Const::PrefID_GDPR_PrivacyPolicy_BirthDay,
                         Util::UtcNow() - std::chrono::hours(24 * (365 * 16 + 5)));
  EXPECT_TRUE(AdManager::checkUnderSixteenBirthdayPast());
  Ready("rewardedVideo");
  ads_->ShowContentForVideoReward(Type::WinnerCardPack, cancel_);
  // With under-sixteen videos switched off, this would end in a warning if the stored flag still
  // counted.
  EXPECT_TRUE(Shown());
  EXPECT_EQ(cancels_, 0);
}

TEST_F(AdManagerTest, ConsentAnswers) {
  Ready("rewardedVideo");
  // No, with videos still allowed untargeted: played, count 1.
  LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 1);
  // The refusal below stores a count of 1, which already reaches this limit, so the second show
  // asks again and there is a Yes to answer.
  AppConfig::random_ad_rerequest_count = 1;
  LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 0);
  ads_->ShowContentForVideoReward(Type::WinnerCardPack, cancel_);
  ASSERT_TRUE(consent_no_);
  consent_no_();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_GDPR_RandomAddViewCount, -1), 1);
  EXPECT_NE(std::find(Offerwall::calls().begin(), Offerwall::calls().end(), "consent 0"), Offerwall::calls().end());
  ads_->ProcessVideoSkiped();

  // Yes: stored, told to both services and the server, then played.
  VideoAds::calls().clear();
  ads_->ShowContentForVideoReward(Type::WinnerCardPack, cancel_);
  // Drops what the show itself sent, leaving the requests caused by the answer.
  sent_.clear();
  consent_yes_();
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_GDPR_TargetingAD, 0), 1);
  // Accepting resets the view count from 1 to 0.
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_GDPR_RandomAddViewCount, -1), 0);
  EXPECT_EQ(VideoAds::calls(), (std::vector<std::string>{"meta gdpr consent=true", "show rewardedVideo"}));
  EXPECT_EQ(SentIds(), std::vector<int32_t>{MessageID::ChangeAgreement});

  // No while refusals mean no video: the warning and the caller's cancel.
  ads_->ProcessVideoSkiped();
  AppConfig::targeting_ad_config = 0;
  LocalPref::setInt(Const::PrefID_GDPR_TargetingAD, 0);
  // Back to the unanswered state, since the earlier Yes left a 0 behind and this part needs the
  // question to appear.
  LocalPref::setInt(Const::PrefID_GDPR_RandomAddViewCount, -1);
  ui_.clear();
  ads_->ShowContentForVideoReward(Type::WinnerCardPack, cancel_);
  consent_no_();
  // A refusal gives warning 2, unlike the under-sixteen rule, which gives warning 1.
  EXPECT_EQ(ui_, (std::vector<std::string>{"consent 1", "warn 2"}));
  EXPECT_EQ(cancels_, 1);
}

TEST_F(AdManagerTest, TheWifiRuleRefusesAndTellsTheCaller) {
  AppConfig::privacy_policy_type = 0;
  SetClientConfig("play_ad_only_wifi", 1.0f);
  engine::DeviceState::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The quest claim gets its buttons back once the popup is confirmed, while the spin has nothing
  // to restore. Both call cancel, which makes the two cancels counted after the loop.
  for (Type type : {Type::QuestDoubleClaim, Type::LuckySpin}) {
    popups_.clear();
    popup_confirms_.clear();
    ui_.clear();
    ads_->ShowContentForVideoReward(type, cancel_);
    ASSERT_EQ(popups_, std::vector<std::string>{"POPUP_COMMON_TITLE/ERROR_SERVER_AD_ONLY_WIFI"});
    if (popup_confirms_[0]) popup_confirms_[0]();
    EXPECT_EQ(ui_, type == Type::QuestDoubleClaim ? std::vector<std::string>{"quest buttons on"}
                                                  : std::vector<std::string>{});
    EXPECT_EQ(ads_->reward_type(), Type::None);
  }
  EXPECT_EQ(cancels_, 2);
}

TEST_F(AdManagerTest, FinishedPaysSkippedDoesNotAndFailedFallsBack) {
  AppConfig::privacy_policy_type = 0;
  Ready("rewardedVideo_LuckySpin");
  Ready("rewardedVideo_LuckySpin");
  // The same placement was reported ready twice but is listed once.
  EXPECT_EQ(ads_->ready_ads(), std::vector<std::string>{"rewardedVideo_LuckySpin"});

  ads_->ShowContentForVideoReward(Type::LuckySpin, cancel_);
  EXPECT_EQ(lock_depth_, 1);
  VideoAds::FireStart("rewardedVideo_LuckySpin");
  VideoAds::FireFinish("rewardedVideo_LuckySpin", ShowResult::Skipped);
  Drain();
  EXPECT_TRUE(rewards_.empty());
  EXPECT_EQ(lock_depth_, 0);
  EXPECT_EQ(ui_, (std::vector<std::string>{"lock", "mute", "unlock", "spin button off", "unmute"}));

  // The spin's claim shows its own lock for its request: it stays up.
  PlatformUi::current().lucky_spin_succeeded = [this] {
    rewards_.push_back("lucky spin");
    PlatformUi::current().show_lock();
  };
  ads_->ShowContentForVideoReward(Type::LuckySpin, cancel_);
  VideoAds::FireFinish("rewardedVideo_LuckySpin", ShowResult::Finished);
  Drain();
  EXPECT_EQ(rewards_, std::vector<std::string>{"lucky spin"});
  EXPECT_EQ(lock_depth_, 1);
  EXPECT_EQ(ads_->reward_type(), Type::None);
  // The start logs 0, the skip 2 and the finish 1. The second show adds no 0 because no start
  // event was fired for it.
  EXPECT_EQ(LogCodes(), (std::vector<int64_t>{0, 2, 1}));

  // Nothing ready for the quest, no offerwall in this run: ends unpaid.
  sent_.clear();
  ads_->ShowContentForVideoReward(Type::QuestReplace, cancel_);
  EXPECT_EQ(LogCodes(), std::vector<int64_t>{3});
  EXPECT_EQ(ads_->reward_type(), Type::None);
  EXPECT_EQ(rewards_.size(), 1u);
}

TEST_F(AdManagerTest, AnOfferwallFailureEndsTheRequestSoALaterErrorPaysNothing) {
  AppConfig::privacy_policy_type = 0;
  TapjoyManager* offerwall = TapjoyManager::InitSingleton(*engine_.CreateGameObject("offerwall"));
  offerwall->TapjoyConnect();
  Drain();
  // Holds the offerwall request open so that the test can fail it by hand and look at the pending
  // state in between.
  Offerwall::SetAutoAnswer(false);
  // No placement was made ready, so the request goes to the offerwall and the reward type stays
  // set while it waits.
  ads_->ShowContentForVideoReward(Type::WinnerCardPack, cancel_);
  ASSERT_EQ(ads_->reward_type(), Type::WinnerCardPack);
  Offerwall::FireRequestFailure(offerwall->p_reward_video(), "no fill");
  Drain();
  EXPECT_EQ(popups_, std::vector<std::string>{"ERROR_AD_TITLE/ERROR_AD_DESC"});
  EXPECT_EQ(ads_->reward_type(), Type::None);
  // A late service error finds no pending video: no second fallback, no reward.
  Offerwall::calls().clear();
  VideoAds::FireError("late");
  Drain();
  EXPECT_TRUE(Offerwall::calls().empty());
  // A dismissal would normally be the moment to pay; with the request already ended there is no
  // reward type left to pay for.
  Offerwall::FireContentDismiss(offerwall->p_reward_video());
  Drain();
  EXPECT_TRUE(rewards_.empty());
}

TEST_F(AdManagerTest, TheGameIdComesFromSettingsOrTheRemoteConfigurationAndIsNeverLogged) {
  engine::LogCapture log;
  // Forgets the init call made by the fixture's constructor, so the one expected below comes from
  // this Init.
  VideoAds::Reset();
  PlatformSettings::current().ad_game_id = "SETTING-GAME-ID";
  AppConfig::plexo_ad_game_id = "REMOTE-GAME-ID";
  ads_->Init();
  AppConfig::plexo_ad_game_id.clear();
  // The fake records that an id was given and not the id itself. Both test ids contain GAME-ID, so
  // one search over the log covers either source.
  EXPECT_EQ(VideoAds::calls(), std::vector<std::string>{"init (set)"});
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("GAME-ID"), std::string::npos) << line.text;
}

}  // namespace
