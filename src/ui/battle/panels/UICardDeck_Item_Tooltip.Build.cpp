// The tooltip's scene, built by code: a board above the held slot with the
// name, level, description and a column of stat rows, and the tip below it.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

// The board's width and height; the places of the parts below are worked out from its centre.
constexpr float kBoardWidth = 300.0f;
constexpr float kBoardHeight = 190.0f;
// Above the slot it explains.
constexpr float kBoardLift = 190.0f;

// Adds an image only when a sprite is named; without one the object merely groups or places its
// children.
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                         const std::string& sprite = {}) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, at, size);
  if (!sprite.empty()) o->AddComponent<engine::Image>()->set_sprite(sprite);
  return o;
}

// Makes an empty text: only size and alignment are set, and the words come later.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int font,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
  engine::Text* text = Rect(name, parent, at, size)->AddComponent<engine::Text>();
  text->set_fontSize(font);
  text->set_alignment(anchor);
  return text;
}

}  // namespace

// The root has no size of its own and everything hangs from it by offsets, so moving the root
// moves board and tip together.
UICardDeck_Item_Tooltip* UICardDeck_Item_Tooltip::Build(engine::GameObject& parent) {
  engine::GameObject* root = Rect("UICardDeck_Item_Tooltip", &parent, {0, 0}, {0, 0});
  auto* tooltip = root->AddComponent<UICardDeck_Item_Tooltip>();
  // On the root, so that it covers the board and the tip alike.
  tooltip->canvas_group = root->AddComponent<engine::CanvasGroup>();
  engine::GameObject* board = Rect("Board", root, {0, kBoardLift}, {kBoardWidth, kBoardHeight}, "tooltip_board");
  tooltip->board = board->GetComponent<engine::RectTransform>();
  // The board spans 95 to 285 above the root. The tip's centre at 190 - 95 - 8 = 87 with a height
  // of 16 makes its top meet the board's lower edge at 95.
  engine::GameObject* tip = Rect("Tip", root, {0, kBoardLift - kBoardHeight * 0.5f - 8}, {24, 16}, "tooltip_tip");
  tooltip->tip = tip->GetComponent<engine::RectTransform>();
  // The inner left edge, 12 inside the board: -138.
  const float left = -kBoardWidth * 0.5f + 12;
  tooltip->txt_name = Label("Name", board, {0, 78}, {kBoardWidth - 24, 26}, 18);
  // Lies exactly over the other name label, so it starts hidden; with both active the two texts
  // would overprint.
  tooltip->txt_name_unit = Label("NameUnit", board, {0, 78}, {kBoardWidth - 24, 26}, 18);
  tooltip->txt_name_unit->gameObject()->SetActive(false);
  engine::GameObject* level = Rect("LevelGroup", board, {kBoardWidth * 0.5f - 40, 78}, {60, 22});
  tooltip->level_group = {level};
  tooltip->txt_level = Label("Level", level, {0, 0}, {60, 22}, 14, engine::TextAnchor::MiddleRight);
  // Covers -7 to 63 on the board, between the name line, which begins at 65, and the power block,
  // which ends at -10. A taller text area would run into either.
  tooltip->desc_root = Rect("Desc", board, {0, 28}, {kBoardWidth - 24, 70});
  tooltip->txt_desc = Label("Text", tooltip->desc_root, {0, 0}, {kBoardWidth - 24, 70}, 14, engine::TextAnchor::UpperLeft);
  tooltip->power_root = Rect("Power", board, {0, -50}, {kBoardWidth - 24, 80});
  // Placed within the power block, not the board. Its centre at -138 + 60 = -78 and width of 120
  // put its left side on the inner edge.
  tooltip->stat_root = Rect("Stats", tooltip->power_root, {left + 60, 28}, {120, 24});
  // One row: its icon and value.
  engine::GameObject* row = Rect("Stat", tooltip->stat_root, {0, 0}, {22, 22}, "stat_icon");
  // Starts at 60 - 45 = 15 from the icon's centre, 4 pixels clear of the icon's right side at 11.
  Label("Value", row, {60, 0}, {90, 22}, 16);
  tooltip->stat_source = row;
  tooltip->stat_icons = {"stat_icon_hp", "stat_icon_ap", "stat_icon_heal", "stat_icon_ice", "stat_icon_rage",
                         "stat_icon_watch"};
  // Hidden last, once all parts are in place, so nothing shows until the tooltip is called for.
  root->SetActive(false);
  return tooltip;
}
