#pragma once
// The sample game's match server: a thread of the sample server's process
// (the game server hands it tickets in memory, so no second secret or
// port needs to pass between two programs), listening on 127.0.0.1 with
// the match link's framing.
//
// A player's match request leaves a ticket here (client id, session and
// the member the start record names). The player logs in with that
// session and waits in the queue of its match type; two players of one
// type are paired, and a player alone past the wait gets the computer
// (a member without a client, whose decisions every member's simulation
// computes). Each member enters the match, gets the start record, says it
// is ready, and from then on the frame clock grants one frame every
// 100 ms to everyone: each member's inputs since the last grant, filed
// under that frame. The server computes no game state: it relays inputs.
//
// A member that drops (its link lost, or dropped by the server) stays in
// the match while the others play on, each told of it by the members'
// states (and told again once it is back and ready); it comes back with a
// reconnection (its session, match and member checked) and is sent every
// frame it missed. A member whose client started again logs in with a new ticket
// and is sent back to its running match instead of the queue; it plays the
// match from its start record and the grants so far. The members' end
// requests are checked against each other before they are answered with
// the two end answers (SampleMatchOutcome.h), and the match's report goes
// to the game server once every member still in it has ended.
//
// Bounded: a member is dropped when it sends more messages or events than
// a client does in one grant (a flood), input under another member's id,
// a reconnection from a frame the server never granted, bytes that do not
// read, when it leaves more than kMaxQueuedBytes unread (a stalled socket)
// or falls silent past the silence limit. A link that has not logged in or
// reconnected is closed past the login limit, and at most kMaxUnnamedLinks
// such links are open at once: a new one beyond them closes the one open
// longest, so that idle connections cannot pile up to the process's limit.
//
// Team matches (3v3) are grouped from the quick start's players and the
// waiting rooms' parties (SampleRooms.h, SampleTeamGroups.h); players are
// seated first, computers after them. With two players or more the clock
// grants every member's frames, the computers' included: every player
// computes the computers and sends their inputs, and the copy of the first
// seated player still linked is granted (SampleMatchRoom::Relay).

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/tcp/TcpMapPacket.h"
#include "net/wire/PlayEvent.h"
#include "tools/sample_server/match/SampleMatchOutcome.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/match/MatchStartMember.h"

class SampleMatchServer {
 public:
  struct Options {
    int port = 0;
    // Milliseconds between grants: one simulation frame each.
    int grant_ms = 100;
    // How long a lone player waits before the computer takes the seat.
    double computer_wait_seconds = 10.0;
    // A lone player's computer holds only its hero, no cards: the hero
    // comes on and fights, nothing else, and the player's opening wins.
    bool computer_hero_only = false;
    // A member silent this long is dropped.
    double silence_seconds = 30.0;
    // A ticket not used this long is forgotten.
    double ticket_seconds = 120.0;
    // A link that has neither logged in nor reconnected this long is closed.
    double login_seconds = 10.0;
    // How long a match's first end waits for the other players' before
    // the outcome is decided without them.
    double end_wait_seconds = 10.0;
    // After a failed accept (out of descriptors, say) the next waits this
    // long, so that a failure that lasts does not spin the thread.
    int accept_retry_ms = 100;
    // For tests: computers take a team match's empty seats only once this
    // many parties search (and the first has waited), so that players who
    // reach the search at different times still meet.
    size_t parties_before_computers = 1;
    // For tests: asked at each accepted link; true fails the accept as an
    // accept out of descriptors does (the link is closed).
    std::function<bool()> accept_fault;
  };
  // What the game server vouches for: this client, with this session, may
  // play a match of this type as this member (its deck and profile; the
  // member and team ids are the server's to set).
  struct Ticket {
    int32_t client_id = 0;
    int32_t session_id = 0;
    int32_t match_type = 1;
    int32_t map_id = 1;
    MatchStartMember member;
    // The player's guild (0: none), for its waiting rooms.
    int64_t guild_id = 0;
  };
  // The game server's word for a client on the match link: its session
  // checked, the member it plays (with `hero` when not 0 and its own), or
  // none. Called on the server's thread.
  using Vouch = std::function<std::optional<Ticket>(int32_t client_id, int32_t session_id, int32_t hero)>;
  // A member's end as the game server settles it: its match, its client,
  // its result (1 won, 0 lost, -1 a draw), the hero it played and whether
  // it was its team's best player.
  struct Settled {
    int64_t match_id = 0;
    int32_t match_type = 0;
    int32_t client_id = 0;
    int32_t result = 0;
    int32_t hero = 0;
    // Its team's best player, as the players' ends agreed (a team match).
    bool best_player = false;
  };
  // The game server's word on a member's end: the member's entry of the
  // second end answer with what the result gave it (applied once), or none
  // (the entry then carries no result). Called on the server's thread.
  using Settle = std::function<std::optional<MatchEndSecondAckMember>(const Settled& settled)>;
  // One input of a member, under the frame whose step applied it.
  struct PlayedEvent {
    int32_t frame = 0;
    int32_t member_id = 0;
    PlayEvent event;
  };
  // A match that ended: its start record's members, every member's inputs
  // by frame (as granted, or as the members reported them against the
  // computer), and each member's end request by client id.
  struct Report {
    int64_t match_id = 0;
    int32_t match_type = 0;
    int32_t map_id = 0;
    int32_t frames = 0;
    std::vector<MatchStartMember> members;
    std::vector<PlayedEvent> events;
    std::map<int32_t, TcpMapPacket> end_requests;
    // What the game server settled of each player's end, by member id.
    std::map<int32_t, MatchEndSecondAckMember> settled;
    // The binding outcome (empty results when nothing decided it).
    sample_match_outcome::Outcome outcome;
  };
  using ReportSink = std::function<void(const Report&)>;

