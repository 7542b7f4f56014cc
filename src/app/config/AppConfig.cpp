/*
 * Fetches the application configuration and the server status over HTTP, parses them into static
 * state and answers questions about optional features from it. FetchFrom walks a list of addresses
 * until one answers; loadConfigCallback or loadServerStatusCallback then parses the body and
 * reports true or false to the caller. ParseConfig also passes the CDN list on to CDNConfig. The
 * feature getters look into custom_config at each call and fall back to a default when it is
 * absent, so they can be called before a configuration has arrived.
 */
#include "app/config/AppConfig.h"

#include <exception>
#include <memory>

#include "app/LocaleManager.h"
#include "app/config/CDNConfig.h"
#include "engine/log/Log.h"
#include "engine/app/Application.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/AsyncHttpCall_Native.h"
#include "net/client/ServerStatus.h"
#include "refdata/strings/StringManager.h"

namespace {

// A fetch tried on each address in turn until one answers; `fail_logs[i]`
// is the error written before address i + 1 is tried.
struct FetchChain {
  std::vector<std::string> urls;
  // Holds one text fewer than urls, since the last address has no successor; both lists must grow
  // together.
  std::vector<std::string> fail_logs;
  std::function<void(const AsyncHttpCall_Native&)> on_answer;
  std::function<void()> on_all_failed;
};

// index must be a valid position in urls. The completion lambda holds the shared_ptr, so the chain
// outlives the function that made it and lasts until the final attempt has completed.
void FetchFrom(std::shared_ptr<FetchChain> chain, size_t index) {
  AsyncHttpCall_Native::Start(
      chain->urls[index],
      [chain, index](AsyncHttpCall_Native& call) {
        // The job goes back to its pool once its completion has returned.
        AsyncJobManager::instance()->callOnMainThread([job = &call] { job->Delete(); });
        // Success here means the fetch itself; on_answer may still find the body unusable, and
        // then no further address is tried.
        if (call.IsSuccess()) {
          chain->on_answer(call);
        } else if (index + 1 < chain->urls.size()) {
          engine::LogError("{0}", chain->fail_logs[index]);
          FetchFrom(chain, index + 1);
        } else {
          chain->on_all_failed();
        }
      },
      std::nullopt);
}

std::string BodyText(const AsyncHttpCall_Native& call) {
  return std::string(reinterpret_cast<const char*>(call.ack_data().data()), static_cast<size_t>(call.read_length()));
}

JsonObject RequireObject(std::string_view text) {
  JsonObject object(text);
  if (!object.getMap()) throw JsonError("text is not a json object");
  return object;
}

// Only a missing key gives the default. A key that is present goes to getBool, whatever it holds.
bool OptionalBool(const JsonObject& object, const std::string& key, bool absent) {
  return object.contains(key) ? object.getBool(key) : absent;
}

std::optional<JsonObject> CustomSection(const char* key) {
  if (!AppConfig::custom_config) return std::nullopt;
  return AppConfig::custom_config->getJsonObject(key);
}

// A reader of a section the configuration holds but got wrong answers as if
// the section were absent, and says so once per read.
template <typename F, typename T>
T ReadOrDefault(F read, T absent, const char* what) {
  try {
    return read();
  } catch (const std::exception& error) {
    engine::LogError("{0} : {1}", what, error.what());
    return absent;
  }
}

}  // namespace

void AppConfig::LoadConfig(Callback callback) {
  auto chain = std::make_shared<FetchChain>();
  chain->urls = {CDNConfig::makeURL_AppConfig(true), CDNConfig::makeURL_AppConfig(false)};
  chain->fail_logs = {"loadConfig fail : try to fallback"};
  // Replaced bases that fail would otherwise lock start-up out for good:
  // the next configuration that could bring the good bases back is fetched
  // from the bad ones.
  // Appended, not "/" + text: that form trips a false overflow warning of
  // the optimiser.
  std::string path = "/";
  path += CDNConfig::path_AppConfig();
  for (const std::string* base : {&CDNConfig::url_cloud_front, &CDNConfig::url_akamai_front}) {
    std::string url = *base + path;
    bool tried = false;
    // An address already in the list is not tried twice. If neither built-in address is there yet,
    // and the two differ, the chain ends up with four urls and three fail_logs.
    for (const std::string& known : chain->urls) tried = tried || known == url;
    if (tried) continue;
    chain->fail_logs.push_back("loadConfig fail : try to built-in cdn");
    chain->urls.push_back(url);
  }
  chain->on_answer = [callback](const AsyncHttpCall_Native& call) { loadConfigCallback(call, callback); };
  chain->on_all_failed = [callback] { callback(false); };
  FetchFrom(chain, 0);
}

