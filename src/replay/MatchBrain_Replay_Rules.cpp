// The rules a replay member applies itself: those of the team 3v3 match,
// whose live session is not the replay's, and the challenge match's, whose
// computer opponent is rebuilt from reference data.
#include <array>

#include "engine/Log.h"
#include "foundation/FrameTime.h"
#include "match/MatchCardDeck.h"
#include "match/MatchManager.h"
#include "match/MatchPlayerLog.h"
#include "refdata/ConstCodes.h"
#include "refdata/ConstKeys.h"
#include "refdata/GameConstConfig.h"
#include "refdata/GameConstMatch.h"
#include "refdata/RefChallengeMode.h"
#include "refdata/RefMatchConfig.h"
#include "replay/MatchBrain_Replay.h"
#include "replay/MatchManager_Replay.h"

namespace {

bool IsTeam3v3() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr && m->match_type() == Const::MatchType_TeamMatch3v3;
}

}  // namespace

void MatchBrain_Replay::StartGame() {
  MatchBrain::StartGame();
  if (_is_challenge_mode && _is_opponent) {
    // No income of its own: the waves give the computer its mana.
    _refill_mana_interval = _remain_refill_mana = 0;
    _refill_mana_amount = IntFloat::zero;
    if (MatchManager_Replay* r = MatchManager_Replay::instance_replay()) r->set_replay_wave_sequence(0);
    _waves.Start();
  } else if (_is_challenge_mode) {
    _mana_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaMax);
    _refill_mana_amount = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Chellenge_Castle_Refill_Mana);
    _refill_mana_interval = _remain_refill_mana = FrameTime::TimeToFrameRound(2.0f);
    _mana = RefChallengeModeConfig::GetValueIntFloat(GameConst::ChallengeMode::Config::start_mana);
  } else if (IsTeam3v3()) {
    _mana = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_1v1_3v3_Rule::mana_startup);
    _refill_mana_interval = _remain_refill_mana =
        RefMatchConfig::GetFrameValueRound(Const::MatchConfig_1v1_3v3_Rule::refill_time);
    RefreshLastOpTime();
  }
}

void MatchBrain_Replay::doStep() {
  MatchBrain::doStep();
  if (!_is_challenge_mode || !_is_opponent || !_waves.is_due(frame())) return;
  MatchManager_Replay* r = MatchManager_Replay::instance_replay();
  int32_t sequence = r != nullptr ? r->replay_wave_sequence() : 0;
  const int32_t mana = _waves.Step(frame(), sequence);
  if (r != nullptr) r->set_replay_wave_sequence(sequence);
  if (mana != 0) AddMana(IntFloat(mana), ManaGainType::Unknown);
}

void MatchBrain_Replay::ResetNextSpawnTime(int32_t delay_time) {
  _waves.ResetNextSpawnTime(frame(), static_cast<float>(delay_time));
}

void MatchBrain_Replay::ProcessSync_Event_AddDeckItem(const PlayEvent& e) {
  if (!_is_challenge_mode) {
    MatchBrain::ProcessSync_Event_AddDeckItem(e);
    return;
  }
  // The challenge's card placements: free and unrecorded, and only for the
  // player's side; the opponent's deck is the reference data's.
  const MatchManager* m = MatchManager::instance();
  if (m == nullptr || m->player() == nullptr || m->player()->team_type() != _team_type) return;
  const int32_t index = e.param_i < 0 ? -1 : e.param_i / 10;
  const int32_t slot = e.param_i < 0 ? -1 : e.param_i % 10;
  if (index < 0 || static_cast<size_t>(index) >= _deck_list.size() || _card_deck == nullptr ||
      slot >= static_cast<int32_t>(_card_deck->cards().size())) {
    engine::Log("Member[{0}] wrong challenge card : {1}", _member_id, e.param_i);
    return;
  }
  UnlockCardNow(slot, _deck_list[static_cast<size_t>(index)].ref_id);
}

IntFloat MatchBrain_Replay::GetRefillAmount(int32_t type, int32_t boost_level) const {
  if (!IsTeam3v3()) return MatchBrain::GetRefillAmount(type, boost_level);
  if (type != 0) return IntFloat::zero;
  if (boost_level < 0 || boost_level > 2) return RefMatchConfig::GetValueIntFloat(0);
  return RefMatchConfig::GetValueIntFloat(std::array<int32_t, 3>{
      Const::MatchConfig_1v1_3v3_Rule::refill_amount, Const::MatchConfig_1v1_3v3_Rule::refill_amount_boost1,
      Const::MatchConfig_1v1_3v3_Rule::refill_amount_boost2}[static_cast<size_t>(boost_level)]);
}

bool MatchBrain_Replay::showTeamMarker() const { return IsTeam3v3() || MatchBrain::showTeamMarker(); }

engine::Color MatchBrain_Replay::getTeamMarkerColor() const {
  if (!IsTeam3v3()) return MatchBrain::getTeamMarkerColor();
  return isMyTeam() ? GameConst::Team3v3::TeamColor::blue : GameConst::Team3v3::TeamColor::red;
}

BaseActor* MatchBrain_Replay::getReturnTargetTownHall(const BaseActor& actor) const {
  return IsTeam3v3() ? getReturnTargetTownHall_3v3Rule(actor) : MatchBrain::getReturnTargetTownHall(actor);
}

int32_t MatchBrain_Replay::canAddDeck(int32_t card_index, int32_t slot_index) const {
  const int32_t code = MatchBrain::canAddDeck(card_index, slot_index);
  if (code != 0 || !IsTeam3v3()) return code;
  // One card per team in a team match: a card a team member already holds
  // (this member included) is refused.
  const int32_t ref_id = _deck_list[static_cast<size_t>(card_index)].ref_id;
  const MatchManager* m = MatchManager::instance();
  for (MatchBrain* other : m->brains()) {
    if (other == nullptr || other->team_type() != _team_type || other->card_deck() == nullptr) continue;
    if (other->card_deck()->FindCard(ref_id) != nullptr) {
      engine::Log("Member[{0}] card already added in other brain : ref_id[{1}] other member_id[{2}]", _member_id,
                  ref_id, other->member_id());
      return 100;
    }
  }
  return 0;
}
