// Card spawning: the input side (what the member can afford, the queued
// event and its preview) and the applying side (the checks again in the
// event's frame, the costs, and the actors through the battlefield).

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/templates/ActorClassTable.h"
#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "actors/effects/Effect_Relics.h"
#include "actors/units/Character.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/navigation/NavMesh2D.h"
#include "foundation/maths/SimMath.h"
#include "foundation/util/Util.h"
#include "match/session/ActorTemplates.h"
#include "match/brain/MatchBrain.h"

#include "actors/effects/Effect_Relics.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/session/MatchManager.h"
#include "match/session/Session.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/log/MatchPlayerLog.h"
#include "match/services/MatchPresentation.h"
#include "match/services/MatchProgression.h"
#include "match/services/MatchQuestEvents.h"
#include "match/services/MatchTutorialScreen.h"
#include "match/modes/single/SingleModeStage.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/singlemode/RefSingleModeStageInfo.h"

namespace {

// The member keeps its carrier ships; in a team match its team's list has
// them too, for the deploy checks of every team member.
void KeepCarrierShip(std::vector<BaseActor*>& own, int32_t team, BaseActor* ship) {
  // Callers test the ship for null before they come here, so the lists get only ships that were
  // really made.
  own.push_back(ship);
  const MatchManager* m = MatchManager::instance();
  if (m != nullptr && m->match_type() == Const::MatchType_TeamMatch3v3) {
    MatchManager_Team3v3::AddTeamCarrierShip(team, ship);
  }
}

// Rounds to the nearest whole number with ties to even, so 4.6 mana counts as 5 and 4.5 as 4. The
// input and applying sides of a spawn both compare costs through this function; a different
// rounding on one side would let it accept plays that the other refuses.
int32_t ManaInt(IntFloat mana) { return static_cast<int>(mana); }

// Each coordinate by the fixed-point conversion to int (nearest, ties even).
IntVector2 ToCell(RVO::Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }

// The fraction dropped by ToCell does not come back: a field position of 12.4 is queued as 12 and
// the actor is spawned from 12.
RVO::Vector2 ToPosition(IntVector2 v) { return RVO::Vector2(IntFloat(v.x), IntFloat(v.y)); }

// The refusal of a play whose card makes no actor: nothing is spent.
constexpr int32_t kRefusedNoActor = 12;
// An artifact card comes onto the field by itself as it unlocks; a play of
// it would make nothing.
constexpr int32_t kRefusedArtifact = 13;

// Used for two decisions: which kind of mana use a building is booked under, and which buildings
// are never announced when revealed.
bool IsBuiltIn(int32_t ref_id) {
  return ref_id == Const::ActorID_Barracks || ref_id == Const::ActorID_Mine || ref_id == Const::ActorID_Camp;
}

// The tutorial's own limits on the local team's plays: room for a unit in
// the first stage, the target frame up, and heroes and units (in the second
// stage also mines and camps) only inside it. Input side only.
bool CanSpawnInTutorial(const MatchCard& card, const MatchCardDeck& deck, IntFloat pending_population, bool inform) {
  const MatchTutorialScreen& tutorial = MatchTutorialScreen::current();
  MatchPresentation& show = MatchPresentation::current();
  const RefActor& row = *card.ref_card();
  const int32_t stage = tutorial.GetStageIndex();
  // The pending population is added because plays already queued have not yet raised the deck's
  // own count; without it, quick taps could each count on the same room.
  if (stage == 1 && card.is_character() && row.total_population() > IntFloat::zero &&
      !deck.CanAddPoluation(row.total_population() + pending_population)) {
    if (inform) show.ShowNotice("ALARM_BATTLE_MORECAMP");
    return false;
  }
  if (!tutorial.HasTargetLock()) return false;
  const bool aimed = card.is_hero() || card.is_character() ||
                     (stage == 2 && (row.id == Const::ActorID_Mine || row.id == Const::ActorID_Camp));
  // Sound and notice come here whether or not inform is set, unlike the camp notice above.
  if (aimed && !tutorial.TouchInTarget()) {
    show.PlayUISound(Const::UISound_Default_Alert);
    show.ShowNotice("ERROR_PUT_ANOTHER_PLACE");
    return false;
  }
  return true;
}

}  // namespace

// ---- input side ----


