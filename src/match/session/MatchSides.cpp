/*
 * Forwards each question to the match session; the two that read its members test the instance for
 * null first and then answer false.
 */
#include "match/session/MatchSides.h"

#include "match/session/MatchManager.h"

bool match_sides::IsChallengeMode() { return MatchManager::isChallengeMode(); }

bool match_sides::Is3v3MapStyle() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr && m->is_3v3_map_style();
}

bool match_sides::MatchTypeIs(int32_t match_type) {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr && m->match_type() == match_type;
}
