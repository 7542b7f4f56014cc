/*
 * Drives the challenge opponent, which lives on the waves' mana alone. StartGame picks the first
 * unit and starts the schedule; when doStep finds a wave due, SpawnWave collects its mana, spawns
 * as many of the unit picked one wave earlier as the mana pays for, and picks the unit for the
 * wave after. The session's wave sequence names the coming wave, and the units used lately rest in
 * _dic_prev_unit. The picks are pointers into _deck_list, so that list must not change while a
 * match runs.
 */
#include "match/modes/challenge/MatchBrain_Chellenge_AI.h"

#include <algorithm>

#include "actors/buildings/TownHall_Orc.h"
#include "foundation/FrameTime.h"
#include "foundation/random/SharedRandom.h"
#include "foundation/util/Util.h"
#include "match/session/Session.h"
#include "match/territory/DominationData.h"
#include "match/log/MatchPlayerLog.h"
#include "match/modes/challenge/ChallengeOpponentDeck.h"
#include "match/modes/challenge/ChallengeStartingSlots.h"
#include "match/modes/challenge/MatchCardDeck_ChellengeMode.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

const IntVector2 kWaveCell{12, 36};
constexpr int32_t kCharacter = 2;
constexpr int32_t kBossWave = 1;

}  // namespace

void MatchBrain_Chellenge_AI::Reset(int32_t team_type) {
  ModeOpponentBrain::Reset(team_type);
  _waves = ChallengeWaves();
  _list_filtered.clear();
  // Cleared with the filter list, since both point into the deck list of the match before.
  _current_spawn_actor = _next_spawn_actor = nullptr;
  _dic_prev_unit.clear();
}

std::unique_ptr<MatchCardDeck> MatchBrain_Chellenge_AI::createCardDeck() {
  return std::make_unique<MatchCardDeck_ChellengeMode>();
}

void MatchBrain_Chellenge_AI::StartGame() {
  // No income of its own: the waves' mana alone.
  _mana = IntFloat::zero;
  _mana_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaMax);
  // With no refill amount, mana comes in only through SpawnWave's AddMana.
  _refill_mana_amount = IntFloat::zero;
  _refill_mana_amount_boost1 = GetRefillAmount(0, 1);
  _refill_mana_amount_boost2 = GetRefillAmount(0, 2);
  _remain_refill_mana = FrameTime::TimeToFrameRound(RefMatchConfig::GetValue(Const::MatchConfig_ManaRefillTime));
  _refill_mana_interval = 0;
  TakeDomination();
  _dic_prev_unit.clear();
  _list_filtered.clear();
  // A selection keeps at most one pointer per deck card, so this capacity is enough for the whole
  // match.
  _list_filtered.reserve(_deck_list.size());
  _dic_prev_unit.reserve(_deck_list.size() + 1);
  // Wave 1 has no wave before it to pick its unit, so the pick is made here.
  _current_spawn_actor = _next_spawn_actor = _SelectSpawnUnit(1);
  ChallengeStartingSlots::UnlockCardNow_Array(*this);
  if (MatchManager_Chellenge* s = Session<MatchManager_Chellenge>()) s->set_wave_sequence(1);
  _waves.Start();
}

const BattleCardItem* MatchBrain_Chellenge_AI::_SelectSpawnUnit(int32_t wave_sequence) {
  const MatchManager_Chellenge* s = Session<MatchManager_Chellenge>();
  _list_filtered.clear();
  for (const BattleCardItem& item : _deck_list) {
    const RefActor* row = item.ref_data();
    if (row == nullptr || row->type != kCharacter || row->unlock_league_ref_id <= 0) continue;
    if (row->unlock_league_ref_id == ChallengeOpponentDeck::kEarlyAccessLeague &&
        (s == nullptr || !s->IsEarlyAccess(item.ref_id))) {
      continue;
    }
    // A unit rests as long as it has an entry, whatever count is left in it.
    const bool resting = std::any_of(_dic_prev_unit.begin(), _dic_prev_unit.end(),
                                     [&](const PrevCount& p) { return p.actor_ref_id == item.ref_id; });
    if (!resting) _list_filtered.push_back(&item);
  }
  const BattleCardItem* choice = nullptr;
  if (!_list_filtered.empty()) {
    // Input side: the shared random source; the pick travels as the spawn events.
    choice = _list_filtered[static_cast<size_t>(SharedRandom::Range(0, static_cast<int>(_list_filtered.size())))];
  }
  // Past the table's end there is no row and so no rest: the same unit may be picked again at
  // once.
  if (const RefChallengeModeWave* row = _waves.Find(wave_sequence); row != nullptr && choice != nullptr) {
    _dic_prev_unit.push_back({choice->ref_id, row->prev_unit_count});
  }
  // Every entry counts this pick, the new one too; a count run below 0 frees it.
  std::erase_if(_dic_prev_unit, [](PrevCount& p) { return p.prev_count < 0 || --p.prev_count < 0; });
  return choice;
}