bool MatchBrain::CanSpawnCard(MatchCard* card, bool inform) {
  // Decides whether the member could play the card now; TrySpawnCard asks it with inform off. The
  // building, unit and spell checks add _wait_consume_mana, the cost of plays queued but not yet
  // applied. With 5 mana and 3 pending, a unit costing 3 is refused, since 5 is below 6. Without
  // that sum two quick plays could both rely on the same mana.
  if (card == nullptr || card->ref_card() == nullptr || _card_deck == nullptr) return false;
  const RefActor& row = *card->ref_card();
  MatchPresentation& show = MatchPresentation::current();
  const int32_t mana = ManaInt(_mana);
  MatchManager* m = Session();
  if (m != nullptr && m->match_type() == Const::MatchType_ChallengeMode && isPlayerBrain() && card->is_check_max_count() &&
      card->deck_possession_count() <= 0) {
    if (inform) show.ShowNotice("ALARM_BATTLE_LIMIT_DEPLOY_CNT");
    return false;
  }
  if (m != nullptr && m->match_type() == Const::MatchType_Tutorial && isMyTeam() &&
      !CanSpawnInTutorial(*card, *_card_deck, _wait_consume_population, inform)) {
    return false;
  }
  if (card->is_artifact()) {
    engine::Log("an artifact card is not played: it came on as it unlocked");
    return false;
  }
  if (card->is_building()) {
    const IntFloat pop = row.total_population();
    if (pop > IntFloat::zero && !_card_deck->CanAddPoluation(pop + _wait_consume_population)) {
      if (inform) show.ShowNotice("ALARM_BATTLE_MORECAMP");
      if (inform) show.StartAttentionEffect(1);
      return false;
    }
    if (mana < row.total_training_cost() + _wait_consume_mana) {
      if (inform) show.ShowNotice("ALARM_BATTLE_MANA");
      // The mine itself is what is short of mana here: nothing to point at.
      if (inform && row.id != Const::ActorID_Mine) show.StartAttentionEffect(0);
      return false;
    }
    Field* field = Field::instance();
    // Only barracks already on the field are counted, not queued ones, so ApplySpawnBuilding has
    // to repeat this limit in the event's frame.
    if (row.id == Const::ActorID_Barracks && field != nullptr &&
        field->GetActorCountByRefID(_team_type, Const::ActorID_Barracks) >= Const::MaxBarracks) {
      if (inform) show.ShowNotice("더이상 병영을 지을 수 없습니다.");
      return false;
    }
    // The builder is taken in SpawnCard when the building appears, so a queued building still
    // shows its builder as free here. The applying side tests the number again.
    if (_builder_remain <= 0) {
      if (inform) show.ShowNotice("ALARM_BATTLE_NOT_ENOUGH_BUILDER");
      return false;
    }
    return true;
  }
  if (card->is_hero()) {
    MatchCard_Hero* h = hero();
    if (_hero_actor != nullptr || h == nullptr || !h->can_spawn()) return false;
    const int32_t cost = row.single_training_cost();
    if (cost == 0 || mana >= cost) return true;
    if (inform) show.ShowNotice("ALARM_BATTLE_MANA");
    if (inform) show.StartAttentionEffect(0);
    return false;
  }
  if (card->is_character()) {
    // Units held in the deck need neither mana nor population: ApplySpawnUnit withdraws them
    // before it charges for new ones. One of them is therefore enough to allow the play.
    if (card->amount_in_deck() != 0) return true;
    if (mana >= _wait_consume_mana + row.single_training_cost()) {
      // Room and mana are tested for a single unit even if several are asked for; the applying
      // side cuts the count to what can be paid and housed.
      const bool room = _card_deck->CanAddPoluation(row.population + _wait_consume_population);
      if (!room && inform) show.ShowNotice("ALARM_BATTLE_MORECAMP");
      if (!room && inform) show.StartAttentionEffect(1);
      return room;
    }
    if (inform) show.ShowNotice("ALARM_BATTLE_MANA");
    if (inform) show.StartAttentionEffect(0);
    return false;
  }
  if (card->is_spell()) {
    if (mana >= row.single_training_cost() + _wait_consume_mana) {
      auto* spell = dynamic_cast<MatchCard_Spell*>(card);
      const bool ready = spell != nullptr && spell->CanUse();
      if (!ready && inform) show.ShowNotice("ALARM_BATTLE_COOLTIME");
      return ready;
    }
    if (inform) show.ShowNotice("ALARM_BATTLE_MANA");
    if (inform) show.StartAttentionEffect(0);
    return false;
  }
  return true;
}

