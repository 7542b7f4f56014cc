#pragma once
// Who won a match of the sample match server. A client only proposes its
// result in its end request; the server's end answers carry the binding
// one, so the players' reports are checked against each other and against
// what the server itself saw before anyone is paid for a win.
//
// A report counts only when it is well formed: one result per seat, in
// seat order, under the seat's client id (0 for a computer), each 1, 0 or
// -1, one result per team (every member -1 for a draw, or one team 1 and
// the other 0), and a frame the server's clock had reached when it came.
//
// - Every player reported and all agree (results, end reason, frame, the
//   teams' scores and best players): that is the outcome.
// - Reports that disagree, or one that is ill formed: the match is
//   disputed, as a desynchronised match is: every member draws, with end
//   reason 4 (a result mismatch).
// - Some players never reported (the end wait ran out, or the match
//   ended): the reports that came stand only when they confirm
//   themselves: they come from both teams, or claim their own team's
//   loss, or the other team gave the match up as the server saw it (it
//   granted a surrender of one of its members, or every player of it had
//   left), or the other team is only computers (a match its player steps
//   alone: the server has nothing else to go by). Otherwise disputed.
//   With no report at all, only a surrender the server granted decides.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/MatchResultMember.h"
#include "net/tcp/TcpMapPacket.h"

namespace sample_match_outcome {

inline constexpr int32_t kResultMismatch = 4;
inline constexpr int32_t kSurrender = 6;

struct Seat {
  int32_t client_id = 0;  // 0: a computer
  int32_t team = 0;
  // A player no longer in the match (its link lost and not back).
  bool gone = false;
};

// One player's end request, as the server read it.
struct Claim {
  std::vector<MatchResultMember> results;
  int32_t end_reason = 0;
  std::optional<int32_t> frame;
  std::vector<int32_t> scores;
  // Each team's best player's member id, by team (a team match's draw or
  // town-hall end names them).
  std::map<int32_t, int32_t> best;
  // Its frame was one the clock had reached when the request came.
  bool in_time = true;
  // It read at all (its results and end reason).
  bool readable = true;
};

// What the server saw of the match itself.
struct Seen {
  // The team of the first member whose surrender the clock granted.
  std::optional<int32_t> surrendered_team;
  int32_t surrender_frame = 0;
};

struct Outcome {
  // One per seat, in seat order; empty when nothing decides the match.
  std::vector<MatchResultMember> results;
  int32_t end_reason = 0;
  // The frame the players' reports agree the match ended on.
  std::optional<int32_t> frame;
  // Each team's best player, by team, as the reports agreed.
  std::map<int32_t, int32_t> best;
  bool disputed = false;
  // Why a match was disputed, for the server's log.
  std::string why;
  // The player's result in it; none when it has none.
  std::optional<int32_t> ResultOf(int32_t client_id) const;
};

// The end request read as a claim (never throws: a request that does not
// read is an unreadable claim).
Claim Read(const TcpMapPacket& end);

// The outcome from the claims of the players who reported, by client id.
Outcome Decide(const std::vector<Seat>& seats, const std::map<int32_t, Claim>& claims, const Seen& seen);

// The first end answer of an outcome.
TcpMapPacket FirstAnswer(const Outcome& outcome);

}  // namespace sample_match_outcome