// The delay is in seconds from the current frame; the wave sequence is left as it is.
void MatchBrain_Chellenge_AI::ResetNextSpawnTime(int32_t delay_time) {
  _waves.ResetNextSpawnTime(frame(), static_cast<float>(delay_time));
}

void MatchBrain_Chellenge_AI::doStep() {
  MatchBrain::doStep();
  const int32_t f = frame();
  // Comes before the due check: a first wave with start time 0 is due at frame 1 as well, and is
  // then shown and spawned in the same step.
  if (f == 1) ShowNextWave(1);
  if (_waves.is_due(f)) SpawnWave(f);
}

// Shown only: what the hall counts down to, read from the schedule.
void MatchBrain_Chellenge_AI::ShowNextWave(int32_t wave_id) const {
  auto* hall = dynamic_cast<TownHall_Orc*>(town_hall_actor());
  if (hall == nullptr || _waves.next_wave_frame() == 0) return;
  const RefChallengeModeWave* row = _waves.Find(wave_id);
  // A wave past the table has no row and is shown as an ordinary one.
  hall->SpawnNextWaveEffect(_waves.next_wave_frame(), row != nullptr && row->boss == kBossWave);
}

void MatchBrain_Chellenge_AI::SpawnWave(int32_t f) {
  MatchManager_Chellenge* s = Session<MatchManager_Chellenge>();
  // Step moves the sequence on before it looks up the row, hence one less here. With the session
  // at 3 it starts from 2, wave 3 is played, the unit for wave 4 is picked and the session is left
  // at 4.
  int32_t sequence = s != nullptr ? s->wave_sequence() - 1 : 0;
  const int32_t mana = _waves.Step(f, sequence);
  const RefChallengeModeWave* row = _waves.current_row();
  if (mana != 0) AddMana(IntFloat(mana), ManaGainType::Unknown);
  const RVO::Vector2 w = _domination != nullptr ? _domination->MakeCellPos(kWaveCell) : RVO::Vector2();
  // Kept apart from the current pick, which is still to be spawned below.
  _next_spawn_actor = _SelectSpawnUnit(sequence + 1);
  if (_current_spawn_actor != nullptr) {
    const RefActor* unit = _current_spawn_actor->ref_data();
    const int32_t cost = unit != nullptr ? unit->single_training_cost() : 0;
    // 250 mana at a cost of 100 gives 2 units. A cost of 0 or less gives none, which also avoids
    // dividing by zero, and the number is fixed before the first spawn.
    const int32_t n = cost <= 0 ? 0 : std::max(0, static_cast<int>(_mana)) / cost;
    for (int32_t i = 0; i < n; ++i) {
      // Drawn into locals because C++ leaves the order of evaluating arguments open; this way x is
      // drawn before y.
      const int32_t dx = Util::IntRandom(-5, 5);
      const int32_t dy = Util::IntRandom(-5, 5);
      Chellenge_SpawnCard(_current_spawn_actor->ref_id, 1, w + RVO::Vector2(IntFloat(dx), IntFloat(dy)));
    }
  }
  // The boss comes on top of the wave's units, and its number does not depend on the mana.
  if (row != nullptr && row->boss == kBossWave) {
    const int32_t dx = Util::IntRandom(-5, 5);
    const int32_t dy = Util::IntRandom(-5, 5);
    Chellenge_SpawnCard(Const::ActorID_Challenge_Boss, 1, w + RVO::Vector2(IntFloat(dx), IntFloat(dy)));
  }
  if (s != nullptr) s->set_wave_sequence(sequence + 1);
  _current_spawn_actor = _next_spawn_actor;
  ShowNextWave(sequence + 1);
}

// The orc hall flashes after each try, whether a unit came or not.
void MatchBrain_Chellenge_AI::Chellenge_SpawnCard(int32_t ref_id, int32_t count, RVO::Vector2 pos) {
  SpawnCardNear(ref_id, count, pos);
  if (auto* hall = dynamic_cast<TownHall_Orc*>(town_hall_actor())) hall->PlaySpawnUnitEffect();
}
