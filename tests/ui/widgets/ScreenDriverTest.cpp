// The shared widgets driven as a player would, through the screen test
// driver: a long list dragged to its end, a dropdown's third entry picked,
// a slider dragged half-way, a toggle group that keeps one on, a grid laid
// out again after a resize. Each ends in a screenshot under the build
// tree's screens/ folder.

#include "support/ScreenDriver.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/scene/Messages.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

using screen_test::ScreenDriver;

// A row that asks for three rows' height when it shows the list's last row
// (a chat's newest entry taller than the rest).
class TallLastRow : public engine::Component {
 public:
  int last = 0;
  void ScrollCellIndex(int index) {
    const float height = index == last ? 300.0f : 92.0f;
    gameObject()->GetComponent<engine::LayoutElement>()->set_preferredHeight(index == last ? height : 0.0f);
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    rect->SetSize({rect->size().x, height});
  }
  static void Register() {
    static const bool done = [] {
      engine::MessageRegistry::Instance().Register<TallLastRow, int>("ScrollCellIndex", &TallLastRow::ScrollCellIndex);
      return true;
    }();
    (void)done;
  }
};

class ScreenDriverTest : public ::testing::Test {
 protected:
  ScreenDriverTest() : ui(engine) {
    engine.screen() = {720, 1280};
    root = WidgetSamples::Rect("UI", nullptr, {360, 640}, {720, 1280});
    root->AddComponent<engine::Canvas>();
    WidgetSamples::Panel("Ground", root, {0, 0}, {720, 1280}, {0.22f, 0.3f, 0.22f, 1});
  }

  // The screen rectangle of an object: left, bottom, right, top.
  std::array<float, 4> Box(const engine::GameObject& o) const {
    const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
  }

  engine::Engine engine;
  ScreenDriver ui;
  engine::GameObject* root = nullptr;
};

// Filled from its end: the row `offset` rows above the last sits at the
// viewport's bottom; near the top the list stays full from row 0.
TEST_F(ScreenDriverTest, AListFilledFromItsEndPutsTheRowAtTheBottom) {
  engine::LoopScrollRect* list = WidgetSamples::BuildList(root, "List", {0, 0}, {600, 800}, 50, 100);
  ui.Step();
  struct Case {
    int offset;
    float scroll;
    int first;
  };
  for (const Case& c : {Case{0, 4200, 42}, Case{5, 3700, 37}, Case{45, 0, 0}, Case{60, 0, 0}, Case{-3, 4200, 42}}) {
    list->RefillCellsFromEnd(c.offset);
    EXPECT_EQ(list->scrollOffset().y, c.scroll) << c.offset;
    EXPECT_EQ(list->firstRow(), c.first) << c.offset;
  }
}

// A last row taller than the spacing is taken at its height: filled from
// the end and dragged to the end, the list shows it whole at the bottom.
TEST_F(ScreenDriverTest, AListsTallLastRowIsShownWholeAtItsEnd) {
  engine::LoopScrollRect* list = WidgetSamples::BuildList(root, "List", {0, 0}, {600, 800}, 50, 100);
  TallLastRow::Register();
  for (engine::GameObject* cell : list->cells()) {
    cell->AddComponent<engine::LayoutElement>();
    cell->AddComponent<TallLastRow>()->last = 49;
  }
  const auto last_row_at_bottom = [&] {
    engine::GameObject* last = nullptr;
    for (engine::GameObject* cell : list->cells()) {
      if (cell->activeSelf() && ui.TextOf(*cell) == "Row 50") last = cell;
    }
    if (last == nullptr) return false;
    const auto row = Box(*last), view = Box(*list->gameObject());
    return row[1] >= view[1] - 0.5f && row[1] < view[1] + 100 && row[3] <= view[3] + 0.5f;
  };
  list->RefillCellsFromEnd(0);
  ui.Step();
  EXPECT_EQ(list->maxOffset().y, 49 * 100 + 300 - 800);
  EXPECT_TRUE(last_row_at_bottom()) << "filled from the end";
  list->RefillCells(0);
  ui.Step();
  for (int drags = 0; drags < 20 && list->scrollOffset().y < list->maxOffset().y; ++drags) {
    ui.ScrollByDrag("List", {0, 600});
    ui.Step(30);
  }
  ASSERT_TRUE(ui.StepUntil([&] { return list->velocity().y == 0; }, 200));
  EXPECT_TRUE(last_row_at_bottom()) << "dragged to the end";
  ui.Screenshot("widgets_list_tall_end");
}

