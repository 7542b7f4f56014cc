// What a step shows: the message boxes and their texts, the focus effects
// and the circle, the effect that follows its target, and the screenshots
// of the named states (the lock over a hand slot with a message, the
// circle, the pointer over a field rectangle).
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

using P = TutorialSubStep::ProductionType;
using M = TutorialSubStep::MessageType;

// Every test starts on stage 1's first sub step and shapes it through Current(). That sub step
// does not go on by itself, so it stays current while its effects and boxes are examined.
class TutorialPresentationTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    SetStored(0);
    Director().Show();
    // Has to follow Show, which would otherwise put the director back on the stage for the stored
    // progress.
    Director().SetStep(1, 0);
    Step();
  }
  // Refers to the step inside the bound script, so edits stay until they are overwritten, also
  // across several applications in one test.
  TutorialSubStep& Current() { return *Director().GetCurrentSubStep(); }
  engine::GameObject* Target(Vector2f at, Vector2f size) { return WidgetSamples::Rect("Target", ui_root, at, size); }
  bool EffectShown(int index) { return Director().production_manager.Effect(index)->gameObject()->activeSelf(); }
  bool CircleShown() { return Director().production_manager.circle_fade->gameObject()->activeSelf(); }
  // The message kind is used directly as the index into the boxes, so it must be a kind that has
  // one.
  TutorialMessage& Box(M kind) { return *Director().message_manager.array_tutorial_message[static_cast<size_t>(kind)]; }
  bool BoxShown(M kind) { return Box(kind).tr_message_root->gameObject()->activeSelf(); }
  // The current sub step as a message of that kind and text, applied.
  void ShowMessage(M kind, int32_t str_type, int32_t str_id) {
    // Only the message fields are set. Anything else a test put into the step, such as a position,
    // still applies.
    TutorialSubStep& s = Current();
    s.step_type = TutorialSubStep::StepType::Message;
    s.message_type = kind;
    s.str_type = str_type;
    s.str_id = str_id;
    Director().UpdateCurrentStep();
    Step();
  }
};

TEST_F(TutorialPresentationTest, AMessageShowsItsTextAndTheAccountTextForTheStartType) {
  ShowMessage(M::NpcMessage, 90, 1);
  EXPECT_TRUE(BoxShown(M::NpcMessage));
  EXPECT_EQ(Box(M::NpcMessage).text_msg->text(), "Welcome, commander! Let me show you how battles are won.");
  // A string type of -1 selects the account text and the id is not used: 12345 names no text the
  // test relies on.
  ShowMessage(M::CenterMessage, -1, 12345);
  EXPECT_FALSE(BoxShown(M::NpcMessage)) << "a new message clears the others";
  EXPECT_EQ(Box(M::CenterMessage).text_msg->text(), "Already played? Sign in to find your account.");
  ShowMessage(M::NormalMessage_Button, 90, 999);
  EXPECT_FALSE(BoxShown(M::NormalMessage_Button)) << "no such text: the box stays hidden";
  // Applying a step with no message kind also clears, so none of the five boxes is left from the
  // calls before.
  ShowMessage(M::None, 90, 1);
  for (M kind : {M::NpcMessage, M::SmallMessage_Button, M::NormalMessage_Button, M::RequestMessage, M::CenterMessage}) {
    EXPECT_FALSE(BoxShown(kind));
  }
}

TEST_F(TutorialPresentationTest, ARequestMessageStandsAtItsPositionOrTheOrigin) {
  // The position has to be in the step before ShowMessage, which applies it at once. It is taken
  // as the box's local position without scaling.
  Current().array_target_fieldPos = {{40, -120}};
  ShowMessage(M::RequestMessage, 90, 6);
  EXPECT_EQ(Box(M::RequestMessage).transform().localPosition(), (Vector3f{40, -120, 0}));
  // With the list empty the box goes back to the origin instead of keeping (40, -120) from the
  // first message.
  Current().array_target_fieldPos.clear();
  ShowMessage(M::RequestMessage, 90, 6);
  EXPECT_EQ(Box(M::RequestMessage).transform().localPosition(), (Vector3f{0, 0, 0}));
}

TEST_F(TutorialPresentationTest, TheFocusWithCircleKeepsItsKindAndShowsBoth) {
  Current().tr_target = &Target({0, 0}, {100, 100})->transform();
  Current().prod_type = P::FocusNormal_CicleFade;
  Director().production_manager.SetUpEffect(Current());
  // The step passed in belongs to the script, so a changed kind would remain and be used the next
  // time it is applied.
  EXPECT_EQ(Current().prod_type, P::FocusNormal_CicleFade);
  EXPECT_TRUE(CircleShown());
  EXPECT_TRUE(EffectShown(0));
}

