// The mana-gain texts over the sample match: their wording, each text's own
// 2 s, and a match preparation that drops the texts of the one before
// without touching the next text's copy.

#include "engine/scene/Transform.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIMineEffect.h"
#include "ui/battle/status/UIMineEffectRoot.h"
#include "actors/BaseActor.h"

namespace battle_test {
namespace {

class MineEffectTest : public BattleFixture {
 protected:
  // The match's own refills spawn texts too: a test that counts them keeps
  // the match's gains away.
  void Quiet() { MatchPresentation::Install(&quiet_); }
  UIMineEffectRoot& Root() { return *screen.mine_effects; }
  // Frames of the match's 0.1 s step.
  void Seconds(float s) { ui->Step(static_cast<int>(s * 10.0f + 0.5f)); }

  MatchPresentation quiet_;
};

TEST_F(MineEffectTest, AGainReadsRoundedWithSeparatorsOverTheTownHall) {
  EXPECT_EQ(UIMineEffectRoot::AmountText(25.6f), "+26");
  EXPECT_EQ(UIMineEffectRoot::AmountText(1234.0f), "+1,234");
  ASSERT_NE(player().town_hall_actor(), nullptr);
  presentation.ShowManaGain(player(), 25.0f);
  ASSERT_EQ(Root().live_count(), 1u);
  engine::Text* text = Root().SpawnEffect(nullptr, 7.0f);  // no target: written, not placed
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "+7");
  ui->Step();
  ui->Screenshot("mine_effect_gain");
}

TEST_F(MineEffectTest, EachTextLeavesTwoSecondsAfterItsOwnSpawn) {
  Quiet();
  Root().SpawnEffect(player().town_hall_actor(), 25.0f);
  Seconds(1.0f);
  Root().SpawnEffect(player().town_hall_actor(), 25.0f);
  EXPECT_EQ(Root().live_count(), 2u);
  Seconds(1.1f);
  EXPECT_EQ(Root().live_count(), 1u);
  Seconds(1.0f);
  EXPECT_EQ(Root().live_count(), 0u);
}

TEST_F(MineEffectTest, APreparationMidFlightLeavesTheNextTextAlive) {
  Quiet();
  Root().SpawnEffect(player().town_hall_actor(), 25.0f);
  Seconds(1.0f);
  Root().PrepareBattle();
  EXPECT_EQ(Root().live_count(), 0u);
  engine::Text* next = Root().SpawnEffect(player().town_hall_actor(), 30.0f);
  Seconds(1.5f);  // past the first text's 2 s
  EXPECT_EQ(Root().live_count(), 1u);
  EXPECT_TRUE(next->gameObject()->activeSelf());
  EXPECT_EQ(next->text(), "+30");
  Seconds(0.6f);
  EXPECT_EQ(Root().live_count(), 0u);
}

// Over the hall the text starts at its status anchor and rises as it
// fades; at a hit position it plays the other state.
TEST_F(MineEffectTest, AGainStartsAtTheHallsAnchorAndRises) {
  Quiet();
  const BaseActor* hall = player().town_hall_actor();
  ASSERT_NE(hall, nullptr);
  engine::Text* text = Root().SpawnEffect(hall, 25.0f);
  auto* effect = text->gameObject()->GetComponent<UIMineEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->state(), UIMineEffectRoot::kOverActor);
  const Vector3f anchor = UIMineEffectRoot::GainPosition(*hall);
  const Vector3f at = text->transform().position();
  EXPECT_NEAR(at.x, anchor.x, 0.01f);
  EXPECT_NEAR(at.y, anchor.y, 0.01f);
  EXPECT_NE(anchor.y, hall->transform().position().y) << "the anchor, not the hall's own place";
  Seconds(1.0f);
  EXPECT_GT(effect->risen(), UIMineEffect::kRise * 0.5f);
  EXPECT_EQ(text->color().a, 1.0f);
  Seconds(0.9f);
  EXPECT_LT(text->color().a, 0.5f) << "fading out";
  ui->Screenshot("mine_effect_risen");
  engine::Text* hit = Root().SpawnEffect(hall, {10.0f, 20.0f, 0.0f}, 5.0f);
  EXPECT_EQ(hit->gameObject()->GetComponent<UIMineEffect>()->state(), UIMineEffectRoot::kAtPosition);
  EXPECT_EQ(hit->color().a, 1.0f) << "a reused copy starts unfaded";
}

}  // namespace
}  // namespace battle_test
