// The scroll view's motion (dragged within or past its ends by its movement
// type, gliding, springing back, snapping, the wheel) and the layout groups
// (rows, columns and grids placing and sizing their children, and laying
// out again when resized), driven by hand: pointer data straight to the
// view, frames by the engine.

#include <gtest/gtest.h>

#include "../EngineTestSupport.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace engine_test {
namespace {

using Movement = engine::ScrollRect::MovementType;

// Checks the numbers that a scroll view and the layout groups arrive at. The scroll tests share
// one view, whose offset is 0 at the content's top and grows as the content moves up; Pull leaves
// a drag open until LetGo ends it, and ticks then carry any motion that takes time. The layout
// tests build a group with children, tick once so that the layout pass runs, and measure the
// children from the group's top-left corner. A changed setting takes effect at the next tick,
// after SetDirty.
class ScrollTest : public EngineTest {
 protected:
  // A 200 x 200 view at (100, 100) over a 200 x 1000 content.
  void SetUp() override {
    engine::GameObject* view = Make("view");
    view->AddComponent<engine::RectTransform>()->SetSize({200, 200});
    view->transform().SetPosition({100, 100, 0});
    scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = Make("content", view);
    scroll->content = content->AddComponent<engine::RectTransform>();
    scroll->content->SetSize({200, 1000});
    scroll->horizontal = false;
    scroll->SetScrollOffset({0, 0});  // the content's top at the view's
    Frame();
  }
  void Frame() { engine.Tick(0.02); }
  // A drag from the view's centre up by `dy`, not let go.
  void Pull(float dy) {
    engine::PointerEventData d;
    d.pressPosition = d.position = {100, 100};
    scroll->OnInitializePotentialDrag(d);
    scroll->OnBeginDrag(d);
    // The press position stays at the centre, so the distance dragged is dy.
    d.position = {100, 100 + dy};
    scroll->OnDrag(d);
  }
  void LetGo() {
    engine::PointerEventData d;
    scroll->OnEndDrag(d);
  }
  void Settle() {
    // Runs until the view is at rest between its ends, or for 300 frames (6 s), so a view that
    // never settles fails the caller's checks instead of hanging. It looks at y only, and runs no
    // frame if the view is already at rest in range.
    for (int i = 0; i < 300 && (scroll->velocity().y != 0 || scroll->scrollOffset().y < 0 ||
                                scroll->scrollOffset().y > scroll->maxOffset().y);
         ++i) {
      Frame();
    }
  }

  engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, TheOffsetCountsFromTheTopAndFollowsTheDrag) {
  EXPECT_EQ(scroll->scrollOffset(), (Vector2f{0, 0}));
  // The content's 1000 less the view's 200.
  EXPECT_EQ(scroll->maxOffset(), (Vector2f{0, 800}));
  // The normalized position runs the other way from the offset: 1 at the top, 0 at the bottom,
  // where the offset is 800.
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  Pull(300);
  EXPECT_EQ(scroll->scrollOffset().y, 300);
  // The content's top is 300 above the view's top.
  const auto corners = scroll->content->GetWorldCorners();
  // The view is 200 high and centred at y 100, so its top is at 200. Corner 1 is the top-left one.
  EXPECT_FLOAT_EQ(corners[1].y, 200 + 300);
  scroll->set_verticalNormalizedPosition(0);
  EXPECT_EQ(scroll->scrollOffset().y, 800);
}

TEST_F(ScrollTest, PastTheEndsEachMovementTypeDoesItsOwn) {
  struct Case {
    Movement movement;
    float during_lo, during_hi;  // the offset while pulled 1200 up
    // A negative value means the final offset is not checked, as for the unrestricted view.
    float after;                 // once let go and settled
  } cases[] = {
      {Movement::Clamped, 800, 800, 800},
      {Movement::Elastic, 800.5f, 950, 800},
      {Movement::Unrestricted, 1200, 1200, -1},
  };
  for (const Case& c : cases) {
    scroll->movementType = c.movement;
    // Without inertia there is no glide after letting go, so what movement remains is the return
    // to the ends.
    scroll->inertia = false;
    scroll->SetScrollOffset({0, 0});
    // 1200 is 400 past the end at 800. The elastic case allows at most 950, so the pull beyond the
    // end must be damped.
    Pull(1200);
    EXPECT_GE(scroll->scrollOffset().y, c.during_lo) << static_cast<int>(c.movement);
    EXPECT_LE(scroll->scrollOffset().y, c.during_hi) << static_cast<int>(c.movement);
    LetGo();
    // A fixed 2 s rather than Settle, which waits for an offset within the ends and would use up
    // its 300 frames on a view resting at 1200.
    for (int i = 0; i < 100; ++i) Frame();
    if (c.after >= 0) {
      EXPECT_EQ(scroll->scrollOffset().y, c.after) << static_cast<int>(c.movement);
    }
  }
  // Pulled down past the top, an elastic view springs back to 0.
  scroll->movementType = Movement::Elastic;
  scroll->SetScrollOffset({0, 0});
  Pull(-150);
  EXPECT_LT(scroll->scrollOffset().y, 0);
  EXPECT_GT(scroll->scrollOffset().y, -150);
  LetGo();
  Settle();
  EXPECT_EQ(scroll->scrollOffset().y, 0);
}

TEST_F(ScrollTest, LetGoMovingItGlidesSlowingDownAndStops) {
  scroll->set_velocity({0, 1000});
  Frame();
  const float first = scroll->scrollOffset().y;
  // At 1000 a second, a frame of 0.02 s covers 20 before any slowing; 15 leaves room for it.
  EXPECT_GT(first, 15);
  Frame();
  EXPECT_LT(scroll->scrollOffset().y - first, first) << "slower each frame";
  Settle();
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_GT(scroll->scrollOffset().y, 200);
  EXPECT_LE(scroll->scrollOffset().y, 800);
}

TEST_F(ScrollTest, ASnappingViewSettlesOnTheNearestStep) {
  scroll->snapSize = {0, 100};
  for (const auto& [from, to] : {std::pair{130.0f, 100.0f}, std::pair{160.0f, 200.0f}, std::pair{790.0f, 800.0f}}) {
    scroll->SetScrollOffset({0, from});
    scroll->StopMovement();
    Settle();
    // A view at rest at 130 is already within 0 to 800, so Settle returns without a frame. These
    // 30 frames give the snap its time.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(scroll->scrollOffset().y, to) << from;
  }
}

TEST_F(ScrollTest, TheWheelScrollsItsSensitivityANotchWithinTheEnds) {
  engine::PointerEventData d;
  d.scrollDelta = {0, -3};  // towards the user: down the content
  scroll->OnScroll(d);
  EXPECT_EQ(scroll->scrollOffset().y, 3 * scroll->scrollSensitivity);
  // Ten notches back are more than the three scrolled, so the offset must stop at 0 instead of
  // going negative.
  d.scrollDelta = {0, 10};
  scroll->OnScroll(d);
  EXPECT_EQ(scroll->scrollOffset().y, 0);
}

class LayoutTest : public EngineTest {
 protected:
  engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, Vector2f size) {
    engine::GameObject* o = Make(name, parent);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSize(size);
    return rect;
  }
  // Left and top edges in the group's space, from its top-left corner.
  static Vector2f FromTopLeft(const engine::RectTransform& child, const engine::RectTransform& group) {
    const Vector3f at = child.transform().localPosition();
    const engine::Rect r = child.rect(), g = group.rect();
    // Y points up, so the distance from the top is the group's top edge less the child's. In a 400
    // x 100 group centred on its pivot, a 100 x 40 child at (-40, 0) gives -40 - 50 + 200 = 110
    // and 50 - 20 = 30. It holds for a direct child that is neither turned nor scaled.
    return {at.x + r.xMin() - g.xMin(), g.yMax() - (at.y + r.yMax())};
  }
};

