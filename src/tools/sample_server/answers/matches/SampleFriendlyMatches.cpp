/*
 * Tracks pending invitations by invited player and open guild rooms by host, in two separate maps.
 * Taking or withdrawing an entry removes it and hands back a copy, so a match can be claimed once.
 * Replacing an entry reports the earlier match's id to the caller, since nothing here acts on the
 * match itself.
 */
#include "tools/sample_server/answers/matches/SampleFriendlyMatches.h"

#include <vector>

namespace {

// A proposal waits for the invited player's answer.
constexpr int32_t kWaitsForAnswer = 2;

}  // namespace

void SampleFriendlyMatches::Invite(int64_t invited, const Invitation& invitation, std::vector<int64_t>& replaced) {
  for (auto it = invitations_.begin(); it != invitations_.end();) {
    // Both tests matter: if A has invited B to match 10 and C has invited D to match 11, then C
    // inviting B drops both and reports 10 and 11.
    if (it->first == invited || it->second.sender == invitation.sender) {
      replaced.push_back(it->second.match_id);
      it = invitations_.erase(it);
    } else {
      ++it;
    }
  }
  invitations_[invited] = invitation;
}

// The pointer leads into the map, so changes through it are kept; it must not be used after the
// entry is erased.
SampleFriendlyMatches::Invitation* SampleFriendlyMatches::PendingFor(int64_t invited) {
  auto it = invitations_.find(invited);
  return it == invitations_.end() ? nullptr : &it->second;
}

std::optional<SampleFriendlyMatches::Invitation> SampleFriendlyMatches::Withdraw(int64_t player, int64_t match_id) {
  for (auto it = invitations_.begin(); it != invitations_.end(); ++it) {
    if (it->second.match_id != match_id || (it->first != player && it->second.sender != player)) continue;
    Invitation gone = it->second;
    invitations_.erase(it);
    return gone;
  }
  return std::nullopt;
}

nlohmann::ordered_json SampleFriendlyMatches::Record(int64_t invited, const Invitation* invitation,
                                                     const std::string& server_addr, int32_t server_port) {
  // The default invitation supplies the zeros and empty strings of the record that says nothing is
  // pending.
  const Invitation none;
  const Invitation& i = invitation != nullptr ? *invitation : none;
  const nlohmann::ordered_json columns = {"user_id",     "status",      "opponent_id",   "opponent_name",
                                          "match_id",    "region",      "server_id",     "server_ip",
                                          "server_port", "request_msg", "opponent_hero", "opponent_hero_edge",
                                          "opponent_hero_skin", "map_id"};
  // Values match the columns above by position, so both lists must change together.
  const nlohmann::ordered_json row = {invited,     invitation != nullptr ? kWaitsForAnswer : 0,
                                      i.sender,    i.sender_name,
                                      i.match_id,  "",
                                      1,           invitation != nullptr ? server_addr : "",
                                      invitation != nullptr ? server_port : 0,
                                      i.message,   i.hero,
                                      1,           0,
                                      i.map_id};
  return {{"c", columns}, {"r", {row}}};
}

std::optional<int64_t> SampleFriendlyMatches::OpenGuildRoom(int64_t host, const GuildRoom& room) {
  // The earlier room is taken out first because the assignment below would overwrite its match id.
  std::optional<GuildRoom> earlier = TakeGuildRoom(host);
  guild_rooms_[host] = room;
  return earlier ? std::optional<int64_t>(earlier->match_id) : std::nullopt;
}

std::optional<SampleFriendlyMatches::GuildRoom> SampleFriendlyMatches::TakeGuildRoom(int64_t host) {
  auto it = guild_rooms_.find(host);
  if (it == guild_rooms_.end()) return std::nullopt;
  GuildRoom room = it->second;
  guild_rooms_.erase(it);
  return room;
}