bool MatchBrain::TrySpawnCard(MatchCard& card, IntVector2 cell_pos, int32_t try_spawn_count, RVO::Vector2 field_pos,
                              RVO::Vector2 drop_ship_start_pos) {
  // Checks the play, queues its event, books its cost as pending and shows a preview. Nothing is
  // spent and no actor of the match is made here; ProcessSync_Event_SpawnActor does that when the
  // event returns. Each early return comes before Add_PlayEvent, so a play that fails leaves no
  // pending cost behind.
  if (!CanSpawnCard(&card, false)) return false;
  if (isWaitSync()) {
    engine::Log("[TrySpawnCard] wait sync : {0}", Session()->wait_sync_remain_frame());
    return false;
  }
  const RefActor& row = *card.ref_card();
  // The last digit is left free for the count: card 2104 played three times becomes 21043.
  // Buildings, obstacles and the hero put 1 there.
  const int32_t code = card.ref_id() * 10;
  int32_t mana = 0;
  IntFloat population;
  if (card.is_building() || card.is_actortype_obstacle()) {
    Add_PlayEvent(SyncConst::Event_SpawnActor, {code + 1, cell_pos});
    mana = row.single_training_cost();
    population = row.population;
  } else {
    // Input side only: the engine's random source, the result travels in the event.
    field_pos.x = field_pos.x + IntFloat(Util::IntRandom(-3, 3));
    field_pos.y = field_pos.y + IntFloat(Util::IntRandom(-3, 3));
    Field* field = Field::instance();
    // The random shift above can push a ground unit off the walkable area, so the mesh lookup must
    // come after it. Air units and spells keep the shifted point.
    if (!row.is_air_unit && !card.is_spell() && field != nullptr) {
      NavMesh2D_Triangle* tri = nullptr;
      RVO::Vector2 closest;
      if (!field->nav_mesh().FindClosestSafePosition(field_pos, tri, closest)) {
        engine::Log("closest safe position fail : {0}", field_pos.ToString());
        return false;
      }
      field_pos = closest;
    }
    // The count must fit in one digit. An unclamped 12 for card 2104 would give 21040 + 12 =
    // 21052, which reads back as card 2105 with a count of 2; clamped, it is sent as 21049.
    const int32_t count = std::clamp(try_spawn_count, 1, 9);
    if (card.is_hero()) {
      // The hero's present hit points travel with the event, and SafeHeroHp bounds them on the
      // applying side.
      IntFloat hp = hero() != nullptr ? hero()->hp() : IntFloat::zero;
      Add_PlayEvent(SyncConst::Event_SpawnActor, {code + 1, ToCell(field_pos), static_cast<float>(hp)});
      mana = row.single_training_cost();
      population = row.population;
    } else if (card.is_spell()) {
      Add_PlayEvent(SyncConst::Event_SpawnActor, {code + try_spawn_count, ToCell(field_pos)});
      mana = row.single_training_cost();
      population = row.population;
    } else if (row.transport_actor_id != 0) {
      Add_PlayEvent(SyncConst::Event_SpawnActor, {code + count, ToCell(field_pos), ToCell(drop_ship_start_pos)});
      // Books the price of the whole count: three units at 2 mana reserve 6. The applying side may
      // charge less, when units come from the deck or the count is cut, but the full booking is
      // released either way.
      mana = count * row.single_training_cost();
      population = row.population * IntFloat(count);
    } else {
      Add_PlayEvent(SyncConst::Event_SpawnActor, {code + count, ToCell(field_pos)});
      mana = count * row.single_training_cost();
      population = row.population * IntFloat(count);
    }
  }
  // The totals and the queue entry must change together, with one entry for each queued event. An
  // event without an entry would make ReleasePendingSpawn hand back the cost of the wrong play
  // from then on.
  _wait_consume_mana += mana;
  _wait_consume_population = _wait_consume_population + population;
  _pending_spawns.push_back({mana, population});
  CreateWaitSpawnActor(card, cell_pos, field_pos, drop_ship_start_pos);
  return true;
}

void MatchBrain::RestoreWaitConsume(int32_t mana, IntFloat population) {
  // Held at zero because a negative pending sum would count as extra mana: 4 - 6 would leave -2,
  // and 3 mana would then pass for a spell costing 5.
  _wait_consume_mana = std::max(_wait_consume_mana - mana, 0);
  _wait_consume_population = std::max(_wait_consume_population - population, IntFloat::zero);
}

void MatchBrain::ResetWaitConsume() {
  // Totals and queue are cleared as one. If entries stayed behind, their later release would be
  // taken off the cost of newer plays.
  _wait_consume_mana = 0;
  _wait_consume_population = IntFloat::zero;
  _pending_spawns.clear();
}

// What a play added is released exactly when its event comes back, applied
// or refused: the member's own events return in the order they were queued.
void MatchBrain::ReleasePendingSpawn() {
  // The queue is empty when the event does not stem from a TrySpawnCard on this brain, or after
  // ResetWaitConsume; there is then nothing to give back.
  if (_pending_spawns.empty()) return;
  const PendingSpawn p = _pending_spawns.front();
  _pending_spawns.erase(_pending_spawns.begin());
  RestoreWaitConsume(p.mana, p.population);
}

// ---- applying side ----

bool MatchBrain::IsSpawnPositionSafe(IntVector2 v) const {
  // The permitted area is a box centred on zero, wider than the field's beginning by one size
  // step, with both edges included. If the field begins at -50 and the size is 2, x may run from
  // -52 to 52. Without a session each position passes. Buildings do not use this test;
  // CanDominateBuilding decides for them.
  MatchManager* m = Session();
  if (m == nullptr) return true;
  const DominationData& d = m->domination();
  const IntFloat x = IntFloat(v.x);
  const IntFloat y = IntFloat(v.y);
  const IntFloat lo_x = d.field_begin_x() - d.size_x();
  const IntFloat lo_y = d.field_begin_y() - d.size_y();
  return x >= lo_x && x <= -lo_x && y >= lo_y && y <= -lo_y;
}

