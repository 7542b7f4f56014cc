#pragma once
// One queued quest event, pooled: what the rules read of the happening,
// copied when it is posted. A match's end keeps the facts of its log and
// both acknowledgements (not the packets themselves, which the next match
// replaces), a construction the id and team of the actor (found again on
// the battlefield at the pass), an input its type and integer parameter.

#include <array>
#include <cstdint>
#include <optional>

#include "foundation/maths/IntVector2.h"

class RefQuest;

struct MatchEndFacts {
  bool win = false;
  int64_t match_id = 0;
  int32_t log_match_type = 0;
  // The local player's member in the log, and what the win rules read of it.
  bool has_member = false;
  int32_t member_id = -1;
  bool random_hero = false;
  int32_t hero_card = 0;
  int32_t unlocked_count = 0;
  int32_t tier = 0;
  int32_t max_unlocked_tier = 0;
  // The score of members 0 and 1 in the second acknowledgement.
  std::array<std::optional<int32_t>, 2> scores;
};

struct PerformQuestRecord {
  int32_t type = 0;
  int32_t param_i = 0;
  IntVector2 param_v;
  // Input events (type 1): the input's type and integer parameter.
  int32_t play_type = 0;
  int32_t play_param_i = 0;
  const RefQuest* ref_quest = nullptr;
  int32_t tutorial_step = -1;
  int32_t actor_team_type = 0;
  int32_t actor_id = 0;
  MatchEndFacts end;

  // Everything back to its default: a reused record keeps nothing of its
  // last event.
  void Reset() { *this = PerformQuestRecord{}; }
};
