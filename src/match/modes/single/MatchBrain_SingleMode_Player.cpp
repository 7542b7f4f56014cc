/*
 * Runs the player's side of a stage as two separate timelines, the tips and the waves' mana gifts,
 * both set up in StartGame and checked on each step. In either one a due frame of 0 means that
 * nothing more is to come. The tips advance with an index of their own. The gifts follow the
 * session's wave_sequence, which this brain only reads, while the opponent moves it on.
 */
#include "match/modes/single/MatchBrain_SingleMode_Player.h"

#include "match/services/MatchPresentation.h"

#include "foundation/FrameTime.h"
#include "match/log/MatchPlayerLog.h"
#include "match/modes/ModeScreens.h"
#include "match/modes/single/MatchCardDeck_SingleMode.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/modes/single/SingleModeWaveTimes.h"
#include "match/session/Session.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/singlemode/RefSingleModeConfig.h"
#include "refdata/singlemode/RefSingleModeScript.h"
#include "refdata/singlemode/RefSingleModeStageInfo.h"
#include "refdata/singlemode/RefSingleModeWave.h"

namespace {

// Tips are shown on the first level of league 1's stages only.
constexpr int32_t kTipLeague = 1;
constexpr int32_t kTipLevel = 1;

}  // namespace

void MatchBrain_SingleMode_Player::Reset(int32_t team_type) {
  MatchBrain::Reset(team_type);
  _ref_script_list.clear();
  _next_script = nullptr;
  _next_script_index = _next_script_frame = _next_wave_frame = 0;
  _ref_wave_list.clear();
}

std::unique_ptr<MatchCardDeck> MatchBrain_SingleMode_Player::createCardDeck() {
  return std::make_unique<MatchCardDeck_SingleMode>();
}

void MatchBrain_SingleMode_Player::StartGame() {
  // The base start runs first because the mana settings below replace what it leaves behind.
  MatchBrain::StartGame();
  DiscardWaitSpawnList(-1);
  MatchManager_Single* s = Session<MatchManager_Single>();
  const RefSingleModeStageInfo* stage = s != nullptr ? s->CurSingleModeStageInfo() : nullptr;
  // Without a session or stage info the player starts with no mana.
  _mana = IntFloat(stage != nullptr ? stage->start_mana : 0);
  _mana_max = RefMatchConfig::GetValueIntFloat(Const::MatchConfig_ManaMax);
  _refill_mana_amount = IntFloat(RefSingleModeConfig::GetValue(GameConst::SingleMode::Config::single_mode_castle_mana));
  _refill_mana_amount_boost1 = _refill_mana_amount_boost2 = IntFloat::zero;
  const ModeScreens::PracticeChoice c = s != nullptr ? s->practice_choice() : ModeScreens::PracticeChoice{};
  _ref_wave_list.clear();
  if (const auto* list = RefSingleModeWave::GetWaveList(c.league, c.stage, c.level)) {
    _ref_wave_list.assign(list->begin(), list->end());
  }
  _next_script_index = 0;
  _ref_script_list.clear();
  // Cleared before the league test, so a stage without tips ends up with no script and frame 0,
  // which ShowDueTip takes as nothing to show.
  _next_script = nullptr;
  _next_script_frame = 0;
  if (c.league == kTipLeague && c.level == kTipLevel) {
    if (const auto* tips = RefSingleModeScript::GetScriptList(kTipLeague, c.stage); tips != nullptr && !tips->empty()) {
      _ref_script_list.assign(tips->begin(), tips->end());
      _next_script = _ref_script_list[0];
      _next_script_frame = SingleModeWaveTimes::FirstFrame(_next_script->time);
    }
  }
  // The opponent computes its first frame from the same row with the same function, which makes
  // gift and wave fall due together. Changing one side alone would pull them apart.
  _next_wave_frame = _ref_wave_list.empty() ? 0 : SingleModeWaveTimes::FirstFrame(_ref_wave_list[0]->time);
  UnlockCardNow_SelectedCard();
}

