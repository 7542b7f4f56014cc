/*
 * Builds content addresses by joining a CDN base to a relative path. The makeURL family funnels
 * through makeURL into getBaseURL, which tries the current country's own "cdn" list first and
 * falls back to default_url_bases. Bases from either part of the configuration must pass
 * IsAcceptableBase before they are used. default_url_bases is the shared state: parseCDNList
 * replaces it, and a later SetBuiltInBases overwrites what parseCDNList stored.
 */
#include "app/config/CDNConfig.h"

#include <exception>

#include "app/LocaleManager.h"
#include "app/config/AppConfig.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "foundation/json/JsonObject.h"
#include "net/BattleAIConfig.h"
#include "refdata/constants/ConstServices.h"

namespace {

std::string_view SchemeOf(std::string_view url) {
  size_t end = url.find("://");
  return end == std::string_view::npos ? std::string_view() : url.substr(0, end);
}

std::string_view HostOf(std::string_view url) {
  size_t start = url.find("://");
  if (start == std::string_view::npos) return {};
  std::string_view rest = url.substr(start + 3);
  size_t end = rest.find_first_of("/:?#");
  return rest.substr(0, end);
}

std::string CurrentCountryCode() {
  LocaleManager* locale = LocaleManager::instance();
  return locale ? locale->system_cc() : std::string();
}

}  // namespace

void CDNConfig::SetBuiltInBases(std::string primary, std::string secondary) {
  url_cloud_front = std::move(primary);
  url_akamai_front = std::move(secondary);
  // Reads the members, not the parameters, which have been moved from by now.
  default_url_bases = {url_cloud_front, url_akamai_front};
}

bool CDNConfig::IsAcceptableBase(const std::string& base) {
  std::string_view scheme = SchemeOf(base);
  if (scheme.empty() || HostOf(base).empty()) return false;
  for (char c : base) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and be
    // refused as control characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  }
  // The comparison is exact, so "HTTPS" does not match a built-in "https".
  return scheme == SchemeOf(url_cloud_front) || scheme == SchemeOf(url_akamai_front);
}

bool CDNConfig::IsSafePathSegment(std::string_view name) {
  // Two dots are refused anywhere in the name, so "a..b" fails as well.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '?' || c == '#' || c == '%' || static_cast<unsigned char>(c) <= ' ') {
      return false;
    }
  }
  return true;
}

std::optional<std::array<std::string, 2>> CDNConfig::ReadCDNPair(const JsonObject& section) {
  try {
    std::optional<JsonArray> list = section.getJsonArray("cdn");
    if (!list) throw JsonError("cdn is not an array");
    // Filled locally and returned only once both entries have passed, so a bad second entry never
    // leaves a half-replaced pair. Entries past the second are ignored.
    std::array<std::string, 2> bases;
    for (int i = 0; i < 2; ++i) {
      if (i >= list->size()) throw JsonError("cdn needs two entries");
      std::optional<std::string> base = list->getString(i);
      engine::LogWarning("new cdn url[{0}] : {1}", i, base.value_or("null"));
      if (!base) throw JsonError("url is not string");
      if (!IsAcceptableBase(*base)) throw JsonError("cdn url refused : " + *base);
      bases[static_cast<size_t>(i)] = *base;
    }
    return bases;
  } catch (const std::exception& error) {
    engine::LogError("{0}", error.what());
    return std::nullopt;
  }
}

void CDNConfig::parseCDNList(const JsonObject& custom_config) {
  if (!custom_config.contains("cdn")) return;
  if (auto bases = ReadCDNPair(custom_config)) default_url_bases = *bases;
}

std::string CDNConfig::getBaseURL(bool primary) {
  // Looked up on each call, so a newly loaded configuration or a changed country code takes effect
  // with the next address built.
  if (std::optional<JsonObject> option = AppConfig::getCountryOption(CurrentCountryCode())) {
    if (std::optional<JsonArray> list = option->getJsonArray("cdn")) {
      try {
        int index = primary ? 0 : 1;
        // Only the requested entry is checked, unlike in ReadCDNPair: a country list with one good
        // entry still serves the primary base, while the secondary falls back to the default.
        if (index >= list->size()) throw JsonError("index out of range");
        std::optional<std::string> base = list->getString(index);
        if (!base) throw JsonError("url is not string");
        if (!IsAcceptableBase(*base)) throw JsonError("country cdn url refused : " + *base);
        engine::LogWarning("use country custom cdn url : primary[{0}] url[{1}]", primary ? "True" : "False", *base);
        return *base;
      } catch (const std::exception& error) {
        engine::LogError("{0}", error.what());
      }
    }
  }
  return default_url_bases[primary ? 0 : 1];
}

std::string CDNConfig::makeURL(bool primary, std::string_view path) {
  // The slash is added here, so path must come without a leading one.
  return fmt::format("{0}/{1}", getBaseURL(primary), path);
}

std::string CDNConfig::path_AppConfig() {
  return fmt::format("config/{0}_{1}.json", "android", engine::DeviceState::version());
}

std::string CDNConfig::makeURL_AppConfig(bool primary) { return makeURL(primary, path_AppConfig()); }

std::string CDNConfig::makeURL_ServerStatus(bool primary, std::string_view server_id) {
  return makeURL(primary, fmt::format("server_status/{0}.json", server_id));
}

std::string CDNConfig::makeURL_PingList(bool primary, std::string_view server_id) {
  return makeURL(primary, fmt::format("ping_list/{0}.json", server_id));
}

std::string CDNConfig::makeURL_Flag(bool primary, std::string_view cc) {
  return makeURL(primary, fmt::format("flags/{0}.png", cc));
}

std::string CDNConfig::makeURL_Notice(bool primary, std::string_view path) {
  return makeURL(primary, fmt::format("popup_image/{0}", path));
}

std::string CDNConfig::makeURL_AIData(bool primary, std::string_view path) {
  return makeURL(primary, fmt::format("ai_data/{0}", path));
}

void CDNConfig::InstallHooks() {
  ConstServices::Hooks hooks;
  // The hooks call back into this class rather than capture a base, so addresses built after a
  // base change follow it.
  hooks.makeURL_Flag = [](bool primary, std::string_view cc) { return makeURL_Flag(primary, cc); };
  hooks.system_cc = [] { return CurrentCountryCode(); };
  hooks.app_version = [] { return engine::DeviceState::version(); };
  ConstServices::Install(std::move(hooks));
  BattleAIDataFile::cdn_base = [](bool primary) { return getBaseURL(primary); };
}
