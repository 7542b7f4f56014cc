#pragma once
// One match of the sample match server: its seats (the members of the
// start record, a computer's among them), the start, the ready, the frame
// clock with every grant kept for reconnections, and the end requests. It
// sends through the links its members came on and knows nothing of
// sockets; the server's thread runs it.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/tcp/TcpMapPacket.h"
#include "net/wire/PlayEvent.h"
#include "net/wire/SyncFrame.h"
#include "tools/sample_server/match/MemberMessages.h"
#include "tools/sample_server/match/SampleMatchOutcome.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "userdata/match/MatchStartMember.h"

class SampleMatchRoom {
 public:
  // A member's connection as the room sees it.
  class Link {
   public:
    virtual ~Link() = default;
    virtual void Send(const std::vector<uint8_t>& frame) = 0;
    virtual bool online() const = 0;
    virtual const void* id() const = 0;
  };
  using LinkRef = std::weak_ptr<Link>;

  // Seconds a started match goes on with every member offline before it is
  // given up, and that a start or a ready waits for a member that does not
  // come.
  static constexpr double kAbandonSeconds = 60.0;
  static constexpr double kStartWaitSeconds = 20.0;
  // The computer of a lone player: its hero, bot and level.
  static constexpr int32_t kComputerHero = 1009;
  // The computer's cards after its hero. Its bot's build order opens with
  // unlocks of the first three and later names 2 and 10: a computer holding
  // none of them waits on its first step all match and plays nothing.
  static constexpr std::array<int32_t, 9> kComputerCards = {100, 101, 102, 316, 400, 401, 2, 10, 407};

  // Seconds a private room waits for its players before it is given up.
  static constexpr double kRoomWaitSeconds = 600.0;

  SampleMatchRoom(int64_t id, int32_t match_type, int32_t map_id);
  // A private room: the match starts only once `seats` players are seated
  // and have entered.
  void WaitForSeats(size_t seats) { room_seats_ = seats; }
  // The room is given up before its start: the members in it are told
  // why (the wait given up, or an invited player's refusal).
  void Cancel(int32_t end_reason = 8);
  bool started() const { return started_; }
  // A team match's rematch room: its code goes with the second end answer,
  // with its deadline (counted from the first end) and each team's member
  // who filed the most inputs.
  void OfferRematch(std::string code) { rematch_code_ = std::move(code); }
  const std::string& rematch_code() const { return rematch_code_; }
  std::chrono::steady_clock::time_point rematch_deadline() const { return rematch_deadline_; }
  // True once, after the first end answer named the rematch room.
  bool TakeRematchOffer() {
    const bool due = rematch_deadline_ != std::chrono::steady_clock::time_point{} && !rematch_offered_;
    rematch_offered_ = rematch_offered_ || due;
    return due;
  }
  // The players as seated: member, session and link.
  struct Seated {
    MatchStartMember member;
    int32_t session_id = 0;
    LinkRef link;
  };
  std::vector<Seated> players() const;
  size_t seated() const { return places_.size(); }

  // A player on the next seat (the member id by seat order; in a 1v1 the
  // team too, a team match's member comes with its team and role); the
  // computer on the next seat (of `team` and `role` in a team match,
  // playing from the files `ai` names; none: its bot's build order).
  // Players are seated before computers.
  void Seat(MatchStartMember member, int32_t session_id, LinkRef link);
  // A computer without its cards holds only its hero: its build order
  // waits on its first step all match (see kComputerCards).
  void SeatComputer(int32_t team = 0, int32_t role = 0, const BattleAIConfig& ai = {}, bool with_cards = true);

  int64_t id() const { return id_; }
  // The frame granted last, or reported last against the computer.
  int32_t frame() const { return frame_; }
  std::chrono::steady_clock::time_point created() const { return created_; }
  // The member of this client sits here and came on this link.
  bool SeatedAt(int32_t client_id, const void* link_id) const;
  // The game server's session of this client, on the seat of this member.
  bool Vouches(int32_t client_id, int32_t session_id, int32_t member_id) const;
  // A member named by a waiting room comes on a link of its own, without
  // a login: its seat, if this client holds one under this session, takes
  // the link.
  bool Claim(int32_t client_id, int32_t session_id, LinkRef link);

