#pragma once
// The game server's login and replies carry the device's identifiers and
// the player's session, and the reference data and CDN content are what the
// client runs on: every such address must be https, whether it comes from
// the command line or from the remote configuration.

#include <string_view>

// An https:// address with something after the scheme.
inline bool IsHttpsUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  return url.starts_with(kScheme) && url.size() > kScheme.size();
}
