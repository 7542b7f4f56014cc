/*
 * Runs two spell actors directly on BaseActor. The seer's spawn fixes what its later steps read:
 * whether an enemy hall is in range, how many cards to show, the current fog revision and the end
 * frame. Each step compares the fog revision with the stored one, calls the deck reveal when it
 * has moved, and asks the field to remove the actor on the end frame. The summon does all its work
 * inside Spawn and removes itself there, so it has no step of its own. What either spell shows
 * goes through _looks, which Init resolves.
 */
#include "actors/spells/SeerAndSummon.h"

#include "actors/BattleServices.h"
#include "actors/buffs/BuffEffect.h"
#include "actors/RangeHitData.h"
#include "engine/NameHash.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"

namespace {

// Any n other than 1 reads param2. Without a base-power row the result is zero, which gives a seer
// no duration and no cards, and leaves a summon with key 0, so that it makes nothing.
IntFloat Param(const BaseActor& a, int n) {
  const RefActorBasePower* p = a.ref_base_power();
  if (p == nullptr) return IntFloat::zero;
  return n == 1 ? p->param1 : p->param2;
}

// The buildings whose sight gives a seer's reveal: town hall, mine, camp.
bool IsRevealingBuilding(const BaseActor& a) {
  const int id = a.ref_id();
  return a.is_building() && (id == Const::ActorID_TownHall || id == Const::ActorID_Camp || id == Const::ActorID_Mine);
}

// The summoned actor's hold on the spot, for longer than any match.
constexpr int32_t kHoldBuffId = engine::NameHash("spell.summon.hold");
// 1 << 30 is 1,073,741,824, the highest power of two in a signed 32-bit int. A frame number below
// that same value can still be added to it without overflow.
constexpr int kHoldFrames = 1 << 30;

}  // namespace

// --- Seer ---

void Spell_Seer::Init() {
  BaseActor::Init();
  // Spawn overwrites the other fields cleared here, but _reveal goes back to false in this place
  // alone. Without it, an object used a second time would skip its deck reveal.
  _reveal = false;
  _town_in_spell = false;
  _open_card_count = 0;
  _spell_end_time = 0;
  _looks.Resolve(*this, _ref_data != nullptr ? static_cast<float>(_ref_data->sight_range) : 0.0f);
}

void Spell_Seer::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  BaseActor::Spawn(field_nav_mesh, pos, cell_position);
  const float d = static_cast<float>(Param(*this, 1));
  // Asked once, at the cast. doStep reads the stored answer, so a hall that is built or lost later
  // does not change it.
  _town_in_spell = CheckTownInSpell(Position());
  _open_card_count = static_cast<int>(Param(*this, 2));
  const IntFloat sight = _ref_data != nullptr ? _ref_data->sight_range : IntFloat::zero;
  _looks.SpawnHit(*this, static_cast<float>(sight), 0.0f, d);
  MatchManager* match = MatchManager::instance();
  // Id 0 marks a preview, which must not open the fog for anyone.
  if (match != nullptr && _id != 0) {
    match->match_fog().createInstanceReveal(_team_type, _id, 1, Position(), sight, d, false, _team_type);
  }
  SpellLooks::PlaySound(*this, Const::ActorSound_Deploy, 0.0f);
  // Read after the reveal above has been created, so doStep reacts to revisions that differ from
  // this later value.
  _match_fog_revision = match != nullptr ? match->match_fog().revision : 0;
  _spell_end_time = FrameTime::FutureFrameRound(d);
}

void Spell_Seer::doStep() {
  BaseActor::doStep();
  if (MatchManager* match = MatchManager::instance()) {
    const int revision = match->match_fog().revision;
    if (revision != _match_fog_revision) {
      _match_fog_revision = revision;
      if (_town_in_spell) revealOpponentDeck();
    }
  }
  // Comes after the fog check, so a revision that moves on the last frame is still handled before
  // the seer goes.
  if (FrameTime::frame == _spell_end_time) {
    if (Field* field = Field::instance()) field->RemoveActor(this);
  }
}

bool Spell_Seer::CheckTownInSpell(RVO::Vector2 position) const {
  Field* field = Field::instance();
  // With no field or no row the answer is false: the seer then never touches the decks.
  if (field == nullptr || _ref_data == nullptr) return false;
  PooledList<RangeHitData> hits;
  field->PickRangeHitActors(position, _ref_data->sight_range, 3, 99, _team_type, true, true, *hits);
  for (const RangeHitData& hit : *hits) {
    if (hit.actor->ref_id() == Const::ActorID_TownHall) return true;
  }
  return false;
}