TEST_F(ScreenDriverTest, AFiftyRowListDraggedToItsEndShowsRowFifty) {
  engine::LoopScrollRect* list = WidgetSamples::BuildList(root, "List", {0, 0}, {600, 800}, 50, 100);
  ui.Step();
  EXPECT_EQ(ui.TextOf("List/Content/Row"), "Row 1");
  // A fling glides on after the finger is lifted.
  ui.Drag(ui.Centre("List"), ui.Centre("List") + Vector2f{0, 300}, 5);
  const float lifted = list->scrollOffset().y;
  ui.Step(5);
  EXPECT_GT(list->scrollOffset().y, lifted + 50) << "inertia";
  for (int drags = 0; drags < 20 && list->scrollOffset().y < list->maxOffset().y; ++drags) {
    ui.ScrollByDrag("List", {0, 600});
    ui.Step(30);
  }
  // Pulled past the end it stretches, then springs back to the end exactly.
  engine.input().BeginTouch(1, ui.Centre("List"));
  ui.Step();
  for (int i = 1; i <= 5; ++i) {
    engine.input().MoveTouch(1, ui.Centre("List") + Vector2f{0, 60.0f * static_cast<float>(i)});
    ui.Step();
  }
  EXPECT_GT(list->scrollOffset().y, list->maxOffset().y) << "elastic past the end";
  engine.input().EndTouch(1);
  ASSERT_TRUE(ui.StepUntil([&] { return list->scrollOffset().y == list->maxOffset().y && list->velocity().y == 0; },
                           200));
  EXPECT_EQ(list->maxOffset().y, 50 * 100 - 800);
  // Row 50 is shown, whole, at the bottom of the viewport.
  engine::GameObject* last = nullptr;
  for (engine::GameObject* cell : list->cells()) {
    if (cell->activeSelf() && ui.TextOf(*cell) == "Row 50") last = cell;
  }
  ASSERT_NE(last, nullptr);
  const auto row = Box(*last), view = Box(*list->gameObject());
  EXPECT_GE(row[1], view[1] - 0.5f);
  EXPECT_LE(row[3], view[3] + 0.5f);
  EXPECT_LT(row[1], view[1] + 100) << "the last row is at the bottom";
  ui.Screenshot("widgets_list_end");
  // Two notches of the wheel back up, then it settles on a row.
  ui.Wheel("List", {0, 2});
  EXPECT_LT(list->scrollOffset().y, list->maxOffset().y - 60);
  ui.Step(50);
  EXPECT_EQ(list->scrollOffset().y, 4100);
  EXPECT_EQ(list->firstRow(), 41);
}

