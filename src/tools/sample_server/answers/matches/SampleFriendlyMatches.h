#pragma once
// The friendly matches the game server hands to the match server: a
// friend's invitation (one pending per invited player, until it is
// accepted, refused, called off by its sender or replaced) and a guild
// member's room (one per host, until someone joins it or its host takes it
// down). Each names its match on the match server; nothing here outlives
// the server's run.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class SampleFriendlyMatches {
 public:
  struct Invitation {
    int64_t match_id = 0;
    int64_t sender = 0;
    std::string sender_name;
    int32_t hero = 0;
    int32_t map_id = 0;
    std::string message;
    // The invited player holds its seat in the match (taken at its first
    // look at the invitation, with the session it looks with).
    bool seated = false;
  };
  // A new invitation for `invited`; the matches of an invitation it
  // replaces (the invited player's earlier one, the sender's earlier one)
  // go into `replaced`.
  void Invite(int64_t invited, const Invitation& invitation, std::vector<int64_t>& replaced);
  Invitation* PendingFor(int64_t invited);
  // The invitation of `match_id`, forgotten, when `player` was invited to
  // it or sent it; none otherwise.
  std::optional<Invitation> Withdraw(int64_t player, int64_t match_id);
  // The invited player's friendship-match record as the client syncs it:
  // status 2 with the invitation, 0 without.
  static nlohmann::ordered_json Record(int64_t invited, const Invitation* invitation, const std::string& server_addr,
                                       int32_t server_port);

  struct GuildRoom {
    int64_t match_id = 0;
    int32_t match_type = 0;
    int32_t map_id = 0;
  };
  // The host's new room; the match of its earlier one, if any.
  std::optional<int64_t> OpenGuildRoom(int64_t host, const GuildRoom& room);
  // The host's room, taken by the one who joins, or taken down.
  std::optional<GuildRoom> TakeGuildRoom(int64_t host);

 private:
  std::map<int64_t, Invitation> invitations_;
  std::map<int64_t, GuildRoom> guild_rooms_;
};
