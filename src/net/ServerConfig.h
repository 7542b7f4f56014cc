#pragma once
// The game server's configuration for this client, as the start-up
// sequence received it: where the game server is, and whether matches
// write desync dumps. The start-up installs the real values; until then
// dumps are off and there is no server.

#include <string>

struct ServerConfig {
  bool enable_sync_debug = false;
  bool enable_sync_debug_for_network_mismatch = false;
  // The game server's base URL, without a trailing slash.
  std::string server_url;

  static ServerConfig& current() {
    static ServerConfig config;
    return config;
  }
};
