// The card collection laid out by code in placeholder looks: tabs with
// their badges, a scrolled column of four-card rows each followed by its
// fold-out description panel.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_Desc.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"

namespace CollectionSamples {
namespace {

using namespace CollectionSampleParts;

// Four slots of 230 and three gaps of 20 take 980 of this 1000, so a row of four fits with 20 to
// spare. A wider slot, a larger spacing in Row or a fifth card means doing this sum again.
constexpr float kRowWidth = 1000;
constexpr Vector2f kSlot{230, 300};
constexpr float kPanelHeight = 250;

// Switches an object off and hands it back, so that a part can be built, hidden and stored in a
// field within one expression.
engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

// Builds one card slot and hands its parts to UIDeck_SlotRow_Item. Later children are drawn over
// earlier ones, so the order of these calls is also the order of the layers: the selected frame at
// the bottom, then the card frame, the icon, the ribbon, and the texts and badges on top.
UIDeck_SlotRow_Item* Slot(engine::GameObject* row) {
  engine::GameObject* o = Rect("Slot", row, {0, 0}, kSlot);
  auto* slot = o->AddComponent<UIDeck_SlotRow_Item>();
  // Larger than the slot by 14 each way and made before the card frame, so that only a border 7
  // wide shows around the card while it is selected.
  slot->selected_frame = Hidden(Box("Selected", o, {0, 0}, {kSlot.x + 14, kSlot.y + 14}, {1.0f, 0.85f, 0.3f, 1.0f})->gameObject());
  o->AddComponent<engine::RaycastTarget>();
  slot->rarity_base = Box("Frame", o, {0, 0}, kSlot, {0.35f, 0.32f, 0.28f, 1.0f});
  o->AddComponent<engine::Button>();
  slot->icon = Box("Icon", o, {0, 35}, {180, 180}, {0.55f, 0.62f, 0.72f, 1.0f});
  slot->unit_type = Box("UnitType", o, {-88, 122}, {44, 44}, {0.85f, 0.8f, 0.6f, 1.0f});
  slot->image_tier = Box("Tier", o, {88, 122}, {44, 44}, {0.7f, 0.7f, 0.75f, 1.0f});
  slot->rarity_ribbon = Box("Ribbon", o, {0, -72}, {222, 44}, {0.45f, 0.3f, 0.2f, 1.0f});
  // A long name takes two lines: its rectangle holds both at the least
  // letter size, a little past the ribbon.
  slot->txt_name = Label("Name", slot->rarity_ribbon->gameObject(), {0, 0}, {216, 52}, 22);
  slot->level = Label("Level", o, {0, -107}, {220, 30}, 22);
  slot->txt_count = Label("Count", o, {0, -135}, {220, 28}, 20);
  // The count's look for a row short of copies, and back (SetNotEnoughCard).
  slot->txt_count->gameObject()->AddComponent<engine::Animator>()->set_clips({{"not_enough", 0.3f, {}, {}}, {"enough", 0.3f, {}, {}}});
  // Shares its place with the level and the count: it spans -148 to -92, the level -122 to -92 and
  // the count -149 to -121. It starts switched off, since otherwise the texts would be drawn over
  // one another.
  slot->txt_unlock_level = Label("Unlock", o, {0, -120}, {220, 56}, 19);
  slot->txt_unlock_level->gameObject()->SetActive(false);
  slot->new_noti = Hidden(Box("New", o, {92, 132}, {40, 40}, kMark, "badge_new")->gameObject());
  slot->upgrade_noti = Hidden(Box("Upgradable", o, {-92, 60}, {40, 40}, {0.3f, 0.85f, 0.35f, 1.0f}, "badge_upgrade")->gameObject());
  // The glow is a child of the mark, so showing or hiding the mark takes the glow along.
  slot->tr_noti_effect = Box("Glow", slot->upgrade_noti, {0, 0}, {52, 52}, {0.6f, 1.0f, 0.6f, 0.45f})->gameObject();
  slot->noti_ani = slot->upgrade_noti->AddComponent<engine::Animator>();
  slot->noti_ani->set_clips({{"Enable_Upgrade_02", 1.0f, {}, {}}});
  slot->unit_bookmark = Hidden(Box("Bookmark", o, {92, 60}, {36, 36}, {1.0f, 0.8f, 0.2f, 1.0f}, "icon_bookmark")->gameObject());
  slot->unit_bookmark->AddComponent<engine::Animator>()->set_clips({{"Bookmark_WaitCheck", 1.0f, {}, {}}});
  // The hero's honour frame around the card, hidden until a hero earns it.
  engine::Image* edge_icon = Box("HeroEdge", o, {0, 0}, {kSlot.x + 8, kSlot.y + 8}, {0.9f, 0.75f, 0.3f, 0.8f}, "icon_hero_edge");
  // Index 1 moves the edge down to just above the selected frame and beneath the card frame,
  // though it is made last. It is 8 larger than the slot each way, so a rim 4 wide stays visible
  // and the icon and texts are not covered. This counts on the selected frame being the first
  // child.
  edge_icon->transform().SetSiblingIndex(1);
  slot->ui_hero_edge = edge_icon->gameObject()->AddComponent<UICardHeroEdge>();
  slot->ui_hero_edge->icon_hero_edge = edge_icon;
  slot->ui_hero_edge->ani_hero_edge = edge_icon->gameObject()->AddComponent<engine::Animator>();
  edge_icon->gameObject()->SetActive(false);
  return slot;
}

// Builds a row with a single slot, which the row component takes as its slot_source. The result is
// itself a source: UIDeck::UpdateSlotRows makes the rows on screen from it.
UIDeck_SlotRow* Row(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Row", parent, {0, 0}, {kRowWidth, kSlot.y + 20});
  // The column in BuildDeckScreen controls the heights of its children, so the row states its own
  // here: 300 + 20 = 320, which leaves 10 above and below the slot.
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(kSlot.y + 20);
  auto* line = o->AddComponent<engine::HorizontalLayoutGroup>();
  line->spacing = 20;
  // Forced expansion would share the spare width out among the slots. With it off they start at
  // the left and stay 20 apart.
  line->childForceExpandWidth = false;
  line->childForceExpandHeight = false;
  line->childAlignment = engine::TextAnchor::MiddleLeft;
  auto* row = o->AddComponent<UIDeck_SlotRow>();
  row->slot_source = Slot(o);
  return row;
}

// Builds the description panel that unfolds beneath a row. Its rectangle has the full height from
// the start, so the parts can be placed by fixed offsets from its centre even though the layout
// gives it no room yet.
UIDeck_Desc* Panel(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Desc", parent, {0, 0}, {kRowWidth, kPanelHeight});
  o->AddComponent<engine::Image>()->set_color({0.2f, 0.22f, 0.3f, 1.0f});
  // The panel starts folded: at a preferred height of 0 the column reserves nothing for it. The
  // full 250 is kept in or_height below, and the mask clips the parts that reach beyond the
  // panel's current height.
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(0);
  o->AddComponent<engine::CanvasGroup>();
  o->AddComponent<engine::RectMask2D>();
  auto* fold = o->AddComponent<UIArcodianEffect>();
  fold->or_height = kPanelHeight;
  auto* desc = o->AddComponent<UIDeck_Desc>();
  desc->txt_level = Label("Level", o, {-380, 80}, {200, 50}, 32);
  desc->unit_type = Box("UnitType", o, {-250, 80}, {44, 44}, {0.85f, 0.8f, 0.6f, 1.0f});
  desc->txt_unit_type = Label("UnitTypeText", o, {-110, 80}, {220, 44}, 26);
  desc->txt_tier_n_rarity = Label("TierRarity", o, {200, 80}, {360, 44}, 26);
  engine::GameObject* gauge = Rect("Gauge", o, {-180, 0}, {560, 46});
  Box("Back", gauge, {0, 0}, {560, 46}, {0.1f, 0.1f, 0.12f, 1.0f});
  // The fill is 4 smaller than the back each way, which leaves a rim of 2 visible. The count is
  // made after it, so the number stays readable over a full gauge.
  desc->exp_gauge = Box("Fill", gauge, {0, 0}, {556, 42}, {0.3f, 0.75f, 0.35f, 1.0f}, "gauge_fill");
  desc->txt_card_count = Label("Count", gauge, {0, 0}, {540, 44}, 26);
  // Takes the same place as the gauge: both are 560 wide and centred at x -180, and the board
  // spans -70 to 50 across the gauge's -23 to 23. It starts hidden so that the two do not overlap.
  desc->notOpendCardBoard = Hidden(Rect("Locked", o, {-180, -10}, {560, 120}));
  desc->txt_lockedReason = Label("Reason", desc->notOpendCardBoard, {0, 0}, {560, 110}, 26);
  // The buttons in a row on the right, side by side while the card is
  // owned; a locked card's board takes the left and the row keeps still.
  engine::GameObject* buttons = Rect("Buttons", o, {285, -80}, {430, 80});
  desc->layout_btn = buttons->AddComponent<engine::HorizontalLayoutGroup>();
  // The buttons are 110, 190 and 110 wide; with two gaps of 10 they fill the 430 of their row
  // exactly. A wider button or a fourth one would run past the panel's right edge, where the row
  // ends.
  desc->layout_btn->spacing = 10;
  desc->layout_btn->childForceExpandWidth = false;
  desc->layout_btn->childForceExpandHeight = false;
  desc->layout_btn->childAlignment = engine::TextAnchor::MiddleCenter;
  // No action is given here or for the level-up button, because what they do depends on the
  // selected card. UIDeck::OnClickSlotItem passes the info and upgrade handlers to the panel's
  // Setup at each selection.
  desc->btn_info = Tap("Info", buttons, {-160, 0}, {110, 80}, {}, "Info");
  // The caption is empty because the button carries two lines of its own: the label above its
  // middle, and the gold icon with the cost below.
  desc->btn_upgrade = Tap("LevelUp", buttons, {0, 0}, {190, 80}, {}, "");
  Label("Label", desc->btn_upgrade->gameObject(), {20, 14}, {150, 34}, 24, "Level up");
  desc->icon_gold = Box("Gold", desc->btn_upgrade->gameObject(), {-70, -16}, {30, 30}, {1.0f, 0.8f, 0.2f, 1.0f}, "icon_gold");
  desc->txt_upgrade_cost = Label("Cost", desc->btn_upgrade->gameObject(), {20, -16}, {150, 32}, 24);
  desc->effect_upgradable = Hidden(Box("Upgradable", desc->btn_upgrade->gameObject(), {0, 0}, {210, 96},
                                       {0.5f, 1.0f, 0.5f, 0.3f})->gameObject());
  // Buying or crafting copies of the selected card.
  desc->btn_craft = Tap("Craft", buttons, {160, 0}, {110, 80}, [] {
    if (UIDeck* deck = UIDeck::instance()) deck->OnBtnCardCrafting();
  }, "Craft");
  desc->effect_upgrade_noti = Hidden(Box("UpgradeMark", o, {330, 0}, {44, 44}, {0.3f, 0.85f, 0.35f, 1.0f}, "badge_upgrade")->gameObject());
  return desc;
}

// Builds the four filter tabs and stores their texts and badges in the deck under the filter's
// number. Filters count from 1, so entry 0 stays untouched and names begins with an empty string.
// Both containers are indexed, not grown, and need at least five entries.
void Tabs(UIDeck& deck, engine::GameObject* panel, float top) {
  const char* names[] = {"", "Heroes", "Tier 1", "Tier 2", "Tier 3"};
  for (int filter = 1; filter <= 4; ++filter) {
    // The centres lie at -375, -125, 125 and 375 for filters 1 to 4. Tabs 230 wide at steps of 250
    // leave gaps of 20.
    const float x = -375.0f + 250.0f * static_cast<float>(filter - 1);
    // The action copies filter, which changes with each turn of the loop, but holds the deck by
    // reference, so the deck has to live as long as its tabs.
    engine::Button* tab = Tap(std::string("Tab") + std::to_string(filter), panel, {x, top}, {230, 80},
                              [&deck, filter] { deck.OnTab(filter); });
    deck.tab.tab_texts[static_cast<size_t>(filter)] =
        WidgetSamples::Outlined(Label("Label", tab->gameObject(), {0, 0}, {220, 70}, 30, names[filter]));
    UIDeck::TabNoties& noties = deck.tab_noties[static_cast<size_t>(filter)];
    noties.new_noty = Hidden(Box("New", tab->gameObject(), {100, 30}, {30, 30}, kMark, "badge_new")->gameObject());
    noties.count_noty = Hidden(Box("Count", tab->gameObject(), {-100, 30}, {40, 40}, {0.3f, 0.85f, 0.35f, 1.0f})->gameObject());
    noties.count_noty_value = WidgetSamples::Outlined(Label("Value", noties.count_noty, {0, 0}, {40, 36}, 22));
  }
}

}  // namespace

void BuildDeckScreen(engine::GameObject& ui_root, Screens& out) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  UIBlurredBackground* background = nullptr;
  const Vector2f panel_size{kRowWidth + 60, screen.y - 300};
  engine::GameObject* panel = Layer("UIDeck", ui_root, panel_size, &background);
  auto* deck = panel->parent()->AddComponent<UIDeck>();
  out.deck = deck;
  const float top = panel_size.y / 2;
  Label("Title", panel, {0, top - 55}, {600, 70}, 44, "Cards");
  Tap("Close", panel, {panel_size.x / 2 - 60, top - 55}, {90, 80}, [deck] { deck->OnBtnClose(); }, "X");
  Tabs(*deck, panel, top - 150);
  // The collection's tooltip button by the title; the tooltip it shows and
  // hides is made at the end.
  Tap("TooltipButton", panel, {-panel_size.x / 2 + 60, top - 55}, {80, 80}, [deck] { deck->OnBtnTooltip(); }, "?");
  // The view is 240 shorter than the panel and is placed 100 below its centre. Its upper edge
  // therefore lies at top - 220, 30 beneath the tabs, which end at top - 190, and its lower edge
  // 20 above the panel's bottom.
  const Vector2f view_size{kRowWidth + 20, panel_size.y - 240};
  engine::GameObject* view = Rect("Scroll", panel, {0, -100}, view_size);
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::GameObject* content = Rect("Content", view, {0, 0}, {kRowWidth, 5200});
  auto* content_rect = content->GetComponent<engine::RectTransform>();
  // With the pivot on the upper edge, the position below lines the content's top up with the
  // view's top. The list then opens at its first row, and a change in height extends it downwards.
  content_rect->SetPivot({0.5f, 1.0f});
  content_rect->SetAnchoredPosition({0, view_size.y / 2});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10;
  // Lets the column take each child's height from its preferred height, so the rows further down
  // move as a panel folds and unfolds.
  column->childControlHeight = true;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  scroll->content = content_rect;
  scroll->viewport = view->GetComponent<engine::RectTransform>();
  deck->scroll_view = scroll;
  deck->content_root = content;
  // The row and the panel are sources, not entries of the list. They hang under the panel rather
  // than under content, so the column does not lay them out among the real rows.
  deck->row_item_source = Row(panel);
  deck->desc_source = Panel(panel);
  // The glow a panel places in its level-up mark; entry 0 is unused here.
  engine::GameObject* glow = Hidden(Box("UpgradeGlow", panel, {0, 0}, {64, 64}, {0.6f, 1.0f, 0.6f, 0.5f})->gameObject());
  deck->eff_upgrade = {nullptr, glow};
  // Made last, so it is drawn over the card rows it lies across.
  deck->tr_tooltip = Hidden(Box("Tooltip", panel, {0, top - 270}, {900, 150}, {0.1f, 0.1f, 0.14f, 0.95f})->gameObject());
  Label("Text", deck->tr_tooltip, {0, 20}, {860, 50}, 26, "Tap a card: copies and gold level it up.");
  Label("Craft", deck->tr_tooltip, {0, -30}, {860, 50}, 26, "A card not found yet is crafted.");
}

}  // namespace CollectionSamples
