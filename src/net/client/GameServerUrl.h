#pragma once
// The parts of a game-server URL the client checks before it follows a
// primary server: the scheme and the host, both in lower case.

#include <optional>
#include <string>
#include <string_view>

struct GameServerUrl {
  std::string scheme;
  std::string host;

  // None for text that is not "scheme://host[:port][/...]", and for an
  // authority with user information ("https://a@b"), whose host a reader
  // could take for another.
  static std::optional<GameServerUrl> Split(std::string_view url);
};
