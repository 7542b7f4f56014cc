// The director over the card hand: the hero-skill slot's tap and the mine
// icon's press advance their steps, the lock's surface takes the touches
// outside its highlight, and the HUD hooks act on the hand's parts.
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/LobbyScreenHooks.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

using T = TutorialSubStep::TargeType;

// Lays a real card hand beneath the lock and connects its tutorial handlers to the director, so
// taps travel the whole way from the touch to the advance.
class TutorialHandTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    engine::GameObject* root = WidgetSamples::Rect("HandRoot", ui_root, {0, 0}, {1080, 1920});
    hand = UICardDeck::Build(*root);
    hand->InitSingleton();
    // The first sibling is drawn lowest, which puts the hand under the lock. Otherwise the hand
    // could take touches that the lock is meant to catch.
    root->SetAsFirstSibling();
    for (UICardDeck_Item* item : hand->items) item->gameObject()->SetActive(true);
    // The tutorial handlers' way to the director, as the assembly lays it.
    LobbyScreenHooks::Get().tutorial_remains = [this] { return Director().IsRemainTutorialStep(); };
    LobbyScreenHooks::Get().tutorial_target_clicked = [this](engine::GameObject& o) { Director().OnClickTargetButton(&o); };
    SetStored(0);
    Director().Show();
    Step();
  }
  void TearDown() override {
    // These handlers use the director of this test, so they go before the base class takes its
    // screens down.
    LobbyScreenHooks::Get().tutorial_remains = nullptr;
    LobbyScreenHooks::Get().tutorial_target_clicked = nullptr;
    TutorialTest::TearDown();
  }
  // Stage 1's first sub step aimed at `type` behind the lock, applied.
  void Aim(T type) {
    // SetStep comes first because the step edited below is whichever one is current. The edits
    // have to be finished before UpdateCurrentStep applies them.
    Director().SetStep(1, 0);
    TutorialSubStep& step = *Director().GetCurrentSubStep();
    step.target_type = type;
    step.target_lock = true;
    Director().UpdateCurrentStep();
    Step(2);
  }
  // Reads the director through the member because Director() is not const.
  int Sub() const { return screens.director->cur_sub_step_index(); }

  UICardDeck* hand = nullptr;
};

TEST_F(TutorialHandTest, TheSkillSlotsTapAndTheMineIconsPressAdvanceTheirSteps) {
  struct Case {
    T type;
    const engine::GameObject* touched;
  };
  // The skill slot is tapped on the item itself, the other two on their icons. The camp slot is
  // the item right after the mine.
  const Case cases[] = {{T::Slot_Skill, hand->items[UICardDeck::kSkillItem]->gameObject()},
                        {T::Slot_Mine, hand->items[UICardDeck::kMineItem]->icon->gameObject()},
                        {T::Slot_Camp, hand->items[UICardDeck::kMineItem + 1]->icon->gameObject()}};
  for (const Case& c : cases) {
    // Aiming again returns to sub step 0, so every row starts from the same place whatever the
    // previous tap did.
    Aim(c.type);
    ASSERT_EQ(Sub(), 0) << static_cast<int>(c.type);
    ui.Tap(*c.touched);
    Step(3);
    EXPECT_EQ(Sub(), 1) << static_cast<int>(c.type);
  }
}

TEST_F(TutorialHandTest, TouchesOutsideTheHighlightReachNothingUnderTheLock) {
  int taps = 0;
  engine::Button* other = PopupSamples::BuildTapButton("Other", ui_root, {300, 600}, {200, 100}, [&taps] { ++taps; }, "Other",
                                                       {0.3f, 0.5f, 0.8f, 1});
  // Puts the button beneath the lock, where only the lock's surface can keep the tap from it.
  other->gameObject()->SetAsFirstSibling();
  Aim(T::TierUpgrade);
  // The step was given only a target type, so this confirms that the director found an object for
  // it before the taps are judged.
  ASSERT_NE(Director().GetCurrentSubStep()->tr_target, nullptr);
  ui.Tap(*other->gameObject());
  EXPECT_EQ(taps, 0) << "outside the highlight";
  Lock().ScreenLock();
  ui.Tap(*hand->upgrade->gameObject());
  Step(3);
  EXPECT_EQ(Sub(), 0) << "under the full-screen lock even the target takes nothing";
  // The same button at the same place now takes its tap, which shows that the zero above was the
  // lock's doing.
  Lock().Disable();
  ui.Tap(*other->gameObject());
  EXPECT_EQ(taps, 1) << "no lock shown";
}

TEST_F(TutorialHandTest, TheUpgradeButtonGreysOut) {
  // Switched on first, so that finding it off afterwards can only be the result of the call.
  hand->upgrade->ps_available->SetActive(true);
  Director().DisableUpgradeButton();
  EXPECT_FALSE(hand->upgrade->ps_available->activeSelf());
  EXPECT_EQ(hand->upgrade->face->materialName(), UICardDeck_Item::GreyBright());
  EXPECT_EQ(hand->upgrade->gauge_mana->target->materialName(), UICardDeck_Item::GreyBright());
}

}  // namespace
}  // namespace tutorialtest
