// Reading the remote configuration and the server-status file, and the CDN
// addresses built from them.

#include <gtest/gtest.h>

#include <string>

#include "app/LocaleManager.h"
#include "app/config/AppConfig.h"
#include "app/config/CDNConfig.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "net/client/ServerStatus.h"
#include "platform/DeviceLocale.h"

namespace {

// A complete server entry. Tests take it whole or cut a key out of it, so its exact spelling
// matters to them.
const char* kServer = R"({"name":{"en":"Asia","kr":"AS"},"gameserver_url":"https://gs.example","refdata_from_gameserver":true,
  "enable_sync_debug":false,"can_buy_ruby":true,"skip_tutorial":false,"server_id":"asia"})";

// Builds a configuration around the two required keys. The text in extra goes in front of
// "server_list", so when it is not empty it must end with a comma.
std::string Config(const std::string& extra, const std::string& servers = std::string("[") + kServer + "]") {
  return R"({"need_update":false,)" + extra + R"("server_list":)" + servers + "}";
}

class AppConfigParseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppConfig::Reset();
    CDNConfig::SetBuiltInBases("https://a.cdn", "https://b.cdn");
    engine::DeviceState::Reset();
    // Fixes the device's region to DE, so that country-dependent results do not vary with the
    // machine. It has to be set before the locale manager is created.
    platform::DeviceLocale::SetRegionSource([] { return std::optional<std::string>("DE"); });
    LocaleManager::InitSingleton();
    ServerStatus::current() = ServerStatus{};
  }
  void TearDown() override {
    platform::DeviceLocale::SetRegionSource(nullptr);
    LocaleManager::DestroySingleton();
    AppConfig::Reset();
  }
  engine::LogCapture log_;
};

