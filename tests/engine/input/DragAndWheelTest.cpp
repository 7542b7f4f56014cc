// Drags and the wheel on the pointer path: the object to be dragged hears
// of the press at once, begin-drag comes once as the drag starts (after
// the threshold, before the first drag), the wheel reaches the scroll
// handler over which it turns, and a rect mask hides what it clips from
// the pointer.

#include <gtest/gtest.h>

#include "../EngineTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine_test {
namespace {

class DragRecorder : public engine::Component,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IScrollHandler {
 public:
  explicit DragRecorder(Journal* journal) : journal_(journal) {}
  void OnInitializePotentialDrag(engine::PointerEventData&) override { journal_->push_back("potential"); }
  void OnBeginDrag(engine::PointerEventData& d) override { journal_->push_back("begin@" + std::to_string(int(d.position.y))); }
  void OnDrag(engine::PointerEventData& d) override { journal_->push_back("drag@" + std::to_string(int(d.position.y))); }
  void OnEndDrag(engine::PointerEventData&) override { journal_->push_back("end"); }
  void OnScroll(engine::PointerEventData& d) override { journal_->push_back("wheel " + std::to_string(int(d.scrollDelta.y))); }

 private:
  Journal* journal_;
};

class DragAndWheelTest : public EngineTest {
 protected:
  void SetUp() override { engine::EventSystem::Ensure(); }
  engine::GameObject* Area(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
    engine::GameObject* o = Make(name, parent);
    o->AddComponent<engine::RectTransform>()->SetSize(size);
    o->transform().SetPosition({at.x, at.y, 0});
    o->AddComponent<engine::RaycastTarget>();
    return o;
  }
  void Frame() { engine.Tick(0.02); }
};

TEST_F(DragAndWheelTest, BeginDragComesOnceAfterTheThresholdAndBeforeTheFirstDrag) {
  engine::GameObject* view = Area("view", nullptr, {100, 100}, {200, 200});
  view->AddComponent<DragRecorder>(&journal);
  Area("row", view, {100, 100}, {180, 40});  // hit first; dragged through its parent
  engine.input().BeginTouch(1, {100, 100});
  Frame();
  EXPECT_EQ(journal, (Journal{"potential"}));
  engine.input().MoveTouch(1, {100, 105});  // under the threshold
  Frame();
  engine.input().MoveTouch(1, {100, 115});
  Frame();
  engine.input().MoveTouch(1, {100, 130});
  Frame();
  engine.input().EndTouch(1);
  Frame();
  EXPECT_EQ(journal, (Journal{"potential", "begin@115", "drag@115", "drag@130", "end"}));
}

TEST_F(DragAndWheelTest, TheWheelReachesTheScrollHandlerUnderTheMouse) {
  engine::GameObject* view = Area("view", nullptr, {100, 100}, {200, 200});
  view->AddComponent<DragRecorder>(&journal);
  Area("elsewhere", nullptr, {500, 100}, {100, 100});
  engine::Input& input = engine.input();
  input.SetMousePresent(true);
  input.MoveMouse({100, 100});
  input.ScrollWheel({0, -1});
  input.ScrollWheel({0, -2});  // notches of one frame add up
  Frame();
  EXPECT_EQ(input.mouseScrollDelta(), (Vector2f{0, -3}));
  Frame();
  EXPECT_EQ(input.mouseScrollDelta(), (Vector2f{0, 0}));
  input.MoveMouse({500, 100});
  input.ScrollWheel({0, 1});
  Frame();
  EXPECT_EQ(journal, (Journal{"wheel -3"}));
}

TEST_F(DragAndWheelTest, WhatARectMaskClipsAwayTakesNoTouch) {
  engine::GameObject* window = Area("window", nullptr, {100, 100}, {200, 100});
  window->GetComponent<engine::RaycastTarget>()->set_raycastTarget(false);
  auto* mask = window->AddComponent<engine::RectMask2D>();
  engine::GameObject* row = Area("row", window, {100, 160}, {200, 100});  // half above the window
  std::vector<engine::RaycastResult> hits;
  engine::UIRaycaster::RaycastAll(engine, {100, 140}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, row);
  engine::UIRaycaster::RaycastAll(engine, {100, 190}, hits);
  EXPECT_TRUE(hits.empty()) << "outside the window";
  mask->set_enabled(false);
  engine::UIRaycaster::RaycastAll(engine, {100, 190}, hits);
  EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
}  // namespace engine_test
