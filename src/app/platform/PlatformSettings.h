#pragma once
// Keys and tokens of the outside services: the offerwall key, the community
// client id and secret, the attribution tokens and the advertising game id.
// They are settings of the build, read from data/settings/platform.json,
// never constants of the logic and never written to the log. A missing file
// or member leaves that setting empty; the service it belongs to then runs
// without it.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

struct PlatformSettings {
  std::string offerwall_sdk_key;
  std::string community_client_id;
  std::string community_client_secret;
  int community_cafe_id = 0;
  // How long one capture watch may poll at most, in seconds.
  float capture_watch_limit_seconds = 600.0f;
  std::string ad_game_id;
  std::string revenue_event_token;
  // Attribution tokens of the first five counted battles.
  std::array<std::string, 5> battle_count_tokens;
  // Attribution tokens of the castle levels reached; a level without one
  // sends no event.
  std::map<int32_t, std::string> castle_level_tokens;
  // Attribution tokens of the card-pack gachas bought (by gacha id).
  std::map<int32_t, std::string> card_pack_gacha_tokens;

  static PlatformSettings& current();
  // Reads the settings from JSON text; members of the wrong type or shape
  // are skipped and logged (by name, never by value). False when the text is
  // not a JSON object.
  static bool Parse(std::string_view json_text, PlatformSettings& settings);
  // Parse of a file into `current`; false when it cannot be read or parsed.
  static bool Load(const std::string& path);

 private:
  static void ParseCastleLevelTokens(const nlohmann::json& root, PlatformSettings& settings);
};
