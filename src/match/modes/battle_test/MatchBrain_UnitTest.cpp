/*
 * Plays the battle-test rules on top of the ordinary brain. Reset puts the test deck and slots in
 * place and picks table rows 1 and 2; StartGame applies row 1 and places the goal line; doStep
 * then counts down to the next row and checks this side's units against the line. On the local
 * side those checks queue play events, and ProcessSync_Event turns an event into new match
 * parameters or damage to the opposing hall. The deck and the training slots read the row in force
 * from this brain, so cur_ref_match_ is state all three share.
 */
#include "match/modes/battle_test/MatchBrain_UnitTest.h"

#include <algorithm>
#include <cmath>

#include "actors/BaseActor.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/territory/DominationData.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "match/session/MatchStateDigest.h"
#include "match/modes/battle_test/MatchCardBuild_Slot_UnitTest.h"
#include "match/modes/battle_test/MatchCardDeck_UnitTest.h"
#include "net/wire/SyncConst.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefUnitTest_Config.h"
#include "refdata/match/RefUnitTest_Match.h"

namespace {

constexpr int32_t kDamageType = 1;
const IntFloat kCrossingDamage(100000.0f);

const RefUnitTest_Match* Row(int32_t id) { return RefDataManager::GetRefData<RefUnitTest_Match>(id); }

int32_t FramesBetween(const RefUnitTest_Match& a, const RefUnitTest_Match& b) {
  return FrameTime::TimeToFrameRound(b.time - a.time);
}

}  // namespace

void MatchBrain_UnitTest::Reset(int32_t team_type) {
  // A battle-test deck left from an earlier reset is kept; any other kind, or none, is replaced.
  if (dynamic_cast<MatchCardDeck_UnitTest*>(_card_deck.get()) == nullptr) {
    _card_deck = std::make_unique<MatchCardDeck_UnitTest>();
  }
  // Must come before the base reset, which runs the builder's Init: slots made without this maker
  // would be ordinary ones.
  MatchCardBuilder_UnitTest::Install(_card_builder);
  cur_ref_match_ = Row(1);
  next_ref_match_ = Row(2);
  cur_match_remain_time_ = 0;
  goal_line_ = RVO::Vector2();
  goal_line_off_ = false;
  // Without a first row there is nothing to play; with one row alone the
  // table never changes.
  if (cur_ref_match_ == nullptr || next_ref_match_ == nullptr) {
    engine::LogError("unit test match : time table off : {}", cur_ref_match_ == nullptr ? "no row 1" : "no row 2");
  }
  MatchBrain::Reset(team_type);
}

std::unique_ptr<MatchCardDeck> MatchBrain_UnitTest::createCardDeck() {
  return std::make_unique<MatchCardDeck_UnitTest>();
}

void MatchBrain_UnitTest::StartGame() {
  MatchBrain::StartGame();
  // The countdown starts as the gap between rows 1 and 2, not at row 1's own time. It stays 0, and
  // the table stands still, when either row is missing.
  cur_match_remain_time_ =
      cur_ref_match_ != nullptr && next_ref_match_ != nullptr ? FramesBetween(*cur_ref_match_, *next_ref_match_) : 0;
  if (cur_ref_match_ != nullptr) ApplyRefMatch(*cur_ref_match_);
  if (RefUnitTest_Config::GetConfig(RefUnitTest_Config::id_training) == nullptr) {
    engine::LogError("unit test match : training factor off : no \"training\" row");
  }
  const RefUnitTest_Config* goal = RefUnitTest_Config::GetConfig(RefUnitTest_Config::id_goal_line);
  MatchManager* m = MatchManager::instance();
  if (goal == nullptr || m == nullptr) {
    goal_line_off_ = true;
    engine::LogError("unit test match : goal line off : no \"goal_line\" row");
    return;
  }
  // Unmirrored, the local side gets value1 and the other side value2; mirrored, they swap.
  // StepGoalLine's `below` is the exact opposite of `first`, so the two conditions must be changed
  // together.
  const bool first = m->mirror() != isMyTeam();
  const int32_t row = static_cast<int32_t>(first ? goal->value1 : goal->value2);
  goal_line_ = m->domination().MakeCellPos(12, row);
}

// The tier and mana limit come from the argument, but the population limit comes from
// cur_ref_match(), which the deck reads for itself. For an event the two agree only while the time
// table stands on the row the event names.
void MatchBrain_UnitTest::ApplyRefMatch(const RefUnitTest_Match& ref_match) {
  --_builder_remain;
  OnTownHallUpgraded(_town_hall_actor, ref_match.tier);
  _mana_max = ref_match.mana_max;
  // The new row's population limit.
  if (_card_deck != nullptr) _card_deck->CalcPopulationMax();
}

void MatchBrain_UnitTest::doStep() {
  MatchBrain::doStep();
  StepTimeTable();
  StepGoalLine();
}

