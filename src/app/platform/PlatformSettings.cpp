/*
 * Fills the process-wide settings record from a JSON file. Load reads the whole file and passes
 * its text to Parse, which checks each member by itself, so one bad entry costs only that setting.
 * Values are written straight into the record given, and a member that is absent or rejected keeps
 * what the record held before. A second Load therefore overlays the first rather than starting
 * from the defaults.
 */
#include "app/platform/PlatformSettings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace {

// An absent member is normal and passes silently; one of the wrong type is logged by name, so the
// value stays out of the log.
void ReadText(const nlohmann::json& object, const char* name, std::string& into) {
  auto found = object.find(name);
  if (found == object.end()) return;
  if (!found->is_string()) {
    engine::LogError("platform setting {0} is not text", name);
    return;
  }
  into = found->get<std::string>();
}

// A map of positive ids (as the object's keys) to tokens; an entry of
// another form is skipped and logged by the setting's name.
void ReadIdTokens(const nlohmann::json& root, const char* name, const char* what,
                  std::map<int32_t, std::string>& into) {
  const auto tokens = root.find(name);
  if (tokens == root.end()) return;
  if (!tokens->is_object()) {
    engine::LogError("platform setting {0} is not a map of {1}s to texts", name, what);
    return;
  }
  for (const auto& [key, token] : tokens->items()) {
    int32_t id = 0;
    // from_chars must consume the entire key: "12" gives 12, while "12a" stops early and is
    // rejected, as are "+5", "0" and numbers beyond 32 bits. Keys such as "007" and "7" name the
    // same id, and the one visited later wins.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc() || end != key.data() + key.size() || id < 1 || !token.is_string()) {
      engine::LogError("platform setting {0} has an entry that is not a {1} with a text", name, what);
      continue;
    }
    into[id] = token.get<std::string>();
  }
}

}  // namespace

PlatformSettings& PlatformSettings::current() {
  static PlatformSettings settings;
  return settings;
}

bool PlatformSettings::Parse(std::string_view json_text, PlatformSettings& settings) {
  // With exceptions switched off, malformed text yields a discarded value, which the next check
  // turns into false.
  nlohmann::json root = nlohmann::json::parse(json_text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::LogError("platform settings are not a JSON object");
    return false;
  }
  ReadText(root, "offerwall_sdk_key", settings.offerwall_sdk_key);
  ReadText(root, "community_client_id", settings.community_client_id);
  ReadText(root, "community_client_secret", settings.community_client_secret);
  ReadText(root, "ad_game_id", settings.ad_game_id);
  ReadText(root, "revenue_event_token", settings.revenue_event_token);
  if (auto cafe = root.find("community_cafe_id"); cafe != root.end()) {
    // The range is tested on the 64-bit value before narrowing to int. An unsigned number too
    // large for int64_t turns negative in the conversion and so fails the first bound. A value
    // written as 12.0 is a float and is refused.
    if (cafe->is_number_integer() && cafe->get<int64_t>() >= 0 && cafe->get<int64_t>() <= INT32_MAX) {
      settings.community_cafe_id = static_cast<int>(cafe->get<int64_t>());
    } else {
      engine::LogError("platform setting {0} is not a whole number", "community_cafe_id");
    }
  }
  if (auto limit = root.find("capture_watch_limit_seconds"); limit != root.end()) {
    // Whole and fractional numbers both pass; zero is excluded and one day (86400) is the largest
    // accepted.
    if (limit->is_number() && limit->get<double>() > 0 && limit->get<double>() <= 86400) {
      settings.capture_watch_limit_seconds = limit->get<float>();
    } else {
      engine::LogError("platform setting {0} is not a time in seconds", "capture_watch_limit_seconds");
    }
  }
  if (auto tokens = root.find("battle_count_tokens"); tokens != root.end()) {
    // A list longer than the array is refused as a whole, which keeps the index below in bounds. A
    // shorter one fills only the leading slots.
    if (!tokens->is_array() || tokens->size() > settings.battle_count_tokens.size()) {
      engine::LogError("platform setting {0} is not a list of at most five texts", "battle_count_tokens");
    } else {
      for (size_t i = 0; i < tokens->size(); ++i) {
        // The position is the battle number less one, so an entry that is not text leaves its own
        // slot alone and does not shift those after it.
        if ((*tokens)[i].is_string()) settings.battle_count_tokens[i] = (*tokens)[i].get<std::string>();
      }
    }
  }
  ParseCastleLevelTokens(root, settings);
  return true;
}

// Covers both id-keyed maps, the card-pack gacha tokens as well as the castle levels.
void PlatformSettings::ParseCastleLevelTokens(const nlohmann::json& root, PlatformSettings& settings) {
  ReadIdTokens(root, "castle_level_tokens", "castle level", settings.castle_level_tokens);
  ReadIdTokens(root, "card_pack_gacha_tokens", "gacha id", settings.card_pack_gacha_tokens);
}

bool PlatformSettings::Load(const std::string& path) {
  // Binary mode hands the bytes to the parser without newline translation.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::LogWarning("platform settings not found : {0}", path);
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), current());
}
