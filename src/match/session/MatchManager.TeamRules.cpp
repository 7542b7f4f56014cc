// The team rules every session applies, the replay's included: the brain
// lists by team, the runaway check of team matches, the neutral owner, and
// the members' reads of the team configuration.
#include <algorithm>
#include <array>

#include "engine/log/Log.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/brain/MatchBrain.h"
#include "match/team/MatchBrain_Team3v3.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/log/MatchPlayerLog.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/match/RefMatchCastlePos.h"

namespace {

using Config = MatchManager_Team3v3::ConfigInfo;

// Tier 1..3 to its entry; none outside.
bool TierIndex(int32_t tier, size_t& index) {
  if (tier < 1 || tier > 3) return false;
  index = static_cast<size_t>(tier - 1);
  return true;
}

// One team's members in member-id order, held on the stack: the check
// runs in every step.
struct TeamList {
  static constexpr size_t kMax = 6;
  std::array<MatchBrain*, kMax> at{};
  size_t n = 0;
  void Add(MatchBrain* b) {
    if (n < kMax) at[n++] = b;
  }
};

// The mana a runaway member holds above its tier's amount goes in equal
// shares to those who stayed, and every member's refill carries the same
// extra (those who stayed get it). Only this team's members are touched.
void CheckTeamEscape(const TeamList& team, int32_t remain, int32_t boost_time, int32_t boost_time2) {
  std::array<bool, TeamList::kMax> escaped{};
  int32_t e = 0;
  for (size_t p = 0; p < team.n; ++p) {
    escaped[p] = team.at[p]->CheckEscape(remain);
    if (escaped[p]) ++e;
  }
  const int32_t rest = static_cast<int32_t>(team.n) - e;
  IntFloat extra = IntFloat::zero;
  if (e >= 1 && rest >= 1) {
    size_t k = 0;
    if (remain <= boost_time2) {
      k = 2;
    } else if (remain <= boost_time) {
      k = 1;
    }
    const float ratio = Config::config_runaway_mana_distribute_boost[k];
    extra = IntFloat(ratio / static_cast<float>(rest) * static_cast<float>(e));
  }
  IntFloat pool = IntFloat::zero;
  for (size_t p = 0; p < team.n; ++p) {
    pool += team.at[p]->RefreshEscapeValue(escaped[p], rest > 0);
    team.at[p]->RefreshAddRefillMana(extra);
  }
  if (pool > IntFloat::zero) {
    const IntFloat share = pool / IntFloat(rest);
    for (size_t p = 0; p < team.n; ++p) {
      if (!escaped[p]) team.at[p]->AddMana(share, ManaGainType::Team_Escape);
    }
  }
}

}  // namespace

void MatchManager::getBrains(int32_t team, std::vector<MatchBrain*>& list) const {
  for (MatchBrain* brain : _brains) {
    if (brain != nullptr && brain->team_type() == team) list.push_back(brain);
  }
}

void MatchManager::getOpponentBrains(int32_t team, std::vector<MatchBrain*>& list) const {
  for (MatchBrain* brain : _brains) {
    if (brain != nullptr && brain->team_type() != team) list.push_back(brain);
  }
}

IntFloat MatchManager::GetCurDecreaseMana(int32_t team) const { return MatchManager_Team3v3::TakeDecreaseMana(team); }

bool MatchManager::checkAllEscape(int32_t team) const {
  int32_t remain = 0;
  for (MatchBrain* brain : _brains) {
    if (brain != nullptr && brain->team_type() == team && !brain->is_escape) ++remain;
  }
  return remain < 1;
}

int32_t MatchManager::runaway_time_frame(int32_t tier) const {
  size_t i = 0;
  return TierIndex(tier, i) ? static_cast<int32_t>(Config::config_runaway_time_tier[i]) : 0;
}

float MatchManager::runaway_mana_fix(int32_t tier) const {
  size_t i = 0;
  return TierIndex(tier, i) ? Config::config_runaway_mana_fix[i] : 0.0f;
}

int32_t MatchManager::runaway_warning_frame() const {
  return _match_type == Const::MatchType_TeamMatch3v3 ? Config::config_runaway_warning_frame : -1;
}

// ---- the runaway check ----

void MatchManager::CheckEscapeUser() {
  if (_match_type != Const::MatchType_TeamMatch3v3 || _player == nullptr) return;
  // Both teams from one pass over the members (this runs in every step),
  // then the player's team first.
  TeamList mine;
  TeamList theirs;
  const int32_t team = _player->team_type();
  const int32_t other = _player->opponent_team_type();
  for (MatchBrain* brain : _brains) {
    if (brain == nullptr) continue;
    const int32_t t = brain->team_type();
    if (t == team) {
      mine.Add(brain);
    } else if (t == other) {
      theirs.Add(brain);
    }
  }
  CheckTeamEscape(mine, _match_remain_frame, _config_boost_time, _config_boost_time2);
  CheckTeamEscape(theirs, _match_remain_frame, _config_boost_time, _config_boost_time2);
}

void MatchManager::CheckEscapeUser(int32_t team) {
  TeamList list;
  for (MatchBrain* brain : _brains) {
    if (brain != nullptr && brain->team_type() == team) list.Add(brain);
  }
  CheckTeamEscape(list, _match_remain_frame, _config_boost_time, _config_boost_time2);
}

// ---- the neutral owner ----

void MatchManager::SpawnBuildingNoTeam() {
  if (_ref_map == nullptr || (_ref_map->noteam_camp.empty() && _ref_map->castle_pos_3v3.empty())) return;
  ReleaseBrainManager();
  auto* owner = ObjectFactory::Pop<MatchBrain_Team3v3>();
  owner->ResetForNoTeam();
  _brain_manager = owner;
  if (is_3v3_map_style()) {
    for (const auto& pos : _ref_map->castle_pos_3v3) {
      if (pos == nullptr || pos->team_type != MatchBrain_Team3v3::kNoTeam) continue;
      owner->SpawnNeutralCard(Const::ActorID_3v3_TownHall_NoTeam, 1,
                              RVO::Vector2(IntFloat(pos->pos_x), IntFloat(pos->pos_y)));
    }
  }
  int32_t level_sum = 0;
  for (MatchBrain* brain : _brains) level_sum += brain != nullptr ? brain->user_data().castle_level : 0;
  const int32_t level = _brains.empty() ? 1 : level_sum / static_cast<int32_t>(_brains.size());
  engine::Log("castle level : {0}", level);
  for (const auto& pos : _ref_map->noteam_camp) {
    if (pos == nullptr || (pos->team_type != MatchBrain_Team3v3::kNoTeam && pos->role_type != 2)) continue;
    owner->SpawnNeutralCard(Const::ActorID_3v3_TownHall_NoTeam_Camp, level,
                            RVO::Vector2(IntFloat(pos->pos_x), IntFloat(pos->pos_y)));
  }
}

void MatchManager::ReleaseBrainManager() {
  if (_brain_manager == nullptr) return;
  _brain_manager->SetMatchLogger(nullptr);
  ObjectFactory::Push(static_cast<MatchBrain_Team3v3*>(_brain_manager));
  _brain_manager = nullptr;
}
