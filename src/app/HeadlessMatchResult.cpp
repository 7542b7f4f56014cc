/*
 * Derives the winner and the reason from the match state, testing causes in a fixed order:
 * surrender, a single fallen hall, the match's own end, then the frame limit. The first that fits
 * returns.
 */
#include "app/HeadlessMatchResult.h"

#include "actors/BaseActor.h"
#include "app/HeadlessMatch.h"
#include "match/MatchBrain.h"
#include "match/MatchManager.h"

namespace {
// A side without a hall actor counts as not down.
bool HallDown(const MatchBrain& brain) {
  const BaseActor* hall = brain.town_hall_actor();
  return hall != nullptr && hall->is_dead();
}
}  // namespace

HeadlessMatchResult ResultOf(const HeadlessMatch& hm) {
  const MatchManager& m = hm.match();
  HeadlessMatchResult r;
  r.final_frame = m.frame();
  r.ended = m.is_match_over();
  if (m.surrender_member_id() >= 0) {
    const MatchBrain* quitter = m.getBrain(m.surrender_member_id());
    r.winner_team = quitter != nullptr ? MatchManager::getOpponentTeamType(quitter->team_type()) : -1;
    r.reason = "surrender";
    return r;
  }
  const bool player_down = HallDown(hm.player());
  const bool computer_down = HallDown(hm.computer());
  // Unequal flags mean exactly one hall fell, so the other side wins; two fallen halls go on to
  // the tests below.
  if (player_down != computer_down) {
    r.winner_team = player_down ? hm.computer().team_type() : hm.player().team_type();
    r.reason = "town hall destroyed";
    return r;
  }
  if (r.ended) {
    r.reason = player_down ? "both town halls destroyed" : "time up";
    return r;
  }
  r.reason = "stopped at the frame limit";
  return r;
}
