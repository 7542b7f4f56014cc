// The start-up chain of the assembled client against the sample game server:
// from the launch to the lobby, what the consent and login requests carry,
// the player the login builds, the popups of refused, silent and
// redirecting logins, a server in maintenance, a client that must update and
// the download question.

#include <nlohmann/json.hpp>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "platform/Analytics.h"
#include "ui/screens/lobby/UIAccount.h"
#include "engine/log/Log.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "support/RawLoopbackServer.h"
#include "tools/ClientFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/account/UserSystem.h"

namespace clienttest {
namespace {

// Drives a whole client against an in-process sample server. Each test scripts the server's
// answers, launches with Start and steps frames with FramesUntil until a screen, popup or request
// count is reached. The fixture's player answers consent screens and popups along the way, so a
// test that must read a popup itself drops the player first and makes a new one to go on. Answers
// set on the server stay in force over several passes of the chain, until they are replaced or
// cleared.
TEST_F(ClientTest, TheLaunchReachesTheLobbyWithinAFixedFrameCount) {
  const engine::LogCapture log;
  Start();
  const int frames = FramesUntil([&] { return Showing("lobby"); }, 900);
  EXPECT_LT(frames, 600);
  // Building the screens reads and writes no device preference before the
  // store is made (a screen enabled at its build is not a visit).
  EXPECT_FALSE(log.Contains(engine::LogLevel::kError, "LocalPref used before InitSingleton"));
  // The screens on the way, each in its turn.
  EXPECT_EQ(player->failure_popups(), 0) << player->last_failure();

  // The consent request: the device's system and version, no session.
  const auto license = LastRequest(MessageID::CheckLicense);
  // The login and licence requests are dereferenced below, so a missing one has to end the test
  // here, where an EXPECT would run on into a null pointer.
  ASSERT_NE(license, nullptr);
  EXPECT_TRUE(license->contains("operating_system"));
  EXPECT_TRUE(license->contains("client_version"));
  EXPECT_TRUE(license->contains("cc"));
  // The login carries the GDPR answers the player gave: revision 3 of the
  // sample server, agreed, not under 16.
  const auto login = LastRequest(MessageID::Login);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->getLong("privacy_policy_revision"), 3);
  EXPECT_EQ(login->getLong("under_sixteen"), 0);
  EXPECT_EQ(login->getLong("birth_day"), 0);
  EXPECT_EQ(login->getLong("targeting_ad"), 0);
  EXPECT_EQ(login->getLong("push"), 1);
  EXPECT_EQ(login->getLong("nighttime_push"), 1);

  // The login's sync data built the sample player.
  const auto& game = UserDataManager::instance().game_data();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->name, "Sample Player");
  EXPECT_EQ(UserDataManager::instance().card_list().size(), 7u);
  EXPECT_EQ(HttpClient::instance().ClientID(), 7001);
  EXPECT_EQ(platform::Analytics::user_id(), "7001");
  EXPECT_EQ(UIAccount::instance()->account_name->text(), "Sample Player");
}

// One session serves both refusals: the chain starts again after each popup, so the second case is
// met by the next login of the same launch. The last wait shows that the client still reaches the
// lobby once the refusals stop.
TEST_F(ClientTest, ARefusedLoginShowsItsPopupAndTheChainStartsAgain) {
  struct Case {
    int32_t result;
    std::string text;
  };
  const std::vector<Case> cases = {
      {5, "Connection Error"},
      {NetConst::ErrorCode::NEW_USER_BLOCKED_BY_COUNTRY_CODE, "New accounts cannot be made in your region."},
  };
  Start();
  for (const Case& c : cases) {
    // The lambda holds a reference to the element of cases, not to a copy. That is valid because
    // cases outlives the loop and ClearOverrides removes the last lambda before the vector goes
    // out of scope.
    server->answers().SetOverride(MessageID::Login,
                                  [&c](const MsgPackMessage&) { return ReplyJson::Refusal(c.result); });
    // Counted after the override is in place and before another frame runs, so the login that
    // raises the count is one answered by this case. In the second round the count already
    // includes the first refusal, so waiting for "more than 0" would end at once.
    const int logins = Requests(MessageID::Login);
    // The player answers the consent (and the popup before) until the login
    // goes out; the popup of its refusal is the test's to read.
    FramesUntil([&] { return Requests(MessageID::Login) > logins; }, 900);
    // The player has to go before the reply is shown, otherwise it would close the popup before
    // its text is compared.
    player.reset();
    FramesUntil([&] { return TopPopup() != nullptr; }, 300);
    EXPECT_EQ(PopupText(), c.text) << c.result;
    // A new player closes the popup that was just read, which lets the chain go round to the next
    // login.
    player = std::make_unique<ClientPlayer>(session->engine(), false);
  }
  server->answers().ClearOverrides();
  FramesUntil([&] { return Showing("lobby"); }, 900);
}