void AppConfig::LoadServerStatus(const std::string& server_id, Callback callback) {
  // The id becomes part of the URL path, so it is checked before an address is built; a refused id
  // gets its false callback before this function returns.
  if (!CDNConfig::IsSafePathSegment(server_id)) {
    engine::LogError("loadServerStatus refused server id : {0}", server_id);
    callback(false);
    return;
  }
  auto chain = std::make_shared<FetchChain>();
  chain->urls = {CDNConfig::makeURL_ServerStatus(true, server_id), CDNConfig::makeURL_ServerStatus(false, server_id)};
  chain->fail_logs = {"loadServerStatus fail : try to origin"};
  chain->on_answer = [callback](const AsyncHttpCall_Native& call) { loadServerStatusCallback(call, callback); };
  chain->on_all_failed = [callback] { callback(false); };
  FetchFrom(chain, 0);
}

void AppConfig::loadConfigCallback(const AsyncHttpCall_Native& call, const Callback& callback) {
  try {
    ParseConfig(BodyText(call));
  } catch (const std::exception& error) {
    engine::LogError("{0}", error.what());
    callback(false);
    return;
  }
  // Outside the try, so an exception thrown by the callback is not mistaken for a parse error,
  // which would call it a second time with false.
  callback(true);
}

void AppConfig::loadServerStatusCallback(const AsyncHttpCall_Native& call, const Callback& callback) {
  try {
    ParseServerStatus(BodyText(call));
  } catch (const std::exception& error) {
    engine::LogError("{0}", error.what());
    callback(false);
    return;
  }
  callback(true);
}

// The values are read into locals first: a missing server_list or a bad entry throws before the
// first field is assigned, and the earlier configuration stays.
void AppConfig::ParseConfig(std::string_view text) {
  JsonObject json = RequireObject(text);
  bool new_need_update = json.getBool("need_update");
  bool new_suggest_update = OptionalBool(json, "suggest_update", false);
  std::optional<std::string> new_market_url;
  // Looked up only when an update is needed or suggested; otherwise the assignment below clears an
  // earlier address.
  if (new_need_update || new_suggest_update) new_market_url = json.getString("market_url");
  bool new_is_review = OptionalBool(json, "review", false);
  std::string new_ad_game_id = json.getString("plexo_ad_game_id").value_or("");
  std::optional<JsonObject> new_custom;
  // Without the flag, custom_config is cleared below even if the JSON holds such a section.
  if (OptionalBool(json, "has_custom_config", false)) new_custom = json.getJsonObject("custom_config");
  std::optional<JsonArray> servers = json.getJsonArray("server_list");
  if (!servers) throw JsonError("server_list is not an array");
  std::vector<ServerConfig> new_server_list = ParseServerList(*servers);

  need_update = new_need_update;
  suggest_update = new_suggest_update;
  market_url = std::move(new_market_url);
  is_review = new_is_review;
  plexo_ad_game_id = std::move(new_ad_game_id);
  custom_config = std::move(new_custom);
  if (custom_config) {
    engine::Log("parse custom_config : {0}", custom_config->encode());
    // Runs only with a custom configuration; without one the CDN bases in use stay as they were.
    CDNConfig::parseCDNList(*custom_config);
  }
  server_list = std::move(new_server_list);
}

std::vector<ServerConfig> AppConfig::ParseServerList(const JsonArray& list) {
  std::vector<ServerConfig> servers;
  for (int i = 0; i < list.size(); ++i) {
    std::optional<JsonObject> entry = list.getJsonObject(i);
    // One bad entry rejects the whole list, and through ParseConfig the whole configuration.
    if (!entry) throw JsonError("server_list entry is not an object");
    servers.push_back(ParseServerConfig(*entry));
  }
  return servers;
}