TEST_F(LayoutTest, AColumnStacksItsChildrenAndSharesTheRoomWhenItExpands) {
  engine::RectTransform* group = Box("column", nullptr, {300, 400});
  auto* column = group->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->padding = {10, 10, 10, 10};
  column->spacing = 10;
  column->childControlHeight = true;
  column->childControlWidth = true;
  column->childForceExpandHeight = false;
  std::vector<engine::RectTransform*> rows;
  for (float h : {50.0f, 100.0f, 50.0f}) {
    // The boxes start at 40 x 40, unlike any expected result, so the sizes checked below must come
    // from the layout.
    rows.push_back(Box("row", group->gameObject(), {40, 40}));
    rows.back()->gameObject()->AddComponent<engine::LayoutElement>()->set_preferredHeight(h);
  }
  engine.Tick(0.02);
  EXPECT_EQ(FromTopLeft(*rows[0], *group), (Vector2f{10, 10}));
  // Padding 10, the first row's 50 and spacing 10 make 70; the next row then starts at 70 + 100 +
  // 10 = 180.
  EXPECT_EQ(FromTopLeft(*rows[1], *group), (Vector2f{10, 70}));
  EXPECT_EQ(FromTopLeft(*rows[2], *group), (Vector2f{10, 180}));
  EXPECT_EQ(rows[1]->size(), (Vector2f{280, 100})) << "expanded across, preferred along";
  EXPECT_EQ(column->GetPreferredSize(1), 10 + 50 + 10 + 100 + 10 + 50 + 10);
  column->childForceExpandHeight = true;
  // Setting the field alone does not ask for a new layout pass.
  column->SetDirty();
  engine.Tick(0.02);
  // 380 is the height inside the padding, and 220 is the rows' 200 plus two spacings. The 160 left
  // over is split evenly, about 53.33 each, whatever a row's preferred height.
  const float share = (380.0f - 220.0f) / 3.0f;
  EXPECT_FLOAT_EQ(rows[0]->size().y, 50 + share);
  EXPECT_FLOAT_EQ(FromTopLeft(*rows[2], *group).y, 10 + (50 + share) + 10 + (100 + share) + 10);
}

TEST_F(LayoutTest, ARowAlignsChildrenItDoesNotSize) {
  engine::RectTransform* group = Box("row", nullptr, {400, 100});
  auto* row = group->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->spacing = 20;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  engine::RectTransform* a = Box("a", group->gameObject(), {100, 40});
  engine::RectTransform* b = Box("b", group->gameObject(), {60, 80});
  engine.Tick(0.02);
  // The children and the spacing take 100 + 20 + 60 = 180, so the row starts at (400 - 180) / 2 =
  // 110 and b follows at 230. Each child is centred in the height by itself: (100 - 40) / 2 = 30
  // and (100 - 80) / 2 = 10.
  EXPECT_EQ(FromTopLeft(*a, *group), (Vector2f{110, 30}));
  EXPECT_EQ(FromTopLeft(*b, *group), (Vector2f{230, 10}));
  EXPECT_EQ(b->size(), (Vector2f{60, 80}));
}

TEST_F(LayoutTest, AGridFillsRowsAndRelaysWhenItsParentResizesIt) {
  engine::RectTransform* panel = Box("panel", nullptr, {560, 600});
  engine::RectTransform* group = Box("grid", panel->gameObject(), {0, 0});
  group->SetAnchorMin({0, 0});
  group->SetAnchorMax({1, 1});
  // With anchors at the parent's corners, a zero delta makes the grid exactly as large as the
  // panel.
  group->SetSizeDelta({0, 0});
  auto* grid = group->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->padding = {10, 10, 10, 10};
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Box("cell", group->gameObject(), {1, 1}));
  engine.Tick(0.02);
  // An exact fit: five cells and four gaps take 500 + 40 = 540, which is 560 less the padding. A
  // sixth cell wraps to the second row, at 10 + 50 + 5 = 65.
  EXPECT_EQ(grid->columns(), 5);
  EXPECT_EQ(FromTopLeft(*cells[4], *group), (Vector2f{450, 10}));
  EXPECT_EQ(FromTopLeft(*cells[5], *group), (Vector2f{10, 65}));
  EXPECT_EQ(cells[6]->size(), (Vector2f{100, 50}));
  EXPECT_EQ(grid->GetPreferredSize(1), 10 + 50 + 5 + 50 + 10);
  // The parent narrows: the stretched grid is told, and lays out again.
  panel->SetSize({340, 600});
  EXPECT_EQ(FromTopLeft(*cells[4], *group), (Vector2f{450, 10})) << "not before the pass";
  engine.Tick(0.02);
  // Again exact: 340 - 20 = 320 holds three cells and two gaps. Cell 4 becomes the second in the
  // second row, at x 10 + 100 + 10 = 120.
  EXPECT_EQ(grid->columns(), 3);
  EXPECT_EQ(FromTopLeft(*cells[4], *group), (Vector2f{120, 65}));
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
  grid->SetDirty();
  engine.Tick(0.02);
  // Seven cells in two columns need four rows, so cells 0 to 3 fill the first column and cell 4
  // heads the second. Filling by rows would put it in the first column instead.
  EXPECT_EQ(FromTopLeft(*cells[4], *group), (Vector2f{120, 10})) << "columns filled first, four rows each";
}

}  // namespace
}  // namespace engine_test
