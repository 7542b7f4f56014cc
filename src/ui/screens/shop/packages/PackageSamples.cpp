/*
 * Builds widget trees in code and wires the child objects into the public fields that the slot and
 * cell classes work with. Small helpers make labels, buttons and rows; BuildReward() feeds
 * BuildCell(), which feeds the two slot builders. Positions are offsets from the parent's centre,
 * so edges are reached through half sizes. Slots, cells and reward cells are returned inactive, as
 * templates that their user has to activate.
 */
#include "ui/screens/shop/packages/PackageSamples.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/packages/UICashshop_MultiPackageSlot.h"
#include "ui/screens/shop/packages/cells/UICashShop_Reward.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/screens/shop/page/UIScrollItemRatio.h"

namespace PackageSamples {
namespace {

using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kSlot{0.30f, 0.22f, 0.40f, 1};
constexpr engine::Color kCell{0.20f, 0.16f, 0.30f, 1};
constexpr engine::Color kIcon{0.90f, 0.75f, 0.30f, 1};
constexpr engine::Color kButton{0.20f, 0.55f, 0.30f, 1};
// Partly transparent, so a locked slot still shows through its shield.
constexpr engine::Color kShield{0.05f, 0.05f, 0.08f, 0.75f};
constexpr engine::Color kReward{0.35f, 0.30f, 0.50f, 1};

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text = "") {
  return WidgetSamples::Label(name, parent, at, size, px, text);
}

// Image, raycast target and QButton sit on one object; BuildSlot() relies on this when it fetches
// the buy button's Image from the button's own object.
QButton* Button(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, engine::Color color) {
  engine::Image* image = Panel(name, parent, at, size, color);
  image->gameObject()->AddComponent<engine::RaycastTarget>();
  return image->gameObject()->AddComponent<QButton>();
}

// Forced expansion is off so that children keep their own widths and gather in the middle instead
// of being stretched over the row.
engine::GameObject* Row(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, float spacing) {
  engine::GameObject* o = Rect(name, parent, at, size);
  auto* row = o->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = spacing;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  return o;
}

// The one label stands in for the sale, bonus and worth texts, so whichever is written last is
// what shows.
UISaleItem* Badge(engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Panel("SaleBadge", parent, at, {120, 44}, WidgetSamples::kSaleBadge)->gameObject();
  auto* badge = o->AddComponent<UISaleItem>();
  badge->txt_sale = WidgetSamples::Outlined(Label("SaleText", o, {0, 0}, {120, 44}, 24));
  badge->txt_bonus[0] = badge->txt_sale;  // one label for every variant
  badge->txt_worth[0] = badge->txt_sale;
  o->SetActive(false);
  return badge;
}

// A reward cell template: picture slots, name and count lines.
UICashShop_Reward* BuildReward(const std::string& name, engine::GameObject* parent, bool card) {
  engine::GameObject* o = Panel(name, parent, {0, 0}, {110, 130}, kReward)->gameObject();
  auto* cell = o->AddComponent<UICashShop_Reward>();
  // The push order fixes the indices: 0 is the main picture and 1 the small corner icon. Only card
  // cells have 2 and 3, so code using those indices must know it holds a card cell.
  cell->image_reward.push_back(Panel(name + "Pic", o, {0, 15}, {80, 80}, kIcon));
  cell->image_reward.push_back(Panel(name + "Pic1", o, {-35, -30}, {28, 28}, {1, 0.3f, 0.4f, 1}));
  if (card) {
    cell->image_reward.push_back(Panel(name + "Pic2", o, {0, 15}, {60, 60}, {0.6f, 0.8f, 1, 1}));
    cell->image_reward.push_back(Panel(name + "Pic3", o, {30, 45}, {24, 24}, {0.9f, 0.9f, 0.9f, 1}));
    cell->txt_card_count = Label(name + "CardCount", o, {30, -20}, {60, 30}, 20);
  }
  cell->txt_reward.push_back(Label(name + "Line0", o, {0, -42}, {110, 30}, 20));
  cell->txt_reward.push_back(Label(name + "Line1", o, {25, -15}, {70, 26}, 20));
  o->SetActive(false);
  return cell;
}

// A product cell: the main reward and, for whole packages, two layout roots
// with reward cells and over-icons, a detail button and the price.
UICashShop_SpecialProduct* BuildCell(const std::string& name, engine::GameObject* parent, Vector2f size, bool package) {
  // The base panel is both the background and the press area. Lines are placed from the half
  // height: in a cell 190 high the league name sits at y = 95 - 16 = 79 and the amount at -95 + 22
  // = -73.
  engine::Image* base = Panel(name, parent, {0, 0}, size, kCell);
  engine::GameObject* o = base->gameObject();
  o->AddComponent<engine::RaycastTarget>();
  auto* cell = o->AddComponent<UICashShop_SpecialProduct>();
  cell->img_base = base;
  const float h = size.y;
  cell->txt_league_name = Label(name + "League", o, {0, h / 2 - 16}, {size.x, 28}, 18);
  cell->icon_product = Panel(name + "Product", o, {0, 12}, {size.x * 0.5f, size.x * 0.5f}, kIcon);
  cell->icon_card = Panel(name + "CardPic", o, {0, 12}, {size.x * 0.45f, size.x * 0.55f}, {0.6f, 0.8f, 1, 1});
  // The pivot is the card picture's own transform, so moving or scaling it affects that picture
  // alone.
  cell->pivot_card = &cell->icon_card->transform();
  cell->icon_reward = Panel(name + "Currency", o, {-size.x * 0.3f, -h / 2 + 22}, {26, 26}, {1, 0.3f, 0.4f, 1});
  cell->txt_reward = Label(name + "Amount", o, {10, -h / 2 + 22}, {size.x - 40, 30}, 24);
  cell->txt_league_pack_name = Label(name + "PackName", o, {0, -h / 2 + 22}, {size.x, 30}, 20);
  // Pack count and card count share one spot, so only one of them can be readable at a time.
  cell->txt_pack_count = Label(name + "PackCount", o, {size.x / 2 - 30, -h / 2 + 50}, {60, 26}, 20);
  cell->txt_card_count = Label(name + "CardCount", o, {size.x / 2 - 30, -h / 2 + 50}, {60, 26}, 20);
  // Whole packages show several rewards instead of one product picture, so that picture is
  // switched off and the reward roots are added.
  if (package) {
    cell->icon_product->gameObject()->SetActive(false);
    engine::GameObject* two = Row(name + "Root2", o, {0, 15}, {size.x - 10, 140}, 8);
    engine::GameObject* three = Rect(name + "Root3", o, {0, 15}, {size.x - 10, 140});
    // The order matters to index users: 0 is the automatic row, 1 a plain rect without a layout
    // group, whose over-icons therefore keep their hand-set positions.
    cell->tr_reward_type = {&two->transform(), &three->transform()};
    cell->reward_type3_icon = {Panel(name + "Over0", three, {70, -30}, {50, 50}, kIcon),
                               Panel(name + "Over1", three, {70, 35}, {50, 50}, kIcon)};
    for (engine::Image* icon : cell->reward_type3_icon) icon->gameObject()->SetActive(false);
    // The three reward templates are kept under their own small holder, outside both reward roots,
    // so they take no place in the row. Only the card template is built with the extra pictures
    // and the card count.
    engine::GameObject* templates = Rect(name + "Templates", o, {0, 0}, {10, 10});
    cell->root_reward = &templates->transform();
    cell->reward_type3_item = BuildReward(name + "Item", templates, false);
    cell->reward_type3_pack = BuildReward(name + "Pack", templates, false);
    cell->reward_type3_card = BuildReward(name + "Card", templates, true);
    QButton* detail = Button(name + "Detail", o, {size.x / 2 - 24, h / 2 - 24}, {40, 40}, {0.3f, 0.5f, 0.9f, 1});
    Label(name + "DetailMark", detail->gameObject(), {0, 0}, {40, 40}, 26, "i");
    cell->btn_detail = detail;
    // Centres the line, which was built at x = 10 to leave room for the currency icon on its left.
    cell->txt_reward->transform().SetLocalPosition({0, -h / 2 + 22, 0});
  }
  o->SetActive(false);
  return cell;
}

}  // namespace

