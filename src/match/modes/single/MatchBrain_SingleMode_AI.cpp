/*
 * Sends a stage's wave rows one after another and gives up once they are beaten. StartGame loads
 * the rows and schedules the first, doStep waits for the due frame, and SpawnWave sends a row and
 * schedules the next. The session's wave_sequence is the shared cursor: the one-based number of
 * the row to send next, with TotalWave() + 1 meaning that all are out. From then on doStep runs
 * TestEnd alone. A _next_wave_frame of 0 means that nothing is scheduled.
 */
#include "match/modes/single/MatchBrain_SingleMode_AI.h"

#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/util/Util.h"
#include "match/session/Session.h"
#include "match/territory/DominationData.h"
#include "match/log/MatchPlayerLog.h"
#include "match/modes/single/MatchCardDeck_SingleMode.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/modes/single/SingleModeWaveTimes.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/singlemode/RefSingleModeWave.h"

namespace {

// The opponent's towers and its waves' gathering point.
const IntVector2 kTowerCells[2] = {{7, 41}, {17, 41}};
const IntVector2 kWaveCell{12, 36};
// Its hall and two towers: with no more left, its waves are beaten.
constexpr size_t kActorsLeftToGiveUp = 3;

}  // namespace

void MatchBrain_SingleMode_AI::Reset(int32_t team_type) {
  ModeOpponentBrain::Reset(team_type);
  _next_wave_frame = _end_game_frame = _total_wave = 0;
  _ref_wave_list.clear();
  _pos_building[0] = _pos_building[1] = RVO::Vector2();
}

std::unique_ptr<MatchCardDeck> MatchBrain_SingleMode_AI::createCardDeck() {
  return std::make_unique<MatchCardDeck_SingleMode>();
}

void MatchBrain_SingleMode_AI::StartGame() {
  MatchBrain::StartGame();
  TakeDomination();
  // It lives on its start mana and the waves' gifts alone.
  _mana += IntFloat(1000);
  _refill_mana_interval = 0;
  _refill_mana_amount = IntFloat::zero;
  _end_game_frame = 0;
  UnlockCardNow_Array();
  MatchManager_Single* s = Session<MatchManager_Single>();
  _ref_wave_list.clear();
  if (s != nullptr) {
    s->set_wave_sequence(1);
    const ModeScreens::PracticeChoice& c = s->practice_choice();
    if (const auto* list = RefSingleModeWave::GetWaveList(c.league, c.stage, c.level)) {
      _ref_wave_list.assign(list->begin(), list->end());
    }
  }
  // With no rows TotalWave() is 0, so the sequence of 1 set above already counts as past the last
  // row and doStep goes straight to TestEnd.
  if (_ref_wave_list.empty()) {
    _next_wave_frame = 0;
    return;
  }
  // This is the wave number of the last row, not the row count: rows numbered 1, 1, 2, 3, 3 give 3
  // here and 5 from TotalWave().
  _total_wave = _ref_wave_list.back()->wave;
  if (s != nullptr) s->set_next_wave(_ref_wave_list[0]);
  _next_wave_frame = SingleModeWaveTimes::FirstFrame(_ref_wave_list[0]->time);
}

void MatchBrain_SingleMode_AI::UnlockCardNow_Array() {
  // The slot number equals the deck index, so deck item 4 lands in slot 4.
  for (size_t i = 0; i < _deck_list.size(); ++i) UnlockCardNow(static_cast<int32_t>(i), _deck_list[i].ref_id);
}

void MatchBrain_SingleMode_AI::ResetNextSpawnTime(int32_t delay_time) {
  _next_wave_frame = FrameTime::FutureFrameRound(static_cast<float>(delay_time));
  // Frame 0 would read as "no wave scheduled", so the earliest frame is 1.
  if (_next_wave_frame == 0) _next_wave_frame = 1;
}

void MatchBrain_SingleMode_AI::doStep() {
  MatchBrain::doStep();
  MatchManager_Single* s = Session<MatchManager_Single>();
  if (s == nullptr) return;
  const int32_t f = frame();
  if (f == 1) InitBuildingPos();
  if (s->wave_sequence() == TotalWave() + 1) {
    TestEnd(f);
    return;
  }
  // At or past its frame: a wave not reached on its frame still comes.
  if (_next_wave_frame != 0 && f >= _next_wave_frame) SpawnWave(f);
}

