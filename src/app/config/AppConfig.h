#pragma once
// The remote configuration: fetched from the CDN before any game server is
// asked, it says whether this version must or may be updated, which game
// servers exist, and carries an open custom section (feature switches,
// country options, replacement CDN bases). Also the server-status file of
// the chosen server, and the consent settings of the start-up sequence.
// Static, main thread only.
//
// A file is parsed into a fresh record and taken only when it parsed whole:
// a broken file leaves the configuration held before untouched.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonObject.h"
#include "foundation/util/Util.h"
#include "net/http/ServerConfig.h"

class AsyncHttpCall_Native;
struct ServerStatus;

class AppConfig {
 public:
  static inline bool need_update = false;
  static inline bool suggest_update = false;
  static inline std::optional<std::string> market_url;
  static inline std::vector<ServerConfig> server_list;
  static inline bool is_review = false;
  static inline std::string plexo_ad_game_id;
  static inline std::optional<JsonObject> custom_config;
  static inline int privacy_policy_type = 0;
  static inline int privacy_policy_revision = 0;
  static inline int check_undersixteen = 0;
  static inline int undersixteen_ad_config = 0;
  static inline int targeting_ad_config = 0;
  static inline int random_ad_rerequest_count = 0;

  // The two update-guide pages, settings of the build.
  static inline std::string update_guide_url_korean = "https://community.ordovane.net/update-guide";
  static inline std::string update_guide_url_other = "https://www.ordovane.net/notice/update-guide";

  using Callback = std::function<void(bool)>;
  static void LoadConfig(Callback callback);
  static void LoadServerStatus(const std::string& server_id, Callback callback);

  // The parsers throw on a missing required key, a value of the wrong kind
  // or text that is not JSON. `ParseConfig` commits only a whole file.
  static void ParseConfig(std::string_view text);
  static std::vector<ServerConfig> ParseServerList(const JsonArray& list);
  static ServerConfig ParseServerConfig(const JsonObject& entry);
  static ServerStatus ReadServerStatus(std::string_view text);
  // Reads the text and makes it `ServerStatus::current` when it is whole.
  static void ParseServerStatus(std::string_view text);

  using StringMap = std::map<std::string, std::optional<std::string>>;
  static std::map<std::string, StringMap> parseMaintenanceMessageContents(std::string_view text);
  static StringMap parseStringMap(const JsonObject& map);

  static void loadConfigCallback(const AsyncHttpCall_Native& call, const Callback& callback);
  static void loadServerStatusCallback(const AsyncHttpCall_Native& call, const Callback& callback);

  static std::optional<JsonObject> getAppTransferConfig();
  static std::optional<JsonObject> getFeatureConfig();
  static std::optional<JsonObject> getUpdateConfig();
  static std::optional<JsonObject> getCountryOption(const std::string& cc);
  static bool getCountryOption(const std::string& cc, const std::string& option, bool default_value);
  static bool current_contry_can_buy_ruby();
  static int app_transfer_status();
  static Util::DateTime app_transfer_date();
  static bool feature_best_replay();
  static bool feature_team3v3_rematch();
  // None when "feature" lacks the key; "" when there is no "feature".
  static std::optional<std::string> event_xmas_period();
  static bool event_xmas_enabled();
  static std::string getIOSUpdateGuideURL();
  static std::string getIOSUpdateGuideURL_Fallback();
  static bool isUpdated(const std::string& feature_key);
  static bool isBrenlowVersion() { return false; }

  // Back to the values of a fresh run (tests).
  static void Reset();
};
