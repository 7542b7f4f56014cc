// The rules a replay member applies itself: those of the team 3v3 match,
// whose live session is not the replay's, and the challenge match's, whose
// computer opponent is rebuilt from reference data.
#include <array>

#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "match/team/MatchCardDeck_Team3v3.h"
#include "match/session/MatchManager.h"
#include "match/log/MatchPlayerLog.h"
#include "match/modes/challenge/ChallengeStartingSlots.h"
#include "match/modes/challenge/MatchCardDeck_ChellengeMode.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/match/RefMatchConfig.h"
#include "replay/MatchBrain_Replay.h"
#include "replay/MatchManager_Replay.h"

namespace {

// Asked again at each call rather than stored, so the manager must be installed and its match type
// set before a brain sets up its deck. Without a manager the plain rules apply.
bool IsTeam3v3() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr && m->match_type() == Const::MatchType_TeamMatch3v3;
}

}  // namespace

void MatchBrain_Replay::StartGame() {
  if (IsTeam3v3() && !_is_challenge_mode) {
    MatchBrain_Team3v3::StartGame();
    return;
  }
  if (_is_challenge_mode && _is_opponent) {
    // As the live opponent starts (no base start): no income of its own,
    // the waves give the computer its mana.
    _mana = IntFloat::zero;
    _mana_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaMax);
    _refill_mana_amount = IntFloat::zero;
    _refill_mana_amount_boost1 = GetRefillAmount(0, 1);
    _refill_mana_amount_boost2 = GetRefillAmount(0, 2);
    _remain_refill_mana = FrameTime::TimeToFrameRound(RefMatchConfig::GetValue(Const::MatchConfig_ManaRefillTime));
    _refill_mana_interval = 0;
    ChallengeStartingSlots::UnlockCardNow_Array(*this);
    // Zero means no wave has come yet: the first Step raises it to 1, the wave whose start time
    // _waves.Start() has just scheduled.
    if (MatchManager_Replay* r = MatchManager_Replay::instance_replay()) r->set_replay_wave_sequence(0);
    _waves.Start();
    return;
  }
  MatchBrain::StartGame();
  if (_is_challenge_mode) {
    // From here on the challenge's values replace whatever the plain start has set, so these lines
    // must stay after MatchBrain::StartGame.
    DiscardWaitSpawnList(-1);
    _mana_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaMax);
    _refill_mana_amount = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Chellenge_Castle_Refill_Mana);
    // Two seconds are 20 frames at the 0.1-second interval that CheckReplayable insists on.
    _refill_mana_interval = FrameTime::TimeToFrameRound(2.0f);
    _mana = RefChallengeModeConfig::GetValueIntFloat(GameConst::ChallengeMode::Config::start_mana);
    // The live rule's six cards: our own log holds no placements of them.
    ChallengeStartingSlots::UnlockCardNow_SelectedCard(*this, false);
  }
}

// Deals from _deck_list as it stands, so a new list must be set before this call. The card builder
// keeps a raw pointer to the deck and is therefore initialised again whenever the deck is
// replaced.
void MatchBrain_Replay::SetChallengeCardDeck(bool is_opponent) {
  _is_opponent = is_opponent;
  _is_challenge_mode = true;
  _card_deck = std::make_unique<MatchCardDeck_ChellengeMode>();
  _card_deck->Init(this);
  _card_deck->SetDeck(_deck_list);
  _card_builder.Init(this, _card_deck.get());
}

void MatchBrain_Replay::doStep() {
  MatchBrain::doStep();
  if (!_is_challenge_mode || !_is_opponent || !_waves.is_due(frame())) return;
  MatchManager_Replay* r = MatchManager_Replay::instance_replay();
  // The count of waves is kept by the manager, which also reports it in the mode state. Step
  // raises it through the reference: from 3 it becomes 4, wave 4's mana is returned and wave 5's
  // start time sets the next due frame.
  int32_t sequence = r != nullptr ? r->replay_wave_sequence() : 0;
  const int32_t mana = _waves.Step(frame(), sequence);
  if (r != nullptr) r->set_replay_wave_sequence(sequence);
  if (mana != 0) AddMana(IntFloat(mana), ManaGainType::Unknown);
}

