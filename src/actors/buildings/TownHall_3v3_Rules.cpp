/*
 * Reads the capture and minion settings of the 3v3-style halls and picks the member who receives a
 * captured hall. Two key tables of the same shape feed one reader, and ForMatch chooses between
 * them by match type. The values are read anew on each call and returned by value, so nothing is
 * cached here.
 */
#include "actors/buildings/TownHall_3v3_Rules.h"

#include "foundation/pools/ListCache.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/RefNumbers.h"

namespace {

// The hashed keys of one family ("3v3." or "1v1_3v3.rule.").
struct Keys {
  int32_t cool_time, hp_ratio, first_time, next_add_time;
  std::array<int32_t, 3> actor, count;
};

// Works for both families because their namespaces use the same names. The values fill Keys by
// position, so their order must match the members' order; all are int32_t, and a swap would still
// compile.
#define RULE_KEYS(ns)                                                                                   \
  Keys {                                                                                                \
    ns::occupy_cool_time, ns::occupy_hp_ratio, ns::spawn_minion_first_time, ns::spawn_minion_next_add_time, \
        {ns::spawn_minion_tier_1_actor, ns::spawn_minion_tier_2_actor, ns::spawn_minion_tier_3_actor},  \
        {ns::spawn_minion_tier_1_count, ns::spawn_minion_tier_2_count, ns::spawn_minion_tier_3_count}   \
  }

constexpr Keys kTeamKeys = RULE_KEYS(Const::MatchConfig_Team3v3);
constexpr Keys kOneOnOneKeys = RULE_KEYS(Const::MatchConfig_1v1_3v3_Rule);
#undef RULE_KEYS

// Drops the fraction instead of rounding, unlike the frame values, which are rounded.
int32_t Int(int32_t key) { return RefNumbers::TruncateToInt32(RefMatchConfig::GetValue(key)); }

TownHall3v3Rules Read(const Keys& k) {
  TownHall3v3Rules r;
  r.occupy_cool_frames = RefMatchConfig::GetFrameValueRound(k.cool_time);
  r.occupy_hp_ratio = RefMatchConfig::GetValueIntFloat(k.hp_ratio);
  r.minion_first_frame = RefMatchConfig::GetFrameValueRound(k.first_time);
  r.minion_next_add_frames = RefMatchConfig::GetFrameValueRound(k.next_add_time);
  // Index 0 holds tier 1 and index 2 tier 3, so a reader subtracts 1 from the tier.
  for (size_t i = 0; i < 3; ++i) {
    r.minion_actor[i] = Int(k.actor[i]);
    r.minion_count[i] = Int(k.count[i]);
  }
  return r;
}

}  // namespace

TownHall3v3Rules TownHall3v3Rules::TeamKeys() { return Read(kTeamKeys); }

TownHall3v3Rules TownHall3v3Rules::OneOnOneKeys() { return Read(kOneOnOneKeys); }

TownHall3v3Rules TownHall3v3Rules::ForMatch() {
  const MatchManager* m = MatchManager::instance();
  // Without a match the team keys are used.
  const bool team_match = m == nullptr || m->match_type() == Const::MatchType_TeamMatch3v3;
  return team_match ? TeamKeys() : OneOnOneKeys();
}

// Prefers the team's member with the main role and falls back to the first one listed. The result
// is null without a match or for a team with no members, so callers must test it.
MatchBrain* CaptureOwner(int team) {
  const MatchManager* m = MatchManager::instance();
  if (m == nullptr) return nullptr;
  PooledList<MatchBrain*> team_brains;
  m->getMyTeamBrains(team, *team_brains);
  for (MatchBrain* brain : *team_brains) {
    if (brain->user_data().role_type == GameConst::Team3v3::RoleType::main) return brain;
  }
  return team_brains->empty() ? nullptr : team_brains->front();
}
