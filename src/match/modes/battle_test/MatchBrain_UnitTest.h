#pragma once
// The battle-test match: both sides send units down the field; a unit that
// crosses its goal line is removed and its training cost is dealt to the
// other side's town hall, and the match parameters (tier, population
// limit, build slots, mana limit) change on a time table of the reference
// data. The local side announces both through input events 10 and 11, so
// every client, and a replay, applies them in the same frame.
//
// No match kind of the game makes these brains: a test creates both sides
// with MatchManager_UnitTest.

#include <cstdint>

#include "foundation/rvo/Vector2.h"
#include "match/brain/MatchBrain.h"

class RefUnitTest_Match;

class MatchBrain_UnitTest : public MatchBrain {
 public:
  void Reset(int32_t team_type) override;
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  void StartGame() override;
  void doStep() override;
  void ProcessSync_Event(const PlayEvent& e) override;
  void VisitModeState(MatchStateVisitor& v) const override;

  void ApplyRefMatch(const RefUnitTest_Match& ref_match);

  const RefUnitTest_Match* cur_ref_match() const { return cur_ref_match_; }
  const RefUnitTest_Match* next_ref_match() const { return next_ref_match_; }
  int32_t cur_match_remain_time() const { return cur_match_remain_time_; }
  RVO::Vector2 goal_line() const { return goal_line_; }
  // The goal-line rule is off: its configuration row is missing.
  bool goal_line_off() const { return goal_line_off_; }

 private:
  void StepTimeTable();
  void StepGoalLine();
  // The other side's town hall takes a crossing unit's cost.
  void ApplyGoalLineDamage(const PlayEvent& e);
  void ApplyMatchEvent(const PlayEvent& e);
  // The largest single training cost of this brain's deck: no crossing can
  // cost more.
  int32_t LargestUnitCost() const;

  const RefUnitTest_Match* cur_ref_match_ = nullptr;
  const RefUnitTest_Match* next_ref_match_ = nullptr;
  int32_t cur_match_remain_time_ = 0;
  RVO::Vector2 goal_line_;
  bool goal_line_off_ = false;
};