void MatchBrain_SingleMode_Player::UnlockCardNow_SelectedCard() {
  // Hero, mine and camp first; the town hall after them when the record
  // brought one.
  size_t first = 3;
  if (_deck_list.size() > 3 && _deck_list[3].ref_id == Const::ActorID_TownHall) first = 4;
  // Slots count from 0 whatever was skipped. A deck of hero, mine, camp, town hall, A, B puts A in
  // slot 0 and B in slot 1; without the town hall, A sits at index 3 and still gets slot 0.
  int32_t slot = 0;
  for (size_t i = first; i < _deck_list.size(); ++i) UnlockCardNow(slot++, _deck_list[i].ref_id);
}

void MatchBrain_SingleMode_Player::ResetNextScriptTime(int32_t delay_time) {
  _next_script_frame = FrameTime::FutureFrameRound(static_cast<float>(delay_time));
  // Frame 0 stands for "no tip due", so a result of 0 is raised to 1.
  if (_next_script_frame == 0) _next_script_frame = 1;
}

void MatchBrain_SingleMode_Player::ResetNextWaveTime(int32_t delay_time) {
  _next_wave_frame = FrameTime::FutureFrameRound(static_cast<float>(delay_time));
  // As with the tips, 0 would switch the gifts off.
  if (_next_wave_frame == 0) _next_wave_frame = 1;
}

void MatchBrain_SingleMode_Player::doStep() {
  MatchBrain::doStep();
  const int32_t f = frame();
  ShowDueTip(f);
  GiveDueMana(f);
}

void MatchBrain_SingleMode_Player::ShowDueTip(int32_t f) {
  if (_next_script_frame == 0 || f < _next_script_frame || _next_script == nullptr) return;
  // Only the display depends on whose brain this is. The index and frame below advance either way,
  // and MatchManager_Single::VisitModeState reports both.
  if (isPlayerBrain()) {
    ModeScreens::current().ShowSingleModeTip(_next_script->string_id);
    // The battle's tips panel shows the line with its arrows.
    MatchPresentation::current().ShowSingleModeScript(*_next_script);
  }
  ++_next_script_index;
  // At most one tip is shown per step; if the following one is already due, it waits for the next
  // step.
  if (static_cast<size_t>(_next_script_index) < _ref_script_list.size()) {
    _next_script = _ref_script_list[static_cast<size_t>(_next_script_index)];
    MatchManager_Single* s = Session<MatchManager_Single>();
    _next_script_frame =
        SingleModeWaveTimes::NextFrame(f, _next_script->time, s != nullptr ? s->match_single_mode_time() : 0);
  } else {
    _next_script = nullptr;
    _next_script_frame = 0;
  }
}

// The player steps before the opponent: at a wave's frame it gets the
// gift of the row the opponent spawns in the same frame.
void MatchBrain_SingleMode_Player::GiveDueMana(int32_t f) {
  MatchManager_Single* s = Session<MatchManager_Single>();
  if (s == nullptr || _next_wave_frame == 0 || f < _next_wave_frame) return;
  // Read before the opponent's SpawnWave raises it. If the opponent stepped first, this would pay
  // the gift of the following row.
  const int32_t sequence = s->wave_sequence();
  // With 3 rows, sequence 2 pays the gift of index 1, and the block below schedules index 2.
  // Sequence 3 pays index 2 and then sets the frame to 0, which ends the gifts.
  if (sequence >= 1 && static_cast<size_t>(sequence) <= _ref_wave_list.size()) {
    AddMana(IntFloat(_ref_wave_list[static_cast<size_t>(sequence - 1)]->gain_mana), ManaGainType::Unknown);
  }
  // The lower bound differs from the one above: at sequence 0 no gift is paid, but the first row
  // can still be scheduled.
  if (sequence >= 0 && static_cast<size_t>(sequence) < _ref_wave_list.size()) {
    _next_wave_frame =
        SingleModeWaveTimes::NextFrame(f, _ref_wave_list[static_cast<size_t>(sequence)]->time, s->match_single_mode_time());
  } else {
    _next_wave_frame = 0;
  }
}
