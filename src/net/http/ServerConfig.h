#pragma once
// The chosen game server's entry of the remote configuration's server list,
// as the start-up sequence received it. The start-up installs the real
// values; until then dumps are off and there is no server.

#include <string>
#include <vector>

struct ServerConfig {
  std::string server_id;
  std::string server_name_kr;
  std::string server_name_en;
  // The game server's base URL, without a trailing slash.
  std::string server_url;
  // The hosts a login may name as the player's primary game server, besides
  // the host of `server_url`. A primary server elsewhere is not followed.
  std::vector<std::string> primary_gs_hosts;

  bool refdata_from_gameserver = true;
  bool enable_sync_debug = false;
  bool enable_ai_match = true;
  bool can_buy_ruby = true;
  bool skip_tutorial = true;
  bool can_withdraw = true;
  bool enable_sync_debug_for_network_mismatch = false;

  bool is_cbt_kr() const { return server_id == "cbt_kr"; }
  const std::string& server_name(bool korean) const { return korean ? server_name_kr : server_name_en; }

  static ServerConfig& current() {
    static ServerConfig config;
    return config;
  }
};
