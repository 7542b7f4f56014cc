/*
 * Builds ready-made widgets from plain coloured panels and texts, without any art. Each builder
 * creates its object through Rect, adds the components, then hands the parts to the main
 * component, such as a slider's fill and handle or a list's row template. Positions and sizes are
 * fixed numbers that depend on each other, so changing one size usually means changing its
 * neighbours. Builders that fill themselves with options or rows do so last, when their parts are
 * connected.
 */
#include "ui/framework/widgets/WidgetSamples.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "engine/ui/widgets/OwnPart.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Outline.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace {

constexpr engine::Color kFrame{0.16f, 0.18f, 0.26f, 1.0f};
constexpr engine::Color kBox{0.85f, 0.85f, 0.88f, 1.0f};
constexpr engine::Color kAccent{0.95f, 0.65f, 0.15f, 1.0f};
constexpr engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kDark{0.1f, 0.1f, 0.12f, 1.0f};

engine::RectTransform* RectOf(engine::GameObject* o) { return o->GetComponent<engine::RectTransform>(); }

// Stretched over its parent, less `inset` on every side.
void Stretch(engine::RectTransform& rect, float inset = 0.0f) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  // With the anchors on the parent's corners, the size delta is added to the parent's size: an
  // inset of 10 gives -20, so a parent 200 wide leaves 180.
  rect.SetSizeDelta({-2 * inset, -2 * inset});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

void SampleListRow::RegisterMessages() {
  // The initializer of a local static runs once, so the handler is registered a single time
  // however many rows wake up.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<SampleListRow, int>("ScrollCellIndex", &SampleListRow::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void SampleListRow::Awake() {
  RegisterMessages();
  label = engine::OwnPart(label, *gameObject());
}

void SampleListRow::ScrollCellIndex(int index) {
  row = index;
  // The index counts from zero and the text from one: index 0 shows "Row 1". A row without a label
  // still records its index.
  if (label != nullptr) label->set_text("Row " + std::to_string(index + 1));
}

namespace WidgetSamples {

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  // The transform is added first because the size and position below are set on it; Panel and
  // Label then add their graphic to the same object.
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  return o;
}

engine::Image* Panel(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                     engine::Color color) {
  auto* image = Rect(name, parent, at, size)->AddComponent<engine::Image>();
  image->set_color(color);
  return image;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text) {
  auto* label = Rect(name, parent, at, size)->AddComponent<engine::Text>();
  label->set_fontSize(px);
  label->set_alignment(engine::TextAnchor::MiddleCenter);
  label->set_text(text);
  return label;
}

// Reuses an outline that is already there, so a second call does not stack another one. It returns
// the text it was given, which lets a Label call be wrapped in it.
engine::Text* Outlined(engine::Text* text) {
  auto* outline = text->gameObject()->GetComponent<engine::Outline>();
  if (outline == nullptr) outline = text->gameObject()->AddComponent<engine::Outline>();
  outline->effectColor = {0, 0, 0, 1};
  return text;
}

engine::Toggle* BuildToggle(engine::GameObject* parent, const std::string& name, Vector2f at, const std::string& label) {
  engine::GameObject* o = Rect(name, parent, at, {220, 80});
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kFrame);
  auto* toggle = o->AddComponent<engine::Toggle>();
  // Measured from the frame's centre, the box covers -103 to -47 and the label below covers -45 to
  // 105. They stay clear of each other and within the frame's 110 on either side.
  engine::Image* box = Panel("Background", o, {-75, 0}, {56, 56}, kBox);
  toggle->graphic = Panel("Checkmark", box->gameObject(), {0, 0}, {36, 36}, kAccent);
  Label("Label", o, {30, 0}, {150, 70}, 30, label)->set_alignment(engine::TextAnchor::MiddleLeft);
  return toggle;
}

