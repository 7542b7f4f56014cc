// The pack tooltip built by code: a body with an arrow under it, the
// ordinary layout (gold, sure counts, chances, total) and the cash-pack
// layout (minimum-to-maximum rows), inside a bound of the screen's size.

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/cardpacks/CardPackSamples.h"
#include "ui/screens/cardpacks/UIOpenCardPack_Item.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo_Item.h"

namespace CardPackSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

// The layout is worked out from this size, with positions taken at centres. The title spans 119 to
// 159 above the body's centre, and the layout panels, 270 high and moved down by 20, reach up to
// 115, so the two do not overlap.
constexpr Vector2f kBody{400, 330};
constexpr float kRowHeight = 40;

// Makes a container that stacks its children from the top. With forced expansion off, rows stay
// close together under the upper edge instead of being spread over the whole column.
engine::GameObject* Column(const char* name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  auto* column = o->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 2;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  return o;
}

// Builds the template that the tooltip copies for count and chance rows. Its texts start empty
// because Setup fills them on each copy, and its width of 180 fits the 190 of a column.
UICardPackInfo_Item* BuildRow(engine::GameObject* parent) {
  engine::GameObject* o = Rect("InfoRow", parent, {0, 0}, {180, kRowHeight});
  auto* row = o->AddComponent<UICardPackInfo_Item>();
  row->icon_card = Panel("Icon", o, {-70, 0}, {32, 32}, {0.8f, 0.7f, 0.9f, 1});
  row->text_card_count = Label("Count", o, {-10, 0}, {80, kRowHeight}, 22, "");
  row->text_card_rarity = Label("Rarity", o, {60, 0}, {90, kRowHeight}, 18, "");
  return row;
}

// Template for a cash-pack row, wider than the ordinary one because it holds a title and a
// minimum-to-maximum range.
UIOpenCardPack_Item* BuildRangeRow(engine::GameObject* parent) {
  engine::GameObject* o = Rect("RangeRow", parent, {0, 0}, {360, kRowHeight});
  auto* row = o->AddComponent<UIOpenCardPack_Item>();
  row->icon_reward = Panel("Icon", o, {-150, 0}, {32, 32}, {0.9f, 0.8f, 0.4f, 1});
  row->txt_title = Label("Title", o, {-50, 0}, {160, kRowHeight}, 20, "");
  row->txt_reward_count = Label("Count", o, {100, 0}, {112, kRowHeight}, 20, "");
  row->box_scale = 2.5f;
  return row;
}

// Fills slot 0 of tr_type_root, the one SetupBasic shows. The gold and total line ends at 95 and
// the columns start at 90, so they stay clear of each other. A column gets at most four rows, 4 x
// 40 + 3 x 2 = 166, within its height of 220.
void BuildOrdinary(UICardPackInfo& info, engine::GameObject* body) {
  engine::GameObject* o = Rect("Ordinary", body, {0, -20}, {kBody.x, kBody.y - 60});
  info.tr_type_root[0] = o;
  Panel("GoldIcon", o, {-150, 112}, {30, 30}, {0.95f, 0.8f, 0.2f, 1});
  info.txt_goldCount = Label("Gold", o, {-70, 112}, {140, 34}, 22, "");
  Panel("CardsIcon", o, {60, 112}, {30, 30}, {0.6f, 0.6f, 0.85f, 1});
  info.txt_totalCount = Label("Total", o, {130, 112}, {100, 34}, 22, "");
  info.tr_expend_root = &Column("Sure", o, {-95, -20}, {190, 220})->transform();
  info.tr_percentage_root = &Column("Chance", o, {95, -20}, {190, 220})->transform();
  // The template hangs beside the columns, not in one, so the layout groups never reserve space
  // for it.
  info.desc_source = BuildRow(o);
}

void BuildCash(UICardPackInfo& info, engine::GameObject* body) {
  engine::GameObject* o = Rect("Cash", body, {0, -20}, {kBody.x, kBody.y - 60});
  info.tr_type_root[1] = o;
  // A cash pack has at most six rows, and 6 x 40 + 5 x 2 = 250 is exactly this column's height; a
  // seventh row or a wider spacing would overflow it.
  engine::GameObject* rows = Column("Rows", o, {0, 0}, {kBody.x - 20, kBody.y - 80});
  info.tr_lucky_pack_root = &rows->transform();
  info.lucky_pack_source = BuildRangeRow(o);
}

}  // namespace

// ui_root must carry a RectTransform, since its size is read at once and sets the bound.
UICardPackInfo* BuildCardPackInfo(engine::GameObject& ui_root) {
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("UICardPackInfo", &ui_root, {0, 0}, size);
  auto* info = o->AddComponent<UICardPackInfo>();
  info->rootBound = Rect("Bound", o, {0, 0}, {size.x - 40, size.y - 40})->GetComponent<engine::RectTransform>();
  // The root serves as an anchor point: tip and body are placed as offsets from it, so moving the
  // root moves the whole tooltip.
  engine::GameObject* root = Rect("Root", o, {0, 0}, {10, 10});
  info->rootTooltip = &root->transform();
  // The arrow points down at the target; the body sits above it.
  info->tip = &Panel("Tip", root, {0, 60}, {30, 30}, {0.12f, 0.11f, 0.18f, 0.97f})->transform();
  // The centre lies at 60 + 165 = 225, which puts the body's lower edge at 60, level with the
  // middle of the arrow.
  engine::Image* body = Panel("Body", root, {0, 60 + kBody.y / 2}, kBody, {0.12f, 0.11f, 0.18f, 0.97f});
  info->rootBase = body->gameObject()->GetComponent<engine::RectTransform>();
  info->txt_title = Label("Title", body->gameObject(), {0, kBody.y / 2 - 26}, {kBody.x - 20, 40}, 26, "");
  BuildOrdinary(*info, body->gameObject());
  BuildCash(*info, body->gameObject());
  return info;
}

}  // namespace CardPackSamples
