#pragma once
// The sample server's guilds (data/sample_server/guilds.json) and the guild
// calls it answers for the sample player: the search (name part, joinable
// only), a guild's profile and statistics, joining (an open guild admits at
// once, one that examines takes a request, a closed one refuses), leaving,
// the name check (a name in use is refused), founding and saving settings,
// chat lines and emoticons (kept as the guild's newest chat rows), the chat
// poll (the rows past the client's cursor, the members' own lines seeded
// from the file's "chat"), older chat (none), card-support requests and
// donations, guild rooms opened, joined and taken down, entering a guild by
// its invitation, inviting another player, and the ranks: the player promotes (a vice promoted takes the lead, and a
// leading player steps down to vice), demotes or bans a member.
// The guilds and their chat are everyone's; each player's membership,
// checked name and card-support day are the player's own, and the calls are
// of the player `SetPlayer` names.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleGuilds {
 public:
  // Refusal codes of the calls the sample refuses.
  static constexpr int32_t kNameInUse = 18;
  static constexpr int32_t kGuildClosed = 18;
  static constexpr int32_t kNotEnoughGold = 11;
  // The guild whose other members talk in its chat.
  static constexpr int64_t kSampleGuild = 301;

  explicit SampleGuilds(const std::filesystem::path& file);
  // The player the calls after are of (the sample's own until set).
  void SetPlayer(int64_t user_id, std::string name);
  // The guild the calls' player is in; none outside every guild.
  std::optional<int64_t> GuildOfPlayer() const { return GuildOf(player_id_); }
  std::optional<int64_t> GuildOf(int64_t user_id) const;
  // The calls' player's membership as its login syncs it ("/user/guild"),
  // null outside every guild.
  nlohmann::ordered_json LoginSync() const;
  // The name of the guild `user_id` is in; empty outside every guild.
  std::string GuildNameOf(int64_t user_id) const;
  // The reply to a guild call but the founding; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);
  // The player founds a guild under the checked name for `price` gold out
  // of the wallet `game_table` (its "gold" cell). A player in a guild is
  // refused INVALID_CONDITION, one short of the price NOT_ENOUGH_GOLD, and
  // nothing changes; the reply syncs the guild, the player's record and the
  // wallet.
  std::shared_ptr<MsgPackMessage> Found(const MsgPackMessage& request, int64_t price,
                                        nlohmann::ordered_json& game_table);
  // The player enters `guild_id` by an invitation, whatever its
  // recruitment: what the reply syncs goes into `sync`. The refusal's text
  // when the player is in a guild or the guild is full or gone.
  std::optional<std::string> Admit(int64_t guild_id, nlohmann::ordered_json& sync);
  // The guilds, the player's membership, the chat and the card support as
  // a stored state, and back; a malformed state throws and changes nothing.
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);
  // The copies of each card the guild's members gave `user_id` since the
  // last take (card -> copies), taken; their notices go with the chat poll.
  std::map<int32_t, int64_t> TakeGiven(int64_t user_id);
  // The notices for `user_id` not yet delivered (the "/user/notify" table,
  // null when none), taken: a login brings them to a player outside every
  // guild, whose client polls no chat.
  nlohmann::ordered_json TakeNotices(int64_t user_id);
  // The chat poll's sync for the calls' player (PollSync), for the answer
  // table to add what the player received.
  nlohmann::ordered_json Poll(const MsgPackMessage& request) { return PollSync(request); }
  // The sample guild's other members post one event every `every_ms` (0:
  // never), counted from the first call after: a line, an emoticon, a
  // member joining and leaving, a card-support request, a 3v3 room with a
  // guild room and a shared result, in turn (SampleGuildChatter.cpp). The chat poll and the
  // chat calls bring what came since the client's cursor.
  void SetChatter(int64_t every_ms);
  // The player shares a match's result with the guild (`entry`: the
  // match's battle-log entry): a banner the chat shows, with the player's
  // words; the reply brings what the chat poll would. Refused when the
  // player is in no guild.
  std::shared_ptr<MsgPackMessage> ShareResult(const MsgPackMessage& request, nlohmann::ordered_json entry);
  // The stored replays' revision, which a shared result carries.
  void SetReplayRevision(int32_t revision) { replay_revision_ = revision; }
  // What a donation costs the donor and pays it: the copy of `card` taken
  // from the donor's cards and the donor's reward, written into `reply`
  // (its "sync_data" and "common_output"); the refusal's text when the
  // donor cannot give, and then nothing may have changed.
  using DonationPayment = std::function<std::optional<std::string>(int32_t card, nlohmann::ordered_json& reply)>;
  // The player gives one copy to a member's card-support request, paid by
  // `pay` (empty: nothing is taken or paid); refused, nothing changes.
  std::shared_ptr<MsgPackMessage> Donate(const MsgPackMessage& request, const DonationPayment& pay);
  // The clock the chat reads (Unix milliseconds); the system's by default.
  void SetClock(std::function<int64_t()> now) { clock_ = std::move(now); }

 private:
  nlohmann::ordered_json Search(const MsgPackMessage& request) const;
  const nlohmann::ordered_json* Find(int64_t guild_id) const;
  nlohmann::ordered_json* FindMutable(int64_t guild_id);
  std::shared_ptr<MsgPackMessage> Join(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> CheckName(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> Save(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> Chat(int32_t message_id, const MsgPackMessage& request);
  // The player's guild's chat rows past the request's "slot_id".
  nlohmann::ordered_json ChatAfter(const MsgPackMessage& request) const;
  // What the chat poll syncs: the chat rows past the cursor, the banners and
  // the card-support requests since its time ("req_time").
  nlohmann::ordered_json PollSync(const MsgPackMessage& request);
  int64_t Now() const;
  // Posts the chatter's events that are due.
  void Chatter();
  void PostEvent(int64_t index, int64_t at_ms);
  void PostLine(int64_t guild, const nlohmann::ordered_json& line, int64_t at_ms);
  void PostBanner(int64_t guild, int32_t type, int64_t owner, const nlohmann::ordered_json& data, int64_t at_ms);
  // A banner row of `banner_id` (a later row of one id replaces the earlier
  // in the client's chat).
  void PostBannerRow(int64_t guild, int64_t banner_id, int32_t type, int64_t owner, const nlohmann::ordered_json& data,
                     int64_t at_ms);
  // Guild rooms (SampleGuildship.cpp): the player opens one (a banner the
  // guild's chat shows; an earlier open room of the player's is taken down),
  // takes it down, or joins a member's open room by the host's id. The
  // sample hosts no guild room, so the answers name no room server (port 0).
  std::shared_ptr<MsgPackMessage> CreateGuildRoom(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> CancelGuildRoom(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> JoinGuildRoom(const MsgPackMessage& request);
  // The guild room `host` opens in `guild`, its banner's data (lv1: the
  // host, the words and lv2 with the room's hero, match type, map, status).
  void OpenGuildRoom(int64_t guild, const nlohmann::ordered_json& host, int32_t hero, int32_t match_type,
                     int32_t map_id, const std::string& words, int64_t at_ms);
  // The newest banner row of `host`'s newest guild room in `guild`; null
  // when none.
  const nlohmann::ordered_json* GuildRoomOf(int64_t guild, int64_t host) const;
  // The room's banner again with `status` (and the joining player's name).
  void UpdateGuildRoom(int64_t guild, const nlohmann::ordered_json& row, int32_t status, const std::string& joiner,
                       int64_t at_ms);
  // The player joins `guild` as a member: the sync of the change.
  nlohmann::ordered_json Enter(nlohmann::ordered_json& guild);
  // What the guilds keep of each player.
  struct Membership {
    int64_t guild = 0;
    std::string checked_name;
    int64_t support_given_today = 0;
    int64_t support_next_request_ms = 0;
    std::map<int64_t, int64_t> support_given_by_slot;
    // Given to the player and not yet taken: card -> copies; and the
    // notices of the gifts not yet polled.
    std::map<int32_t, int64_t> received;
    nlohmann::ordered_json notices = nlohmann::ordered_json::array();
  };
  Membership& Me() { return members_[player_id_]; }
  const Membership& Me() const;
  static nlohmann::ordered_json MembershipState(const Membership& m);
  static Membership ReadMembership(const nlohmann::ordered_json& state);
  nlohmann::ordered_json MeAsMember(int slot, int grade) const;
  void Leave();
  // Promotion, demotion (`promote` false) and banning of a member of the
  // player's guild.
  std::shared_ptr<MsgPackMessage> UpdateRole(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> Ban(const MsgPackMessage& request);
  // The member row of `user_id` in the player's guild; null when none.
  nlohmann::ordered_json* MemberRow(int64_t user_id);
  // Join requests (SampleGuildJoins.cpp): a player of this server asks to
  // join a guild that examines (a banner the guild's chat shows), may take
  // the request back, and a member answers it: accepted, the player is in;
  // either way the player is told by a notice and the chat by a banner.
  std::shared_ptr<MsgPackMessage> RequestToJoin(nlohmann::ordered_json& guild);
  std::shared_ptr<MsgPackMessage> CancelJoin(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> AnswerJoin(const MsgPackMessage& request);
  void PostJoinBanner(int64_t guild, int64_t owner_id, const std::string& owner_name, int64_t slot, bool accept,
                      const std::string& by);
  void Notify(int64_t user_id, const nlohmann::ordered_json& data);
  struct JoinRequest {
    int64_t guild = 0;
    int64_t user_id = 0;
    std::string name;
    int64_t slot = 0;
  };
  std::vector<JoinRequest> join_requests_;
  // Card support (SampleCardSupport.cpp): the player asks for a card (the
  // request joins the guild's list, the next one waits the cool-down) or
  // gives one copy to a member's request (the request, the player's day and
  // the player's card follow).
  std::shared_ptr<MsgPackMessage> SupportRequest(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> SupportResponse(const MsgPackMessage& request);
  // A copy of `card` given to `user_id`'s request by `giver`: owed to them,
  // with a notice (SampleCardSupport.cpp).
  void Give(int64_t user_id, int32_t card, int64_t giver_id, const std::string& giver_name, int64_t at_ms);
  // The guild's members answer the requests of this server's players, one
  // copy an event (SampleGuildChatter.cpp).
  void AnswerPlayersRequests(int64_t at_ms);
  nlohmann::ordered_json UserSupport() const;
  nlohmann::ordered_json UserGuild(int64_t guild_id) const;

  nlohmann::ordered_json guilds_;
  int64_t next_id_ = 0;
  int64_t player_id_ = 7001;
  std::string player_name_ = "Sample Player";
  std::map<int64_t, Membership> members_;  // user id -> membership
  // Rows the player and the server post: after every seeded row.
  int64_t chat_slot_ = 100;
  std::map<int64_t, nlohmann::ordered_json> chat_;  // guild id -> chat rows
  std::map<int64_t, nlohmann::ordered_json> banners_;  // guild id -> banner rows
  int64_t banner_id_ = 0;
  int64_t chatter_every_ms_ = 0;
  int64_t chatter_start_ms_ = 0;
  int64_t chatter_posted_ = 0;
  std::function<int64_t()> clock_;
  int32_t replay_revision_ = 0;
  int64_t support_sequence_ = 0;
};