TEST_F(AppConfigParseTest, RequiredKeysFailTheWholeFileAndKeepWhatWasHeld) {
  // Puts known values in place first, so the loop can show that a failing file leaves them as they
  // were.
  AppConfig::ParseConfig(Config(R"("suggest_update":true,"market_url":"m",)"));
  ASSERT_EQ(AppConfig::server_list.size(), 1u);
  struct Case { const char* name; std::string text; };
  std::string no_tutorial = kServer;
  // The 22 characters are the key, its value and the trailing comma, which leaves valid JSON that
  // lacks just this key.
  no_tutorial.replace(no_tutorial.find(R"("skip_tutorial":false,)"), 22, "");
  const Case cases[] = {
      {"no need_update", R"({"server_list":[]})"},
      {"need_update not bool", R"({"need_update":1,"server_list":[]})"},
      {"no server_list", R"({"need_update":true})"},
      {"server entry without skip_tutorial", Config("", "[" + no_tutorial + "]")},
      {"server entry without name", Config("", R"([{"refdata_from_gameserver":true}])")},
      {"not json", "{need_update"},
      {"an array", "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_ANY_THROW(AppConfig::ParseConfig(c.text));
    // The case without "server_list" does carry need_update true. It stays false here, so a value
    // that was read before the failure is not stored either.
    EXPECT_FALSE(AppConfig::need_update);
    EXPECT_TRUE(AppConfig::suggest_update);
    EXPECT_EQ(AppConfig::server_list.size(), 1u);
  }
}

TEST_F(AppConfigParseTest, ServerEntriesTakeTheirDefaults) {
  // Holds just the keys an entry cannot do without; even an empty "name" object is accepted. The
  // expectations on the second entry show what the absent keys turn into.
  std::string bare = R"({"name":{},"refdata_from_gameserver":false,"enable_sync_debug":true,"can_buy_ruby":false,"skip_tutorial":true})";
  AppConfig::ParseConfig(Config("", "[" + std::string(kServer) + "," + bare + "]"));
  ASSERT_EQ(AppConfig::server_list.size(), 2u);
  const ServerConfig& asia = AppConfig::server_list[0];
  EXPECT_EQ(asia.server_id, "asia");
  EXPECT_EQ(asia.server_name_kr, "AS");
  EXPECT_EQ(asia.server_url, "https://gs.example");
  const ServerConfig& other = AppConfig::server_list[1];
  EXPECT_EQ(other.server_id, "");
  EXPECT_FALSE(other.enable_ai_match);
  EXPECT_FALSE(other.can_withdraw);
  EXPECT_TRUE(other.enable_sync_debug);
  EXPECT_FALSE(other.enable_sync_debug_for_network_mismatch);

  // An empty list is valid and replaces the two entries held before, unlike a missing list, which
  // fails the file.
  AppConfig::ParseConfig(Config("", "[]"));
  EXPECT_TRUE(AppConfig::server_list.empty());
}

TEST_F(AppConfigParseTest, MarketUrlOnlyWithAnUpdateFlag) {
  // Neither update flag is true here, so the address is ignored although the file has it.
  AppConfig::ParseConfig(Config(R"("market_url":"store://x",)"));
  EXPECT_FALSE(AppConfig::market_url);
  AppConfig::ParseConfig(Config(R"("suggest_update":true,"market_url":"store://x",)"));
  EXPECT_EQ(AppConfig::market_url, "store://x");
}

TEST_F(AppConfigParseTest, CustomSectionOnlyWithItsFlag) {
  const std::string custom = R"("custom_config":{"cdn":["https://x.cdn","https://y.cdn"]},)";
  // The section is present but the flag is missing, then false. In both cases it is skipped and
  // the built-in bases stay.
  AppConfig::ParseConfig(Config(custom));
  EXPECT_FALSE(AppConfig::custom_config);
  AppConfig::ParseConfig(Config(R"("has_custom_config":false,)" + custom));
  EXPECT_FALSE(AppConfig::custom_config);
  EXPECT_EQ(CDNConfig::makeURL_Flag(true, "KR"), "https://a.cdn/flags/KR.png");

  AppConfig::ParseConfig(Config(R"("has_custom_config":true,)" + custom));
  ASSERT_TRUE(AppConfig::custom_config);
  EXPECT_EQ(CDNConfig::makeURL_Flag(true, "KR"), "https://x.cdn/flags/KR.png");
  // The first argument picks the base: true for the first of the pair, false for the second.
  EXPECT_EQ(CDNConfig::makeURL(false, "asset_bundles/1.0.0.7.units.assetbundle"),
            "https://y.cdn/asset_bundles/1.0.0.7.units.assetbundle");
  // A later file without "cdn" keeps the replaced bases.
  AppConfig::ParseConfig(Config(R"("has_custom_config":true,"custom_config":{},)"));
  EXPECT_EQ(CDNConfig::getBaseURL(true), "https://x.cdn");
}

TEST_F(AppConfigParseTest, UnusableCdnPairsKeepTheBases) {
  // A single unusable entry rejects the pair as a whole: in most rows one of the two addresses
  // would do by itself, yet neither base changes. The file itself still parses, so nothing is
  // thrown.
  const char* pairs[] = {
      R"(["https://x.cdn"])",                      // one entry
      R"(["https://x.cdn",null])",                 // a null base
      R"(["http://x.cdn","https://y.cdn"])",       // http under https
      R"(["https://","https://y.cdn"])",           // no host
      R"(["file:///etc","https://y.cdn"])",        // another scheme
      R"(["https://x.cdn",7])",                    // not a string
      R"("https://x.cdn")",                        // not an array
  };
  for (const char* pair : pairs) {
    SCOPED_TRACE(pair);
    AppConfig::ParseConfig(Config(std::string(R"("has_custom_config":true,"custom_config":{"cdn":)") + pair + "},"));
    EXPECT_EQ(CDNConfig::getBaseURL(true), "https://a.cdn");
    EXPECT_EQ(CDNConfig::getBaseURL(false), "https://b.cdn");
  }
  EXPECT_FALSE(log_.texts(engine::LogLevel::kError).empty());
}

TEST_F(AppConfigParseTest, CountryOverrideFollowsTheCurrentCode) {
  // Overrides are stored by country code and looked up when a base is asked for, so changing the
  // code later takes effect without parsing again.
  AppConfig::ParseConfig(Config(R"("has_custom_config":true,"custom_config":{"country_option":{
      "KR":{"cdn":["https://kr.cdn",null],"can_buy_ruby":false},
      "JP":{"cdn":["http://jp.cdn","https://jp2.cdn"]}}},)"));
  // The region is DE, which has no entry here, so the general bases and the default permission
  // apply.
  EXPECT_EQ(CDNConfig::getBaseURL(true), "https://a.cdn");
  EXPECT_TRUE(AppConfig::current_contry_can_buy_ruby());

  LocaleManager::instance()->setupCountryCodeFromServer(std::string("KR"));
  EXPECT_EQ(CDNConfig::makeURL_Flag(true, "KR"), "https://kr.cdn/flags/KR.png");
  // Country entries are judged one by one, unlike the general pair: the null leaves the second
  // base as it was and logs an error, while the first is replaced.
  EXPECT_EQ(CDNConfig::getBaseURL(false), "https://b.cdn");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kError, "url is not string"));
  EXPECT_FALSE(AppConfig::current_contry_can_buy_ruby());

  LocaleManager::instance()->setupCountryCodeFromServer(std::string("JP"));
  EXPECT_EQ(CDNConfig::getBaseURL(true), "https://a.cdn");  // downgraded base refused
  // The http address for JP is refused under an https base, but its https neighbour is still used.
  EXPECT_EQ(CDNConfig::getBaseURL(false), "https://jp2.cdn");
}

TEST_F(AppConfigParseTest, CustomReaders) {
  // With no custom section, the readers return their defaults, and best_replay is on unless a file
  // turns it off.
  EXPECT_TRUE(AppConfig::feature_best_replay());
  EXPECT_FALSE(AppConfig::feature_team3v3_rematch());
  EXPECT_EQ(AppConfig::event_xmas_period(), "");
  EXPECT_EQ(AppConfig::app_transfer_status(), 0);

  AppConfig::ParseConfig(Config(R"("has_custom_config":true,"custom_config":{
      "feature":{"best_replay":false,"team3v3_rematch":true,"castle_skin_event_xmas_enable":true},
      "update":{"newcard":true},"app_transfer":{"status":2.7,"transfer_date":"2026-12-24 10:00:00"}},)"));
  EXPECT_FALSE(AppConfig::feature_best_replay());
  EXPECT_TRUE(AppConfig::feature_team3v3_rematch());
  // A "feature" section without a period gives nullopt, whereas the missing custom section above
  // gave an empty text. Callers have to handle the two apart.
  EXPECT_EQ(AppConfig::event_xmas_period(), std::nullopt);
  EXPECT_TRUE(AppConfig::event_xmas_enabled());
  // The "update" entry alone is not enough: the file must also suggest an update.
  EXPECT_FALSE(AppConfig::isUpdated("newcard"));  // no suggest_update
  // The fraction is cut off and not rounded, so 2.7 becomes 2 and not 3.
  EXPECT_EQ(AppConfig::app_transfer_status(), 2);
  // The date has no zone and is read as UTC: 2026-12-24 10:00:00 is 1798106400 seconds after the
  // epoch, given here in milliseconds.
  EXPECT_EQ(Util::UnixTimestampFromDateTime(AppConfig::app_transfer_date()), 1798106400000);
}

TEST_F(AppConfigParseTest, UnparsableTransferDateIsNowWithTwoLines) {
  AppConfig::ParseConfig(Config(R"("has_custom_config":true,"custom_config":{"app_transfer":{"status":1,"transfer_date":"soon"}},)"));
  // Taken before the call, so a date that falls back to the current time cannot be earlier than
  // it.
  Util::DateTime before = Util::UtcNow();
  EXPECT_GE(AppConfig::app_transfer_date(), before);
  // A single call has been made, so both error lines come from one failed parse.
  EXPECT_EQ(log_.texts(engine::LogLevel::kError).size(), 2u);
}

TEST_F(AppConfigParseTest, ServerStatus) {
  // Status 1 needs no maintenance fields. The value held from here on is what the broken files
  // below must not disturb.
  AppConfig::ParseServerStatus(R"({"server_id":"asia","status":1})");
  EXPECT_EQ(ServerStatus::current().server_id, "asia");
  EXPECT_EQ(ServerStatus::current().status, 1);

  const char* broken[] = {
      R"({"status":2})",                                               // no end time
      R"({"status":2,"maintenance_end_time":"later","maintenance_message_contents":"{}"})",
      R"({"status":2,"maintenance_end_time":"2026-12-24T10:00:00Z"})",  // no messages
      R"({"status":2,"maintenance_end_time":"2026-12-24T10:00:00Z","maintenance_message_contents":"{\"en\":{\"msg\":3}}"})",
      R"({"status":2,"maintenance_end_time":"2026-12-24T10:00:00Z","maintenance_message_contents":"[1]"})",
      R"({"status":"1"})",
      R"({"server_id":"x"})",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    EXPECT_ANY_THROW(AppConfig::ParseServerStatus(text));
    // The last text names a server but has no status. The id is still "asia" after it, so nothing
    // is stored until the file has been read in full.
    EXPECT_EQ(ServerStatus::current().server_id, "asia");
  }

  // The messages are a JSON document packed into a string, hence the escaped quotes, and are
  // parsed in a second step. The unknown "extra" key is ignored even though its value is null.
  AppConfig::ParseServerStatus(R"({"server_id":"eu","status":2,"maintenance_end_time":"2026-12-24 10:00:00",
      "maintenance_message_contents":"{\"en\":{\"url\":\"u\",\"msg\":\"back soon\",\"extra\":null}}"})");
  EXPECT_EQ(ServerStatus::current().status, 2);
  EXPECT_EQ(ServerStatus::current().maintenance_message_content_map.at("en").msg, "back soon");
  EXPECT_EQ(Util::UnixTimestampFromDateTime(*ServerStatus::current().maintenance_end_time), 1798106400000);
}

// A segment is refused when it is empty, is a dot name, or contains a separator, a query or
// fragment mark, a percent escape or a space. A dot inside a longer name is fine, as in
// "eu_2.test".
TEST(CdnPathSegment, RefusesWhatCouldLeaveItsFolder) {
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x", "x?y", "x#y", "%2e", "a b"}) {
    EXPECT_FALSE(CDNConfig::IsSafePathSegment(bad)) << bad;
  }
  for (const char* good : {"asia", "kr-1", "eu_2.test"}) EXPECT_TRUE(CDNConfig::IsSafePathSegment(good)) << good;
}

}  // namespace