ServerConfig AppConfig::ParseServerConfig(const JsonObject& entry) {
  std::optional<JsonObject> name = entry.getJsonObject("name");
  if (!name) throw JsonError("server name is not an object");
  ServerConfig config;
  config.server_name_en = name->getString("en").value_or("");
  config.server_name_kr = name->getString("kr").value_or("");
  config.server_url = entry.getString("gameserver_url").value_or("");
  config.refdata_from_gameserver = entry.getBool("refdata_from_gameserver");
  config.enable_sync_debug = entry.getBool("enable_sync_debug");
  // enable_ai_match and can_withdraw may be absent and then count as false; the other flags taken
  // from the entry are read directly with getBool.
  config.enable_ai_match = OptionalBool(entry, "enable_ai_match", false);
  config.can_buy_ruby = entry.getBool("can_buy_ruby");
  config.skip_tutorial = entry.getBool("skip_tutorial");
  config.can_withdraw = OptionalBool(entry, "can_withdraw", false);
  config.server_id = entry.getString("server_id").value_or("");
  config.enable_sync_debug_for_network_mismatch = false;
  return config;
}

// Builds a separate ServerStatus and leaves the current one alone; ParseServerStatus replaces that
// only after this has returned without throwing.
ServerStatus AppConfig::ReadServerStatus(std::string_view text) {
  JsonObject json = RequireObject(text);
  ServerStatus status;
  status.server_id = json.getString("server_id").value_or("");
  status.url = json.getString("url").value_or("");
  status.status = json.getInteger("status");
  // The maintenance fields are read only for a server that is not open; then the end time must be
  // a readable date and the message contents a string.
  if (status.status != ServerStatus::kOpen) {
    std::optional<std::string> end_text = json.getString("maintenance_end_time");
    if (!end_text) throw JsonError("maintenance_end_time is not a string");
    status.maintenance_end_time = ParseServerDateTime(*end_text);
    if (!status.maintenance_end_time) throw JsonError("can't parse maintenance_end_time : " + *end_text);
    std::optional<std::string> contents = json.getString("maintenance_message_contents");
    if (!contents) throw JsonError("maintenance_message_contents is not a string");
    // The contents field is a string holding JSON of its own, parsed here in a second pass.
    // {"en":{"url":"U","msg":"M"}} gives one map entry, en, with url U and msg M; a missing or
    // null value leaves that text empty.
    for (auto& [language, strings] : parseMaintenanceMessageContents(*contents)) {
      MaintenanceMessage message;
      if (auto url = strings.find("url"); url != strings.end()) message.url = url->second.value_or("");
      if (auto msg = strings.find("msg"); msg != strings.end()) message.msg = msg->second.value_or("");
      status.maintenance_message_content_map[language] = std::move(message);
    }
  }
  return status;
}

void AppConfig::ParseServerStatus(std::string_view text) { ServerStatus::current() = ReadServerStatus(text); }

std::map<std::string, AppConfig::StringMap> AppConfig::parseMaintenanceMessageContents(std::string_view text) {
  JsonObject json = RequireObject(text);
  std::map<std::string, StringMap> contents;
  for (const auto& [language, value] : *json.getMap()) {
    const auto* inner = value.get_if<std::shared_ptr<JsonMap>>();
    if (!inner) throw JsonError("maintenance message of " + language + " is not an object");
    contents[language] = parseStringMap(JsonObject(*inner));
  }
  return contents;
}

AppConfig::StringMap AppConfig::parseStringMap(const JsonObject& map) {
  StringMap strings;
  for (const auto& [key, value] : *map.getMap()) {
    if (value.is_null()) {
      strings[key] = std::nullopt;
    } else if (const auto* text = value.get_if<std::string>()) {
      strings[key] = *text;
    } else {
      throw JsonError("maintenance message value of " + key + " is not a string");
    }
  }
  return strings;
}

std::optional<JsonObject> AppConfig::getAppTransferConfig() { return CustomSection("app_transfer"); }
std::optional<JsonObject> AppConfig::getFeatureConfig() { return CustomSection("feature"); }
std::optional<JsonObject> AppConfig::getUpdateConfig() { return CustomSection("update"); }

std::optional<JsonObject> AppConfig::getCountryOption(const std::string& cc) {
  std::optional<JsonObject> options = CustomSection("country_option");
  if (!options) return std::nullopt;
  return options->getJsonObject(cc);
}

