// What a town hall shows of its upgrades: the start effect (now, or after
// the local player's card deck has played its animation) and the tier's
// completion effect. Presentation only; the upgrade itself is the Upgrade
// command's.

#include "actors/ActorData.h"
#include "actors/buildings/BuildingPresentation.h"
#include "actors/buildings/TownHall.h"
#include "actors/spells/Effect_Single.h"
#include "engine/Log.h"
#include "engine/NameHash.h"
#include "match/MatchManager.h"
#include "match/MatchPresentation.h"
#include "refdata/AnimationIds.h"

namespace {

constexpr int32_t kLinkUpgradeStart = engine::NameHash("upgrade_start");
constexpr int kMatchTeam3v3 = 12;

}  // namespace

void TownHall::ShowUpgradeStart(int tier) {
  MatchManager* match = MatchManager::instance();
  if (!isPlayerBrain() || (match != nullptr && match->is_3v3_map_style()) || (match != nullptr && match->is_replay())) {
    SpawnUpgradeEffect();
    return;
  }
  BuildingPresentation::current().OnTownHallUpgradeStart(*this, tier);
}

void TownHall::SpawnUpgradeEffect() {
  if (_upgrade_effect_shown) return;
  _upgrade_effect_shown = true;
  // The construction effect and the countdown gauge over the hall are the
  // gauges' and effects' own presentation; here the start effect.
  ActorData* start = _actor_data != nullptr ? _actor_data->FindLinkActorData(kLinkUpgradeStart) : nullptr;
  if (start == nullptr) return;
  if (isPlayerBrain()) {
    Effect_Single::Spawn(start, VisualPosition(), nullptr);
    MatchPresentation::current().PlayUISound(Const::UISound_Ingame_System_Tier_Start);
    return;
  }
  MatchManager* match = MatchManager::instance();
  if (match != nullptr && (match->is_rookie_battle() || match->match_type() == kMatchTeam3v3)) {
    Effect_Single::Spawn(start, VisualPosition(), nullptr);
  }
}

void TownHall::ShowUpgraeEffect(int tier) {
  const char* name = tier == 2 ? "upgrade_tier_2" : tier == 3 ? "upgrade_tier_3" : "null";
  engine::Log("<<< Show Upgrade Effect ---- : {0}", name);
  ActorData* effect = _actor_data != nullptr ? _actor_data->FindLinkActorData(name) : nullptr;
  if (effect == nullptr) return;
  Effect_Single::Spawn(effect, VisualPosition(), nullptr);
  engine::Log("------ Show Upgrade Effect ----");
}