TEST_F(ClientTest, MaintenanceAndBlacklistRefusalsShowTheirPopups) {
  server->answers().SetOverride(MessageID::Login, [](const MsgPackMessage&) {
    auto reply = ReplyJson::Refusal(NetConst::ErrorCode::MAINTENANCE_BREAK);
    reply->put("maintenance_end_time", MsgPackValue(std::string("2099-01-01 00:00:00")));
    reply->put("maintenance_message_en", MsgPackValue(std::string("Back soon")));
    reply->put("maintenance_url", MsgPackValue(std::string("https://status.example")));
    return reply;
  });
  Start(false);
  FramesUntil([&] { return Showing("gdpr"); }, 900);
  player = std::make_unique<ClientPlayer>(session->engine(), false);
  // rfind with position 0 can match only at the start, so this is a prefix test: the server's
  // message must come first, on a line of its own, and what follows it is left unchecked.
  FramesUntil([&] { return PopupText().rfind("Back soon\n", 0) == 0; }, 900);
  EXPECT_EQ(ServerStatus::current().status, 2);

  // Replaces the maintenance answer while its popup is up. The player closes that popup, and the
  // next login of the same session meets the blacklist refusal.
  server->answers().SetOverride(MessageID::Login, [](const MsgPackMessage&) {
    auto reply = ReplyJson::Refusal(NetConst::ErrorCode::IN_BLACKLIST);
    reply->put("blacklist_message", MsgPackValue(std::string("Suspended")));
    reply->put("blacklist_permanent", MsgPackValue(int32_t{1}));
    return reply;
  });
  FramesUntil([&] { return PopupText() == "Suspended"; }, 900);
}

TEST_F(ClientTest, ASilentServerEndsInTheLoginPopup) {
  // Set before Start so that the login already runs under the short limit; the test then waits
  // about two seconds for the popup.
  HttpSettings::current().game_call.stall_timeout = std::chrono::seconds(2);
  server->Hold(MessageID::Login);
  Start(true, false);
  FramesUntil([&] { return Requests(MessageID::Login) > 0; }, 20000, true);
  const auto since = std::chrono::steady_clock::now();
  FramesUntil([&] { return PopupText() == "Connection Error"; }, 20000, true);
  // The clock starts when the server has seen the request, a little after the client sent it, so
  // the bound is one second and not the full two. It still tells a timeout from a login that fails
  // at once.
  EXPECT_GE(std::chrono::steady_clock::now() - since, std::chrono::seconds(1));
  server->ReleaseHeld();
}

TEST_F(ClientTest, ALoginThatNamesAnotherServerLogsInThereWithoutAPopup) {
  other = std::make_unique<SampleGameServer>(PROJECT_DATA_DIR);
  other->Start();
  const std::string primary = other->BaseUrl() + "/game";
  // The address is captured by value, so the stored answer owns its string. The ids of 1 in this
  // reply are only there to make it readable; the system record's primary_gs is what sends the
  // client on.
  server->answers().SetOverride(MessageID::Login, [primary](const MsgPackMessage&) {
    auto reply = ReplyJson::Pack(nlohmann::ordered_json::parse(R"({"client_id": 1, "session_id": 1})"));
    auto system = std::make_shared<UserSystem>();
    system->primary_gs = primary;
    reply->put("system", MsgPackValue::Record(system));
    return reply;
  });
  Start();
  TrustAlso(*other);
  FramesUntil([&] { return Showing("lobby"); }, 1500);
  EXPECT_EQ(player->failure_popups(), 0) << player->last_failure();
  // One login on each server: the first is not asked again after it names the other, and the
  // second is asked once. The client must also keep the new address as its current server.
  EXPECT_EQ(Requests(MessageID::Login), 1);
  int logins_there = 0;
  for (const auto& r : other->answers().requests()) logins_there += r->getLong(NetConst::Message_ID) == MessageID::Login;
  EXPECT_EQ(logins_there, 1);
  EXPECT_EQ(HttpClient::instance().current_server_url(), primary);
}