TEST_F(TutorialPresentationTest, EffectsOutOfRangeOrAZoomOnAWidgetShowNothing) {
  Current().tr_target = &Target({0, 0}, {100, 100})->transform();
  Current().prod_type = P::Zoom;
  Director().production_manager.SetUpEffect(Current());
  // Five entries leave indexes 0 to 4, and the rectangle's effect lies beyond them. The request
  // must be dropped without reading past the end.
  Director().production_manager.array_tr_effect.resize(5);
  Current().prod_type = P::FoucsRectangle;
  Director().production_manager.SetUpEffect(Current());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(EffectShown(i)) << i;
  EXPECT_FALSE(CircleShown());
  // No target is kept either, so there is nothing for a later frame to follow.
  EXPECT_EQ(Director().production_manager.tr_step_target, nullptr);
}

TEST_F(TutorialPresentationTest, AHiddenTargetHidesTheFollowingEffectForGood) {
  engine::GameObject* target = Target({100, 200}, {100, 100});
  Current().tr_target = &target->transform();
  Current().prod_type = P::FocusNormal;
  Director().production_manager.SetUpEffect(Current());
  // The target moves after the effect was set up, so equal positions after one frame mean the
  // effect is placed anew as frames pass.
  target->transform().SetLocalPosition({150, 250, 0});
  Step();
  EXPECT_EQ(Director().production_manager.Effect(0)->position(), target->transform().position()) << "it follows";
  target->SetActive(false);
  Step();
  EXPECT_FALSE(EffectShown(0));
  // Hiding the target ended the following rather than pausing it, so the effect stays off although
  // the target is active again.
  target->SetActive(true);
  Step();
  EXPECT_FALSE(EffectShown(0)) << "showing the target again does not bring it back";
}

TEST_F(TutorialPresentationTest, ThePointerSweepsAndStopsAtTheNextSubStep) {
  TutorialSubStep& s = Current();
  s.tr_target = &Target({-300, -600}, {100, 100})->transform();
  s.array_target_fieldPos = {{0, 400}};
  Director().MoveFingerToTarget();
  // Effect 2 is the pointer; the last screenshot below asks for it by the same index.
  engine::Transform* pointer = Director().production_manager.Effect(2);
  const Vector3f start = pointer->localPosition();
  Step(20);  // 0.4 s: partway
  const Vector3f mid = pointer->localPosition();
  EXPECT_NE(mid, start);
  // In all 50 frames, 1.0 s, have passed: one sweep of 0.9 s and 0.1 s of the next. The pointer
  // should therefore be nearer its start than at 0.4 s, with 1 unit allowed for rounding.
  Step(30);  // past 0.9 s: the sweep started over
  const Vector3f again = pointer->localPosition();
  EXPECT_LT(std::abs(again.y - start.y), std::abs(mid.y - start.y) + 1.0f);
  Director().NextSubStep();
  // The advance is carried out in these frames. The position is read only then, and ten more
  // frames must not change it.
  Step(2);
  const Vector3f stopped = pointer->localPosition();
  Step(10);
  EXPECT_EQ(pointer->localPosition(), stopped) << "the pointer stops with the sub step";
}

// Has no expectations of its own; it brings the screen into three states and takes a picture of
// each. They share one sub step, so each part must undo or overwrite what the earlier ones set.
TEST_F(TutorialPresentationTest, Screenshots) {
  // The lock over a slot of the card hand, with a message.
  engine::GameObject* hand_root = WidgetSamples::Rect("HandRoot", ui_root, {0, 0}, {1080, 1920});
  UICardDeck* hand = UICardDeck::Build(*hand_root);
  // Puts the hand beneath the tutorial's widgets, so the lock and the message are drawn over it.
  hand_root->SetAsFirstSibling();
  Step();
  TutorialSubStep& s = Current();
  s.tr_target = &hand->items[2]->transform();
  s.target_lock = true;
  s.step_type = TutorialSubStep::StepType::Message;
  s.message_type = M::NormalMessage_Button;
  s.str_type = 90;
  s.str_id = 5;
  Director().UpdateCurrentStep();
  Step(3);
  ui.Screenshot("tutorial_lock_hand_slot_message");

  // The shrinking circle around the same slot.
  s.step_type = TutorialSubStep::StepType::Production;
  s.prod_type = P::CicleFade;
  s.circle_fade_scale = 1.0f;
  // The lock was wanted only for the first picture and would otherwise still be set on the step.
  s.target_lock = false;
  Director().UpdateCurrentStep();
  // Half a second in, the circle is caught while it is shrinking.
  Step(25);
  ui.Screenshot("tutorial_circle");

  // The pointer over a field rectangle.
  engine::GameObject* field = WidgetSamples::Panel("Field", ui_root, {0, 100}, {900, 1100}, {0.2f, 0.45f, 0.25f, 1})->gameObject();
  field->SetAsFirstSibling();
  Lock().field_rect = [field] { return field->GetComponent<engine::RectTransform>(); };
  // Removes the circle left from the picture before, so that only the rectangle and the pointer
  // are shown.
  Director().ClearTutorialUI();
  Director().TouchLockOthersFieldCenter();
  // The position is replaced before the effect is asked for, since the pointer is placed from the
  // step's list.
  s.array_target_fieldPos = {{0, 140}};
  Director().SetEffectFieldTarget(2);
  Step(3);
  ui.Screenshot("tutorial_finger_field_rectangle");
}

}  // namespace
}  // namespace tutorialtest
