/*
 * Checks how FirebaseControl decides whether to listen for pushes, how it stores and registers
 * device tokens, and which messages refresh the friendship match. Tokens and messages enter
 * through a fake push service, possibly from another thread, and are handled when the engine is
 * drained. Consent and token live in preferences, and the transfer status comes from the shared
 * custom configuration, so these are set before InitializeFirebase is called.
 */
#include "app/platform/FirebaseControl.h"

#include <gtest/gtest.h>

#include "app/RootHttpHost.h"
#include "app/config/AppConfig.h"
#include "engine/log/Log.h"
#include "foundation/json/JsonObject.h"

#include <thread>
#include "net/http/MessageID.h"
#include "app/platform/PlatformFixture.h"
#include "refdata/constants/ConstKeys.h"

namespace {

using platform::PushService;

class FirebaseControlTest : public platform_test::PlatformFixture {
 protected:
  // The custom configuration is static, so a transfer status left in it would reach later tests.
  void TearDown() override { AppConfig::custom_config.reset(); }
  static void SetTransferStatus(int status) {
    AppConfig::custom_config = JsonObject::parse("{\"app_transfer\":{\"status\":" + std::to_string(status) + "}}");
  }
  FirebaseControl* Create() { return FirebaseControl::InitSingleton(*engine_.CreateGameObject("root")); }
};

TEST_F(FirebaseControlTest, ListensUnlessTransferredWithoutConsent) {
  struct Case {
    const char* name;
    std::optional<bool> consent;
    int transfer_status;
    bool listens;
  };
  // Listening stops when both conditions meet: transfer status 2 and no consent. A missing consent
  // entry on a first run does not count as a refusal, and status 1 without consent still listens.
  for (const Case& c : {Case{"first run, status 0", std::nullopt, 0, true}, Case{"consent, status 2", true, 2, true},
                        Case{"no consent, status 2", false, 2, false}, Case{"no consent, status 1", false, 1, true}}) {
    SCOPED_TRACE(c.name);
    PushService::Reset();
    LocalPref::remove(Const::PrefID_Receive_Push);
    if (c.consent) LocalPref::setBool(Const::PrefID_Receive_Push, *c.consent);
    // Stored ahead of initialisation so that the outcome shows whether the control kept the token
    // or cleared it.
    LocalPref::setString(Const::PrefID_Firebase_Token, "stored-token");
    SetTransferStatus(c.transfer_status);
    FirebaseControl* push = Create();
    push->InitializeFirebase();
    EXPECT_EQ(PushService::registered(), c.listens);
    EXPECT_EQ(push->firebase_initialized(), c.listens);
    EXPECT_EQ(LocalPref::getString(Const::PrefID_Firebase_Token, "x"), c.listens ? "stored-token" : "");
    EXPECT_EQ(push->firebase_token().has_value(), c.listens);
    // The tick lets the destruction take effect, so the next row's Create makes a fresh control.
    engine_.Destroy(push->gameObject());
    engine_.Tick(1.0 / 60.0);
  }
}

// An engine that ends drops its components without their destroy callback:
// the control's handlers go with it, so a later token or push calls into
// nothing that is gone.
TEST_F(FirebaseControlTest, AControlDroppedAtItsEnginesEndLeavesNoHandlerBehind) {
  PushService::Reset();
  {
    engine::Engine other;
    FirebaseControl::InitSingleton(*other.CreateGameObject("root"))->InitializeFirebase();
    ASSERT_TRUE(PushService::registered());
  }
  EXPECT_FALSE(PushService::registered());
  EXPECT_EQ(FirebaseControl::instance(), nullptr);
}

TEST_F(FirebaseControlTest, TokenFromAnotherThreadIsStoredOnceAndNeverLogged) {
  engine::LogCapture log;
  RootHttpHost host;
  HttpClient::SetHost(&host);
  FirebaseControl* push = Create();
  push->InitializeFirebase();
  // Offline: stored, no request; the login carries it.
  std::thread([] { PushService::DeliverToken("tok-A"); }).join();
  Drain();
  EXPECT_EQ(push->firebase_token(), "tok-A");
  EXPECT_TRUE(sent_.empty());
  // Logging in is what turns the later token change into a request of its own.
  HttpClient::instance().Login([](auto) {});
  ASSERT_EQ(sent_.size(), 1u);
  ASSERT_NE(sent_[0].request->get("firebase_token"), nullptr);
  EXPECT_EQ(ValueText(*sent_[0].request->get("firebase_token")), "\"tok-A\"");
  sent_.clear();
  // Online: a changed token is registered, the same one again is not.
  PushService::DeliverToken("tok-B");
  // Both deliveries wait for the same drain, so the second has to be compared with the token the
  // first one has just stored.
  PushService::DeliverToken("tok-B");
  Drain();
  EXPECT_EQ(SentIds(), std::vector<int32_t>{MessageID::Firebase_RegisterToken});
  EXPECT_EQ(LocalPref::getString(Const::PrefID_Firebase_Token, ""), "tok-B");
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find("tok-"), std::string::npos) << line.text;
  }
  // The host is a local variable, so the client must let go of its address before the test
  // returns.
  HttpClient::SetHost(nullptr);
}

TEST_F(FirebaseControlTest, OnlyAnIntegerTypeOneRefreshesTheFriendshipMatch) {
  int refreshes = 0;
  Create()->InitializeFirebase();
  struct Case {
    const char* type;
    bool lobby;
    int refreshes;
    bool error;
  };
  // The whole text has to be an integer: "x1" and "1x" are logged as errors and refresh nothing.
  // "2" is valid but means no refresh, and "1" without a lobby callback is ignored quietly.
  for (const Case& c : {Case{"1", true, 1, false}, Case{"2", true, 0, false}, Case{"1", false, 0, false},
                        Case{"x1", true, 0, true}, Case{"1x", true, 0, true}}) {
    SCOPED_TRACE(c.type);
    refreshes = 0;
    FirebaseControl::update_friendship_match = c.lobby ? std::function<void()>([&] { ++refreshes; }) : nullptr;
    engine::LogCapture log;
    platform::PushMessage message;
    message.notification = platform::PushNotification{"Invite", "Play?"};
    message.from = "sender";
    message.data = {{"select_hero", "3"}, {"type", c.type}};
    PushService::DeliverMessage(message);
    Drain();
    EXPECT_EQ(refreshes, c.refreshes);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Received a new message"));
    EXPECT_EQ(!log.texts(engine::LogLevel::kError).empty(), c.error);
  }
  // The last callback set refers to a local counter, which is gone once this test ends.
  FirebaseControl::update_friendship_match = nullptr;
}

TEST_F(FirebaseControlTest, AServiceErrorIsLoggedAndLeavesTheStateAsItWas) {
  PushService::SetFailing(true);
  engine::LogCapture log;
  FirebaseControl* push = Create();
  // The service's error must not escape from this call; the control just stays uninitialised.
  push->InitializeFirebase();
  EXPECT_FALSE(push->firebase_initialized());
  EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
}

}  // namespace