// The default covers a country without options and options without this key. A value that can't be
// read gives the default too, with an error logged.
bool AppConfig::getCountryOption(const std::string& cc, const std::string& option, bool default_value) {
  std::optional<JsonObject> options = getCountryOption(cc);
  if (!options || !options->contains(option)) return default_value;
  return ReadOrDefault([&] { return options->getBool(option); }, default_value, "country option");
}

bool AppConfig::current_contry_can_buy_ruby() {
  LocaleManager* locale = LocaleManager::instance();
  return getCountryOption(locale ? locale->system_cc() : std::string(), "can_buy_ruby", true);
}

// The answer is 0 without an app_transfer section and also when its status can't be read; only the
// second case is logged.
int AppConfig::app_transfer_status() {
  std::optional<JsonObject> transfer = getAppTransferConfig();
  if (!transfer) return 0;
  return ReadOrDefault([&] { return int{transfer->getInteger("status")}; }, 0, "app_transfer status");
}

Util::DateTime AppConfig::app_transfer_date() {
  std::optional<JsonObject> transfer = getAppTransferConfig();
  if (!transfer) return Util::UtcNow();
  std::optional<std::string> text = transfer->getString("transfer_date");
  if (text) {
    if (std::optional<Util::DateTime> date = ParseServerDateTime(*text)) return *date;
  }
  // Reached for a missing text and for one that does not parse. The fallback is the current time,
  // so two calls can give different dates.
  engine::LogError("can't parse transfer_date");
  engine::LogError("not an ISO 8601 date and time : {0}", text.value_or("null"));
  return Util::UtcNow();
}

// Defaults to on, unlike feature_team3v3_rematch, which stays off without a feature section.
bool AppConfig::feature_best_replay() {
  std::optional<JsonObject> feature = getFeatureConfig();
  if (!feature) return true;
  return ReadOrDefault([&] { return feature->getBool("best_replay"); }, true, "feature best_replay");
}

bool AppConfig::feature_team3v3_rematch() {
  std::optional<JsonObject> feature = getFeatureConfig();
  if (!feature) return false;
  return ReadOrDefault([&] { return feature->getBool("team3v3_rematch"); }, false, "feature team3v3_rematch");
}

std::optional<std::string> AppConfig::event_xmas_period() {
  std::optional<JsonObject> feature = getFeatureConfig();
  if (!feature) return std::string();
  return feature->getString("castle_skin_event_xmas");
}

bool AppConfig::event_xmas_enabled() {
  std::optional<JsonObject> feature = getFeatureConfig();
  // The contains test keeps a plain missing key from reaching getBool, so an unset option is
  // silently off.
  if (!feature || !feature->contains("castle_skin_event_xmas_enable")) return false;
  return ReadOrDefault([&] { return feature->getBool("castle_skin_event_xmas_enable"); }, false,
                       "feature castle_skin_event_xmas_enable");
}

std::string AppConfig::getIOSUpdateGuideURL() {
  if (std::optional<JsonObject> guide = CustomSection("ios_update_guide")) {
    // The key is the current language postfix; a guide section without an address for it falls
    // through to the fallback below.
    if (auto url = guide->getString(std::string(StringManager::cur_language_postfix()))) return *url;
  }
  return getIOSUpdateGuideURL_Fallback();
}

std::string AppConfig::getIOSUpdateGuideURL_Fallback() {
  return engine::Application::systemLanguage() == engine::SystemLanguage::Korean ? update_guide_url_korean
                                                                                  : update_guide_url_other;
}

bool AppConfig::isUpdated(const std::string& feature_key) {
  // Marks in the update section count only while the configuration suggests an update.
  if (!suggest_update) return false;
  std::optional<JsonObject> update = getUpdateConfig();
  if (!update || !update->contains(feature_key)) return false;
  return ReadOrDefault([&] { return update->getBool(feature_key); }, false, "update mark");
}

// Leaves the bases handed to CDNConfig and the status in ServerStatus::current() as they are.
void AppConfig::Reset() {
  need_update = false;
  suggest_update = false;
  market_url.reset();
  server_list.clear();
  is_review = false;
  plexo_ad_game_id.clear();
  custom_config.reset();
  privacy_policy_type = privacy_policy_revision = check_undersixteen = 0;
  undersixteen_ad_config = targeting_ad_config = random_ad_rerequest_count = 0;
}