engine::ToggleGroup* BuildToggleGroup(engine::GameObject* parent, const std::string& name, Vector2f at,
                                      const std::vector<std::string>& labels) {
  // Exactly what the row needs, as each toggle is 220 wide: three toggles take 660, two gaps of 20
  // and the padding of 10 at both ends add 60, which makes 720.
  const float width = 240.0f * static_cast<float>(labels.size());
  engine::GameObject* o = Rect(name, parent, at, {width, 100});
  auto* group = o->AddComponent<engine::ToggleGroup>();
  auto* row = o->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  row->padding = {10, 10, 10, 10};
  row->childForceExpandWidth = false;
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  for (size_t i = 0; i < labels.size(); ++i) {
    // The position is zero because the row layout places the toggles. Their names count from one,
    // so labels[0] belongs to "Toggle1".
    engine::Toggle* toggle = BuildToggle(o, "Toggle" + std::to_string(i + 1), {0, 0}, labels[i]);
    toggle->SetGroup(group);
  }
  return group;
}

engine::Slider* BuildSlider(engine::GameObject* parent, const std::string& name, Vector2f at, float width) {
  engine::GameObject* o = Rect(name, parent, at, {width, 60});
  o->AddComponent<engine::RaycastTarget>();
  auto* slider = o->AddComponent<engine::Slider>();
  Stretch(*Panel("Background", o, {0, 0}, {width, 20}, kFrame)->GetComponent<engine::RectTransform>(), 0);
  // Child 0 is the background only because it was created first; a part added before it would be
  // resized instead. The track takes the band from 35 to 65 percent of the height, 18 of the 60.
  RectOf(o->GetChild(0))->SetAnchorMin({0, 0.35f});
  RectOf(o->GetChild(0))->SetAnchorMax({1, 0.65f});
  // The fill grows over the track; the handle's centre runs from end to end.
  engine::GameObject* fill_area = Rect("Fill Area", o, {0, 0}, {width, 20});
  Stretch(*RectOf(fill_area));
  RectOf(fill_area)->SetAnchorMin({0, 0.35f});
  RectOf(fill_area)->SetAnchorMax({1, 0.65f});
  // The zero size does not matter, since the next line stretches the fill over its area.
  engine::Image* fill = Panel("Fill", fill_area, {0, 0}, {0, 0}, kAccent);
  Stretch(*fill->GetComponent<engine::RectTransform>());
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  engine::GameObject* handle_area = Rect("Handle Slide Area", o, {0, 0}, {width, 60});
  Stretch(*RectOf(handle_area));
  engine::Image* handle = Panel("Handle", handle_area, {0, 0}, {40, 60}, kBox);
  handle->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* handle_rect = handle->GetComponent<engine::RectTransform>();
  handle_rect->SetAnchorMin({0, 0});
  handle_rect->SetAnchorMax({0, 1});
  // The anchors meet horizontally, so 40 is the width itself. They are apart vertically, so 0
  // means the full height of the area.
  handle_rect->SetSizeDelta({40, 0});
  slider->handleRect = handle_rect;
  // Set after both rects are assigned, so that the starting value has its parts, and without
  // telling listeners of a change.
  slider->SetValueWithoutNotify(0.0f);
  return slider;
}

