// Touch input on the shown field: which touch (or the mouse) answers each
// question, where it lands in the field, and when the interface covers it.

#include "ui/framework/widgets/input/FieldInputModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"

namespace {

using engine::TouchPhase;

// Screen 1000 x 1000 with one pixel per world unit, world (0, 0) at its
// centre; the field rectangle (362.4 x 561) stands at the world origin, so
// a field point p is on screen at p + (500, 500).
class FieldInputModuleTest : public ::testing::Test {
 protected:
  // As field points the button covers x 75..125 and y 175..225, well within the field's half
  // extents of 181.2 and 280.5. A touch on it is refused because the interface covers the field
  // there, not because it misses the field.
  static constexpr Vector2f kButton{100, 200};  // centre of a 50 x 50 button
  static constexpr Vector2f kOnField{-40, 30};
  // Set as the position before each question, so that an unchanged position can be told from a
  // zero one.
  static constexpr Vector2f kPrimed{-50, -50};

  // The state of FieldInputModule and the mirror flag are static and outlive a test, so they are
  // put back both before and after it. A leftover field or mirror would change the positions of
  // the next test.
  void SetUp() override {
    FieldInputModule::ResetState();
    Pathfind::NavMesh2D_Agent::_mirror = false;
    // A fresh engine for every case of a table, so no finger stays down.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{&clock_, {}, {}});
    engine_->screen() = {1000, 1000};
    auto* camera = engine_->CreateGameObject("camera")->AddComponent<engine::Camera>();
    camera->set_main(true);
    // This is half the visible height: 2 x 500 units over 1000 pixels gives one pixel per unit.
    camera->set_orthographicSize(500);
    field_ = engine_->CreateGameObject("field")->AddComponent<engine::RectTransform>();
    field_->SetSize({362.4f, 561.0f});
    button_ = engine_->CreateGameObject("button");
    button_->AddComponent<engine::RectTransform>()->SetSize({50, 50});
    button_->transform().SetPosition({kButton.x, kButton.y, 0});
    button_->AddComponent<engine::RaycastTarget>();
  }
  void TearDown() override {
    FieldInputModule::ResetState();
    Pathfind::NavMesh2D_Agent::_mirror = false;
  }

  static Vector2f Screen(Vector2f field_point) { return field_point + Vector2f{500, 500}; }
  // 7.248 is half a cell and becomes the inset of the field's bound.
  void ShowField() { FieldInputModule::changeFieldTransform(field_, IntFloat(7.248)); }
  engine::Input& input() { return engine_->input(); }
  void Frame() { engine_->Tick(0.02); }