// Applies one spawn event and returns 0, or the code of the rule that refused it. The pending cost
// is released first, before any refusal can return, which keeps the queue in step with the events.
// The param is then split (21043 gives card 2104 and digit 3), the card is looked up, and the
// row's type picks the method that checks, charges and spawns.
int32_t MatchBrain::ProcessSync_Event_SpawnActor(const PlayEvent& e) {
  ReleasePendingSpawn();
  const int32_t ref_id = e.param_i / 10;
  const int32_t digit = e.param_i % 10;
  MatchCard* card = nullptr;
  if (hero() != nullptr && hero()->ref_id() == ref_id) {
    card = hero();
  } else if (_card_deck != nullptr) {
    card = _card_deck->FindRealCard(ref_id, digit);
  }
  if (card == nullptr || card->ref_card() == nullptr) {
    engine::LogError("spawn card is null : {0}", e.param_i);
    _field_record.Refuse(MatchFieldRecord::Refusal::kNoCard);
    return 6;
  }
  int32_t code = 0;
  switch (card->ref_card()->type) {
    case ActorType::Building:
      code = ApplySpawnBuilding(*card, e);
      break;
    case ActorType::Character:
      code = ApplySpawnUnit(*card, e, digit);
      break;
    case ActorType::Hero:
      code = card == hero() ? ApplySpawnHero(e) : 6;
      break;
    case ActorType::Spell:
      code = ApplySpawnSpell(*card, e);
      break;
    case ActorType::Artifact:
      engine::Log("an artifact card is not played : {0}", e.param_i);
      code = kRefusedArtifact;
      break;
    default:
      engine::LogError("no play for a card of type {0} : {1}", card->ref_card()->type, e.param_i);
      code = 6;
      break;
  }
  // A refusal is only counted in the field record, by card type and code. Only a play that went
  // through is passed to MatchLog_RecordPlayEvent.
  if (code != 0) {
    _field_record.Refuse(MatchFieldRecord::RefusalOfSpawn(card->ref_card()->type, code));
    return code;
  }
  _field_record.Apply(card->ref_id());
  MatchLog_RecordPlayEvent(e);
  return 0;
}

int32_t MatchBrain::ApplySpawnBuilding(MatchCard& card, const PlayEvent& e) {
  const RefActor& row = *card.ref_card();
  // The checks run again because events applied since the input may have used up mana, builders or
  // room. They leave out the pending sums: those belong to plays not yet applied. Each test
  // returns before the first change of state, so a refused building costs nothing.
  const IntFloat pop = row.total_population();
  if (pop > IntFloat::zero && !_card_deck->CanAddPoluation(pop)) {
    engine::Log("max population");
    return 1;
  }
  if (ManaInt(_mana) < row.total_training_cost()) {
    engine::Log("not enough mana");
    return 2;
  }
  Field* field = Field::instance();
  if (row.id == Const::ActorID_Barracks && field != nullptr &&
      field->GetActorCountByRefID(_team_type, Const::ActorID_Barracks) >= Const::MaxBarracks) {
    engine::Log("barracks count is max : {0}", Const::MaxBarracks);
    return 3;
  }
  if (_builder_remain <= 0) {
    engine::Log("All builders are busy");
    return 4;
  }
  MatchManager* m = Session();
  if (m == nullptr || !m->domination().CanDominateBuilding(_team_type, e.param_v, row.domination_type)) {
    engine::Log("can't dominate for building : team_type:{0} position:{1} domination_type:{2}", _team_type,
                e.param_v.ToString(), row.domination_type);
    return 5;
  }
  // Must stay ahead of the payment: SpawnCard finds a missing template only after the mana and
  // population have been taken.
  if (!CanMakeActor(card)) return kRefusedNoActor;
  _card_deck->set_population(_card_deck->population() + pop);
  ConsumeMana(IsBuiltIn(row.id) ? Const::ManaConsumeType_BuiltInBuilding : Const::ManaConsumeType_DefenseTower,
              row.total_training_cost());
  BaseActor* actor = SpawnCard(card, ToPosition(e.param_v));
  if (_player_match_log != nullptr) _player_match_log->Record_BuildingConstruct(row.id);  // match log summary
  // SpawnCard can still return null, for instance without a field; the quest event then gets the
  // cell named in the event.
  MatchQuestEvents::OfPlayer(*this, PerformQuestEvent::ConstructBuilding, row.id,
                             actor != nullptr ? actor->CellPosition() : e.param_v, actor);
  return 0;
}

