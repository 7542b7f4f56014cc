#include "app/config/ConfigUrls.h"

#include <exception>
#include <optional>

#include "app/config/AppConfig.h"
#include "foundation/json/JsonObject.h"
#include "net/http/HttpsUrl.h"

namespace {

// The key of the first entry of section's "cdn" list that is a text and
// not https; a list that is not texts is refused by the CDN's own reading.
std::string PlainCdnKey(const JsonObject& section, const std::string& prefix) {
  if (section.getMap() == nullptr || !section.contains("cdn")) return {};
  std::optional<JsonArray> list;
  try {
    list = section.getJsonArray("cdn");
  } catch (const std::exception&) {
    return {};
  }
  for (int i = 0; list && i < list->size(); ++i) {
    std::optional<std::string> base = list->getString(i);
    if (base && !IsHttpsUrl(*base)) return prefix + "cdn[" + std::to_string(i) + "]";
  }
  return {};
}

}  // namespace

std::string FirstPlainConfigUrlKey() {
  for (size_t i = 0; i < AppConfig::server_list.size(); ++i) {
    if (!IsHttpsUrl(AppConfig::server_list[i].server_url)) {
      return "server_list[" + std::to_string(i) + "].gameserver_url";
    }
  }
  if (!AppConfig::custom_config) return {};
  if (std::string key = PlainCdnKey(*AppConfig::custom_config, "custom_config."); !key.empty()) return key;
  const JsonObject& custom = *AppConfig::custom_config;
  if (custom.getMap() == nullptr || !custom.contains("country_option")) return {};
  try {
    if (std::optional<JsonObject> options = custom.getJsonObject("country_option")) {
      for (const auto& [cc, value] : *options->getMap()) {
        const auto* country = value.get_if<std::shared_ptr<JsonMap>>();
        if (country == nullptr || *country == nullptr) continue;
        std::string key = PlainCdnKey(JsonObject(*country), "custom_config.country_option." + cc + ".");
        if (!key.empty()) return key;
      }
    }
  } catch (const std::exception&) {
    // Not an object: the country options are then read as absent.
  }
  return {};
}