  // One finger brought into the given phase by the third frame; fingers go
  // down in list order, except that those still beginning go down last.
  struct Finger {
    Vector2f at;  // field point
    TouchPhase phase;
  };
  enum class Mouse { None, Down, Held, Up };
  // Works in two steps. Fingers to be held, moved or lifted go down first and get two frames,
  // which takes them past Began; then their last change is made and a third frame delivers it. A
  // beginning finger is put down just before that third frame, or it would already read as
  // Stationary.
  void Arrange(const std::vector<Finger>& fingers, Mouse mouse, Vector2f mouse_at) {
    input().SetMousePresent(mouse != Mouse::None);
    input().MoveMouse(Screen(mouse_at));
    for (size_t i = 0; i < fingers.size(); ++i) {
      const Finger& f = fingers[i];
      if (f.phase == TouchPhase::Began) continue;
      // The finger starts one pixel to the left, so going to the wanted point is a real move and
      // reports Moved.
      Vector2f start = f.phase == TouchPhase::Moved ? f.at - Vector2f{1, 0} : f.at;
      input().BeginTouch(static_cast<int>(i), Screen(start));
    }
    // Held and Up need a press from an earlier frame; pressed just before the last frame, the
    // button would read as Down.
    if (mouse == Mouse::Held || mouse == Mouse::Up) input().PressMouseButton(0);
    Frame();
    Frame();
    for (size_t i = 0; i < fingers.size(); ++i) {
      const Finger& f = fingers[i];
      int id = static_cast<int>(i);
      switch (f.phase) {
        case TouchPhase::Began: input().BeginTouch(id, Screen(f.at)); break;
        case TouchPhase::Moved: input().MoveTouch(id, Screen(f.at)); break;
        case TouchPhase::Ended: input().EndTouch(id); break;
        case TouchPhase::Canceled: input().CancelTouch(id); break;
        case TouchPhase::Stationary: break;
      }
    }
    if (mouse == Mouse::Down) input().PressMouseButton(0);
    if (mouse == Mouse::Up) input().ReleaseMouseButton(0);
    Frame();
    // Lifted and cancelled fingers are still listed in this frame, so the counts agree. Phases are
    // matched by fingerId because beginning fingers go down last and the engine's order can differ
    // from the list.
    ASSERT_EQ(input().touchCount(), static_cast<int>(fingers.size()));
    for (const engine::Touch& touch : input().touches()) {
      ASSERT_EQ(touch.phase, fingers[static_cast<size_t>(touch.fingerId)].phase);
    }
  }
  static RVO::Vector2 Fixed(Vector2f p) { return RVO::Vector2(p); }

  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  engine::RectTransform* field_ = nullptr;
  engine::GameObject* button_ = nullptr;
};

TEST_F(FieldInputModuleTest, EachQuestionTakesTheRightTouchOrTheMouse) {
  enum class Question { Down, Drag, Up };
  constexpr Vector2f B = kButton;
  constexpr Vector2f F = kOnField;
  constexpr Vector2f G{60, -70};  // another field point
  struct Case {
    const char* what;
    Question question;
    bool check_inside_field;
    std::vector<Finger> fingers;
    Mouse mouse;
    Vector2f mouse_at;
    bool answer;
    std::optional<Vector2f> taken;  // the new position; none: unchanged
  };
  // The number of fingers changes the rules. With one, the flag decides whether a covered touch
  // counts for down and drag, while a lift counts even over a button. With two, drag and up skip a
  // finger on a button whatever the flag says. Down falls back on the mouse when no finger
  // qualifies, but a single dragging finger that is refused does not hand over to a held mouse.
  const Case cases[] = {
      {"down on the field", Question::Down, true, {{F, TouchPhase::Began}}, Mouse::None, {}, true, F},
      {"down on a button, checked", Question::Down, true, {{B, TouchPhase::Began}}, Mouse::None, {}, false, {}},
      {"down on a button, unchecked", Question::Down, false, {{B, TouchPhase::Began}}, Mouse::None, {}, true, B},
      {"down: the button's finger is passed over", Question::Down, true,
       {{B, TouchPhase::Began}, {F, TouchPhase::Began}}, Mouse::None, {}, true, F},
      {"down: a held finger is not a new one", Question::Down, true, {{F, TouchPhase::Stationary}}, Mouse::None,
       {}, false, {}},
      {"down: the mouse when no finger qualifies", Question::Down, true, {{B, TouchPhase::Began}}, Mouse::Down,
       G, true, G},
      {"down: mouse on a button, checked", Question::Down, true, {}, Mouse::Down, B, false, {}},
      {"down: mouse on a button, unchecked", Question::Down, false, {}, Mouse::Down, B, true, B},
      {"down: a held mouse button went down earlier", Question::Down, true, {}, Mouse::Held, G, false, {}},
      {"drag: one held finger", Question::Drag, true, {{F, TouchPhase::Stationary}}, Mouse::None, {}, true, F},
      {"drag: one moving finger on a button, checked, even with the mouse held", Question::Drag, true,
       {{B, TouchPhase::Moved}}, Mouse::Held, G, false, {}},
      {"drag: one moving finger on a button, unchecked", Question::Drag, false, {{B, TouchPhase::Moved}},
       Mouse::None, {}, true, B},
      {"drag: of two fingers the one on a button is skipped, unchecked too", Question::Drag, false,
       {{B, TouchPhase::Stationary}, {F, TouchPhase::Moved}}, Mouse::None, {}, true, F},
      {"drag: two fingers both on the button", Question::Drag, false,
       {{B, TouchPhase::Stationary}, {B, TouchPhase::Stationary}}, Mouse::None, {}, false, {}},
      {"drag: a beginning finger is no drag yet", Question::Drag, true, {{F, TouchPhase::Began}}, Mouse::None,
       {}, false, {}},
      {"drag: the held mouse", Question::Drag, true, {}, Mouse::Held, G, true, G},
      {"up: one finger lifted over a button, checked", Question::Up, true, {{B, TouchPhase::Ended}},
       Mouse::None, {}, true, B},
      {"up: one finger cancelled", Question::Up, true, {{F, TouchPhase::Canceled}}, Mouse::None, {}, true, F},
      {"up: of two lifted fingers the one on a button is ignored", Question::Up, false,
       {{B, TouchPhase::Ended}, {F, TouchPhase::Ended}}, Mouse::None, {}, true, F},
      {"up: the only lifted finger of two is on a button", Question::Up, true,
       {{B, TouchPhase::Ended}, {F, TouchPhase::Stationary}}, Mouse::None, {}, false, {}},
      {"up: mouse released on a button, checked", Question::Up, true, {}, Mouse::Up, B, false, {}},
      {"up: mouse released on a button, unchecked", Question::Up, false, {}, Mouse::Up, B, true, B},
      {"up: a mouse still held", Question::Up, false, {}, Mouse::Held, G, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture's own steps are run by hand because the rows share one test; each row thus gets
    // a new engine and cleared static state.
    TearDown();
    SetUp();
    ShowField();
    Arrange(c.fingers, c.mouse, c.mouse_at);
    // Moves the current position to kPrimed and leaves the last one at zero.
    FieldInputModule::UpdateTouchPosition(Screen(kPrimed));
    bool answer = false;
    switch (c.question) {
      case Question::Down: answer = FieldInputModule::IsTouchDown(c.check_inside_field); break;
      case Question::Drag: answer = FieldInputModule::IsTouchDrag(c.check_inside_field); break;
      case Question::Up: answer = FieldInputModule::IsTouchUp(c.check_inside_field); break;
    }
    EXPECT_EQ(answer, c.answer);
    Vector2f expected = c.taken.value_or(kPrimed);
    EXPECT_EQ(FieldInputModule::cur_pos(), Fixed(expected));
    EXPECT_EQ(FieldInputModule::cur_sc_pos(), Screen(expected));
    // One update shifts kPrimed into the last position. A second one within the same question
    // would push it out and leave the new position there instead. With nothing taken, the last
    // position is still zero.
    EXPECT_EQ(FieldInputModule::last_pos(), c.taken ? Fixed(kPrimed) : RVO::Vector2()) << "positions shift once";
  }
}

TEST_F(FieldInputModuleTest, AMirroredFieldNegatesThePositionInBothForms) {
  ShowField();
  // Set after the field is shown and still effective: (10, -20) is taken as (-10, 20).
  Pathfind::NavMesh2D_Agent::_mirror = true;
  FieldInputModule::UpdateTouchPosition(Screen({10, -20}));
  EXPECT_EQ(FieldInputModule::cur_pos(), RVO::Vector2(-10, 20));
  // Through the camera's float projection: equal to the fixed-point place.
  EXPECT_NEAR(FieldInputModule::cur_pos3().x, -10.0f, 1e-4f);
  EXPECT_NEAR(FieldInputModule::cur_pos3().y, 20.0f, 1e-4f);
  EXPECT_EQ(FieldInputModule::cur_pos3().z, 0.0f);
  EXPECT_EQ(FieldInputModule::cur_sc_pos(), Screen({10, -20})) << "the screen point is as touched";
}

TEST_F(FieldInputModuleTest, BeforeAnyFieldIsShownTouchesAnswerButMoveNothing) {
  input().BeginTouch(0, Screen(kOnField));
  Frame();
  EXPECT_TRUE(FieldInputModule::IsTouchDown(true));
  EXPECT_EQ(FieldInputModule::cur_pos(), RVO::Vector2());
  EXPECT_EQ(FieldInputModule::cur_sc_pos(), (Vector2f{}));
  EXPECT_EQ(FieldInputModule::last_pos3(), (Vector3f{}));

  // A field that went away is as good as none.
  ShowField();
  // The module was given this field by ShowField; once the object is destroyed, the field must
  // read as null rather than be used for placing touches.
  engine::GameObject::Destroy(field_->gameObject());
  Frame();
  FieldInputModule::UpdateTouchPosition(Screen(kOnField));
  EXPECT_EQ(FieldInputModule::rt_field(), nullptr);
  EXPECT_EQ(FieldInputModule::cur_pos(), RVO::Vector2());
}

TEST_F(FieldInputModuleTest, MultiTouchCollectsTheFirstTwoDownFingersInTheEnginesOrder) {
  // Finger 0 is lifted and does not count. Fingers 1 and 2 fill the list of two, and finger 3 is
  // left out although it is down.
  Arrange({{{0, 0}, TouchPhase::Ended}, {{10, 0}, TouchPhase::Stationary}, {{10, 40}, TouchPhase::Moved},
           {{90, 90}, TouchPhase::Stationary}},
          Mouse::None, {});
  EXPECT_TRUE(FieldInputModule::IsMultiTouch());
  EXPECT_EQ(FieldInputModule::touch_count(), 2);
  EXPECT_EQ(FieldInputModule::touch_list()[0], Screen({10, 0}));
  EXPECT_EQ(FieldInputModule::touch_list()[1], Screen({10, 40}));
  // From (10, 0) to (10, 40) is 40 with the middle at (10, 20). Both results are in screen pixels,
  // which here have the same scale as the field.
  EXPECT_FLOAT_EQ(FieldInputModule::GetMultiTouchDistance(), 40.0f);
  EXPECT_EQ(FieldInputModule::GetMultiTouchCenter(), Screen({10, 20}));
  EXPECT_FALSE(FieldInputModule::IsNoneTouch());

  // Next frame: the moving finger lifts; one down finger is no multi-touch,
  // and the previous pair is kept as the last one.
  input().EndTouch(2);
  input().EndTouch(3);
  Frame();
  // The counts are read after this call, which collects the fingers of the new frame and keeps the
  // earlier pair as the last one.
  EXPECT_FALSE(FieldInputModule::IsMultiTouch());
  EXPECT_EQ(FieldInputModule::touch_count(), 1);
  EXPECT_EQ(FieldInputModule::last_touch_count(), 2);
  EXPECT_EQ(FieldInputModule::last_touch_list()[1], Screen({10, 40}));

  ShowField();
  // The field is shown only now: the touch lists above are in screen pixels and need none, while a
  // position does.
  FieldInputModule::UpdatePosition_SingleTouch();
  EXPECT_EQ(FieldInputModule::cur_pos(), RVO::Vector2(10, 0)) << "the first finger still down";

  input().EndTouch(1);
  Frame();
  EXPECT_TRUE(FieldInputModule::IsNoneTouch()) << "only lifted fingers are left";
  FieldInputModule::UpdatePosition_SingleTouch();
  // The last position is still zero, whereas an update would have shifted (10, 0) into it.
  EXPECT_EQ(FieldInputModule::last_pos(), RVO::Vector2()) << "no down finger, no update";
}

// The bound is the half extents less the inset: 181.2 - 7.248 = 173.952 and 280.5 - 7.248 =
// 273.252. Its four numbers are lowest x, lowest y, highest x and highest y.
TEST_F(FieldInputModuleTest, TheBoundIsTheInsetRectangleAndPositionsSnapIntoIt) {
  ShowField();
  // 362.4 x 561 about its centre, inset by half of a 14.496 cell.
  EXPECT_EQ(FieldInputModule::field_local_bound(),
            RVO::Vector4(IntFloat(-173.952), IntFloat(-273.252), IntFloat(173.952), IntFloat(273.252)));
  EXPECT_EQ(FieldInputModule::rt_field(), field_);

  struct Case {
    RVO::Vector2 pos;
    RVO::Vector2 snapped;
  } cases[] = {
      {RVO::Vector2(-300, 12), RVO::Vector2(IntFloat(-173.952), IntFloat(12))},
      {RVO::Vector2(300, 400), RVO::Vector2(IntFloat(173.952), IntFloat(273.252))},
      {RVO::Vector2(5, -600), RVO::Vector2(IntFloat(5), IntFloat(-273.252))},
      {RVO::Vector2(1, 2), RVO::Vector2(1, 2)},
  };
  // Each axis is clamped on its own: (-300, 12) changes in x alone, and a point inside comes back
  // as it was.
  for (const Case& c : cases) EXPECT_EQ(FieldInputModule::snapToFieldBound(c.pos), c.snapped);

  // x = -181 is still on the field, whose edge is at -181.2, but beyond the bound at -173.952, so
  // the snapped position differs from the touched one.
  FieldInputModule::UpdateTouchPosition(Screen({-181, 12}));
  EXPECT_EQ(FieldInputModule::getSnappedCurPos(), RVO::Vector2(IntFloat(-173.952), IntFloat(12)));
}

TEST_F(FieldInputModuleTest, TheInterfaceCoversAPointWhenAnyHitIsNotTheExceptedObject) {
  EXPECT_FALSE(FieldInputModule::TestHitUI(Screen(kOnField), nullptr));
  EXPECT_TRUE(FieldInputModule::TestHitUI(Screen(kButton), nullptr));
  EXPECT_FALSE(FieldInputModule::TestHitUI(Screen(kButton), button_)) << "the only hit is excepted";
  // The excepted hit stays in the result list; the exception changes the answer, not what was
  // found.
  ASSERT_EQ(FieldInputModule::raycast_result().size(), 1u);

  // The label is a child of the button and lies over its centre, so the point hits both. The
  // exception covers the one object and not its children, hence the point now counts as covered.
  engine::GameObject* label = engine_->CreateGameObject("label", button_);
  label->AddComponent<engine::RectTransform>()->SetSize({10, 10});
  label->AddComponent<engine::RaycastTarget>();
  EXPECT_TRUE(FieldInputModule::TestHitUI(Screen(kButton), button_));
  EXPECT_EQ(FieldInputModule::raycast_result().front().gameObject, label) << "front-most first";
}

}  // namespace
