/*
 * Adds scheduled upgrades and sub-hall placement to the town hall. On each step, after the normal
 * hall step, the base class compares the owner's frame with two configured frames and starts the
 * ordinary upgrade command on a match. The main hall also places its team's other halls from the
 * map when it spawns, and chooses its ranges by match type.
 */
#include "actors/buildings/TownHall_3v3.h"

#include "actors/buildings/TownHall_3v3_Sub.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchCastlePos.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"

namespace {

bool IsTeamMatch() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr && m->match_type() == Const::MatchType_TeamMatch3v3;
}

// Role 0 of a castle place is the main castle.
constexpr int32_t kRoleMain = 0;

}  // namespace

// --- Base: automatic upgrades ---

void TownHall_3v3_Base::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  TownHall::Spawn(field_nav_mesh, pos, cell_position);
  // Ownerless-type halls are left out of this log line.
  if (dynamic_cast<TownHall_3v3_Sub_NoTeam*>(this) == nullptr) engine::Log("Townhall HP : {0}", _hp.ToString("N0"));
}

void TownHall_3v3_Base::doStep() {
  TownHall::doStep();
  check_n_start_AutoUpgrade();
}

void TownHall_3v3_Base::check_n_start_AutoUpgrade() {
  // A hall without an owner has no tier or frame to go by and does not upgrade by itself.
  if (is_upgrading() || _owner_brain == nullptr) return;
  const int32_t tier = _owner_brain->tier();
  if (tier >= kMaxTier) return;
  using Config = MatchManager_Team3v3::ConfigInfo;
  const int32_t frame = _owner_brain->frame();
  if (frame == Config::config_upgrade_tier2_frame) {
    // The goal is the owner's tier plus one, not a fixed tier: an owner still at tier 1 in the
    // tier-3 frame gets tier 2, over the tier-3 duration.
    StartCommand_Upgrade(Config::config_upgrade_tier2_duration, tier + 1);
  } else if (frame == Config::config_upgrade_tier3_frame) {
    StartCommand_Upgrade(Config::config_upgrade_tier3_duration, tier + 1);
  }
}

// --- Main castle ---

void TownHall_3v3_Main::Init() {
  TownHall_3v3_Base::Init();
  namespace R = Const::MatchConfig_1v1_3v3_Rule;
  _3v3_rule_domination_range = RefMatchConfig::GetValueIntFloat(R::castle_domination_range);
  _3v3_rule_unit_spawn_range = RefMatchConfig::GetValueIntFloat(R::castle_unit_spawn_range);
}

IntFloat TownHall_3v3_Main::domination_range() const {
  // The qualified call goes straight to BaseActor, past the challenge-mode choice in TownHall.
  return IsTeamMatch() ? BaseActor::domination_range() : _3v3_rule_domination_range;
}

IntFloat TownHall_3v3_Main::unit_spawn_range() const {
  return IsTeamMatch() ? BaseActor::unit_spawn_range() : _3v3_rule_unit_spawn_range;
}

bool TownHall_3v3_Main::CanAttack(BaseActor* target) {
  // A null target also fails this cast and is passed on to the base's test.
  if (dynamic_cast<TownHall_3v3_Sub*>(target) != nullptr) return false;
  return TownHall::CanAttack(target);
}

void TownHall_3v3_Main::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  TownHall_3v3_Base::Spawn(field_nav_mesh, pos, cell_position);
  // Follows the base's spawn, so this hall is already placed when its sub halls appear.
  SpawnSubTownHalls();
}

void TownHall_3v3_Main::SpawnSubTownHalls() {
  const MatchManager* m = MatchManager::instance();
  if (m == nullptr || m->ref_map() == nullptr || _owner_brain == nullptr) return;
  const int32_t ref_id = IsTeamMatch() ? Const::ActorID_3v3_TownHall_Sub : Const::ActorID_1v1_TownHall_Sub;
  for (const auto& place : m->ref_map()->castle_pos_3v3) {
    // Skips empty entries, other teams' places and the main place, which this hall itself fills.
    if (place == nullptr || place->team_type != _team_type || place->role_type == kRoleMain) continue;
    // Each sub hall is spawned through the owner as an extra card at this hall's level, so it
    // belongs to the same member.
    MatchCard& card = _owner_brain->MakeExtraCard(ref_id, _level);
    _owner_brain->SpawnCard(card, RVO::Vector2(IntFloat(place->pos_x), IntFloat(place->pos_y)));
  }
}