TEST_F(ClientTest, AServerInMaintenanceRestartsTheChainHalfASecondAfterItsPopup) {
  // The message contents are JSON held as text inside the JSON file, hence the escaped quotes: the
  // client has to parse the string a second time to find the "en" message.
  server->answers().SetFile("cdn/server_status/sample.json",
                            R"({"server_id": "sample", "status": 2, "maintenance_end_time": "2099-01-01 00:00:00",
                                "maintenance_message_contents": "{\"en\": {\"msg\": \"Upgrading\", \"url\": \"\"}}"})");
  Start(false);
  FramesUntil([&] { return PopupText().rfind("Upgrading\n", 0) == 0; }, 900);
  UIStartup* startup = UIStartup::instance();
  EXPECT_EQ(startup->pass_count(), 1);
  TapPopupButton(StringManager::FindSystemUIString("POPUP_COMMON_BUTTON_OK"));
  // The delay is measured from the popup's closing, so the frames below may be counted only once
  // it is gone.
  const int closed = FramesUntil([&] { return TopPopup() == nullptr; }, 120);
  (void)closed;
  // At 60 frames a second, half a second is 30 frames. After 20 the second pass must not have
  // begun; it is then due about 10 frames later, well inside the 60 allowed below.
  for (int i = 0; i < 20; ++i) Frame();  // a third of a second
  EXPECT_EQ(startup->pass_count(), 1);
  FramesUntil([&] { return startup->pass_count() == 2; }, 60);
}

