// The actors' life events as the session hears them: each goes to the
// owner's rules, the match log's summaries count kills and destroyed
// buildings, the end request's counters note tier-ups, and a fallen town
// hall marks the end for the next step's check.

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "actors/buildings/TownHall.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "match/services/MatchPlayerData.h"
#include "match/log/MatchPlayerLog.h"
#include "match/services/MatchPresentation.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/actors/RefActor.h"

namespace {

// The team 3v3 halls and the town hall: a hero they kill is no hero kill.
bool IsHallId(int32_t ref_id) { return ref_id == 701 || ref_id == 702 || ref_id == 703 || ref_id == Const::ActorID_TownHall; }

}  // namespace

void MatchManager::OnBuildingActivated(Building* building) {
  if (building == nullptr) return;
  if (MatchBrain* owner = building->owner_brain()) owner->OnBuildingActivated(building);
}

void MatchManager::OnBuildingDestroyed(Building* building, BaseActor* attacker) {
  if (building == nullptr) return;
  MatchBrain* owner = building->owner_brain();
  if (owner != nullptr) owner->OnBuildingDestroyed(building, attacker);
  // Halls are not counted, a team member's main and sub halls among them.
  const RefActor* row = building->ref_data();
  const bool hall = building->ref_id() == Const::ActorID_TownHall ||
                    (row != nullptr && row->domination_type == Const::DominationType_TownHall);
  if (owner != nullptr && !hall) ++owner->field_record().buildings_lost;
  MatchBrain* by = attacker != nullptr ? attacker->owner_brain() : nullptr;
  if (by != nullptr && by != owner) {
    if (MatchPlayerLog* log = by->player_match_log()) log->Record_BuildingDestroy(building->ref_id());
  }
  if (dynamic_cast<TownHall*>(building) != nullptr) _is_town_hall_destroied = true;
}

void MatchManager::OnTownHallUpgraded(TownHall* town_hall, int32_t tier) {
  if (town_hall == nullptr) return;
  MatchBrain* owner = town_hall->owner_brain();
  if (_match_type == GameConst::MatchType::team_3v3) {
    for (MatchBrain* brain : _brains) {
      if (brain->team_type() == town_hall->team_type()) brain->OnTownHallUpgraded(town_hall, tier);
    }
  } else if (owner != nullptr) {
    owner->OnTownHallUpgraded(town_hall, tier);
  }
  if (_player == nullptr || town_hall->team_type() != _player->team_type()) return;
  MatchPresentation::current().RefreshCardHandTier();
  if (_player->tier() == 3) {
    _matchInfo.tier3_upgrade_frame = _frame;
  } else if (_player->tier() == 2) {
    _matchInfo.tier2_upgrade_frame = _frame;
  }
  if (_match_type == GameConst::MatchType::ranked) MatchPlayerData::current().AddInfo_UpgradeCount();
}

void MatchManager::TownHallUpgradedForce(TownHall* town_hall, int32_t tier) {
  // A hall no brain owns has no one to tell.
  MatchBrain* owner = findTownHallOwner(town_hall);
  if (owner == nullptr) return;
  owner->OnTownHallUpgraded(town_hall, tier);
  if (owner == _player) MatchPresentation::current().RefreshCardHandTier();
}

MatchBrain* MatchManager::findTownHallOwner(const BaseActor* town_hall) const {
  if (town_hall == nullptr) return nullptr;
  for (MatchBrain* brain : _brains) {
    if (brain->town_hall_actor() == town_hall) return brain;
  }
  return nullptr;
}

void MatchManager::OnCharacterDead(BaseActor* actor, BaseActor* attacker) {
  if (actor == nullptr) return;
  MatchBrain* owner = actor->owner_brain();
  if (owner != nullptr) owner->OnCharacterDead(actor, attacker);
  if (owner != nullptr) ++owner->field_record().units_lost;
  MatchBrain* by = attacker != nullptr ? attacker->owner_brain() : nullptr;
  if (by == nullptr || by == owner) return;
  MatchPlayerLog* log = by->player_match_log();
  if (log == nullptr) return;
  log->Record_UnitKill(actor->ref_id());
  if (!is_replay() && actor->is_hero() && !IsHallId(attacker->ref_id())) log->Recored_HeroKill_Minites(_frame);
}

void MatchManager::OnActorRevealed(BaseActor* actor) {
  if (actor == nullptr) return;
  MatchBrain* owner = actor->owner_brain();
  if (owner == nullptr) return;
  if (isMyTeam(actor->team_type())) {
    if (_match_type == GameConst::MatchType::team_3v3) owner->deck_watcher().ActorRevealed(actor->ref_id());
    return;
  }
  // A card standing in for another shows as the random spell.
  const MatchCard* card = actor->match_card();
  if (card != nullptr && card->ref_card() != card->ref_real_card()) {
    owner->deck_watcher().ActorRevealed(Const::ActorID_Spell_Random);
  } else {
    owner->deck_watcher().ActorRevealed(actor->ref_id());
  }
}

void MatchManager::precacheActor(const RefActor* ref_actor) {
  if (ref_actor != nullptr) MatchPresentation::current().PrecacheActor(ref_actor);
}