void MatchBrain_UnitTest::StepTimeTable() {
  // A count of 0 means no change is pending. Row times must therefore rise by at least one frame:
  // a gap of 0 or less would end the table here.
  if (cur_match_remain_time_ <= 0 || next_ref_match_ == nullptr) return;
  if (--cur_match_remain_time_ != 0) return;
  if (isMyTeam()) Add_PlayEvent(SyncConst::Event_UnitTest_ApplyMatch, {0, next_ref_match_->id});
  // Both sides' brains move on by their own count. The slot count follows at once, while tier,
  // mana and population limits wait for the event. With rows at 0, 60 and 150 seconds the counts
  // are 60 and then 90 seconds of frames; a gap in the ids ends the table.
  cur_ref_match_ = next_ref_match_;
  next_ref_match_ = Row(cur_ref_match_->id + 1);
  if (next_ref_match_ != nullptr) cur_match_remain_time_ = FramesBetween(*cur_ref_match_, *next_ref_match_);
}

void MatchBrain_UnitTest::StepGoalLine() {
  Field* field = Field::instance();
  MatchManager* m = MatchManager::instance();
  if (goal_line_off_ || field == nullptr || m == nullptr) return;
  const bool below = m->mirror() == isMyTeam();
  const std::vector<BaseActor*>& actors = field->GetActorList(_team_type);
  // Index loop: a removal is queued, never done while the list is read.
  for (size_t i = 0; i < actors.size(); ++i) {
    BaseActor* a = actors[i];
    if (a == nullptr || !a->can_pick() || a->is_building()) continue;
    const IntFloat y = a->Position().y;
    // A unit standing exactly on the line has not crossed yet.
    if (below ? !(y < goal_line_.y) : !(y > goal_line_.y)) continue;
    // The unit's own hall is named as the source, and both brains deal this on their own units;
    // only the cost to the opposing hall travels as an event.
    a->AddDamage(_town_hall_actor, kCrossingDamage, kDamageType, false);
    if (isMyTeam()) {
      const RefActor* row = a->ref_data();
      const float cost = row != nullptr ? static_cast<float>(row->single_training_cost()) : 0.0f;
      Add_PlayEvent(SyncConst::Event_UnitTest_ActorGoalLine, {0, cost});
    }
  }
}

void MatchBrain_UnitTest::ProcessSync_Event(const PlayEvent& e) {
  MatchBrain::ProcessSync_Event(e);
  if (e.type == SyncConst::Event_UnitTest_ActorGoalLine) {
    ApplyGoalLineDamage(e);
  } else if (e.type == SyncConst::Event_UnitTest_ApplyMatch) {
    ApplyMatchEvent(e);
  }
}

// Without a deck the result is 0, so ApplyGoalLineDamage then accepts a cost of 0 and nothing
// higher.
int32_t MatchBrain_UnitTest::LargestUnitCost() const {
  int32_t best = 0;
  if (_card_deck == nullptr) return 0;
  for (const auto& c : _card_deck->cards()) {
    if (c != nullptr && c->ref_card() != nullptr) best = std::max(best, c->ref_card()->single_training_cost());
  }
  return best;
}

// The damage comes from a peer's event: a value no crossing can cost is
// refused, alike on every client, before it reaches a hall.
void MatchBrain_UnitTest::ApplyGoalLineDamage(const PlayEvent& e) {
  const float cost = e.param_f;
  // The finite check is needed for NaN, which fails both comparisons and would otherwise pass.
  // With unit costs of 100, 250 and 400 in the deck, 400 is accepted and 401 refused.
  if (!std::isfinite(cost) || cost < 0.0f || cost > static_cast<float>(LargestUnitCost())) {
    engine::LogError("unit test goal line event refused : cost {} of member {}", cost, _member_id);
    return;
  }
  MatchManager* m = MatchManager::instance();
  MatchBrain* other = m == nullptr ? nullptr : isMyTeam() ? m->opponent() : m->player();
  BaseActor* hall = other != nullptr ? other->town_hall_actor() : nullptr;
  if (hall != nullptr) hall->AddDamage(_town_hall_actor, IntFloat(cost), kDamageType, false);
  // Recorded only once accepted, so a refused event never enters the match log.
  MatchLog_RecordPlayEvent(e);
}

void MatchBrain_UnitTest::ApplyMatchEvent(const PlayEvent& e) {
  const RefUnitTest_Match* row = Row(e.param_i);
  if (row == nullptr) {
    engine::LogError("unit test match event refused : no row {} for member {}", e.param_i, _member_id);
    return;
  }
  ApplyRefMatch(*row);
  MatchLog_RecordPlayEvent(e);
}

void MatchBrain_UnitTest::VisitModeState(MatchStateVisitor& v) const {
  v.BeginScope("unit_test", 0);
  // -1 stands for a missing row, here and for the next one.
  v.Field("cur_ref_match", cur_ref_match_ != nullptr ? cur_ref_match_->id : -1);
  v.Field("next_ref_match", next_ref_match_ != nullptr ? next_ref_match_->id : -1);
  v.Field("cur_match_remain_time", cur_match_remain_time_);
  v.Field("goal_line_y", goal_line_.y.value);
  v.EndScope();
}
