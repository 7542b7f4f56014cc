/*
 * Feeds the progress of tutorial and unit-test brains to the match state visitor. VisitModeState
 * finds the concrete brain type by dynamic cast and passes it to the matching helper, which
 * reports its fields inside a named scope. A brain of none of these types leaves the visitor
 * untouched. State added to one of these brains that steers its later decisions needs a line here,
 * or a difference in it goes unreported.
 */
#include "match/modes/ModeStateDigest.h"

#include "match/session/MatchStateDigest.h"
#include "ai/brain/MatchBrain_Tutorial_AI.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/modes/battle_test/MatchBrain_UnitTest.h"
#include "refdata/match/RefUnitTest_Match.h"

namespace {

void VisitTutorialAI(MatchStateVisitor& v, const MatchBrain_Tutorial_AI& ai) {
  v.BeginScope("tutorial_ai", 0);
  v.Field("tutorial_step", ai.tutorial_step());
  v.Field("next_spawn_frame", ai.next_spawn_frame());
  v.Field("next_spawn_building", ai.next_spawn_building());
  v.Field("building_index", ai.building_index());
  v.Field("spawn_unit_index", ai.spawn_unit_index());
  v.Field("sub_index", ai.sub_index());
  v.Field("init_building", ai.init_building());
  v.EndScope();
}

void VisitTutorialPlayer(MatchStateVisitor& v, const MatchBrain_Tutorial_Player& p) {
  v.BeginScope("tutorial_player", 0);
  v.Field("tutorial_step", p.tutorial_step());
  v.Field("stage_index", p.stage_index());
  v.Field("hero_heal", p.hero_heal());
  v.Field("prev_hp_max", p.prev_hp_max());
  v.Field("first_spawn", p.first_spawn());
  v.Field("first_mine_spawn", p.first_mine_spawn());
  v.Field("check_spawn_funnel", p.check_spawn_funnel());
  // Each id is its own field, so two lists of different length report a different number of
  // fields, and an empty list reports none.
  for (int32_t id : p.list_already_spawn_building()) v.Field("opening_building", id);
  for (int32_t id : p.list_cure_actor()) v.Field("cure_actor", id);
  v.EndScope();
}

void VisitUnitTest(MatchStateVisitor& v, const MatchBrain_UnitTest& b) {
  v.BeginScope("unit_test", 0);
  // A missing row is reported as -1, which keeps the field present and avoids reading through
  // null.
  v.Field("cur_ref_match", b.cur_ref_match() != nullptr ? b.cur_ref_match()->id : -1);
  v.Field("next_ref_match", b.next_ref_match() != nullptr ? b.next_ref_match()->id : -1);
  v.Field("cur_match_remain_time", b.cur_match_remain_time());
  v.Field("goal_line_y", b.goal_line().y.value);
  v.EndScope();
}

}  // namespace

void VisitModeState(MatchStateVisitor& v, const MatchBrain& brain) {
  // The casts are separate tests, not an else chain, and a failed one gives null and skips its
  // helper.
  if (const auto* ai = dynamic_cast<const MatchBrain_Tutorial_AI*>(&brain)) VisitTutorialAI(v, *ai);
  if (const auto* p = dynamic_cast<const MatchBrain_Tutorial_Player*>(&brain)) VisitTutorialPlayer(v, *p);
  if (const auto* u = dynamic_cast<const MatchBrain_UnitTest*>(&brain)) VisitUnitTest(v, *u);
}