int32_t MatchBrain::ApplySpawnUnit(MatchCard& card, const PlayEvent& e, int32_t digit) {
  const RefActor& row = *card.ref_card();
  // A count of 0 (or below) asks for nothing: refused, nothing spawned free.
  if (digit < 1) {
    engine::Log("not enough mana : {0}", _team_type);
    return 7;
  }
  const bool transport = row.transport_actor_id != 0;
  // A transported unit has two points, the landing point and the place its ship starts from, and
  // both must lie in the box.
  if (!IsSpawnPositionSafe(e.param_v) || (transport && !IsSpawnPositionSafe(e.param_v2))) {
    engine::LogWarning("spawn position outside the field : {0}", e.param_v.ToString());
    return 11;
  }
  if (!CanMakeActor(card)) return kRefusedNoActor;
  // n is the number still to be built and taken the number that will appear. Suppose 5 are asked
  // for, 2 are withdrawn from the deck, each costs 3 and there are 7 mana. The remaining 3 are cut
  // to 7 / 3 = 2, and if the population has room for only one, to 1. One unit is then charged, and
  // taken ends at 3.
  int32_t n = digit;
  int32_t taken = 0;
  if (n < card.amount_in_deck()) {
    taken = _card_deck->WithdrawCard(card, n);
  } else {
    if (card.amount_in_deck() >= 1) {
      taken = _card_deck->WithdrawCard(card, n);
      n -= taken;
    }
    if (n > 0) {
      const int32_t cost = row.single_training_cost();
      const int32_t mana = ManaInt(_mana);
      // The test for a cost above zero also guards the division; units that cost nothing keep
      // their full count.
      if (cost > 0 && mana < n * cost) n = mana / cost;
      // Refused only when nothing came from the deck. Units already withdrawn have left it, so the
      // method must go on and put them on the field even if no new one can be paid for.
      if (taken == 0 && n < 1) {
        engine::Log("not enough mana : {0}", _team_type);
        return 7;
      }
      if (row.population > IntFloat::zero && !_card_deck->CanAddPoluation(row.population * IntFloat(n))) {
        // The room left is divided by the size of one unit and cut to a whole number: room for 5
        // at 2 each gives 2 units. This branch runs only for a population above zero, so the
        // divisor is never zero.
        const float room = static_cast<float>(_card_deck->population_max() - _card_deck->population());
        n = static_cast<int32_t>(room / static_cast<float>(row.population));
      }
      if (taken == 0 && n <= 0) {
        engine::Log("max population : {0}", _team_type);
        return 8;
      }
      // If the population is already above its maximum, the room and with it n turn negative.
      // Without this floor, taken += n below would remove units that were withdrawn from the deck.
      n = std::max(n, 0);
      if (n > 0) {
        _card_deck->set_population(_card_deck->population() + row.population * IntFloat(n));
        ConsumeMana(Const::ManaConsumeType_Unit, n * cost);
        if (_player_match_log != nullptr) _player_match_log->Record_UnitBuilds(row.id, n);  // match log summary
        // One quest event for each unit built now; units withdrawn from the deck are not reported
        // here.
        for (int32_t k = 0; k < n; ++k) MatchQuestEvents::OfPlayer(*this, PerformQuestEvent::UnitBuild, row.id);
      }
      taken += n;
    }
  }
  if (transport) {
    BaseActor* ship = SpawnDropShip(card, ToPosition(e.param_v), ToPosition(e.param_v2));
    if (ship != nullptr && row.id == Const::ActorID_CarrierShip) KeepCarrierShip(_carrier_ship_list, _team_type, ship);
  } else {
    SpawnFormation(card, e.param_v, taken);
  }
  ++_return_cost_revision;
  return 0;
}

// The first unit at the point, the others on a ring around it. The angle in
// degrees goes to cos and sin as radians (peers and replays rely on it).
void MatchBrain::SpawnFormation(MatchCard& card, IntVector2 at, int32_t taken) {
  BaseActor* first = SpawnCard(card, ToPosition(at));
  if (first != nullptr && card.ref_id() == Const::ActorID_CarrierShip) KeepCarrierShip(_carrier_ship_list, _team_type, first);
  // The template supplies the unit's radius, which sets the size of the ring. Without it the
  // radius is 0 and each unit is placed on the same point.
  ActorData* data = GetActorDataSource(card);
  const float r = data != nullptr ? data->radius : 0.0f;
  for (int32_t k = 0; k + 1 < taken; ++k) {
    const int32_t angle = (k * 360) / taken;
    const auto cos_a = static_cast<float>(SimMath::Cos(static_cast<double>(angle)));
    const auto sin_a = static_cast<float>(SimMath::Sin(static_cast<double>(angle)));
    // Offsets are rounded up to whole cells, toward the positive side. With radius 2 and four
    // units the ring size is 5 and the angles are 0, 90 and 180. For 90, taken as radians, cos is
    // about -0.448 and sin about 0.894, so -2.24 becomes -2 and 4.47 becomes 5.
    const IntVector2 offset(static_cast<int32_t>(std::ceil(r * 2.5f * cos_a)),
                            static_cast<int32_t>(std::ceil(r * 2.5f * sin_a)));
    BaseActor* a = SpawnCard(card, ToPosition(IntVector2(at.x + offset.x, at.y + offset.y)));
    if (a != nullptr && card.ref_id() == Const::ActorID_CarrierShip) KeepCarrierShip(_carrier_ship_list, _team_type, a);
  }
}

