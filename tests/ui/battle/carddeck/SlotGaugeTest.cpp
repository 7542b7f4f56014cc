// The slot gauge's fill: clamped targets, drops at once, rises by at least
// a hundredth a frame and stops on its target; the hammer's arc; and the
// hand's mana gauge over a card the player cannot pay for yet.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_HammerEffect.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

// The gauge and hammer tests each build an engine of their own and move time by calling Tick, so
// every frame length is exact. The mana test instead runs a whole battle through the fixture and
// reads the gauge that the hand drives. Here the engine is a member, so it is already constructed
// when the constructor body creates the game object.
struct GaugeScene {
  GaugeScene() {
    engine::GameObject* o = engine::GameObject::Create("Gauge");
    gauge = o->AddComponent<UICardDeck_Item_Gauge>();
    gauge->target = o->AddComponent<engine::Image>();
  }
  engine::Engine engine;
  UICardDeck_Item_Gauge* gauge = nullptr;
};

TEST(SlotGauge, TargetsAreClampedAndAJumpShowsAtOnce) {
  GaugeScene s;
  struct Case {
    float ratio;
    float stored;
  };
  // NaN has to come out as 0: EXPECT_FLOAT_EQ fails on any NaN, so one that slipped through the
  // clamp would be caught.
  for (const Case c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}, Case{std::nanf(""), 0.0f}}) {
    // With true the image is filled inside the call; no Tick runs in this loop.
    s.gauge->SetGauge(c.ratio, true);
    EXPECT_FLOAT_EQ(s.gauge->target_ratio(), c.stored) << c.ratio;
    EXPECT_FLOAT_EQ(s.gauge->target->fillAmount(), c.stored) << c.ratio;
  }
}

TEST(SlotGauge, ADropShowsNextFrameAndARiseClimbsAndStopsExactly) {
  GaugeScene s;
  s.gauge->SetGauge(0.9f, true);
  s.gauge->SetGauge(0.2f, false);
  // With false only the target moves, and the shown ratio waits for the next Tick, even for a
  // drop.
  EXPECT_FLOAT_EQ(s.gauge->cur_ratio(), 0.9f);
  s.engine.Tick(0.02);
  EXPECT_FLOAT_EQ(s.gauge->target->fillAmount(), 0.2f);

  s.gauge->SetGauge(0.9f, false);
  float last = s.gauge->cur_ratio();
  int frames = 0;
  // The climb is 0.7, so at 0.01 or more a frame it needs about 70 frames at most; 200 only stops
  // a gauge that never lands. The comparison is exact on purpose, as a gauge that merely came
  // close would run to the limit.
  while (s.gauge->cur_ratio() != 0.9f && frames < 200) {
    s.engine.Tick(0.02);
    // Every step but the last, which lands on the target.
    if (s.gauge->cur_ratio() != 0.9f) {
      // The small allowance absorbs float rounding in the subtraction.
      EXPECT_GE(s.gauge->cur_ratio() - last, 0.01f - 1e-6f);
    }
    EXPECT_LE(s.gauge->cur_ratio(), 0.9f);
    last = s.gauge->cur_ratio();
    ++frames;
  }
  EXPECT_GT(frames, 5) << "it climbs over several frames";
  EXPECT_EQ(s.gauge->target->fillAmount(), 0.9f);
}

TEST(HammerEffect, FliesFromItsStartToItsEndSwingingAside) {
  engine::Engine engine;
  auto* hammer = engine::GameObject::Create("Hammer")->AddComponent<UICardDeck_HammerEffect>();
  hammer->Setup({0, 0, 0}, {100, 0, 0}, 1.0f);
  EXPECT_EQ(hammer->transform().position(), (Vector3f{0, 0, 0}));
  float widest = 0.0f;
  // 49 ticks of 0.02 make 0.98 s of the 1 s flight, so the hammer is still flying after the loop.
  // The path runs along x, which makes any y the sideways swing.
  for (int i = 0; i < 49; ++i) {
    engine.Tick(0.02);
    widest = std::max(widest, std::fabs(hammer->transform().position().y));
    // The arc may carry the hammer past its end, but by less than 30.
    EXPECT_LT(hammer->transform().position().x, 100.0f + 30.0f);
  }
  EXPECT_GT(widest, 5.0f) << "off the straight line";
  EXPECT_TRUE(hammer->flying());
  // This brings the time to 1.01 s; the hammer must rest on its end point, not beyond it.
  engine.Tick(0.03);
  EXPECT_FALSE(hammer->flying());
  const Vector3f end = hammer->transform().position();
  EXPECT_NEAR(end.x, 100.0f, 1e-3);
  EXPECT_NEAR(end.y, 0.0f, 1e-3);
}

class SlotManaGaugeTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    BattleHand::Install(screen.hand);
    ui->Step();
  }
};

TEST_F(SlotManaGaugeTest, ACardShortOfManaFillsItsShareAndTheGaugeGoesWhenPaidFor) {
  player().ConsumeMana(0, static_cast<int32_t>(player().mana()));  // spent down to what is left of a point
  ui->Step();
  UICardDeck_Item* short_of_mana = nullptr;
  for (UICardDeck_Item* item : screen.hand->items) {
    // Empty slots and slots holding a skill give no row and are passed over.
    const RefActor* row = item->slot.card != nullptr && item->slot.skill == nullptr ? item->slot.card->ref_card() : nullptr;
    if (row != nullptr && static_cast<float>(row->single_training_cost()) > player().mana()) short_of_mana = item;
  }
  ASSERT_NE(short_of_mana, nullptr) << "a card dearer than the mana held";
  ASSERT_NE(short_of_mana->gauge_mana, nullptr);
  const float cost = static_cast<float>(short_of_mana->slot.card->ref_card()->single_training_cost());
  EXPECT_TRUE(short_of_mana->gauge_mana->gameObject()->activeSelf());
  // The fill is mana over cost: 0.6 mana towards a cost of 3 shows 0.2.
  EXPECT_NEAR(short_of_mana->gauge_mana->cur_ratio(), player().mana() / cost, 0.05f);
  // Half the cost arrives: the shown gauge climbs to the new share.
  const float before = short_of_mana->gauge_mana->cur_ratio();
  // Half the cost raises the share by 0.5, as from 0.2 to 0.7. One step need only show a rise; the
  // ten after it must bring the gauge near the share, worked out again from the mana then held.
  player().AddMana(IntFloat(cost * 0.5f), 0);
  ui->Step();
  EXPECT_GT(short_of_mana->gauge_mana->cur_ratio(), before);
  ui->Step(10);
  EXPECT_NEAR(short_of_mana->gauge_mana->cur_ratio(), player().mana() / cost, 0.05f);
  EXPECT_NEAR(short_of_mana->gauge_mana->target->fillAmount(), short_of_mana->gauge_mana->cur_ratio(), 1e-6f);
  ui->Screenshot("battle_hand_mana_gauge");
  // The amount alone exceeds the cost, whatever was held before.
  player().AddMana(IntFloat(cost + 10.0f), 0);
  ui->Step(2);
  EXPECT_FALSE(short_of_mana->gauge_mana->gameObject()->activeSelf());
}

}  // namespace
}  // namespace battle_test
