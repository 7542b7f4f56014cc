// Builders, the buildings' activation and destruction, mines, and deaths:
// what the member's buildings and units report back to the rules state.

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/buildings/Barracks.h"
#include "actors/buildings/Building.h"
#include "actors/buildings/Camp.h"
#include "actors/buildings/Mine.h"
#include "actors/units/Blacksmith.h"
#include "actors/units/air/CarrierShip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/FieldViews.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/services/MatchProgression.h"
#include "match/services/MatchQuestEvents.h"
#include "match/log/MatchPlayerLog.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"

namespace {

bool IsNeutralCamp(const BaseActor* a) { return a->ref_id() == Const::ActorID_3v3_TownHall_NoTeam_Camp; }

// Where builders appear: the entrance of the hall they leave from, or the
// hall itself when its picture has no entrance.
Vector3f EntranceOf(BaseActor* hall) {
  if (hall == nullptr || hall->gameObject() == nullptr) return {};
  engine::GameObject& object = *hall->gameObject();
  for (int i = 0; i < object.childCount(); ++i) {
    if (object.GetChild(i)->name() == "enterance") return object.GetChild(i)->transform().position();
  }
  return hall->transform().position();
}

}  // namespace

void MatchBrain::ResetSpawnState() {
  _pending_spawns.clear();
  // Spawns asked for wait here until their events return, a frame or a few:
  // room made once, so asking allocates nothing in a match.
  _pending_spawns.reserve(32);
  _unmade_cards_logged.clear();
  _field_record.Reset();
  _pending_drops.clear();
  _mine_actor_list.clear();
  _carrier_ship_list.clear();
  for (auto& [building, view] : _builder_views) BaseActor::DestroyActor(view.get());
  _builder_views.clear();
  _extra_cards.clear();
  _builder_revision = 0;
  _wait_spawn_frame = 0;
}

// The builder figure shows the construction on the clients that draw it.
// It is made outside the field (no id, no list, no crowd agent, no fog or
// territory), so clients that do not show it compute the same match.
void MatchBrain::SpawnBuilder(Building* target_building) {
  MatchManager* m = MatchManager::instance();
  if (target_building == nullptr || !(isMyTeam() || (m != nullptr && m->is_rookie_battle()))) return;
  Field* field = Field::instance();
  if (field == nullptr || _card_deck == nullptr) return;
  _extra_cards.push_back(std::make_unique<MatchCard>(_card_deck.get(), -1, Const::ActorID_Blacksmith, 1));
  MatchCard& card = *_extra_cards.back();
  ActorData* data = card.ref_card() != nullptr ? GetActorDataSource(*card.ref_card()) : nullptr;
  if (data == nullptr) return;
  BaseActor* view = BaseActor::CreateActor(data, &card, &field->transform(), _team_type, 0);
  if (view == nullptr) return;
  _builder_views.emplace_back(target_building, view);
  if (auto* builder = dynamic_cast<Blacksmith*>(view)) {
    builder->StartCommand_Build(target_building, EntranceOf(getTownHallToSpawnBuilder()));
  }
}

// The construction ended (or the building is gone): its builder walks back
// to the hall and is returned once it arrived; figures already back are
// returned now. View state only.
void MatchBrain::DropBuilderView(Building* building) {
  for (auto it = _builder_views.begin(); it != _builder_views.end();) {
    auto* builder = dynamic_cast<Blacksmith*>(it->second.get());
    if (builder != nullptr && it->first == building && !builder->returning()) builder->GoBack();
    if (builder == nullptr || builder->finished()) {
      BaseActor::DestroyActor(it->second.get());
      it = _builder_views.erase(it);
    } else {
      ++it;
    }
  }
}

// A camp of the local player finished: the territory view blinks its area.
// View state only.
void MatchBrain::BlinkLocalArea() const {
  MatchManager* m = MatchManager::instance();
  Field* field = Field::instance();
  if (m != nullptr && m->player() == this && field != nullptr) field->views().BlinkTerritory();
}

void MatchBrain::OnBuildingActivated(Building* building) {
  if (building == nullptr) return;
  DropBuilderView(building);
  if (!IsNeutralCamp(building)) {
    ++_builder_remain;
    ++_builder_revision;
  }
  if (auto* mine = dynamic_cast<Mine*>(building)) {
    OnAddMine(mine);
  } else if (auto* barracks = dynamic_cast<Barracks*>(building)) {
    _card_builder.OnAddBarracks(barracks);
  } else if (dynamic_cast<Camp*>(building) != nullptr) {
    if (_card_deck != nullptr) _card_deck->OnAddCamp(building->ref_id());
    BlinkLocalArea();
  }
  if (MatchManager* m = MatchManager::instance()) m->domination().UpdateRevision(_team_type);
  MatchQuestEvents::OfPlayer(*this, PerformQuestEvent::BuildingActivated, building->ref_id());
}