void Spell_Seer::revealOpponentDeck() {
  // What the caster is shown of the other side: never the simulation's.
  if (!isPlayerBrain() || _reveal) return;
  _reveal = true;
  Field* field = Field::instance();
  MatchManager* match = MatchManager::instance();
  if (field == nullptr || match == nullptr) return;
  const BaseActor* seen = nullptr;
  // One building in view is enough. Which one it is does not matter, because seen is only tested
  // for null, so the search stops at the first.
  for (BaseActor* actor : field->GetOpponentActorList(_team_type)) {
    if (IsRevealingBuilding(*actor) && match->match_fog().IsRevealed(_team_type, actor->Position())) {
      seen = actor;
      break;
    }
  }
  if (seen == nullptr) return;
  // One count for the match: once spent, no further deck is shown a card.
  for (MatchBrain* brain : match->brains()) {
    // The inner break leaves only the card loop; this test then ends the walk over the brains.
    // With a count of 3 and two hidden cards in the first opposing deck, that deck takes the count
    // to 1 and the next one shows a single card.
    if (_open_card_count <= 0) break;
    if (brain == nullptr || brain->team_type() == _team_type || brain->card_deck() == nullptr) continue;
    for (const auto& card : brain->card_deck()->cards()) {
      if (card == nullptr) continue;
      const int ref_id = card->ref_id();
      // A card already revealed is passed over without spending the count, so the count buys only
      // cards that are new to the player.
      if (brain->deck_watcher().IsRevealed(ref_id)) continue;
      brain->deck_watcher().ActorRevealed(ref_id);
      if (--_open_card_count <= 0) break;
    }
  }
}

void Spell_Seer::onDeployEnd() { BattleServices::instance().AddInfo_DeployUnit(ref_id(), _team_type); }

void Spell_Seer::SetupPreview() {
  BaseActor::SetupPreview();
  _looks.ShowPreview(true);
}

void Spell_Seer::SetupWaitSpawn() { _looks.ShowPreview(true); }

void Spell_Seer::StopPreview() {
  BaseActor::StopPreview();
  _looks.ShowPreview(false);
}

// --- Summon ---

void Spell_Summon::Init() {
  BaseActor::Init();
  _looks.Resolve(*this, _ref_data != nullptr ? static_cast<float>(_ref_data->hit_effect_range) : 0.0f);
}

void Spell_Summon::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  BaseActor::Spawn(field_nav_mesh, pos, cell_position);
  const float hit_time = _ref_data != nullptr ? static_cast<float>(_ref_data->hit_time) : 0.0f;
  _looks.SpawnHit(*this, _ref_data != nullptr ? static_cast<float>(_ref_data->hit_effect_range) : 0.0f, hit_time, 0.0f);
  // The sound is handed over with its delay now, since this actor is removed a few lines further
  // down.
  SpellLooks::PlaySound(*this, Const::ActorSound_Hit, hit_time);
  // A preview (id 0) exists on one client only and summons nothing.
  if (_id != 0) _Spawn_Object();
  // Has to stay last: _Spawn_Object still reads this actor's position, team, id and level.
  if (Field* field = Field::instance()) field->RemoveActor(this);
}

void Spell_Summon::_Spawn_Object() {
  const int key = static_cast<int>(Param(*this, 1));
  // Key 0 means the row names no card. The owner's brain is needed as well, since it both makes
  // the card and spawns it.
  if (key == 0 || _owner_brain == nullptr) return;
  const RefActor* row = RefActor::GetActor(key, false);
  if (row == nullptr) return;
  // Spawning reads a structure's place as its cell and a unit's as its
  // position: the summon stands a structure on the cell under it.
  RVO::Vector2 at = Position();
  if (row->type == ActorType::Building || row->type == ActorType::Obstacle) {
    MatchManager* match = MatchManager::instance();
    int32_t x = 0, y = 0;
    // A spot that yields no cell summons nothing. This is settled before MakeExtraCard, so a
    // refused spot leaves no extra card with the brain. When it succeeds, cell 12, 7 is passed on
    // as the position (12, 7).
    if (match == nullptr || !match->domination().MakeCellPos(at, x, y)) return;
    at = RVO::Vector2(IntFloat(x), IntFloat(y));
  }
  // The extra card takes the spell's own level, so the summon is as strong as the cast that made
  // it.
  MatchCard& card = _owner_brain->MakeExtraCard(key, _level);
  BaseActor* summoned = _owner_brain->SpawnCard(card, at);
  if (summoned == nullptr) return;
  summoned->set_no_population(true);
  // It never walks. The stats recompute the speed from the row whenever
  // they change, so a lasting buff holds it at 0 where a bare write would
  // last until the next recompute.
  summoned->AddBuffEffect(_team_type, _id, kHoldBuffId, Const::BuffType_MoveSpeed, kHoldFrames, -IntFloat::one,
                          IntFloat::zero);
  // Recomputes the stats at once, now that the hold is in place.
  summoned->RecalcStats();
}

void Spell_Summon::SetupPreview() {
  BaseActor::SetupPreview();
  _looks.ShowPreview(true);
}

void Spell_Summon::SetupWaitSpawn() { _looks.ShowPreview(true); }

void Spell_Summon::StopPreview() {
  BaseActor::StopPreview();
  _looks.ShowPreview(false);
}
