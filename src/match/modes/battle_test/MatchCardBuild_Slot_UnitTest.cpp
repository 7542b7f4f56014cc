/*
 * Opens training slots by the time table's count and scales training time by a configured factor.
 * Both overrides fall back to the ordinary slot when their row is missing, and the builder's part
 * makes the slots of this type.
 */
#include "match/modes/battle_test/MatchCardBuild_Slot_UnitTest.h"

#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardBuilder.h"
#include "match/cards/MatchCardDeck.h"
#include "match/modes/battle_test/MatchBrain_UnitTest.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefUnitTest_Config.h"
#include "refdata/match/RefUnitTest_Match.h"

namespace {

// Null when the builder is null, its owner is no battle-test brain, or that brain has no row.
const RefUnitTest_Match* RowInForce(const MatchCardBuilder* builder) {
  const auto* brain = builder != nullptr ? dynamic_cast<const MatchBrain_UnitTest*>(builder->owner()) : nullptr;
  return brain != nullptr ? brain->cur_ref_match() : nullptr;
}

}  // namespace

bool MatchCardBuild_Slot_UnitTest::is_available() const {
  const RefUnitTest_Match* row = RowInForce(owner_builder());
  if (row == nullptr) return MatchCardBuild_Slot::is_available();
  // A count of 2 opens slots 0 and 1.
  return index() < row->build_slot_count;
}

void MatchCardBuild_Slot_UnitTest::TryStartBuild() {
  const RefUnitTest_Config* training = RefUnitTest_Config::GetConfig(RefUnitTest_Config::id_training);
  // Without the "training" row the ordinary training time stands.
  if (training == nullptr) {
    MatchCardBuild_Slot::TryStartBuild();
    return;
  }
  if (build_queue().empty()) return;
  MatchCard* item = build_queue().front();
  const RefActor* row = item->ref_card();
  MatchCardDeck* deck = owner_builder()->card_deck();
  if (row == nullptr || deck == nullptr) return;
  const IntFloat p = row->total_population();
  // When the population does not fit, nothing has been changed yet and the card stays at the
  // queue's front.
  if (!deck->CanAddPoluation(p)) return;
  // The population is taken when training starts, not when the unit appears.
  deck->set_population(deck->population() + p);
  // A 20 second training with a factor of 0.5 takes 10 seconds of frames.
  StartBuilding(item, FrameTime::TimeToFrame(static_cast<float>(row->total_training_time()) * training->value1));
}

std::unique_ptr<MatchCardBuild_Slot> MatchCardBuilder_UnitTest::MakeSlot(MatchCardBuilder* builder, int32_t index) {
  return std::make_unique<MatchCardBuild_Slot_UnitTest>(builder, index);
}

void MatchCardBuilder_UnitTest::Install(MatchCardBuilder& builder) { builder.set_slot_maker(&MakeSlot); }