TEST_F(ScreenDriverTest, ADropdownPicksItsThirdEntry) {
  engine::Dropdown* dropdown =
      WidgetSamples::BuildDropdown(root, "Difficulty", {0, 300}, {"Easy", "Normal", "Hard", "Expert"});
  int heard = -1;
  dropdown->AddListener([&](int v) { heard = v; });
  ui.Step();
  EXPECT_EQ(ui.TextOf("Difficulty/Label"), "Easy");
  ui.Tap("Difficulty");
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->items().size(), 4u);
  // The items run downwards from under the dropdown, the chosen one ticked.
  EXPECT_LT(ui.Centre(*dropdown->items()[2]).y, ui.Centre(*dropdown->items()[1]).y);
  EXPECT_LT(ui.Centre(*dropdown->items()[0]).y, ui.Centre("Difficulty").y);
  EXPECT_TRUE(dropdown->items()[0]->GetComponent<engine::Toggle>()->isOn());
  ui.Screenshot("widgets_dropdown_open");
  ui.Tap("Dropdown List/Item 2: Hard");
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(ui.TextOf("Difficulty/Label"), "Hard");
  EXPECT_FALSE(dropdown->IsExpanded());
  ui.Step();
  EXPECT_EQ(ui.Find("Dropdown List"), nullptr);
  // A tap beside an open list closes it unchanged.
  ui.Tap("Difficulty");
  ui.Tap(Vector2f{100, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  ui.Step();
  ui.Screenshot("widgets_dropdown_third");
}

TEST_F(ScreenDriverTest, ASliderDraggedHalfWayReadsAHalf) {
  engine::Slider* slider = WidgetSamples::BuildSlider(root, "Volume", {0, 0}, 480);
  ui.Step();
  const Vector2f handle = ui.Centre("Volume/Handle Slide Area/Handle");
  EXPECT_NEAR(handle.x, 360 - 240, 0.01f) << "the handle stands at the start";
  ui.Drag(handle, ui.Centre("Volume"), 8, 1);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
  EXPECT_NEAR(ui.Centre("Volume/Handle Slide Area/Handle").x, 360, 0.01f);
  EXPECT_NEAR(Box(*slider->fillRect->gameObject())[2], 360, 0.01f) << "the fill reaches the handle";
  ui.Screenshot("widgets_slider_half");
  // A tap on the track jumps there.
  ui.Tap(ui.Centre("Volume") + Vector2f{180, 0});
  EXPECT_NEAR(slider->value(), 0.875f, 1e-4f);
}

TEST_F(ScreenDriverTest, AToggleGroupKeepsOneOn) {
  engine::ToggleGroup* group = WidgetSamples::BuildToggleGroup(root, "Modes", {0, 0}, {"Solo", "Duo", "Trio"});
  ui.Step();
  const auto on = [&] {
    std::string which;
    for (const char* name : {"Toggle1", "Toggle2", "Toggle3"}) {
      if (ui.Widget<engine::Toggle>(std::string("Modes/") + name)->isOn()) which += name;
    }
    return which;
  };
  EXPECT_EQ(on(), "Toggle1") << "a group that must keep one turns its first on";
  ui.Tap("Modes/Toggle2");
  EXPECT_EQ(on(), "Toggle2");
  ui.Tap("Modes/Toggle2");
  EXPECT_EQ(on(), "Toggle2") << "the last one on stays on";
  ui.Tap("Modes/Toggle3");
  EXPECT_EQ(on(), "Toggle3");
  EXPECT_FALSE(ui.Widget<engine::Toggle>("Modes/Toggle2")->graphic->enabled()) << "its checkmark hidden";
  group->allowSwitchOff = true;
  ui.Tap("Modes/Toggle3");
  EXPECT_EQ(on(), "");
  ui.Tap("Modes/Toggle3");
  ui.Screenshot("widgets_toggle_group");
}

TEST_F(ScreenDriverTest, AGridLaysItsCellsOutAgainAfterAResize) {
  engine::GridLayoutGroup* grid = WidgetSamples::BuildGrid(root, "Grid", {0, 0}, {560, 600}, 12, {100, 100});
  ui.Step();
  EXPECT_EQ(grid->columns(), 5);
  const auto top_left = [&] { return Box(*grid->gameObject())[0] + 10; };
  EXPECT_NEAR(Box(ui.Get("Grid/Tile4"))[0], top_left() + 3 * 110, 0.01f) << "the fourth tile in the first row";
  EXPECT_NEAR(Box(ui.Get("Grid/Tile6"))[3], Box(ui.Get("Grid/Tile1"))[3] - 110, 0.01f);
  ui.Screenshot("widgets_grid_wide");
  grid->GetComponent<engine::RectTransform>()->SetSize({340, 600});
  ui.Step();
  EXPECT_EQ(grid->columns(), 3);
  EXPECT_NEAR(Box(ui.Get("Grid/Tile4"))[0], top_left(), 0.01f) << "the fourth tile starts the second row";
  EXPECT_NEAR(Box(ui.Get("Grid/Tile4"))[3], Box(ui.Get("Grid/Tile1"))[3] - 110, 0.01f);
  ui.Screenshot("widgets_grid_narrow");
}

TEST_F(ScreenDriverTest, FindsByPathOrNameAndReadsWhatIsShown) {
  WidgetSamples::BuildToggle(root, "Sound", {0, 200}, "Sound");
  engine::GameObject* hidden = WidgetSamples::Label("Hint", root, {0, -200}, {300, 60}, 20, "later")->gameObject();
  hidden->SetActive(false);
  EXPECT_EQ(ui.Find("UI/Sound/Label"), ui.Find("Sound/Label"));
  EXPECT_EQ(ui.Find("Label"), ui.Find("UI/Sound/Label"));
  EXPECT_EQ(ui.Find("UI/Nothing"), nullptr);
  EXPECT_EQ(ui.TextOf("Sound"), "Sound");
  EXPECT_FALSE(ui.IsActive("Hint"));
  EXPECT_EQ(ui.TextOf("Hint"), "later");
  EXPECT_EQ(ui.ColorOf("Sound/Background/Checkmark").b, 0.15f);
  engine::InputField* field = WidgetSamples::BuildInputField(root, "Name", {0, -400}, {400, 80});
  ui.Type("Name", "Ari");
  EXPECT_EQ(ui.TextOf("Name"), "Ari");
  EXPECT_EQ(ui.TextOf("Name/Text"), "Ari");
  EXPECT_TRUE(field->isFocused());
  ui.Key(engine::KeyCode::Backspace);
  EXPECT_EQ(ui.TextOf("Name"), "Ar");
  ui.Tap(Vector2f{50, 50});
  EXPECT_FALSE(field->isFocused()) << "a press elsewhere takes the focus";
}

}  // namespace