  // Messages a member may send between two grants, events it may file in
  // one grant, and bytes the server may hold for a member that does not
  // read them.
  static constexpr int kMaxMessagesPerGrant = 48;
  static constexpr int kMaxEventsPerGrant = 32;
  static constexpr size_t kMaxQueuedBytes = 512 * 1024;
  // Links open at once that have neither logged in nor reconnected.
  static constexpr int kMaxUnnamedLinks = 32;
  // The longest match the server clocks (20 minutes of frames).
  static constexpr int32_t kMaxFrames = 12000;
  // The team match and its map.
  static constexpr int32_t kTeamMatchType = 12;
  static constexpr int32_t kTeamMapId = 300;

  explicit SampleMatchServer(Options options, ReportSink sink = {});
  ~SampleMatchServer();
  SampleMatchServer(const SampleMatchServer&) = delete;
  SampleMatchServer& operator=(const SampleMatchServer&) = delete;

  // Listens (throws when it cannot) and starts the thread.
  void Start();
  void Stop();
  int port() const { return port_; }
  std::string address() const { return "127.0.0.1"; }

  // Before Start: how the game server vouches for a waiting room's members.
  void SetVouch(Vouch vouch);
  // Any thread, before the first team match: the files a team match's
  // computers play from (on a team map the bots' build orders do not
  // play), named in their start record for the clients to download.
  void SetComputerFiles(const BattleAIConfig& files);
  // Before Start: how the game server settles each member's end.
  void SetSettle(Settle settle);
  // Any thread: the game server's word for a match request.
  void AddTicket(const Ticket& ticket);
  // Any thread: a waiting room for `host`, the room's id.
  int64_t OpenRoom(const Ticket& host);
  // Any thread: a private room of two for `host` (the match's id, to which
  // the host and the one who joins come with their sessions); the second
  // player seated; the room given up before it starts (by its host, end
  // reason 8, or refused by the invited player, 12).
  int64_t OpenPrivateMatch(const Ticket& host, int32_t match_type, int32_t map_id);
  void JoinPrivateMatch(int64_t match_id, const Ticket& joiner);
  void CancelPrivateMatch(int64_t match_id, int32_t end_reason = 8);
  // Any thread: ends the links of this client as a network fault would; its
  // seat stays for a reconnection.
  void CutLink(int32_t client_id);

  // ---- what happened (any thread) ----
  struct Counts {
    int logins = 0;
    int refused_logins = 0;
    int matches = 0;
    int computer_matches = 0;
    int team_matches = 0;
    int rooms_opened = 0;
    int private_matches = 0;
    int rematches = 0;
    int dropped_members = 0;
    int reconnections = 0;
    // Logins of a client that started again and went back to its match.
    int rejoins = 0;
    int reports = 0;
    // Matches whose players' ends disagreed or stood unconfirmed.
    int disputed_matches = 0;
    int failed_accepts = 0;
  };
  Counts counts() const;

 private:
  struct Impl;
  Options options_;
  ReportSink sink_;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  int port_ = 0;
  Vouch vouch_;
  Settle settle_;
  std::atomic<int64_t> next_room_{0};
  // Private rooms' match ids, just past 2^40: the queues draw theirs above
  // 2^41.
  std::atomic<int64_t> next_private_{0};
};
