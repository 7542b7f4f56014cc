/*
 * Drives the account binding of `MainControl` over real HTTP against a scripted server on the
 * loopback interface, and checks the messages sent, the popups, the sign-in calls and the stored
 * consents. A test first sets the server's script, then `Bind` sends the request and waits for its
 * callback, and `checkNProcessBindAccountResult` acts on the stored answer. Where that opens the
 * account choice, the test calls the kept `choose_` as the player would and lets `Settle` run the
 * requests that follow. The server answers on its own threads, so what it records is shared under
 * a mutex.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "app/MainControl.h"
#include "app/config/AppConfig.h"
#include "app/platform/PlatformFixture.h"
#include "engine/log/Log.h"
#include "foundation/json/JsonObject.h"
#include "net/http/MessageID.h"
#include "net/http/ServerConfig.h"
#include "refdata/constants/ConstKeys.h"
#include "support/LoopbackHttpServer.h"
#include "userdata/account/UserGameData.h"

namespace {

using platform::SignIn;

// The two ids differ so that the forced id in a later bind request tells which account was kept:
// 500 the current one, 300 the old one.
constexpr int32_t kCurrentUser = 500;
constexpr int32_t kOldUser = 300;

// A game server on the loopback interface: it answers each request from a
// script by message id and keeps what it was sent.
class AccountBindingTest : public platform_test::PlatformFixture {
 protected:
  // The order counts: the route is in place before the server starts, and the server has started
  // before its address is read and handed to the client. `UserGameData` is registered because the
  // old account travels as a record of that type.
  AccountBindingTest() {
    MsgPackReflectionCache::Register<UserGameData>();
    server_.server().Post("/game", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    server_.Start();
    HttpClient::SetTransport(nullptr);
    ServerConfig::current().server_url = server_.BaseUrl();
    HttpClient::instance().prepareServerUrl([] {});
    root_ = engine_.CreateGameObject("MainControl")->AddComponent<MainControl>();
    root_->InstallAsRoot();
    SetGameData(kCurrentUser);
    // Shows nothing: it notes the old account's type and id (0 when there is no data) and keeps
    // the callback, so that a test can look at the state before it picks an account.
    PlatformUi::current().show_choose_account = [this](int old_type, std::shared_ptr<UserGameData> old_data, int,
                                                       std::shared_ptr<UserGameData>, std::function<void(int)> choose) {
      ui_.push_back("choose " + std::to_string(old_type) + " " + std::to_string(old_data ? old_data->user_id : 0));
      choose_ = std::move(choose);
    };
    PlatformUi::current().reset_client_account = [this] { ui_.push_back("reset account"); };
  }
  // The server stops first, since its handler uses members of this fixture. The config and server
  // settings are process-wide and would otherwise carry over into the next test.
  ~AccountBindingTest() override {
    server_.Stop();
    AppConfig::custom_config.reset();
    ServerConfig::current() = ServerConfig{};
  }

  // Runs on a server thread. The request is recorded before it is answered, and the lock covers
  // the script call as well.
  void Serve(const httplib::Request& req, httplib::Response& res) {
    std::shared_ptr<MsgPackMessage> request =
        MsgPackMessage::Read(std::span(reinterpret_cast<const uint8_t*>(req.body.data()), req.body.size()));
    auto reply = std::make_shared<MsgPackMessage>();
    std::lock_guard<std::mutex> lock(mutex_);
    const int32_t id = static_cast<int32_t>(request->getLong(NetConst::Message_ID));
    received_.push_back({id, request});
    if (answer_) answer_(id, *request, *reply);
    // A script need only set what differs from success: without a result of its own, or with no
    // script at all, the reply says 1.
    if (!reply->contains(NetConst::Message_Result)) reply->put(NetConst::Message_Result, MsgPackValue(int32_t{1}));
    std::vector<uint8_t> bytes = reply->Write();
    res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
  }

  // Code 60 or 61 with the old account: bound to Google `google_bind`.
  void RefuseWith(int32_t code, int32_t pid_type, int32_t google_bind, int32_t facebook_bind) {
    // Only the first bind, which forces no user (-1), meets the conflict. The bind after a choice
    // carries an id, such as 500, falls through here and gets the default result 1. The values are
    // captured by copy, as the script runs after `RefuseWith` has returned.
    answer_ = [=](int32_t id, const MsgPackMessage& request, MsgPackMessage& reply) {
      if (id != MessageID::BindAccount || request.getLong("force_selected_user_id") != -1) return;
      reply.put(NetConst::Message_Result, MsgPackValue(code));
      reply.put("old_user_pid_type", MsgPackValue(pid_type));
      reply.put("old_user_pid", MsgPackValue("PLATFORM-ID-123456"));
      auto old = std::make_shared<UserGameData>();
      old->user_id = kOldUser;
      reply.put("old_user_game_data", MsgPackValue::Record(old));
      reply.put("gamecenter_bind", MsgPackValue(int32_t{-1}));
      reply.put("google_bind", MsgPackValue(google_bind));
      reply.put("facebook_bind", MsgPackValue(facebook_bind));
    };
  }
  // Returns once the callback has run, with the answer stored in `root_` but not yet acted on; the
  // test does that with `checkNProcessBindAccountResult`.
  void Bind(int32_t hint) {
    bool done = false;
    root_->bindAccount(hint, 7, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
  }
  // There is no single callback to wait for after a choice, so this pumps the engine until the
  // server has been quiet for a while. Each new message sets the counter to 150, which leaves 49
  // more rounds of at least 1 ms. As `seen` starts at 0, a message received earlier does so in the
  // first round already.
  void Settle() {
    size_t seen = 0;
    for (int i = 0; i < 200; ++i) {
      Drain(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::lock_guard<std::mutex> lock(mutex_);
      if (received_.size() != seen) {
        seen = received_.size();
        i = 150;
      }
    }
  }
  // The messages so far in order of arrival, as text: a bind is its id and the forced user, "11
  // -1" or "11 300", any other message its id alone.
  std::vector<std::string> Received() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [id, request] : received_) {
      out.push_back(std::to_string(id) + (id == MessageID::BindAccount
                                              ? " " + std::to_string(request->getLong("force_selected_user_id"))
                                              : ""));
    }
    return out;
  }

  testing_support::LoopbackHttpServer server_;
  // Guards `received_`, which server threads fill while the test reads it. Tests replace `answer_`
  // only while no request is under way.
  std::mutex mutex_;
  std::vector<std::pair<int32_t, std::shared_ptr<MsgPackMessage>>> received_;
  std::function<void(int32_t, const MsgPackMessage&, MsgPackMessage&)> answer_;
  MainControl* root_ = nullptr;
  std::function<void(int)> choose_;
};

TEST_F(AccountBindingTest, ALoginConflictWithBothSignInsIsResolvedSilently) {
  SignIn::SetFacebookSignedIn(true);
  SignIn::SetPrimaryActive(true);
  // The old account has Google id 999 while the Facebook binding is the current user's, 500. With
  // both sign-ins active this is settled by signing out of the primary one, without asking the
  // player.
  RefuseWith(60, 2, 999, kCurrentUser);
  engine::LogCapture log;
  Bind(1);
  ASSERT_TRUE(root_->needChooseAccount());
  EXPECT_TRUE(root_->needChooseAccountButSilentProcess());
  root_->checkNProcessBindAccountResult();
  EXPECT_EQ(SignIn::calls(), std::vector<std::string>{"signout primary"});
  EXPECT_FALSE(root_->needChooseAccount());
  EXPECT_EQ(root_->old_user_data(), nullptr);
  EXPECT_TRUE(popups_.empty());
  EXPECT_TRUE(ui_.empty());
  // The old account's platform id never reaches the log whole.
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("PLATFORM-ID"), std::string::npos) << line.text;
  // Proves that the id was logged, but masked down to its last two characters; without this the
  // loop above would also pass on an empty log.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "****56"));
}

TEST_F(AccountBindingTest, ConflictsThatOpenTheReloginPopup) {
  struct Case {
    const char* name;
    int32_t hint, code;
    bool facebook, google;
  };
  for (const Case& c : {Case{"hint 2, by user id, Google not active", 2, 61, false, false},
                        Case{"hint 3, Facebook not signed in, Google active", 3, 60, false, true}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one fixture, so the records of the first have to go before the exact
    // comparisons of the second.
    popups_.clear();
    ui_.clear();
    popup_confirms_.clear();
    SignIn::SetFacebookSignedIn(c.facebook);
    SignIn::SetPrimaryActive(c.google);
    RefuseWith(c.code, 2, 999, -1);
    Bind(c.hint);
    root_->checkNProcessBindAccountResult();
    ASSERT_EQ(popups_, std::vector<std::string>{"UI_OPTION_ACCOUNT_TITLE/BIND_ACCOUNT_SUCCESS_NEED_RELOGIN"});
    EXPECT_TRUE(ui_.empty());  // no account choice
    // Stands for the player confirming. Only then is the client sent back to reset its account,
    // with the HTTP client offline.
    popup_confirms_[0]();
    EXPECT_EQ(ui_, std::vector<std::string>{"reset account"});
    EXPECT_FALSE(HttpClient::instance().is_online());
  }
}

TEST_F(AccountBindingTest, KeepingTheCurrentAccountBindsItAndStays) {
  RefuseWith(60, 2, 999, -1);
  Bind(2);
  root_->checkNProcessBindAccountResult();
  ASSERT_EQ(ui_, std::vector<std::string>{"choose 2 300"});
  // Choice 2 keeps the current account: a second bind goes out that forces 500, and the server's
  // default result 1 accepts it.
  choose_(2);
  Settle();
  EXPECT_EQ(Received(), (std::vector<std::string>{"11 -1", "11 500"}));
  EXPECT_EQ(popups_, std::vector<std::string>{"UI_OPTION_ACCOUNT_TITLE/BIND_ACCOUNT_SUCCESS"});
  EXPECT_EQ(root_->old_user_data(), nullptr);
  EXPECT_EQ(std::count(ui_.begin(), ui_.end(), "reset account"), 0);  // no return to start-up
}

TEST_F(AccountBindingTest, KeepingAnOldFacebookAccountSignsOutOfGoogleFirst) {
  SignIn::SetPrimaryActive(true);
  // The other way round from the tests above: the old account is of type 3, with Facebook 999, and
  // the Google binding is the current user's.
  RefuseWith(60, 3, kCurrentUser, 999);
  Bind(2);
  root_->checkNProcessBindAccountResult();
  ASSERT_TRUE(choose_);
  // Choice 1 keeps the old account, so the final bind forces 300; message 234 goes out before it.
  choose_(1);
  EXPECT_EQ(SignIn::calls(), std::vector<std::string>{"signout primary"});
  EXPECT_EQ(Received().size(), 1u);  // nothing sent before the sign-out completes
  Settle();
  EXPECT_EQ(Received(), (std::vector<std::string>{"11 -1", "234", "11 300"}));
  EXPECT_EQ(popups_, std::vector<std::string>{"UI_OPTION_ACCOUNT_TITLE/BIND_ACCOUNT_SUCCESS_NEED_RELOGIN"});
}

TEST_F(AccountBindingTest, AnOldAccountFromBeforeTheTransferResetsTheConsents) {
  AppConfig::custom_config =
      JsonObject::parse(R"({"app_transfer":{"status":2,"transfer_date":"2020-01-01T00:00:00Z"}})");
  using namespace Const;
  // Each preference starts as the opposite of what is expected at the end, so one that the reset
  // leaves untouched fails the test.
  for (int32_t key : {PrefID_PrivacyPolicy, PrefID_MobilePolicy}) LocalPref::setBool(key, false);
  for (int32_t key : {PrefID_NewPrivacyPolicy_ZELT, PrefID_NewMobilePolicy_ZELT, PrefID_Receive_Push,
                      PrefID_Receive_Push_Night, PrefID_GDPR_PrivacyPolicy}) {
    LocalPref::setBool(key, true);
  }
  RefuseWith(60, 2, 999, -1);
  Bind(2);
  // A copy of the conflict script, taken before `answer_` is replaced; the new script calls it
  // first and adds a last login tick of 1000, long before the transfer date in 2020.
  auto bind_old = answer_;
  answer_ = [bind_old](int32_t id, const MsgPackMessage& request, MsgPackMessage& reply) {
    bind_old(id, request, reply);
    if (id == MessageID::USerLastLoginTimeByUserID) reply.put("latest_login_tick", MsgPackValue(int64_t{1000}));
  };
  root_->checkNProcessBindAccountResult();
  choose_(1);
  Settle();
  EXPECT_EQ(Received(), (std::vector<std::string>{"11 -1", "234", "11 300"}));
  EXPECT_TRUE(LocalPref::getBool(PrefID_PrivacyPolicy, false));
  EXPECT_TRUE(LocalPref::getBool(PrefID_MobilePolicy, false));
  for (int32_t key : {PrefID_NewPrivacyPolicy_ZELT, PrefID_NewMobilePolicy_ZELT, PrefID_Receive_Push,
                      PrefID_Receive_Push_Night, PrefID_GDPR_PrivacyPolicy}) {
    // The default is true, so a key that was merely removed would fail: the reset has to store
    // false.
    EXPECT_FALSE(LocalPref::getBool(key, true));
  }
}

TEST_F(AccountBindingTest, AMalformedOldAccountReadsAsAbsent) {
  // Answers whatever is asked with a conflict whose fields have the wrong types: text for the
  // type, a number for the platform id, text for the record.
  answer_ = [](int32_t, const MsgPackMessage&, MsgPackMessage& reply) {
    reply.put(NetConst::Message_Result, MsgPackValue(int32_t{60}));
    reply.put("old_user_pid_type", MsgPackValue("two"));
    reply.put("old_user_pid", MsgPackValue(int32_t{5}));
    reply.put("old_user_game_data", MsgPackValue("not a record"));
    reply.put("google_bind_by_user_id", MsgPackValue(int32_t{1}));
  };
  engine::LogCapture log;
  Bind(2);
  // The conflict itself is still recorded; only its unreadable fields fall back to 0, no value or
  // null.
  ASSERT_NE(root_->old_user_data(), nullptr);
  EXPECT_EQ(root_->old_user_data()->pid_type, 0);
  EXPECT_FALSE(root_->old_user_data()->pid.has_value());
  EXPECT_EQ(root_->old_user_data()->game_data, nullptr);
  // This field was not in the reply at all, so -1 is what an absent binding reads as.
  EXPECT_EQ(root_->old_user_data()->google_bind, -1);
  EXPECT_FALSE(root_->old_user_data()->google_bind_by_user_id.has_value());
  EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
}

}  // namespace
