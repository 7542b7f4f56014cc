/*
 * Pays mana to the owner's brain on a countdown and handles the mine's delayed removal. Spawn
 * reads the field kind, activation caches three amounts for it and starts the countdown, and
 * doStep pays whichever amount fits the match phase. Start_Dead does not remove the mine but sets
 * _remain_delete_frame; while that is above zero, doStep only counts down after the base step, and
 * domination_range is zero. Views and statistics are told along the way, but the payment does not
 * depend on them.
 */
#include "actors/buildings/Mine.h"

#include <algorithm>

#include "actors/BattleServices.h"
#include "actors/buildings/BuildingPresentation.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/FieldViews.h"
#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

// The statistics collector's mine facts, reported in ranked matches only.
constexpr int kMineBuilt = 1;
constexpr int kMineDestroyed = 2;
constexpr int32_t kRankedMatch = 1;

bool RankedMatch() {
  // Without a match this is false, so nothing is reported.
  const MatchManager* match = MatchManager::instance();
  return match != nullptr && match->match_type() == kRankedMatch;
}

constexpr int kRefillSourceMine = 1;
constexpr int kRefillSourceEnhancedMine = 2;
constexpr int kGainNormal = 0;
}  // namespace

IntFloat Mine::current_refill_amount() const {
  MatchManager* match = MatchManager::instance();
  IntFloat amount = _refill_amount;
  // The second boost phase is tested first, so it wins if both hold. The artifact's extra is added
  // in every phase: a boost amount of 20 with an extra of 3 pays 23.
  if (match != nullptr && match->is_boost_time2()) {
    amount = _refill_amount_boost2;
  } else if (match != nullptr && match->is_boost_time()) {
    amount = _refill_amount_boost1;
  }
  return amount + _refill_extra_add;
}

void Mine::UpdateRefillAmount() {
  // With no owner brain the cached amounts stay as they were. They are a snapshot, so a change in
  // the brain's amounts shows only after another call.
  if (_owner_brain == nullptr) return;
  const int type = _is_enchanced ? kRefillSourceEnhancedMine : kRefillSourceMine;
  _refill_amount = _owner_brain->GetRefillAmount(type, 0);
  _refill_amount_boost1 = _owner_brain->GetRefillAmount(type, 1);
  _refill_amount_boost2 = _owner_brain->GetRefillAmount(type, 2);
}

IntFloat Mine::domination_range() const {
  return _remain_delete_frame > 0 ? IntFloat::zero : Building::domination_range();
}

void Mine::Init() {
  Building::Init();
  _remain_delete_frame = 0;
  _is_enchanced = false;
  _refill_extra_add = IntFloat::zero;
  _artifact_actor = nullptr;
  _remain_refill_mana = 0;
  _refill_interval = 0;
  InformWhenRevealed();
}

void Mine::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  // The field kind decides the amounts, and a mine without training time is
  // active (and reads them) inside the building's spawn: read it first.
  if (MatchManager* match = MatchManager::instance()) {
    _is_enchanced = match->domination().IsEnhancedMineField(cell_position);
  }
  Building::Spawn(field_nav_mesh, pos, cell_position);
  // The territory view shows the slot taken; it never feeds back.
  if (Field* field = Field::instance()) field->views().OnMineOccupied(*this);
}

void Mine::Despawn() {
  if (Field* field = Field::instance()) field->views().OnMineUnoccupied(*this);
  Building::Despawn();
}

void Mine::OnBuildingActivated() {
  Building::OnBuildingActivated();
  // Countdown and interval start equal, so the first payment comes after a full interval: with 30
  // frames, on the 30th counted step.
  _refill_interval = _remain_refill_mana = RefMatchConfig::GetFrameValueRound(Const::MatchConfig_ManaRefillTime);
  UpdateRefillAmount();
  if (isPlayerBrain() && RankedMatch()) BattleServices::instance().AddInfo_MineInfo(kMineBuilt);
}

void Mine::doStep() {
  Building::doStep();
  // A delay of 3 counts 3, 2, 1 and removes the mine on the third step. The return keeps a
  // destroyed mine from paying, and nothing touches it after the removal.
  if (_remain_delete_frame >= 1) {
    const int before = _remain_delete_frame;
    _remain_delete_frame -= 1;
    if (before == 1) RemoveAfterDelay();
    return;
  }
  if (is_activating()) return;
  _remain_refill_mana -= 1;
  if (_remain_refill_mana > 0) return;
  _remain_refill_mana = _refill_interval;
  const IntFloat amount = current_refill_amount();
  // The payment is made whether or not the mine is seen; only the display below asks about fog.
  if (_owner_brain != nullptr) _owner_brain->AddMana(amount, kGainNormal);
  // The gain shows over the local player's own mine, and over another
  // member's mine while it is seen.
  if (amount > IntFloat::zero) {
    const bool own = isPlayerBrain();
    if (own || IsFogRevealed()) BuildingPresentation::current().OnMineRefill(*this, amount, own);
  }
}

void Mine::ProcessEtc() {
  // What is reported is the artifact's actor, not the mine. The flag is cleared only when one is
  // set and the mine is seen, so an artifact that comes later is still reported, once.
  if (_inform_when_revealed && IsFogRevealed() && _artifact_actor != nullptr) {
    _inform_when_revealed = false;
    if (MatchManager* match = MatchManager::instance()) match->OnActorRevealed(_artifact_actor);
  }
}

void Mine::Start_Dead(BaseActor* attacker) {
  (void)attacker;
  ClearExtraEffect();
  CancelState();
  RemoveArtifactEffect();
  if (!isMyTeam() && !IsFogRevealed() && _is_revealed) SpawnRelicsEffect();
  const float delay = RefMatchConfig::GetValue(Const::MatchConfig_Mine_Dead_DelayTime);
  // At least one frame is needed: with 0, doStep would not enter its removal branch, and the mine
  // would stay and go on paying. The value must also be set before the territory update below,
  // since it is what makes domination_range zero.
  _remain_delete_frame = std::max(1, FrameTime::TimeToFrame(delay));
  engine::Log("+++ Start_Dead DelayTime : {:.1f}", delay);
  // The territory the mine held goes now, on every client alike.
  MarkFogRevealDataChanged();
  if (MatchManager* match = MatchManager::instance()) {
    match->domination().UpdateRevision(_team_type);
    // Counts the loss of a mine that is not on the local player's side, so the figure differs
    // between clients.
    if (!isMyTeam()) match->match_info().kill_mine += 1;
  }
  if (!isMyTeam() && RankedMatch()) BattleServices::instance().AddInfo_MineInfo(kMineDestroyed);
}

void Mine::RemoveAfterDelay() {
  // The match is told first, while the mine is still in the field; removal comes last.
  if (MatchManager* match = MatchManager::instance()) match->OnBuildingDestroyed(this, this);
  if (Field* field = Field::instance()) field->RemoveActor(this);
}
