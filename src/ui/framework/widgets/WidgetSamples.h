#pragma once
// Code-built templates of the engine's shared widgets, in placeholder looks,
// for screens and tests: a labelled toggle and a row of toggles in a group,
// a slider with its fill and handle, a dropdown with its list template, a
// text field, a recycling list of numbered rows in a masked viewport, and a
// grid of tiles. Each sits centred at `at` in its parent's rectangle; every
// part that takes a touch carries a hit target.

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Dropdown;
class GameObject;
class GridLayoutGroup;
class Image;
class InputField;
class LoopScrollRect;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

// A row of a sample list: shows "Row N" (from 1) for the row it is told.
class SampleListRow : public engine::Component {
 public:
  engine::Text* label = nullptr;
  int row = -1;
  void Awake() override;
  void ScrollCellIndex(int index);
  static void RegisterMessages();
};

namespace WidgetSamples {

// A sale badge's ground: light enough for the dark words of a global sale,
// dark enough for white words, with or without the outline the badge turns
// on for a regional sale.
inline constexpr engine::Color kSaleBadge{0.92f, 0.36f, 0.32f, 1.0f};

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size);
engine::Image* Panel(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                     engine::Color color);
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text);
// The one outline a text takes where it lies on a ground of a colour of its
// own (a button's face, a tab, a gauge, a picture): opaque black, as wide as
// the drawing makes every outline. Returns the text.
engine::Text* Outlined(engine::Text* text);

engine::Toggle* BuildToggle(engine::GameObject* parent, const std::string& name, Vector2f at, const std::string& label);
// Toggles side by side under one group that keeps one on.
engine::ToggleGroup* BuildToggleGroup(engine::GameObject* parent, const std::string& name, Vector2f at,
                                      const std::vector<std::string>& labels);
engine::Slider* BuildSlider(engine::GameObject* parent, const std::string& name, Vector2f at, float width);
engine::Dropdown* BuildDropdown(engine::GameObject* parent, const std::string& name, Vector2f at,
                                const std::vector<std::string>& options);
engine::InputField* BuildInputField(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size);
// `rows` rows `row_height` apart in a `size` viewport that clips them.
engine::LoopScrollRect* BuildList(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size,
                                  int rows, float row_height);
// `count` numbered tiles in a grid that fits as many columns as it can.
engine::GridLayoutGroup* BuildGrid(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size,
                                   int count, Vector2f cell);

}  // namespace WidgetSamples
