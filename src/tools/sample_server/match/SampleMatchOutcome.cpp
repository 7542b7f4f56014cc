/*
 * Settles a match from the players' end requests and what the server saw. Read turns a request
 * into a claim, and Decide weighs the claims together: it rejects malformed ones, then conflicting
 * ones, then asks whether the missing reports matter. FirstAnswer puts the outcome into a packet.
 * The checks build on one another, since the later ones index a claim's results by seat and rely
 * on its length having been verified.
 */
#include "tools/sample_server/match/SampleMatchOutcome.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>

#include "net/tcp/TcpMessageID.h"

namespace sample_match_outcome {

namespace {

// The winning team of a well-formed claim; none for a draw.
std::optional<int32_t> Winner(const std::vector<Seat>& seats, const Claim& claim) {
  // Indexes the results by seat, so the claim must have passed IllFormed. A draw holds no 1 and
  // falls through to none.
  for (size_t i = 0; i < seats.size(); ++i) {
    if (claim.results[i].result == 1) return seats[i].team;
  }
  return std::nullopt;
}

// Empty when the claim can be a true end of the match; else why not.
std::string IllFormed(const std::vector<Seat>& seats, const Claim& claim) {
  // Tested first because a failed Read may leave fields half filled. Read never clears in_time;
  // that is left to its caller.
  if (!claim.readable) return "an end request that does not read";
  if (!claim.in_time) return "an end at a frame the clock had not reached";
  if (claim.results.size() != seats.size()) {
    return fmt::format("{} results for {} seats", claim.results.size(), seats.size());
  }
  std::map<int32_t, int32_t> by_team;
  bool draw = false;
  for (size_t i = 0; i < seats.size(); ++i) {
    const MatchResultMember& r = claim.results[i];
    if (r.client_id != seats[i].client_id) return fmt::format("seat {} under client {}", i, r.client_id);
    if (r.result < -1 || r.result > 1) return fmt::format("a result {}", r.result);
    draw = draw || r.result == -1;
    // The first seat of a team sets its result and later seats must match. For teams 0, 0, 1, 1,
    // results 1, 1, 0, 0 pass, while 1, 0, 0, 0 fails at the second seat.
    auto [at, added] = by_team.emplace(seats[i].team, r.result);
    if (!added && at->second != r.result) return fmt::format("team {} both won and lost", seats[i].team);
  }
  const auto count = [&](int32_t result) {
    return std::count_if(by_team.begin(), by_team.end(), [&](const auto& t) { return t.second == result; });
  };
  if (draw) return count(-1) == static_cast<std::ptrdiff_t>(by_team.size()) ? "" : "a draw for some teams only";
  return count(1) == 1 ? "" : "not one winning team";
}

bool Same(const Claim& a, const Claim& b) {
  // An absent frame equals another absent one but not a present one, so a report that omits it
  // conflicts with one that gives it.
  return a.results == b.results && a.end_reason == b.end_reason && a.frame == b.frame && a.scores == b.scores &&
         a.best == b.best;
}

Outcome FromClaim(const Claim& claim) {
  return Outcome{claim.results, claim.end_reason, claim.frame, claim.best, false, {}};
}

Outcome Disputed(const std::vector<Seat>& seats, std::string why) {
  Outcome o{{}, kResultMismatch, std::nullopt, {}, true, std::move(why)};
  for (const Seat& s : seats) o.results.push_back({s.client_id, -1});
  return o;
}

// The surrendering team lost, every other won.
Outcome Surrendered(const std::vector<Seat>& seats, int32_t team) {
  Outcome o{{}, kSurrender, std::nullopt, {}, false, {}};
  for (const Seat& s : seats) o.results.push_back({s.client_id, s.team == team ? 0 : 1});
  return o;
}

// The reports of one team alone, the others silent: whether they confirm
// themselves (see the header).
bool StandsAlone(const std::vector<Seat>& seats, const Claim& claim, int32_t team, const Seen& seen) {
  const std::optional<int32_t> winner = Winner(seats, claim);
  // A draw has no winner, so it is not taken as an admission of loss and must pass the tests
  // below.
  if (winner && *winner != team) return true;  // its own team's loss
  bool others_computers = true, others_gone = true;
  for (const Seat& s : seats) {
    if (s.team == team || s.client_id == 0) continue;
    others_computers = false;
    // One opposing player still in the match is enough to make this false.
    others_gone = others_gone && s.gone;
  }
  if (others_computers || others_gone) return true;
  // At this point a winner can only be the reporting team, so the surrender has to come from the
  // other side.
  return seen.surrendered_team && winner && *seen.surrendered_team != *winner;
}

}  // namespace

std::optional<int32_t> Outcome::ResultOf(int32_t client_id) const {
  for (const MatchResultMember& r : results) {
    // Computers share client id 0, so that id identifies no single seat and gets no result.
    if (r.client_id == client_id && client_id != 0) return r.result;
  }
  return std::nullopt;
}

Claim Read(const TcpMapPacket& end) {
  Claim c;
  try {
    c.results = end.get<std::vector<MatchResultMember>>("result_members");
    c.end_reason = end.get<int32_t>("end_reason");
    if (end.contains("frame")) c.frame = end.get<int32_t>("frame");
    if (end.contains("member_scores")) c.scores = end.get<std::vector<int32_t>>("member_scores");
    for (int32_t team : {0, 1}) {
      const std::string key = "team_" + std::to_string(team) + "_mvp_member_id";
      if (end.contains(key)) c.best[team] = end.get<int32_t>(key);
    }
  } catch (const std::exception&) {
    // Results and end reason are fetched unconditionally, the other keys only when present, so
    // leaving those out does not make a claim unreadable.
    c.readable = false;
  }
  return c;
}

Outcome Decide(const std::vector<Seat>& seats, const std::map<int32_t, Claim>& claims, const Seen& seen) {
  // Without a surrender the outcome has empty results, which SampleMatchLog::Pack takes as nothing
  // to record.
  if (claims.empty()) return seen.surrendered_team ? Surrendered(seats, *seen.surrendered_team) : Outcome{};
  for (const auto& [client, claim] : claims) {
    if (std::string why = IllFormed(seats, claim); !why.empty()) {
      return Disputed(seats, fmt::format("client {}'s report is ill formed: {}", client, why));
    }
  }
  // Comparing against one claim suffices, as Same is plain equality. The map's order makes it the
  // lowest client id.
  const auto& [first_client, first] = *claims.begin();
  for (const auto& [client, claim] : claims) {
    if (!Same(first, claim)) {
      return Disputed(seats, fmt::format("clients {} and {} report different ends", first_client, client));
    }
  }
  std::set<int32_t> reporting_teams;
  bool all_reported = true;
  for (const Seat& s : seats) {
    if (s.client_id == 0) continue;
    if (claims.count(s.client_id) > 0) {
      reporting_teams.insert(s.team);
    } else {
      all_reported = false;
    }
  }
  // Computer seats were skipped, so they never count as missing reports.
  if (all_reported || reporting_teams.size() > 1) return FromClaim(first);
  // Claims must be keyed by the seats' client ids, which guarantees a reporting team to
  // dereference. If client 7 of team 0 claims a win while client 8 of team 1 is silent but
  // present, with no surrender, this fails and the match is disputed.
  if (StandsAlone(seats, first, *reporting_teams.begin(), seen)) return FromClaim(first);
  // Reached when the lone report contradicts the surrender, such as team 0 claiming a win after
  // giving up; the server's own record then decides.
  if (seen.surrendered_team) return Surrendered(seats, *seen.surrendered_team);
  return Disputed(seats, fmt::format("client {}'s report is not confirmed by the other team", first_client));
}

TcpMapPacket FirstAnswer(const Outcome& outcome) {
  TcpMapPacket ack(TcpMessageID::MatchEndFirstAck);
  ack.put("result", 1);
  ack.put("result_members", outcome.results);
  ack.put("end_reason", outcome.end_reason);
  return ack;
}

}  // namespace sample_match_outcome
