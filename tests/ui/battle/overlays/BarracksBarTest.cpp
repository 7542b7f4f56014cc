// The barracks bar, driven directly (no rule of the bar registry makes
// one): five queue places made once, as many shown as the barracks'
// training slot holds, the head's gauge only while it trains; the other
// side's queue only where the player sees.

#include <gtest/gtest.h>

#include "actors/buildings/Barracks.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardBuild_Slot.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/overlays/UIActorStatus_Barracks.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace battle_test {
namespace {

class BarracksBarTest : public BattleFixture {
 protected:
  // A barracks of the player's, as spawned: not yet bound to a slot.
  Barracks* SpawnBarracks() {
    MatchCard& card = player().MakeExtraCard(Const::ActorID_Barracks, 1);
    return dynamic_cast<Barracks*>(player().SpawnCard(card, grid().MakeCellPos(home) + grid().half_size()));
  }

  // A bar like a scene's: the queue root, the selection mark and a queue
  // place template with its icon and gauge.
  UIActorStatus_Barracks* MakeBar() {
    engine::GameObject* root = WidgetSamples::Rect("BarracksBar", Field::instance()->gameObject(), {0, 0}, {120, 40});
    engine::GameObject* queue = WidgetSamples::Rect("Queue", root, {0, 30}, {240, 60});
    engine::GameObject* selected = WidgetSamples::Rect("Selected", root, {0, 0}, {10, 10});
    engine::GameObject* item = WidgetSamples::Rect("Item", root, {0, 0}, {40, 40});
    auto* source = item->AddComponent<UIActorStatus_Barracks_BuildItem>();
    source->icon = WidgetSamples::Panel("Icon", item, {0, 0}, {40, 40}, {1, 1, 1, 1});
    source->gauge_root = WidgetSamples::Rect("GaugeRoot", item, {0, -24}, {40, 8});
    source->gauge = WidgetSamples::Panel("Gauge", source->gauge_root, {0, 0}, {40, 8}, {1, 1, 0, 1});
    item->SetActive(false);
    auto* bar = root->AddComponent<UIActorStatus_Barracks>();
    bar->build_root = queue;
    bar->selected = selected;
    bar->item_source = source;
    return bar;
  }

  static size_t ShownPlaces(const UIActorStatus_Barracks& bar) {
    size_t n = 0;
    for (const auto* item : bar.build_queue()) n += item->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(BarracksBarTest, TheQueuePlacesFollowTheTrainingSlot) {
  Barracks* barracks = SpawnBarracks();
  ASSERT_NE(barracks, nullptr);
  ASSERT_EQ(barracks->build_slot(), nullptr);
  // Set up at the spawn, as the registry does its bars.
  UIActorStatus_Barracks* bar = MakeBar();
  bar->Setup(barracks);
  ASSERT_EQ(bar->build_queue().size(), static_cast<size_t>(Const::MaxTrainingQueue));
  EXPECT_FALSE(bar->selected->activeSelf());
  EXPECT_FALSE(bar->build_root->activeSelf());
  EXPECT_EQ(ShownPlaces(*bar), 0u);
  // Once built it is bound to a slot: the queue shows, empty.
  ui->StepUntil([&] { return barracks->build_slot() != nullptr; }, 600);
  MatchCardBuild_Slot* slot = barracks->build_slot();
  ASSERT_NE(slot, nullptr);
  ui->Step(1);
  EXPECT_TRUE(bar->build_root->activeSelf());
  EXPECT_EQ(ShownPlaces(*bar), 0u);
  // The head place is the large one.
  EXPECT_EQ(bar->build_queue()[0]->id(), 0);
  EXPECT_EQ(bar->build_queue()[4]->id(), 4);

  // Two cards queued: two places, the head with its gauge once it trains.
  // A unit card (the goblin) to train.
  MatchCard* unit = &player().MakeExtraCard(100, 1);
  ASSERT_NE(unit, nullptr);
  slot->ReserveBuild(*unit);
  slot->ReserveBuild(*unit);
  ui->Step(2);
  ASSERT_EQ(slot->build_queue().size(), 2u);
  EXPECT_EQ(ShownPlaces(*bar), 2u);
  UIActorStatus_Barracks_BuildItem& head = *bar->build_queue()[0];
  ASSERT_NE(slot->cur_build_card(), nullptr);
  EXPECT_TRUE(head.gauge_root->activeSelf());
  // The gauge follows the training frame by frame.
  ui->Step(5);
  EXPECT_NEAR(head.gauge->fillAmount(), slot->build_amount_ratio(), 0.02f);
  EXPECT_GT(head.gauge->fillAmount(), 0.0f);
  EXPECT_FALSE(bar->build_queue()[1]->gauge_root->activeSelf());
  ui->Screenshot("actor_status_barracks_queue");

  // Cancelled to nothing: every place hides.
  while (!slot->build_queue().empty()) slot->CancelBuild(0);
  ui->Step(1);
  EXPECT_EQ(ShownPlaces(*bar), 0u);
}

}  // namespace
}  // namespace battle_test