TEST_F(ClientTest, AClientThatMustUpdateShowsTheUpdatePopupOnEveryPass) {
  server->answers().SetFile("cdn/config/android_1.0.0.json",
                            R"({"need_update": true, "market_url": "https://store.example/ordovane", "server_list": []})");
  Start(false);
  // Nothing is restarted between the rounds: the second popup appears because closing the first
  // leads to another pass.
  for (int pass = 1; pass <= 2; ++pass) {
    FramesUntil([&] { return PopupText() == StringManager::FindSystemUIString("STARTUP_FAIL_NEED_UPDATE"); }, 900);
    TapPopupButton(StringManager::FindSystemUIString("STARTUP_FAIL_NEED_UPDATE_BTN"));
    FramesUntil([&] { return TopPopup() == nullptr; }, 120);
    // The list of opened addresses grows by exactly one each pass: 1 after the first tap, 2 after
    // the second. The assertion also guards back(), which is undefined on an empty list.
    ASSERT_EQ(engine::Application::openedURLs().size(), static_cast<size_t>(pass));
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://store.example/ordovane");
  }
}

TEST_F(ClientTest, TheDownloadQuestionAsksAgainWhenDeclinedAndNamesUnderAMegabyteAsZero) {
  Start();
  FramesUntil([&] { return Requests(MessageID::Login) > 0; }, 900);
  // From here the test answers the popups itself; a player left in place could accept the download
  // before the question is read.
  player.reset();
  const std::string title = StringManager::FindUIString("POPUP_DOWNLOAD_TITLE");
  auto question = [&] { return TopPopup() != nullptr && TopPopup()->text_title->text() == title; };
  FramesUntil(question, 900);
  EXPECT_EQ(PopupText(), "Additional resources of 0mb will be downloaded.");
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_NO"));
  // About a second of frames gives the declined popup time to close and the question time to
  // return. The download screen must not have opened in the meantime.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(question());
  EXPECT_FALSE(Showing("download"));
  TapPopupButton(StringManager::FindUIString("POPUP_DOWNLOAD_BTN_YES"));
  FramesUntil([&] { return Showing("download"); }, 300);
  FramesUntil([&] { return Showing("lobby"); }, 900);
}

TEST_F(ClientTest, ABundleCheckFailureBeforeAnyLoadFailureNamesStepMinusOne) {
  // Only this one bundle is refused, so no load has failed before the check does, and the popup
  // gives -1 as its step.
  server->answers().Refuse("cdn/asset_bundles/1.0.0.1.sample_lobby.assetbundle");
  Start();
  FramesUntil([&] { return player->failure_popups() > 0; }, 1500);
  EXPECT_NE(player->last_failure().find("Error Code: -1"), std::string::npos) << player->last_failure();
}

// The configuration is the CDN's: a game server (and so its reference data)
// or a CDN base there without https is refused before anything is sent to
// it, the start-up's popup naming the key; a plain server on loopback in
// each place never sees a connection.
TEST_F(ClientTest, AConfigurationNamingAPlainAddressIsRefusedBeforeItIsUsed) {
  // Answers any request with an empty 200, so a client that did connect would meet a working
  // server. The connection count after the loop therefore covers all four cases together.
  testing_support::RawLoopbackServer plain([](const std::string&) {
    return testing_support::RawLoopbackServer::Reply("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", true);
  });
  auto entry = [](const std::string& url) {
    return R"({"server_id": "sample", "name": {"en": "S", "kr": "S"}, "gameserver_url": ")" + url +
           R"(", "refdata_from_gameserver": true, "enable_sync_debug": false, "can_buy_ruby": true,
              "skip_tutorial": true})";
  };
  // Without a custom part both custom fields are left out of the text altogether, so the first two
  // cases test the server list alone.
  auto config = [](const std::string& servers, const std::string& custom = {}) {
    return R"({"need_update": false, "suggest_update": false, "review": false, )" +
           (custom.empty() ? std::string() : R"("has_custom_config": true, "custom_config": )" + custom + ", ") +
           R"("server_list": [)" + servers + "]}";
  };
  const std::string cdn = R"({"cdn": [")" + plain.Url() + R"(", ")" + plain.Url() + R"("]})";
  // The first address is https and the second is not, so the error must name index 1. In the cdn
  // case above both are plain, and the first one, index 0, is named.
  const std::string country = R"({"country_option": {"KR": {"cdn": ["https://kr.example", ")" + plain.Url() + R"("]}}})";
  const struct {
    std::string config;
    std::string key;
  } cases[] = {
      {config(entry(plain.Url())), "server_list[0].gameserver_url"},
      {config(entry("{base}") + ", " + entry(plain.Url())), "server_list[1].gameserver_url"},
      {config(entry("{base}"), cdn), "custom_config.cdn[0]"},
      {config(entry("{base}"), country), "custom_config.country_option.KR.cdn[1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    server->answers().SetFile("cdn/config/android_1.0.0.json", c.config);
    Start(false);
    FramesUntil([&] { return TopPopup() != nullptr; }, 600);
    EXPECT_EQ(PopupText(), StringManager::FindSystemUIString("STARTUP_FAIL_LOAD_CONFIG") + "\n" + c.key +
                               " is not an https address");
    EXPECT_EQ(Requests(MessageID::Login), 0);
    // Each case launches afresh with its own configuration, so the old session is ended before the
    // next Start.
    session.reset();
  }
  EXPECT_EQ(plain.connections(), 0);
}

// A login reply whose ids are no player's fails the login naming the key,
// by the host's rule: the client never plays as player 0 or -1.
TEST_F(ClientTest, ALoginReplyWithoutAPlayersIdsFailsNamingTheKey) {
  // Covers an id that is missing, one of the wrong type, and one that is a number but not above 0.
  // The popup's second line differs: "no readable" for the first two kinds, "is not a player's"
  // with the value for the last.
  const struct {
    const char* name;
    const char* reply;
    const char* why;
  } cases[] = {
      {"no client id", R"({"session_id": 1})", "the login reply has no readable \"client_id\""},
      {"no session id", R"({"client_id": 7001})", "the login reply has no readable \"session_id\""},
      {"session id as text", R"({"client_id": 7001, "session_id": "x"})",
       "the login reply has no readable \"session_id\""},
      {"client id -1", R"({"client_id": -1, "session_id": 1})", "the login reply's \"client_id\" -1 is not a player's"},
      {"client id 0", R"({"client_id": 0, "session_id": 1})", "the login reply's \"client_id\" 0 is not a player's"},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string body = c.reply;
    server->answers().SetOverride(MessageID::Login, [body](const MsgPackMessage&) {
      return ReplyJson::Pack(nlohmann::ordered_json::parse(body));
    });
    const int logins = Requests(MessageID::Login);
    FramesUntil([&] { return Requests(MessageID::Login) > logins; }, 900);
    player.reset();
    FramesUntil([&] { return TopPopup() != nullptr; }, 300);
    EXPECT_EQ(PopupText(), StringManager::FindSystemUIString("STARTUP_FAIL_LOGIN") + "\n" + c.why);
    // The id stays 0 even in the "no session id" case, whose client_id of 7001 is good: a login
    // that fails on one id must not keep the other.
    EXPECT_EQ(HttpClient::instance().ClientID(), 0);
    EXPECT_FALSE(Showing("lobby"));
    player = std::make_unique<ClientPlayer>(session->engine(), false);
  }
  // With the sample server's own answer back, the same session logs in as 7001, so the five
  // failures leave nothing behind that blocks a good login.
  server->answers().ClearOverrides();
  FramesUntil([&] { return Showing("lobby"); }, 900);
  EXPECT_EQ(HttpClient::instance().ClientID(), 7001);
}

}  // namespace
}  // namespace clienttest