engine::Dropdown* BuildDropdown(engine::GameObject* parent, const std::string& name, Vector2f at,
                                const std::vector<std::string>& options) {
  constexpr Vector2f kSize{360, 80};
  engine::GameObject* o = Rect(name, parent, at, kSize);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kFrame);
  auto* dropdown = o->AddComponent<engine::Dropdown>();
  dropdown->captionText = Label("Label", o, {-20, 0}, {300, 70}, 30, "");
  Panel("Arrow", o, {150, 0}, {30, 30}, kAccent);
  // The list opens under the dropdown, its top at the dropdown's bottom.
  engine::GameObject* list = Rect("Template", o, {0, 0}, {kSize.x, kSize.y + 20});
  auto* list_rect = RectOf(list);
  // With the pivot on the top edge, the position below places that edge: the dropdown is 80 high,
  // so its bottom lies at -40.
  list_rect->SetPivot({0.5f, 1.0f});
  list_rect->SetAnchoredPosition({0, -kSize.y / 2});
  list->AddComponent<engine::Image>()->set_color(kDark);
  engine::GameObject* item = Rect("Item", list, {0, 0}, {kSize.x - 20, kSize.y});
  auto* item_rect = RectOf(item);
  item_rect->SetAnchorMin({0.5f, 1.0f});
  item_rect->SetAnchorMax({0.5f, 1.0f});
  item_rect->SetPivot({0.5f, 1.0f});
  item_rect->SetAnchoredPosition({0, -10});
  item->AddComponent<engine::RaycastTarget>();
  item->AddComponent<engine::Image>()->set_color(kFrame);
  auto* item_toggle = item->AddComponent<engine::Toggle>();
  // The mark covers -157 to -133 and the label below covers -120 to 160, both inside an item that
  // reaches 170 to either side.
  item_toggle->graphic = Panel("Item Checkmark", item, {-145, 0}, {24, 24}, kAccent);
  dropdown->itemText = Label("Item Label", item, {20, 0}, {280, 70}, 28, "");
  dropdown->itemText->set_alignment(engine::TextAnchor::MiddleLeft);
  dropdown->templateRect = list_rect;
  // The template is a pattern and stays hidden itself. The options follow once the caption, item
  // label and template are all assigned.
  list->SetActive(false);
  dropdown->AddOptions(options);
  return dropdown;
}

engine::InputField* BuildInputField(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* field = o->AddComponent<engine::InputField>();
  // Being 20 narrower than the field, the text keeps a margin of 10 on the left and right.
  engine::Text* text = Label("Text", o, {0, 0}, {size.x - 20, size.y}, 30, "");
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  text->set_color(kDark);
  field->set_textComponent(text);
  return field;
}

engine::LoopScrollRect* BuildList(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size,
                                  int rows, float row_height) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kFrame);
  o->AddComponent<engine::RectMask2D>();
  auto* list = o->AddComponent<engine::LoopScrollRect>();
  engine::GameObject* content = Rect("Content", o, {0, 0}, size);
  list->content = RectOf(content);
  // The row is 8 lower than the spacing set below, which shows as a gap: a row_height of 90 gives
  // rows of 82.
  engine::GameObject* cell = Rect("Row", o, {0, 0}, {size.x - 20, row_height - 8});
  // Hidden because it is the pattern for the rows and not a row of the list.
  cell->SetActive(false);
  cell->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = cell->AddComponent<SampleListRow>();
  row->label = Label("RowLabel", cell, {0, 0}, {size.x - 40, row_height - 8}, 30, "");
  row->label->set_color(kDark);
  list->cell_template = cell;
  list->cell_spacing = row_height;
  // One more than fits, because a scrolled view can cut a row at both ends. A view 400 high with
  // rows of 90 gives 5 + 1 = 6: scrolled by 80, it shows 10 of the first row, four whole rows and
  // 30 of the sixth. row_height must be above zero, as it divides here.
  list->visibleCells = static_cast<int>(std::ceil(size.y / row_height)) + 1;
  list->snapSize = {0, row_height};
  list->totalCount = rows;
  // Filling comes last, when the template, spacing, cell count and total it draws on are set.
  list->RefillCells(0);
  return list;
}

engine::GridLayoutGroup* BuildGrid(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size,
                                   int count, Vector2f cell) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::Image>()->set_color(kFrame);
  auto* grid = o->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = {10, 10};
  // Padding and spacing take their share of the width: four cells of 110 need 440 + 30 + 20 = 490,
  // so they fit across a grid of 500.
  grid->padding = {10, 10, 10, 10};
  for (int i = 0; i < count; ++i) {
    engine::Image* tile = Panel("Tile" + std::to_string(i + 1), o, {0, 0}, cell, kBox);
    // The number is a child of its tile and not of the grid, so it takes no cell of its own and
    // moves with the tile.
    Label("Number", tile->gameObject(), {0, 0}, cell, 28, std::to_string(i + 1))->set_color(kDark);
  }
  return grid;
}

}  // namespace WidgetSamples
