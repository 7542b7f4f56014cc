// What a town hall shows of its upgrades: the start effect (now, or after
// the local player's card deck has played its animation) and the tier's
// completion effect. Presentation only; the upgrade itself is the Upgrade
// command's.

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/buildings/BuildingPresentation.h"
#include "actors/buildings/TownHall.h"
#include "actors/effects/Effect_ConstructBuilding.h"
#include "actors/effects/Effect_Single.h"
#include "actors/effects/Effect_TownHallBurning.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "engine/log/Log.h"
#include "engine/NameHash.h"
#include "foundation/FrameTime.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"

namespace {

constexpr int32_t kLinkUpgradeStart = engine::NameHash("upgrade_start");
constexpr int32_t kLinkBurningEffect = engine::NameHash("burning_effect");
constexpr int32_t kLinkConstructEffect = engine::NameHash("construct_effect");
constexpr int kMatchTeam3v3 = 12;

}  // namespace

void TownHall::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  DefenseTower::Spawn(field_nav_mesh, pos, cell_position);
  // A hall spawned again may still hold its earlier fire; it is returned first, because the
  // pointer is about to be overwritten.
  ReturnBurningEffect();
  ActorData* fire = _actor_data != nullptr ? _actor_data->FindLinkActorData(kLinkBurningEffect) : nullptr;
  _burning_effect = Effect_TownHallBurning::Spawn(fire, this);
}

void TownHall::Despawn() {
  DefenseTower::Despawn();
  ReturnBurningEffect();
  // The gauge is only forgotten here, while the burning effect is handed back. A leftover pointer
  // would make SpawnUpgradeEffect return early.
  _gauge_effect = nullptr;
}

void TownHall::ReturnBurningEffect() {
  // Clearing the pointer afterwards makes repeated calls harmless, as when Despawn is followed by
  // a new Spawn.
  if (_burning_effect != nullptr) _burning_effect->Return();
  _burning_effect = nullptr;
}

// A sub hall's capture: its gauge runs to the end of the change of hands.
void TownHall::spawnOccupyGauge(int occupy_frame) {
  if (!IsSubHall()) return;
  // The gauge takes an end frame, not a length: a cool-down of 90 begun at frame 1000 ends at
  // 1090.
  Effect_UnitDelay_Building::SpawnFor(BattleServices::instance().effect_unit_delay_townhall_sub(), this,
                                      occupy_frame + FrameTime::frame);
}

void TownHall::ShowUpgradeStart(int tier) {
  MatchManager* match = MatchManager::instance();
  // Other players' halls, 3v3-style maps and replays show the effect at once. Only the local
  // player's hall in other matches goes through BuildingPresentation, which may hold it back for
  // the card deck.
  if (!isPlayerBrain() || (match != nullptr && match->is_3v3_map_style()) || (match != nullptr && match->is_replay())) {
    SpawnUpgradeEffect();
    return;
  }
  BuildingPresentation::current().OnTownHallUpgradeStart(*this, tier);
}

void TownHall::SpawnUpgradeEffect() {
  // The start can be asked for both at once and after the deck's animation, so the flag lets only
  // the first request through; a gauge still held blocks it too.
  if (_upgrade_effect_shown || _gauge_effect != nullptr) return;
  _upgrade_effect_shown = true;
  // A sub hall's upgrades run by themselves, without a site over it.
  ActorData* site = _actor_data != nullptr ? _actor_data->FindLinkActorData(kLinkConstructEffect) : nullptr;
  // The gauge belongs to the site: without a site link, or on a sub hall, neither appears, but the
  // start effect below still can.
  if (site != nullptr && !IsSubHall()) {
    if (Effect_ConstructBuilding* effect = Effect_ConstructBuilding::Spawn(site, this)) ApplyFog(effect->transform());
    _gauge_effect = Effect_UnitDelay_Building::SpawnFor(BattleServices::instance().effect_unit_delay_townhall(), this,
                                                        _upgrade_remain_frame + FrameTime::frame);
  }
  ActorData* start = _actor_data != nullptr ? _actor_data->FindLinkActorData(kLinkUpgradeStart) : nullptr;
  if (start == nullptr) return;
  // The local player gets effect and sound. For anyone else the effect is silent and limited to
  // rookie battles and the 3v3 match type.
  if (isPlayerBrain()) {
    Effect_Single::Spawn(start, VisualPosition(), nullptr);
    BattleServices::instance().PlayUISound(Const::UISound_Ingame_System_Tier_Start, 1.0f);
    return;
  }
  MatchManager* match = MatchManager::instance();
  if (match != nullptr && (match->is_rookie_battle() || match->match_type() == kMatchTeam3v3)) {
    Effect_Single::Spawn(start, VisualPosition(), nullptr);
  }
}

void TownHall::ShowUpgraeEffect(int tier) {
  // A tier other than 2 or 3 is looked up under the name "null". When no link is found the method
  // ends after the first log line.
  const char* name = tier == 2 ? "upgrade_tier_2" : tier == 3 ? "upgrade_tier_3" : "null";
  engine::Log("<<< Show Upgrade Effect ---- : {0}", name);
  ActorData* effect = _actor_data != nullptr ? _actor_data->FindLinkActorData(name) : nullptr;
  if (effect == nullptr) return;
  Effect_Single::Spawn(effect, VisualPosition(), nullptr);
  engine::Log("------ Show Upgrade Effect ----");
}