// An honest hit-point value passes unchanged; a forged one is held to 1 ..
// the card's maximum, and a value that is not finite reads as the card's.
IntFloat MatchBrain::SafeHeroHp(float param_f) const {
  // ApplySpawnHero has made sure of a hero before it calls this. With a maximum of 800, a value of
  // 950 becomes 800, 0.4 becomes 1 and 350.5 stays as it is.
  MatchCard_Hero* h = hero();
  const IntFloat max_hp = h != nullptr ? h->CalcHp() : IntFloat::one;
  const double v = std::isfinite(param_f) ? static_cast<double>(param_f)
                                           : static_cast<double>(h != nullptr ? h->hp() : max_hp);
  if (v < 1.0) return IntFloat::one;
  if (v > static_cast<double>(max_hp)) return max_hp;
  return std::isfinite(param_f) ? IntFloat(param_f) : h->hp();
}

int32_t MatchBrain::ApplySpawnHero(const PlayEvent& e) {
  // A hero row in a card slot is not the member's hero.
  if (hero() == nullptr || hero()->ref_card() == nullptr || hero()->ref_card()->type != ActorType::Hero) {
    engine::LogError("spawn card is null : {0}", e.param_i);
    return 6;
  }
  const RefActor& row = *hero()->ref_card();
  if (_hero_actor != nullptr) {
    engine::Log("hero is not dead");
    return 7;
  }
  if (!IsSpawnPositionSafe(e.param_v)) {
    engine::LogWarning("spawn position outside the field : {0}", e.param_v.ToString());
    return 11;
  }
  if (!CanMakeActor(*hero())) return kRefusedNoActor;
  // A hero without a cost skips both the mana test and the charge, so it can be placed even with
  // no mana.
  const int32_t cost = row.single_training_cost();
  if (cost != 0) {
    if (ManaInt(_mana) < cost) {
      engine::Log("not enough mana");
      return 10;
    }
    ConsumeMana(Const::ManaConsumeType_Unit, cost);
  }
  SpawnHero(ToPosition(e.param_v), SafeHeroHp(e.param_f));
  ++_return_cost_revision;
  return 0;
}

int32_t MatchBrain::ApplySpawnSpell(MatchCard& card, const PlayEvent& e) {
  const RefActor& row = *card.ref_card();
  if (!IsSpawnPositionSafe(e.param_v)) {
    engine::LogWarning("spawn position outside the field : {0}", e.param_v.ToString());
    return 11;
  }
  // Mana and cool-down are tested before anything is spent. ConsumeMana and Use() belong together
  // after the last refusal; moved above CanMakeActor, they would charge for a spell that makes
  // nothing.
  const int32_t cost = row.single_training_cost();
  if (ManaInt(_mana) < cost) {
    engine::Log("not enough mana");
    return 8;
  }
  auto* spell = dynamic_cast<MatchCard_Spell*>(&card);
  if (spell == nullptr || !spell->CanUse()) {
    engine::Log("can't use spell");
    return 9;
  }
  if (!CanMakeActor(card)) return kRefusedNoActor;
  ConsumeMana(Const::ManaConsumeType_Spell, cost);
  // A single-mode stage sets its own spell cool-down.
  MatchManager* m = Session();
  if (m != nullptr && m->match_type() == Const::MatchType_SingleMode) {
    if (const RefSingleModeStageInfo* stage = SingleModeStage::current()) {
      spell->RenewCoolTime(IntFloat(stage->spell_cooltime));
    }
  }
  spell->Use();
  SpawnCard(card, ToPosition(e.param_v));
  if (isPlayerBrain()) MatchPresentation::current().OnDropUseCardItem(card.index());
  ++_field_record.spells_cast;
  // The summary takes the real card's id, so a random spell that turned into another is recorded
  // as the random spell. The quest event below uses the row of the spell it turned into.
  if (_player_match_log != nullptr)  // match log summary
    _player_match_log->Record_SpellCast(card.ref_real_card() != nullptr ? card.ref_real_card()->id : row.id);
  MatchQuestEvents::OfPlayer(*this, PerformQuestEvent::UnitBuild, row.id);
  return 0;
}

void MatchBrain::RecordHitTaken(IntFloat damage) {
  ++_field_record.hits_taken;
  _field_record.damage_taken = _field_record.damage_taken + damage;
}

void MatchBrain::RecordHit(IntFloat damage, bool on_opponent) {
  ++_field_record.hits_dealt;
  _field_record.damage_dealt = _field_record.damage_dealt + damage;
  // A negative frame means no hit on an opponent yet, so only the first one is kept and later hits
  // leave it alone.
  if (on_opponent && _field_record.first_hit_frame < 0) _field_record.first_hit_frame = frame();
}

