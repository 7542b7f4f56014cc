/*
 * Builds in code the object tree of a stat list: a grid that holds one switched-off sample row.
 * BuildStatList works out the cell size from the space and column count, and RowTemplate lays out
 * a row of that size and stores its parts in the slot component's fields. The list component then
 * gets the row as its source, so the sample has to be complete before it is handed over.
 */
#include "ui/screens/collection/stats/StatSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "ui/screens/collection/stats/UICardStatSlot.h"

namespace StatSamples {

using namespace CollectionSampleParts;

namespace {

engine::Text* Left(engine::Text* t) {
  t->set_alignment(engine::TextAnchor::MiddleLeft);
  return t;
}

// Offsets are measured from the middle of the row, so the left edge is at minus half the width.
// Sizes derive from `width` and `height`, which lets the same layout serve different column
// counts.
UICardStatSlot* RowTemplate(engine::GameObject* list, float width, float height) {
  engine::GameObject* o = Rect("StatRow", list, {0, 0}, {width, height});
  o->AddComponent<engine::Image>()->set_color({0.30f, 0.26f, 0.22f, 1.0f});
  auto* slot = o->AddComponent<UICardStatSlot>();
  const float left = -width / 2;
  const int px = static_cast<int>(height * 0.5f);
  // With a height of 40 the icon is 32 wide and centred 24 from the left edge. It covers 8 to 40
  // and ends exactly where the name strip begins.
  slot->img_icon = Box("Icon", o, {left + height / 2 + 4, 0}, {height - 8, height - 8}, {0.55f, 0.45f, 0.30f, 1.0f});
  // The name's format sets it dark: it stands on a light strip of its own,
  // between the icon and the values' half of the row (a value's light text
  // would not read on the strip).
  const float name_width = width / 2 - height - 6;
  const float name_x = left + height + name_width / 2;
  Box("NameBack", o, {name_x, 0}, {name_width, height - 4}, {0.86f, 0.81f, 0.72f, 1.0f});
  slot->stat_name = Left(Label("Name", o, {name_x, 0}, {name_width, height}, px));
  // Centred at 0.22 of the width and 0.44 wide, the value starts exactly at the middle of the row.
  // A width of 300 gives 0 to 132.
  const float value_x = width * 0.22f;
  slot->stat_value = Left(Label("Value", o, {value_x, 0}, {width * 0.44f, height}, px));
  slot->stat_value->set_color({0.97f, 0.93f, 0.84f, 1.0f});
  slot->value_mana_icon = Box("ManaIcon", o, {width / 2 - height / 2 - 4, 0}, {height - 12, height - 12},
                              {0.35f, 0.55f, 0.95f, 1.0f}, "icon_mana");
  // This group and the tier upgrade group below cover the same area as the plain value, so the
  // three are alternatives: showing two together would print them over each other.
  slot->tr_resource = Rect("Resource", o, {value_x, 0}, {width * 0.44f, height});
  Box("ManaIcon", slot->tr_resource, {-width * 0.2f, 0}, {height - 12, height - 12}, {0.35f, 0.55f, 0.95f, 1.0f},
      "icon_mana");
  slot->stat_mana = Left(Label("Mana", slot->tr_resource, {-width * 0.08f, 0}, {width * 0.14f, height}, px));
  slot->stat_time = Left(Label("Time", slot->tr_resource, {width * 0.12f, 0}, {width * 0.2f, height}, px));
  slot->tr_tier_upgrade = Rect("TierUpgrade", o, {value_x, 0}, {width * 0.44f, height});
  slot->stat_tier_upgrade_unlock_count =
      Left(Label("Count", slot->tr_tier_upgrade, {-width * 0.08f, 0}, {width * 0.14f, height}, px));
  slot->stat_tier_upgrade_unlock_time =
      Left(Label("UpgradeTime", slot->tr_tier_upgrade, {width * 0.12f, 0}, {width * 0.2f, height}, px));
  for (engine::Text* t : {slot->stat_mana, slot->stat_time, slot->stat_tier_upgrade_unlock_count,
                          slot->stat_tier_upgrade_unlock_time}) {
    t->set_color({0.97f, 0.93f, 0.84f, 1.0f});
  }
  // Switched off once all parts are in place, so the sample does not appear as a row of its own.
  o->SetActive(false);
  return slot;
}

}  // namespace

UICardStat* BuildStatList(engine::GameObject* parent, Vector2f at, Vector2f size, float row_height, int columns) {
  engine::GameObject* o = Rect("Stat", parent, at, size);
  auto* grid = o->AddComponent<engine::GridLayoutGroup>();
  // The gaps between columns are taken off before dividing: 306 wide with 2 columns gives (306 -
  // 6) / 2 = 150. The 6 must equal the horizontal spacing set below, or the cells no longer fill
  // the width. `columns` has to be at least 1.
  const float width = (size.x - 6.0f * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  grid->cellSize = {width, row_height};
  grid->spacing = {6, 4};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  auto* stat = o->AddComponent<UICardStat>();
  stat->stat_source = RowTemplate(o, width, row_height)->gameObject();
  return stat;
}

}  // namespace StatSamples
