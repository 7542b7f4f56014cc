/*
 * Turns the state of a headless match into the record that its report prints. The first end
 * request that the match sent is the main source and gives the reason, the winner and the final
 * frame. Without one, the match manager only tells whether the match is over, and the winner stays
 * -1.
 */
#include "app/headless/HeadlessMatchResult.h"

#include <exception>
#include <vector>

#include "actors/BaseActor.h"
#include "app/headless/HeadlessMatch.h"
#include "match/server/LocalMatchServer.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "net/MatchResultMember.h"
#include "refdata/constants/GameConstMatch.h"

namespace {

namespace EndReason = GameConst::MatchEndReason;

const char* ReasonText(int32_t reason) {
  switch (reason) {
    case EndReason::Timeout: return "time up";
    case EndReason::TownHallDestroyed: return "town hall destroyed";
    case EndReason::Surrender: return "surrender";
    case EndReason::Draw: return "draw";
    case EndReason::Disconnected: return "disconnected";
    default: return "ended";
  }
}

// The winner as the match's end request gave it: the team of a member
// whose result is 1, or none.
int32_t WinnerOf(const MatchManager& m, const std::vector<MatchResultMember>& results) {
  // The position in the list is the member id. A winner without a brain is passed over and the
  // search goes on.
  for (size_t i = 0; i < results.size(); ++i) {
    const MatchBrain* brain = m.getBrain(static_cast<int32_t>(i));
    if (results[i].result == 1 && brain != nullptr) return brain->team_type();
  }
  return -1;
}

}  // namespace

HeadlessMatchResult ResultOf(const HeadlessMatch& hm) {
  const MatchManager& m = hm.match();
  HeadlessMatchResult r;
  r.final_frame = m.frame();
  const std::vector<TcpMapPacket>& ends = hm.end_requests();
  if (!ends.empty()) {
    // The match ended by its own rules and told the server how.
    const TcpMapPacket& end = ends.front();
    // Set before the request is read, so an unreadable one still counts as an end.
    r.ended = true;
    try {
      r.reason = ReasonText(end.get<int32_t>("end_reason"));
      r.winner_team = WinnerOf(m, end.get<std::vector<MatchResultMember>>("result_members"));
      // Read last: if a get throws earlier, final_frame keeps the manager's frame from above.
      r.final_frame = end.get<int32_t>("frame");
    } catch (const std::exception& e) {
      r.reason = std::string("unreadable end request: ") + e.what();
    }
    return r;
  }
  r.ended = m.is_match_over();
  r.reason = r.ended ? "ended" : "stopped at the frame limit";
  return r;
}