void MatchBrain_SingleMode_AI::TestEnd(int32_t f) {
  // _end_game_frame holds the stage of the ending: 0 while not beaten, a positive frame when the
  // surrender is due, -1 once it was tried. Beaten at frame 900, it becomes 901; at 901 the
  // surrender is sent, and -1 keeps it from being sent again. Once it is set, the actors are not
  // counted again.
  if (_end_game_frame != 0) {
    if (_next_wave_frame == 0 && _end_game_frame > 0 && f >= _end_game_frame) {
      TrySurrenderMatch();
      _end_game_frame = -1;
    }
    return;
  }
  Field* field = Field::instance();
  if (field != nullptr && field->GetActorList(_team_type).size() <= kActorsLeftToGiveUp) _end_game_frame = f + 1;
}

void MatchBrain_SingleMode_AI::SpawnWave(int32_t f) {
  MatchManager_Single* s = Session<MatchManager_Single>();
  const int32_t sequence = s->wave_sequence();
  // This range check keeps the index sequence - 1 inside the row list.
  if (sequence < 1 || sequence > TotalWave()) return;
  const RefSingleModeWave& r = *_ref_wave_list[static_cast<size_t>(sequence - 1)];
  AddMana(IntFloat(kWaveMana), ManaGainType::Unknown);
  const RVO::Vector2 w = _domination != nullptr ? _domination->MakeCellPos(kWaveCell) : RVO::Vector2();
  const int32_t cards[6][2] = {{r.card1, r.count1}, {r.card2, r.count2}, {r.card3, r.count3},
                               {r.card4, r.count4}, {r.card5, r.count5}, {r.card6, r.count6}};
  for (const auto& c : cards) {
    // A card id of 0 or less marks an unused column of the row.
    if (c[0] > 0) SpawnWaveUnit(c[0], c[1], w);
  }
  // The sequence is one-based, so it is also the index of the following row. With 3 rows, sequence
  // 2 sends index 1 and schedules index 2; sequence 3 sends index 2 and leaves the frame at 0.
  const bool more = sequence < TotalWave();
  _next_wave_frame =
      more ? SingleModeWaveTimes::NextFrame(f, _ref_wave_list[static_cast<size_t>(sequence)]->time,
                                            s->match_single_mode_time())
           : 0;
  s->set_cur_wave(&r);
  s->set_next_wave(more ? _ref_wave_list[static_cast<size_t>(sequence)] : nullptr);
  // Rows sharing a wave number are its sub-waves: with rows numbered 1, 1, 2 the maximum is 2 for
  // both of the first rows and 1 for the last.
  int32_t same = 0;
  for (const RefSingleModeWave* row : _ref_wave_list) same += row->wave == r.wave ? 1 : 0;
  s->set_cur_subwave_max(same);
  // The cursor moves last, since the steps above still work with the number of the row just sent.
  s->set_wave_sequence(sequence + 1);
}

void MatchBrain_SingleMode_AI::InitBuildingPos() {
  // Without a domination there are no cell positions, so no towers are placed.
  if (_domination == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    _pos_building[i] = _domination->MakeCellPos(kTowerCells[i]);
    SingleMode_SpawnCard(Const::ActorID_ArcherTower, 1, _pos_building[i]);
  }
}

void MatchBrain_SingleMode_AI::SpawnWaveUnit(int32_t ref_id, int32_t count, RVO::Vector2 field_pos) {
  const BattleCardItem* item = MatchCardDeck::FindBattleCardItem(_deck_list, ref_id);
  // A unit missing from the deck is skipped without drawing any random numbers.
  if (item == nullptr) return;
  for (int32_t i = 0; i < count; ++i) {
    // Input side: the shared random source; the result travels in the event.
    const int32_t dx = Util::IntRandom(-5, 5);
    // Drawn in its own statement after dx: C++ leaves the order of evaluating function arguments
    // open, and swapped draws would swap the offsets.
    const int32_t dy = Util::IntRandom(-5, 5);
    SingleMode_SpawnCard(item->ref_id, 1, field_pos + RVO::Vector2(IntFloat(dx), IntFloat(dy)));
  }
}

void MatchBrain_SingleMode_AI::SingleMode_SpawnCard(int32_t ref_id, int32_t count, RVO::Vector2 pos) {
  SpawnCardNear(ref_id, count, pos);
}
