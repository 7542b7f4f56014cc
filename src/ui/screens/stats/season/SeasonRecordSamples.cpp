/*
 * Builds the season record's object tree in code and stores the pieces its components need in
 * their fields. Build makes the blurred layer with the tab host, then the league list inside its
 * panel, then one season item that serves as the list's template. PlaceProfileItems runs on the
 * result of Build and swaps the item's two placeholder templates for ones made by the caller's
 * builders.
 */
#include "ui/screens/stats/season/SeasonRecordSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/stats/season/UISeasonRecord.h"
#include "ui/screens/stats/season/UISeasonRecord_Base.h"
#include "ui/screens/stats/season/UISeasonRecord_Item.h"

namespace SeasonRecordSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.13f, 0.14f, 0.2f, 1.0f};
constexpr engine::Color kItem{0.2f, 0.21f, 0.29f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr Vector2f kItemSize{940, 560};

// With both force-expand flags off, the row does not stretch its children over spare width or
// height. They stand 8 units apart.
engine::GameObject* Row(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* row = Rect(name, parent, at, size);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 8;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  return row;
}

// A placeholder card: the item's look before the profile's templates come.
engine::GameObject* Placeholder(const std::string& name, engine::GameObject* parent, Vector2f size) {
  engine::GameObject* o = Panel(name, parent, {0, 0}, size, {0.45f, 0.4f, 0.3f, 1})->gameObject();
  Label("Text", o, {0, -size.y / 2 + 14}, {size.x, 24}, 18, "");
  return o;
}

// Positions are offsets from the item's centre, so the edges come from half of kItemSize: left is
// -470 and top is 280. The texts start empty, and the item's fields point at the labels so that
// they can be filled later.
UISeasonRecord_Item* SeasonItem(engine::GameObject* parent) {
  engine::GameObject* o = Panel("Season", parent, {0, 0}, kItemSize, kItem)->gameObject();
  auto* item = o->AddComponent<UISeasonRecord_Item>();
  const float left = -kItemSize.x / 2;
  const float top = kItemSize.y / 2;
  item->txt_season_name = Label("Name", o, {left + 260, top - 36}, {480, 48}, 32, "");
  // Element order matters: league icon, left sword, right sword, division. Whoever fills the array
  // by index relies on it, and the season-end screen builds its own array in the same order.
  item->icon_league = {Panel("League", o, {kItemSize.x / 2 - 110, top - 90}, {110, 110}, {0.85f, 0.72f, 0.3f, 1}),
                       Panel("SwordL", o, {kItemSize.x / 2 - 185, top - 90}, {24, 96}, {0.75f, 0.75f, 0.8f, 1}),
                       Panel("SwordR", o, {kItemSize.x / 2 - 35, top - 90}, {24, 96}, {0.75f, 0.75f, 0.8f, 1}),
                       Panel("Division", o, {kItemSize.x / 2 - 110, top - 160}, {40, 40}, {0.9f, 0.9f, 0.95f, 1})};
  item->txt_last_league = Label("LastRank", o, {kItemSize.x / 2 - 110, top - 200}, {200, 36}, 26, "");
  item->txt_hero_wins = Label("HeroWins", o, {left + 200, top - 84}, {360, 36}, 24, "");
  engine::GameObject* heroes = Row("Heroes", o, {-60, top - 190}, {kItemSize.x - 160, 150});
  item->hero_content_root = &heroes->transform();
  // The template is a child of the item, not of the row, so the row's layout neither places it nor
  // leaves a gap for it. The unit template below is kept apart in the same way.
  item->hero_item_source = Placeholder("HeroTemplate", o, {110, 140});
  engine::GameObject* units = Row("Units", o, {-60, top - 350}, {kItemSize.x - 160, 140});
  item->unit_content_root = &units->transform();
  item->unit_item_source = Placeholder("UnitTemplate", o, {104, 136});
  const char* titles[] = {"Match time", "Upgrade time", "Hero kills", "Mines destroyed"};
  // Addresses of the item's own fields, so the loop can store each label straight into its field.
  // The order has to match titles, or a value would stand under the wrong heading.
  engine::Text** values[] = {&item->txt_average_match_time, &item->txt_average_upgrade_time,
                             &item->txt_average_hero_kill_count, &item->txt_average_mine_destruction_count};
  for (int i = 0; i < 4; ++i) {
    // The centres come out at -350, -115, 120 and 355. With labels 230 wide that leaves 5 units
    // between neighbours, and the last one ends at 470, exactly the item's right edge.
    const float x = left + 120 + 235.0f * static_cast<float>(i);
    Label(std::string("Title") + std::to_string(i), o, {x, -top + 90}, {230, 30}, 20, titles[i]);
    // The tier times are the longest text: a smaller size keeps it on one line.
    *values[i] = Label(std::string("Value") + std::to_string(i), o, {x, -top + 50}, {230, 40}, i == 1 ? 17 : 24, "");
  }
  return item;
}

}  // namespace

