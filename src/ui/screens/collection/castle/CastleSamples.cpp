// The castle information screen and the basic-skill tooltip, laid out by
// code in placeholder looks.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/stats/StatSamples.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/castle/UICastleInfo_Item.h"
#include "ui/screens/collection/castle/UISkillInfo.h"
#include "ui/screens/collection/castle/UISkillStatSlot.h"

namespace CollectionSamples {
namespace {

using namespace CollectionSampleParts;

// Width of one castle item. The other widths and side offsets follow from it: 860 for the stat
// list, 840 for a skill slot, 980 for the panel.
constexpr float kWidth = 900;

// Rows tall and wide enough for a stat's name and value at the least
// letter a reader reads.
UICardStat* StatList(engine::GameObject* parent, Vector2f at, Vector2f size, int columns) {
  return StatSamples::BuildStatList(parent, at, size, 30, columns);
}

// Stacks an object's children from the top, centred, with a fixed gap. Force expand is off so that
// spare room is not shared out among the rows.
engine::VerticalLayoutGroup* Column(engine::GameObject* o, float spacing) {
  auto* column = o->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = spacing;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  return column;
}

// Builds the template that the screen copies for the town hall and each listed building. Positions
// are measured from the item's centre, so its 780 height runs from 390 down to -390.
UICastleInfo_Item* CastleItem(engine::GameObject* parent) {
  engine::GameObject* o = Rect("CastleItem", parent, {0, 0}, {kWidth, 780});
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* item = o->AddComponent<UICastleInfo_Item>();
  // The centre is at x = -450 + 110 = -340, so the 180-wide icon spans -430 to -250. The texts
  // beside it are 620 wide around x = 60 and start at -250, exactly where the icon ends; moving
  // one means moving the other.
  item->icon_building = Box("Icon", o, {-kWidth / 2 + 110, 290}, {180, 180}, {0.7f, 0.6f, 0.45f, 1.0f});
  item->txt_name = Label("Name", o, {60, 340}, {620, 60}, 40);
  item->txt_level = Label("Level", o, {60, 280}, {620, 50}, 32);
  item->txt_desc = Label("Desc", o, {60, 220}, {620, 60}, 24);
  // One stat a row: "Base supply (tiers 1-3)" takes most of a half.
  item->stat = StatList(o, {0, 25}, {kWidth - 40, 306}, 1);
  // An empty holder for the skill slots. It spans y -380 to -160, below the stat list, which ends
  // at -128.
  item->tr_skill_root = Rect("Skills", o, {0, -270}, {kWidth - 40, 220});
  Column(item->tr_skill_root, 10);
  return item;
}

// Builds the template for one basic-skill row: icon, name and description, a lock cover, a new
// mark and a detail button.
UISkillStatSlot* SkillSlot(engine::GameObject* parent) {
  engine::GameObject* o = Rect("SkillSlot", parent, {0, 0}, {kWidth - 60, 115});
  o->AddComponent<engine::Image>()->set_color(kPanel);
  auto* slot = o->AddComponent<UISkillStatSlot>();
  slot->icon_skill = Box("Icon", o, {-kWidth / 2 + 90, 0}, {90, 90}, {0.5f, 0.75f, 0.9f, 1.0f});
  slot->txt_skill_name = Label("Name", o, {-40, 25}, {560, 50}, 32);
  slot->txt_skill_desc = Label("Desc", o, {-40, -25}, {560, 44}, 24);
  // The lock cover has the slot's full size and holds both the shade and the league text, so
  // switching this one object shows or hides them together. It is added after the icon and texts
  // to lie over them; the mark and the button come later still and stay above it.
  slot->tr_lock_league_root = Rect("Lock", o, {0, 0}, {kWidth - 60, 115});
  Box("Shade", slot->tr_lock_league_root, {0, 0}, {kWidth - 60, 115}, {0.05f, 0.05f, 0.05f, 0.6f});
  slot->txt_lock_league = Label("Text", slot->tr_lock_league_root, {0, 0}, {600, 60}, 28);
  slot->tr_lock_league_root->SetActive(false);
  slot->tr_noti = Box("New", o, {-kWidth / 2 + 135, 45}, {30, 30}, kMark, "badge_new")->gameObject();
  slot->tr_noti->SetActive(false);
  // The button is built without an action, and the slot is given its object, not the button
  // component.
  slot->tr_btn = Tap("Detail", o, {kWidth / 2 - 100, 0}, {120, 80}, {}, "Info")->gameObject();
  return slot;
}

// Builds the castle layer and hands its parts to the screen component. The root must have a
// RectTransform, because the panel's height is taken from the screen's.
void BuildCastle(engine::GameObject& ui_root, Screens& out) {
  const Vector2f screen_size = ui_root.GetComponent<engine::RectTransform>()->size();
  UIBlurredBackground* background = nullptr;
  // On a screen 1920 high the panel is 1720 high. The title is then centred at 860 - 60 = 800, and
  // the 1560-high scroll view, centred at -50, ends at 730, below the title's lower edge at 765.
  const Vector2f panel_size{kWidth + 80, screen_size.y - 200};
  engine::GameObject* panel = Layer("CastleInfo", ui_root, panel_size, &background);
  // The component sits on the panel's parent, the layer itself, so switching off the screen's
  // object takes the panel and everything in it along.
  auto* castle = panel->parent()->AddComponent<UICastleInfo>();
  castle->background = background;
  out.castle = castle;
  Label("Title", panel, {0, panel_size.y / 2 - 60}, {700, 70}, 44, "Castle");
  Tap("Close", panel, {panel_size.x / 2 - 60, panel_size.y / 2 - 60}, {90, 80}, [castle] { castle->OnClose(); }, "X");
  const Vector2f view_size{kWidth + 40, panel_size.y - 160};
  engine::GameObject* view = Rect("Scroll", panel, {0, -50}, view_size);
  view->AddComponent<engine::RaycastTarget>();
  // Clips rows that have scrolled beyond the view, which would otherwise show over the title and
  // the panel's edges.
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::GameObject* content = Rect("Content", view, {0, 0}, {kWidth + 40, 2600});
  auto* content_rect = content->GetComponent<engine::RectTransform>();
  // With the pivot at the top centre, a y of half the view's height puts the content's top edge on
  // the view's top edge, so the list opens at its first item. For a 1560-high view that is 780.
  content_rect->SetPivot({0.5f, 1.0f});
  content_rect->SetAnchoredPosition({0, view_size.y / 2});
  Column(content, 16);
  scroll->content = content_rect;
  castle->content_root = content;
  // The three templates hang under the panel and not under the content, so the content's column
  // never lays them out as rows. UICastleInfo::InitSingleton hides them.
  castle->item_source = CastleItem(panel);
  castle->item_skill_source = SkillSlot(panel);
  castle->item_dotline_source = Box("DotLine", panel, {0, 0}, {kWidth - 100, 6}, {0.8f, 0.8f, 0.85f, 0.6f}, "dotline")->gameObject();
  castle->list_id = {2, 3, 4};  // the barracks, the mine and the wall
}

// The tooltip goes directly under the root, outside the castle layer. Its small outer object
// carries the component, while the visible body is a child that can be placed separately.
void BuildSkillTooltip(engine::GameObject& ui_root, Screens& out) {
  engine::GameObject* o = Rect("SkillInfo", &ui_root, {0, 0}, {10, 10});
  auto* tooltip = o->AddComponent<UISkillInfo>();
  tooltip->tr_root = Rect("Body", o, {0, 0}, {460, 200});
  // It opens to the left of the button it belongs to.
  tooltip->tr_root->GetComponent<engine::RectTransform>()->SetPivot({1.05f, 0.5f});
  tooltip->tr_root->AddComponent<engine::Image>()->set_color({0.05f, 0.05f, 0.08f, 0.95f});
  tooltip->card_stat = StatList(tooltip->tr_root, {0, 0}, {440, 180}, 1);
  out.skill_tooltip = tooltip;
}

}  // namespace

// The castle is built first, so the tooltip is the later sibling and lies above it.
void BuildCastleScreens(engine::GameObject& ui_root, Screens& screens) {
  BuildCastle(ui_root, screens);
  BuildSkillTooltip(ui_root, screens);
}

}  // namespace CollectionSamples
