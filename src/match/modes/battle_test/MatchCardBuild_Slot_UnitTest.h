#pragma once
// The battle-test training slots: open by the time table's build-slot
// count (no barracks needed), training times scaled by the "training"
// configuration row; and the builder whose three slots they are.

#include <memory>

#include "match/cards/MatchCardBuild_Slot.h"

class MatchCardBuilder;

class MatchCardBuild_Slot_UnitTest : public MatchCardBuild_Slot {
 public:
  using MatchCardBuild_Slot::MatchCardBuild_Slot;

  bool is_available() const override;
  void TryStartBuild() override;
};

// The builder's part: its slots are made as battle-test slots (set before
// the builder's Init, which the brain's reset runs).
struct MatchCardBuilder_UnitTest {
  static std::unique_ptr<MatchCardBuild_Slot> MakeSlot(MatchCardBuilder* builder, int32_t index);
  static void Install(MatchCardBuilder& builder);
};