Screens Build(engine::GameObject& ui_root) {
  Screens out;
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1700};
  // The panel sits inside a layer object. The tab host goes on that layer, its parent, and the
  // same object is switched off at the end, so the background, panel and tabs show and hide
  // together.
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("SeasonRecord", ui_root, size, kPanel, &background);
  auto* base = panel->parent()->AddComponent<UISeasonRecord_Base>();
  base->background = background;
  engine::GameObject* tabs = Rect("Tabs", panel, {0, size.y / 2 - 60}, {size.x, 90});
  base->tr_tap_root = tabs;
  const char* names[] = {"League", "Challenge"};
  for (int i = 0; i < 2; ++i) {
    // The button gets an empty caption and a separate Title label, because the host keeps a
    // pointer to that text. The callback copies base and i, as both locals are gone when a tap
    // comes. The two push_back calls keep image and title at the same index that OnTap receives.
    engine::Button* tab = PopupSamples::BuildTapButton(std::string("Tab") + std::to_string(i), tabs,
                                                      {-160.0f + 320.0f * static_cast<float>(i), 0}, {300, 80},
                                                      [base, i] { base->OnTap(i); }, "", kButton);
    base->img_tap_base.push_back(tab->gameObject()->GetComponent<engine::Image>());
    base->txt_tap_title.push_back(Label("Title", tab->gameObject(), {0, 0}, {290, 70}, 28, names[i]));
  }
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, size.y / 2 + 40}, {80, 70},
                               [base] { base->OnBtnClose(); }, "X", kButton);
  // The height of 1560 centred at -60 puts the list's top at 720, 25 units below the tab strip,
  // which spans 745 to 835.
  engine::GameObject* list = Rect("LeagueSeasons", panel, {0, -60}, {size.x, size.y - 140});
  auto* record = list->AddComponent<UISeasonRecord>();
  record->background = background;
  engine::GameObject* content = Rect("Content", list, {0, 0}, {size.x - 40, size.y - 160});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10;
  column->childForceExpandHeight = false;
  record->content_root = &content->transform();
  // The template hangs under the list rather than under Content, so the column layout does not
  // count it as a season.
  record->item_source = SeasonItem(list);
  record->tr_not_record = Label("NoRecord", list, {0, 0}, {size.x - 100, 60}, 32, "No season played yet")->gameObject();
  // The list is switched off on its own as well as with the layer, so activating the layer alone
  // does not bring it up.
  list->SetActive(false);
  panel->parent()->SetActive(false);
  out.base = base;
  out.record = record;
  return out;
}

// Does nothing when the record or its item template is null. An empty builder, or one that returns
// null, leaves the present template in place, so either half can be supplied alone. A second call
// replaces what the first one placed.
void PlaceProfileItems(const Screens& screens, const ItemBuild& hero, const ItemBuild& unit) {
  if (screens.record == nullptr || screens.record->item_source == nullptr) return;
  UISeasonRecord_Item& item = *screens.record->item_source;
  // The source is a reference to the item's pointer, so the last assignment changes the item
  // itself.
  auto place = [&](engine::GameObject*& source, const ItemBuild& build) {
    if (!build) return;
    engine::GameObject* parent = source != nullptr ? source->parent() : item.gameObject();
    // Built before the old template is destroyed: the old one supplies the parent, and it must
    // survive if the builder returns null.
    engine::GameObject* built = build(*parent);
    if (built == nullptr) return;
    if (source != nullptr) engine::GameObject::Destroy(source);
    built->SetActive(false);
    source = built;
  };
  place(item.hero_item_source, hero);
  place(item.unit_item_source, unit);
}

}  // namespace SeasonRecordSamples