UICashShop_SpecialProduct* BuildProductCell(const std::string& name, engine::GameObject* parent, Vector2f size) {
  return BuildCell(name, parent, size, true);
}

// With a 960 by 300 slot, top is 150 and the left edge is -480, so the emblem lands at (-430, 105)
// and the name at y = 122.
UICashShop_SpecialPackageSlot* BuildSlot(const char* name, engine::GameObject* parent) {
  engine::GameObject* o = Panel(name, parent, {0, 0}, {kSlotWidth, kSlotHeight}, kSlot)->gameObject();
  auto* slot = o->AddComponent<UICashShop_SpecialPackageSlot>();
  const float top = kSlotHeight / 2;
  slot->icon_league = Panel("LeagueEmblem", o, {-kSlotWidth / 2 + 50, top - 45}, {70, 70}, {0.4f, 0.7f, 0.9f, 1});
  slot->icon_league_sub = Panel("LeagueSub", o, {-kSlotWidth / 2 + 80, top - 75}, {30, 30}, {0.9f, 0.9f, 0.9f, 1});
  slot->txt_name = Label("Name", o, {-150, top - 28}, {520, 44}, 32);
  slot->txt_title_desc = Label("TitleDesc", o, {-150, top - 64}, {520, 32}, 22);
  slot->txt_sell_end_time = Label("SellEnd", o, {260, top - 28}, {300, 36}, 24);
  slot->txt_package_desc = Label("PackageDesc", o, {260, top - 62}, {300, 30}, 20);
  slot->sale_item = Badge(o, {kSlotWidth / 2 - 80, top - 28});
  slot->tr_eff_sale = &Panel("SaleGlow", o, {kSlotWidth / 2 - 80, top - 28}, {136, 56}, {1, 0.6f, 0.2f, 0.35f})->transform();
  // The glow is created after the badge but belongs behind it, so it is moved to the front of the
  // sibling order.
  slot->tr_eff_sale->SetAsFirstSibling();
  // The strip spans x = -460 to 240 and the buy button starts at 260, so they do not overlap.
  // Three large cells of 190 with gaps of 6 need 582 of the 700 units, but four would need 778;
  // four compact cells of 140 need 578.
  engine::GameObject* strip = Row("Contents", o, {-110, -35}, {700, 200}, 6);
  slot->contents_root = &strip->transform();
  slot->product_source1 = BuildCell("LargeCell", strip, {190, 190}, false);
  slot->product_source2 = BuildCell("CompactCell", strip, {140, 160}, false);
  slot->tr_plus = &Label("Plus", strip, {0, 0}, {30, 40}, 36, "+")->transform();
  slot->tr_plus->gameObject()->SetActive(false);
  QButton* buy = Button("Buy", o, {360, -35}, {200, 110}, kButton);
  slot->btn_buy = buy;
  slot->img_buy_btn = buy->gameObject()->GetComponent<engine::Image>();
  slot->txt_price = Label("Price", buy->gameObject(), {0, 0}, {200, 110}, 30);
  // Sits exactly over the buy button and starts hidden.
  slot->img_ref_rubygold = Panel("FlyIcon", o, {360, -35}, {50, 50}, {1, 0.3f, 0.4f, 1});
  slot->img_ref_rubygold->gameObject()->SetActive(false);
  // Occupies the same place as PackageDesc, so it starts hidden; showing both would overlap them.
  slot->tr_sta_text = &Label("Caption", o, {260, top - 62}, {300, 30}, 20, "One per player")->transform();
  slot->tr_sta_text->gameObject()->SetActive(false);
  // An 8 unit bar along the bottom edge, from y = -150 to -142. ActiveEffect() switches every
  // entry of this list.
  slot->tr_effect = {&Panel("Highlight", o, {0, -top + 4}, {kSlotWidth, 8}, {1, 0.85f, 0.3f, 1})->transform()};
  slot->tr_effect[0]->gameObject()->SetActive(false);
  slot->img_shield = Panel("Shield", o, {0, 0}, {kSlotWidth, kSlotHeight}, kShield);
  // A child of the shield, so it appears and disappears with it. The shield is centred on the slot
  // and as large, so the same coordinates put this button exactly over the buy button.
  QButton* warn = Button("CrownWarning", slot->img_shield->gameObject(), {360, -35}, {200, 110}, {0.5f, 0.5f, 0.5f, 1});
  Label("Lock", warn->gameObject(), {0, 0}, {200, 110}, 28, "Locked");
  slot->btn_crown_warring = warn;
  slot->img_shield->gameObject()->SetActive(false);
  o->AddComponent<UIScrollItemRatio>();
  o->SetActive(false);
  return slot;
}