void MatchBrain::OnBuildingDestroyed(Building* building, BaseActor* attacker) {
  (void)attacker;
  if (building == nullptr) return;
  DropBuilderView(building);
  const bool activating = building->is_activating();
  const RefActor* row = building->ref_data();
  if (!IsNeutralCamp(building)) {
    if (row != nullptr && _card_deck != nullptr) {
      _card_deck->set_population(_card_deck->population() - row->total_population());
    }
    if (activating) {
      ++_builder_remain;
      ++_builder_revision;
    }
    MatchManager* m = MatchManager::instance();
    if (row != nullptr && row->domination_type != 0 && m != nullptr) {
      m->domination().Dominate(building->CellPosition(), row->domination_type, _team_type, true);
    }
  }
  if (!activating) {
    if (auto* mine = dynamic_cast<Mine*>(building)) {
      OnRemoveMine(mine);
    } else if (auto* barracks = dynamic_cast<Barracks*>(building)) {
      // The refund of its queues comes back without a match-log record.
      _mana += IntFloat(_card_builder.OnRemoveBarracks(barracks));
      ++_revision;
    } else if (dynamic_cast<Camp*>(building) != nullptr && _card_deck != nullptr) {
      _card_deck->OnRemoveCamp(building->ref_id());
    }
  }
  MatchQuestEvents::OfOpponentBuildingDestroyed(*this, building->ref_id());
  MatchManager* m = MatchManager::instance();
  if (isPlayerBrain() && m != nullptr && m->match_type() == Const::MatchType_ChallengeMode &&
      building->ref_id() != Const::ActorID_TownHall && _card_deck != nullptr) {
    AddPossessionCount(_card_deck->FindCard(building->ref_id()), 1);
  }
}

void MatchBrain::OnAddMine(Mine* mine) {
  _mine_actor_list.push_back(mine);
  if (mine->is_enchanced()) {
    ++_enchanced_mine_count;
  } else {
    ++_mine_count;
  }
  ++_revision;
}

void MatchBrain::OnRemoveMine(Mine* mine) {
  auto it = std::find(_mine_actor_list.begin(), _mine_actor_list.end(), mine);
  if (it != _mine_actor_list.end()) _mine_actor_list.erase(it);
  if (mine->is_enchanced()) {
    --_enchanced_mine_count;
  } else {
    --_mine_count;
  }
  ++_revision;
}

void MatchBrain::OnCharacterDead(BaseActor* actor, BaseActor* attacker) {
  (void)attacker;
  if (actor == nullptr) return;
  ++_return_cost_revision;
  if (actor == _hero_actor) {
    const MatchManager* session = MatchManager::instance();  // match log summary, not in a replay
    if (_player_match_log != nullptr && (session == nullptr || !session->is_replay()))
      _player_match_log->Record_HeroDeath();
    if (hero() != nullptr) hero()->OnHeroDead();
    _hero_actor = nullptr;
  }
  if (actor->no_population()) return;
  if (actor->ref_data() != nullptr && _card_deck != nullptr) {
    _card_deck->set_population(_card_deck->population() - actor->ref_data()->population);
  }
  if (dynamic_cast<CarrierShip*>(actor) != nullptr) {
    auto it = std::find(_carrier_ship_list.begin(), _carrier_ship_list.end(), actor);
    if (it != _carrier_ship_list.end()) _carrier_ship_list.erase(it);
    MatchManager_Team3v3::RemoveTeamCarrierShip(_team_type, actor);
  }
  MatchManager* m = MatchManager::instance();
  if (isPlayerBrain() && m != nullptr && m->match_type() == Const::MatchType_ChallengeMode && _card_deck != nullptr) {
    AddPossessionCount(_card_deck->FindCard(actor->ref_id()), 1);
  }
}

void MatchBrain::AddPossessionCount(MatchCard* card, int32_t count) {
  if (card == nullptr) {
    engine::Log("card == null");
    return;
  }
  if (card->is_check_max_count()) card->set_deck_possession_count(card->deck_possession_count() + count);
}