// Units (the hero among them) and buildings other than halls (a team
// member's main and sub halls among them, which would count as towers);
// spells are counted as plays.
void MatchBrain::CountSpawned(const BaseActor& actor) {
  const RefActor* row = actor.ref_data();
  const bool hall = row != nullptr && row->domination_type == Const::DominationType_TownHall;
  if (actor.is_character() || actor.is_hero()) {
    // The test for zero must come before the increment; after it, the frame of the first unit
    // would never be stored.
    if (_field_record.units_spawned == 0) _field_record.first_unit_frame = frame();
    ++_field_record.units_spawned;
  } else if (actor.is_building() && actor.ref_id() != Const::ActorID_TownHall && !hall) {
    ++_field_record.buildings_spawned;
    CountBuildingKind(actor);
  }
}

void MatchBrain::CountBuildingKind(const BaseActor& building) {
  const int32_t id = building.ref_id();
  const RefActor* row = building.ref_data();
  // The order decides the kind: mines, camps and barracks are matched by id first, and only a
  // building that is none of these counts as a tower, provided its row has an attack range.
  // Anything else appears only in buildings_spawned.
  if (id == Const::ActorID_Mine || id == Const::ActorID_BlackMine) {
    ++_field_record.mines_built;
  } else if (id == Const::ActorID_Camp) {
    ++_field_record.camps_built;
  } else if (id == Const::ActorID_Barracks) {
    ++_field_record.barracks_built;
  } else if (row != nullptr && row->attack_range > IntFloat::zero) {
    ++_field_record.towers_built;
  }
}

void MatchBrain::SpawnCardAtTownHall(MatchCard& card) {
  // This way in takes no mana or population and applies no event. It does nothing once the town
  // hall is gone or when the card makes no actor.
  if (_town_hall_actor == nullptr || !CanMakeActor(card)) return;
  SpawnCard(card, _town_hall_actor->Position());
}

// The shared last step of building, unit and spell plays. It charges nothing: callers must have
// checked and paid already. It claims the ground for buildings and obstacles, puts the actor on
// the field, then updates the builders and the counters. It returns null when there is no field or
// template, or when the field makes no actor, so callers must test the result.
BaseActor* MatchBrain::SpawnCard(MatchCard& card, RVO::Vector2 position) {
  const RefActor* row = card.ref_card();
  ActorData* data = GetActorDataSource(card);
  const IntVector2 cell = ToCell(position);
  MatchManager* m = Session();
  if (row != nullptr && (row->type == ActorType::Building || row->type == ActorType::Obstacle) && m != nullptr) {
    DominationData& d = m->domination();
    d.Dominate(cell, row->domination_type, _team_type, false);
    // A building does not stand at the raw point: its position is rebuilt from its cell and then
    // adjusted to its domination type. The cell was worked out before this and is passed on
    // unchanged.
    position = d.MakeCellPos(cell.x, cell.y);
    d.Snap(row->domination_type, position);
  }
  const int32_t id = GenerateActorID();
  Field* field = Field::instance();
  if (data == nullptr) LogMissingTemplate(row);
  if (field == nullptr || data == nullptr) return nullptr;
  BaseActor* actor = field->SpawnActor(data, &card, position, cell, _team_type, id);
  if (actor == nullptr) return nullptr;
  // Only a Building that is not also a Character uses up a builder, so an actor that is both
  // leaves the number alone.
  if (dynamic_cast<Building*>(actor) != nullptr && dynamic_cast<Character*>(actor) == nullptr) {
    --_builder_remain;
    ++_builder_revision;
  }
  CountSpawned(*actor);
  InformWhenRevealed(actor);
  return actor;
}

// Rows and skins name their asset without the folder of actor templates.
ActorData* MatchBrain::FindActorData(const std::string& asset) const {
  if (asset.empty()) return nullptr;
  auto& templates = engine::Engine::Instance().templates();
  // Every play, preview and spawn looks its template up: the name is built
  // in one buffer kept per thread (what it holds matters only within the
  // call).
  thread_local std::string name;
  name.assign("Actor/").append(asset);
  engine::GameObject* t = templates.Find(name);
  // The name with the folder is tried first and the plain name second: an asset \"Knight\" is
  // looked for as \"Actor/Knight\", then as \"Knight\". If neither exists, the result is null and
  // callers treat the card as having no template.
  if (t == nullptr) t = templates.Find(asset);
  return t != nullptr ? t->GetComponent<ActorData>() : nullptr;
}

ActorData* MatchBrain::GetActorDataSource(const RefActor& row) const { return FindActorData(row.actor_data); }

// A skinned card spawns its skin's asset, or its actor's own where the
// skin's does not exist.
ActorData* MatchBrain::GetActorDataSource(const BattleCardItem& item) const {
  if (ActorData* skinned = FindActorData(item.actor_data())) return skinned;
  return FindActorData(item.actor_data_origin());
}