  // The member's messages: an error (the member is to be dropped) or empty.
  void Enter(int32_t client_id);
  std::string Ready(int32_t client_id);
  std::string Input(int32_t client_id, const member_messages::SyncInput& input);
  // An end is answered with both end answers once the match's outcome is
  // decided (SampleMatchOutcome.h): when every player has ended, when the
  // end wait after the first end runs out, or at the match's own end. Then
  // every player with a result in it is settled by `settle`, once, and its
  // entry of the second answer carries what that gave; a member ending
  // after the decision, or again, is answered at once with the same.
  std::string End(int32_t client_id, const TcpMapPacket& request, const SampleMatchServer::Settle& settle = {});
  // Seconds the first end waits for the other players' (the server's
  // option): in lockstep every client ends on the same frame.
  void SetEndWait(double seconds) { end_wait_ = seconds; }
  // The outcome once decided.
  const std::optional<sample_match_outcome::Outcome>& outcome() const { return outcome_; }
  // The second end answer of a match of `seats` members with the settled
  // entries at their member ids (the others without results).
  static TcpMapPacket SecondAnswer(size_t seats, const std::map<int32_t, MatchEndSecondAckMember>& settled);
  // The players' settled entries so far, by member id.
  std::map<int32_t, MatchEndSecondAckMember> settled() const;
  // Against the computer each member steps the match itself and reports
  // its frames; a report beyond what the clock allows is a lie.
  std::string Report(int32_t client_id, const member_messages::PlayReport& report, double seconds);
  // Whether a member may have reached `frame` by now (a reconnection's).
  bool Reachable(int32_t frame, double seconds) const;
  // No grants: every member plays the computer on its own steps.
  bool reported() const { return reported_; }
  // The member back on a new link, sent every grant after `from`.
  void Rejoin(int32_t client_id, LinkRef link, int32_t from);
  // The member's client started again and logged in anew, under this
  // session: its seat takes the new link, and the member enters, is sent
  // the start, says ready and is sent every grant, so that it plays from
  // the first frame and catches up. False (nothing changed) when it has no
  // seat here to take back: the match is not on the clock's grants, or the
  // member has ended it.
  bool Reseat(int32_t client_id, int32_t session_id, LinkRef link);

  // One grant period: the start and the ready once due, the next frame
  // once the clock runs.
  void Step(double seconds);
  bool finished() const { return finished_; }
  bool has_report() const { return !ends_.empty() || (outcome_ && !outcome_->results.empty()); }

 private:
  struct Place {
    MatchStartMember member;
    int32_t session_id = 0;
    LinkRef link;
    bool entered = false;
    bool ready = false;
    bool ended = false;
    // Whether the other members were last told this member is online (a
    // client takes every member for online until told otherwise).
    bool told_online = true;
    std::vector<PlayEvent> pending;
    int events_this_grant = 0;
    // A player's copies of each computer's inputs, by the computer's seat:
    // how many it has sent in all, and the last of them not yet filed.
    struct Copies {
      int64_t sent = 0;
      std::deque<PlayEvent> unfiled;
      int events_this_grant = 0;
    };
    std::map<size_t, Copies> copies;
    // A computer's: how many of its inputs have been filed for a grant.
    int64_t filed = 0;
    bool computer() const { return member.client_id == 0; }
  };

  Place* PlaceOf(int32_t client_id);
  static bool IsOnline(const Place& p);
  // Every player computes the computers and sends what they do; the copy
  // of the first seated player still linked is filed, the others only
  // stand by for when that player drops.
  Place* Relay();
  std::string ComputerInput(Place& from, size_t computer, const std::vector<PlayEvent>& events);
  void FileComputerInputs();
  void SendAll(const std::vector<uint8_t>& frame);
  TcpMapPacket StartRecord() const;
  static TcpMapPacket ReadyAnswer();
  void SendStart();
  void Grant();
  // Every member's frames from `first` to `last`.
  std::vector<SyncFrameMember> FramesOf(int32_t first, int32_t last) const;
  // Every grant after `from`, the first part in the reconnection's answer
  // when `reconnect_ack`.
  void SendCatchUp(Place& place, int32_t from, bool reconnect_ack);
  void CheckFinished(double seconds);
  // Once the clock runs, a player whose link dropped or came back (back
  // once it is ready again) is made known to every member online, with
  // every player's state.
  void TellStatusChanges();

  int64_t id_;
  int32_t match_type_;
  int32_t map_id_;
  std::chrono::steady_clock::time_point created_ = std::chrono::steady_clock::now();
  std::vector<Place> places_;
  bool started_ = false;
  double started_at_ = 0;
  bool clock_ = false;
  int32_t frame_ = 0;
  bool reported_ = false;
  double clock_at_ = 0;
  double last_online_ = 0;
  bool finished_ = false;
  size_t room_seats_ = 0;
  std::string rematch_code_;
  std::chrono::steady_clock::time_point rematch_deadline_{};
  bool rematch_offered_ = false;
  void AddRematch(TcpMapPacket& second);
  // Decides the outcome once every player has ended, or, when `forced`,
  // with the ends that came; settles the players and answers the ended.
  void Decide(bool forced);
  sample_match_outcome::Seen Seen() const;
  void SendEndAnswers(Place& place);
  SampleMatchServer::Settle settle_;
  double now_ = 0;
  double end_wait_ = 10.0;
  std::optional<double> first_end_at_;
  std::map<int32_t, sample_match_outcome::Claim> claims_;
  std::optional<sample_match_outcome::Outcome> outcome_;
  std::map<int32_t, std::optional<MatchEndSecondAckMember>> settled_;
  // history_[f - 1][k]: member k's events granted in frame f.
  std::vector<std::vector<std::vector<PlayEvent>>> history_;
  std::map<int32_t, TcpMapPacket> ends_;
  std::map<std::pair<int32_t, int32_t>, std::vector<PlayEvent>> played_;

 public:
  int64_t match_id() const { return id_; }
  int32_t match_type() const { return match_type_; }
  int32_t map_id() const { return map_id_; }
  std::vector<MatchStartMember> members() const;
  const std::map<int32_t, TcpMapPacket>& end_requests() const { return ends_; }
  // Every member's inputs by (member, frame), each frame's in order.
  const std::map<std::pair<int32_t, int32_t>, std::vector<PlayEvent>>& played() const { return played_; }
};