// Unlike the single slot it has no buy button, badge or shield of its own; only the package cell
// template is wired.
UICashshop_MultiPackageSlot* BuildMultiSlot(const char* name, engine::GameObject* parent) {
  engine::GameObject* o = Panel(name, parent, {0, 0}, {kSlotWidth, kMultiHeight}, kSlot)->gameObject();
  auto* slot = o->AddComponent<UICashshop_MultiPackageSlot>();
  const float top = kMultiHeight / 2;
  slot->icon_league = Panel("LeagueEmblem", o, {-kSlotWidth / 2 + 50, top - 40}, {60, 60}, {0.4f, 0.7f, 0.9f, 1});
  slot->icon_league_sub = Panel("LeagueSub", o, {-kSlotWidth / 2 + 76, top - 66}, {26, 26}, {0.9f, 0.9f, 0.9f, 1});
  slot->txt_title = Label("Title", o, {-120, top - 30}, {560, 48}, 32);
  slot->txt_package_desc = Label("PackageDesc", o, {-120, top - 62}, {560, 28}, 20);
  slot->txt_sell_end_time = Label("SellEnd", o, {300, top - 30}, {320, 36}, 24);
  slot->txt_popup_desc = Label("PopupDesc", o, {300, top - 62}, {320, 28}, 18);
  // The strip is 940 wide, enough for three 300 wide cells with gaps of 12 (924). It reaches from
  // y = -165 to 85, just below the description line, whose lower edge is at 94.
  engine::GameObject* strip = Row("Contents", o, {0, -40}, {kSlotWidth - 20, 250}, 12);
  slot->contents_root = &strip->transform();
  slot->product_source1 = BuildCell("PackageCell", strip, {300, 250}, true);
  o->AddComponent<UIScrollItemRatio>();
  o->SetActive(false);
  return slot;
}

}  // namespace PackageSamples