// A random spell that turned into another spell takes that spell's asset.
ActorData* MatchBrain::GetActorDataSource(const MatchCard& card) const {
  const RefActor* real = card.ref_real_card();
  if (real == nullptr) return nullptr;
  if (real->id == Const::ActorID_Spell_Random) {
    return card.ref_card() != nullptr ? GetActorDataSource(*card.ref_card()) : nullptr;
  }
  // Other cards go by their deck item, so skins apply to them. A turned random spell was sent by
  // its row above and gets no skin.
  return GetActorDataSource(card.card());
}

// The applying methods ask this before they charge. It needs two things, a template and a
// registered class for the actor it names. The id list limits the warning to one for each card,
// but the answer is worked out anew on each call, so the play is refused again each time.
bool MatchBrain::CanMakeActor(const MatchCard& card) {
  const ActorData* data = GetActorDataSource(card);
  if (data != nullptr && ActorClassTable::Find(data->actor_class()) != nullptr) return true;
  const int32_t id = card.ref_id();
  if (std::find(_unmade_cards_logged.begin(), _unmade_cards_logged.end(), id) == _unmade_cards_logged.end()) {
    _unmade_cards_logged.push_back(id);
    engine::LogWarning("card {0} makes no actor ({1}) : its plays are refused", id,
                       data == nullptr ? "no asset" : "no actor class " + data->actor_class());
  }
  return false;
}

// Once per card and match: a card without its template spawns nothing each
// time it is played.
void MatchBrain::LogMissingTemplate(const RefActor* row) {
  if (row == nullptr) return;
  if (MatchManager* m = Session(); m != nullptr && !m->FirstMissingTemplate(row->id)) return;
  // A row that names a template which was not found is logged as an error; a row that names none
  // gets only a warning.
  if (NamesActorTemplate(*row)) {
    engine::LogError("spawn refused : no actor template \"Actor/{0}\" for card {1}", row->actor_data, row->id);
  } else {
    engine::LogWarning("spawn refused : card {0} has no actor template", row->id);
  }
}

void MatchBrain::InformWhenRevealed(BaseActor* actor) {
  // Only actors of brains other than the local player's are announced, and town halls and the
  // built-in buildings are left out.
  if (actor == nullptr || isPlayerBrain()) return;
  const int32_t id = actor->ref_id();
  if (id == Const::ActorID_TownHall || IsBuiltIn(id)) return;
  actor->InformWhenRevealed();
}

// ---- previews and relics (presentation of the local player only) ----

void MatchBrain::CreateWaitSpawnActor(MatchCard& card, IntVector2 cell_pos, RVO::Vector2 field_pos,
                                      RVO::Vector2 drop_ship_start_pos) {
  (void)cell_pos, (void)field_pos, (void)drop_ship_start_pos;
  if (!isPlayerBrain()) return;
  Field* field = Field::instance();
  ActorData* data = GetActorDataSource(card);
  if (field == nullptr || data == nullptr) return;
  // The preview is created directly, not through SpawnCard, so it takes no builder, claims no
  // ground and is not counted among the spawned actors.
  BaseActor* preview = BaseActor::CreateActor(data, &card, &field->transform(), 0, 0);
  if (preview == nullptr) return;
  // While this stays 0, DiscardWaitSpawnList removes the previews for any target frame from 0
  // upwards.
  _wait_spawn_frame = 0;
  _wait_spawn_list.push_back(preview);
}

void MatchBrain::DiscardWaitSpawnList(int32_t target_frame) {
  // A target of -1 discards without regard to the frame. Otherwise the previews wait: with a wait
  // frame of 120, target 119 keeps them and 120 removes them all together. The list is cleared
  // after the loop so that no pointer to a destroyed preview remains.
  if (target_frame != -1 && target_frame < _wait_spawn_frame) return;
  for (BaseActor* preview : _wait_spawn_list) BaseActor::DestroyActor(preview);
  _wait_spawn_list.clear();
}

// The relic is a picture of a destroyed opponent building: a copy with no
// id, in no list and never stepped, so nothing of the match reads it.
void MatchBrain::CreateRelics(BaseActor* source) {
  if (source == nullptr || isMyTeam()) return;
  Field* field = Field::instance();
  MatchManager* match = MatchManager::instance();
  // The picture is made from the building's own card, so skins carry over; a building without a
  // card leaves no relic.
  MatchCard* card = source->match_card();
  ActorData* data = card != nullptr ? GetActorDataSource(*card) : nullptr;
  if (field == nullptr || match == nullptr || data == nullptr) return;
  BaseActor* relic = BaseActor::CreateActor(data, card, &field->transform(), 1, 0);
  if (relic == nullptr) return;
  // Two positions are handed over: the place where the building was drawn goes to the transform,
  // while its field position and cell go through UpdatePreviewPosition. The source must still
  // exist here, since SetupRelics reads it as well.
  const Vector2f shown = source->VisualPosition();
  relic->transform().SetLocalPosition({shown.x, shown.y, 0.0f});
  relic->UpdatePreviewPosition(source->Position(), source->CellPosition());
  relic->SetupRelics(source);
  Effect_Relics::spawn(relic, &match->match_fog());
}