// The delay is in seconds and counts from the current frame, not from the frame the wave was due.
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
  // One number carries both parts: 27 is deck card 2 for slot 7. A negative number becomes -1 for
  // both and is refused below.
  const int32_t index = e.param_i < 0 ? -1 : e.param_i / 10;
  const int32_t slot = e.param_i < 0 ? -1 : e.param_i % 10;
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index. The slot
  // needs no lower test, as it is negative only together with the index.
  if (index < 0 || static_cast<size_t>(index) >= _deck_list.size() || _card_deck == nullptr ||
      slot >= static_cast<int32_t>(_card_deck->cards().size())) {
    engine::Log("Member[{0}] wrong challenge card : {1}", _member_id, e.param_i);
    return;
  }
  UnlockCardNow(slot, _deck_list[static_cast<size_t>(index)].ref_id);
}

// ---- team match logs ----

void MatchBrain_Replay::setupDeck(const std::vector<BattleCardItem>& deck_list) {
  const bool team_deck = dynamic_cast<MatchCardDeck_Team3v3*>(_card_deck.get()) != nullptr;
  // A challenge replay's deck is the mode's, made anew for it.
  const bool mode_deck = dynamic_cast<MatchCardDeck_SingleMode*>(_card_deck.get()) != nullptr;
  // A deck is kept only if it is of the kind this match needs: a team deck in a 3v3 match, or a
  // plain one elsewhere. A plain deck met in a 3v3 match is dropped, and a mode deck is dropped in
  // either case.
  if (_card_deck != nullptr && (team_deck != IsTeam3v3() || mode_deck)) _card_deck.reset();
  MatchBrain::setupDeck(deck_list);
}

std::unique_ptr<MatchCardDeck> MatchBrain_Replay::createCardDeck() {
  // The base class is the team brain, so a plain match must name MatchBrain to get past the team's
  // override. The qualified names also switch off virtual dispatch, without which the call would
  // come back here. The methods below choose in the same way.
  return IsTeam3v3() ? MatchBrain_Team3v3::createCardDeck() : MatchBrain::createCardDeck();
}

IntFloat MatchBrain_Replay::GetRefillAmount(int32_t type, int32_t boost_level) const {
  return IsTeam3v3() ? MatchBrain_Team3v3::GetRefillAmount(type, boost_level)
                     : MatchBrain::GetRefillAmount(type, boost_level);
}

bool MatchBrain_Replay::showTeamMarker() const {
  return IsTeam3v3() ? MatchBrain_Team3v3::showTeamMarker() : MatchBrain::showTeamMarker();
}

BaseActor* MatchBrain_Replay::getReturnTargetTownHall(const BaseActor& actor) const {
  return IsTeam3v3() ? MatchBrain_Team3v3::getReturnTargetTownHall(actor) : MatchBrain::getReturnTargetTownHall(actor);
}

int32_t MatchBrain_Replay::canAddDeck(int32_t card_index, int32_t slot_index) const {
  return IsTeam3v3() ? MatchBrain_Team3v3::canAddDeck(card_index, slot_index)
                     : MatchBrain::canAddDeck(card_index, slot_index);
}

BaseActor* MatchBrain_Replay::getTownHallToSpawnBuilder() const {
  return IsTeam3v3() ? MatchBrain_Team3v3::getTownHallToSpawnBuilder() : MatchBrain::getTownHallToSpawnBuilder();
}

BaseActor* MatchBrain_Replay::getAttackMoveTargetTownHall() const {
  return IsTeam3v3() ? MatchBrain_Team3v3::getAttackMoveTargetTownHall() : MatchBrain::getAttackMoveTargetTownHall();
}

void MatchBrain_Replay::TrySendEmotion(int32_t e_type, int32_t emotion_sub_id) {
  if (IsTeam3v3()) {
    MatchBrain_Team3v3::TrySendEmotion(e_type, emotion_sub_id);
  } else {
    MatchBrain::TrySendEmotion(e_type, emotion_sub_id);
  }
}

void MatchBrain_Replay::ProcessSync_Event_Emotion(const PlayEvent& e) {
  if (IsTeam3v3()) {
    MatchBrain_Team3v3::ProcessSync_Event_Emotion(e);
  } else {
    MatchBrain::ProcessSync_Event_Emotion(e);
  }
}
