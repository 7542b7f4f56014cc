/*
 * Builds the season reward screen as a tree of objects: a blurred layer, a panel with title and
 * close button, a column for the reward lines and one line as the template. The screen component
 * sits on the layer's root, and its pointers are wired by hand here. Nothing fills the column yet,
 * and the tree is handed back inactive.
 */
#include "ui/screens/modes/challenge/ChallengeSeasonSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/modes/challenge/UIChellengeModeSeason_Info.h"

namespace ChallengeSeasonSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.13f, 0.14f, 0.2f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};

// Positions follow from the width: at 780 the rank label is centred at -195 and 390 wide, the icon
// at 135, the amount at 235. Both texts start empty.
UIChellengeModeSeason_Info_Item* Line(engine::GameObject* parent, float width) {
  engine::GameObject* o = Rect("Line", parent, {0, 0}, {width, 76});
  auto* line = o->AddComponent<UIChellengeModeSeason_Info_Item>();
  line->txt_rank = Label("Rank", o, {-width / 4, 0}, {width / 2, 60}, 30, "");
  line->icon_reward = Panel("Currency", o, {width / 4 - 60, 0}, {44, 44}, {0.85f, 0.25f, 0.35f, 1});
  line->txt_amount = Label("Amount", o, {width / 4 + 40, 0}, {160, 60}, 30, "");
  line->tr_line = Panel("Separator", o, {0, -37}, {width - 40, 2}, {0.5f, 0.5f, 0.6f, 1})->gameObject();
  return line;
}

}  // namespace

UIChellengeModeSeason_Info* BuildSeasonInfo(engine::GameObject& ui_root) {
  // Taken before the layer is built, since the new layer itself becomes a child of `ui_root`;
  // applied at the end by SetSiblingIndex.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  const Vector2f size{820, 900};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("ChallengeSeasonInfo", ui_root, size, kPanel, &background);
  engine::GameObject* o = panel->parent();
  auto* screen = o->AddComponent<UIChellengeModeSeason_Info>();
  screen->background = background;
  Label("Title", panel, {0, size.y / 2 - 50}, {size.x - 160, 56}, 36, "Season rewards");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, size.y / 2 - 50}, {80, 70},
                               [screen] { screen->OnBtnClose(); }, "X", kButton);
  engine::GameObject* content = Rect("Lines", panel, {0, -40}, {size.x - 40, size.y - 140});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 4;
  column->childForceExpandHeight = false;
  screen->content_root = &content->transform();
  // The template hangs on the panel, not in the column, so the layout group does not count it as a
  // row.
  screen->item_source = Line(panel, size.x - 40);
  o->SetSiblingIndex(place);
  o->SetActive(false);
  return screen;
}

}  // namespace ChallengeSeasonSamples
