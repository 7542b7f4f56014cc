// The code-built layout of the treasure board: the title, the times and the
// ticket count, the board grid of cells, the collection panel of reward
// groups, the replace button with its price or free label, and the tooltip.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/events/EventSamples.h"
#include "ui/screens/events/plate/UIEventPlate.h"
#include "ui/screens/events/plate/UIEventPlate_Item.h"

namespace EventSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.14f, 0.16f, 0.24f, 1.0f};
constexpr engine::Color kCover{0.35f, 0.25f, 0.55f, 1.0f};
constexpr engine::Color kFace{0.85f, 0.82f, 0.7f, 1.0f};
constexpr engine::Color kReward{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color kTrap{0.8f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kEffect{1.0f, 0.95f, 0.5f, 0.3f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
// Five columns of cells with the board's gap of 12 take 5 * 140 + 4 * 12 = 748 units, which fits
// its width of 760. A larger cell or gap has to be checked against that width.
constexpr Vector2f kCell{140, 140};
constexpr Vector2f kEntry{150, 100};

// Returns the object it was given, so a widget can be built, hidden and stored in one expression.
engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

// Builds one board cell. The position is zero because the board's grid places it. Child order
// matters: face, reward, trap and texts come first, and the cover with its question mark is added
// after them so that it lies on top while the cell is closed.
UIEventPlate_Item* Cell(engine::GameObject& parent) {
  engine::GameObject* o = Rect("Cell", &parent, {0, 0}, kCell);
  auto* item = o->AddComponent<UIEventPlate_Item>();
  item->animator = o->AddComponent<engine::Animator>();
  item->icon_back = Panel("Face", o, {0, 0}, kCell, kFace);
  item->icon_reward = Panel("Reward", o, {0, 12}, {70, 70}, kReward);
  item->icon_trap = Panel("Trap", o, {0, 0}, {90, 90}, kTrap);
  item->txt_amount = Label("Amount", o, {0, -46}, {130, 34}, 24, "");
  item->txt_amount->set_color({0.15f, 0.1f, 0.05f, 1});
  item->txt_rarity = Label("Rarity", o, {0, 52}, {130, 26}, 18, "");
  item->icon_front = Panel("Cover", o, {0, 0}, kCell, kCover);
  Label("Mark", item->icon_front->gameObject(), {0, 0}, {100, 60}, 44, "?");
  item->effect = Hidden(Panel("Effect", o, {0, 0}, {150, 150}, kEffect)->gameObject());
  o->AddComponent<engine::RaycastTarget>();
  // The listener holds a plain pointer to the item. Both components sit on the same cell object,
  // so the pointer is good as long as the cell itself exists.
  o->AddComponent<engine::Button>()->AddListener([item] { item->OnBtnOpen(); });
  return item;
}

// Builds one line of the collection panel with the same component type as a board cell, but with
// fewer parts: no face, no effect and no button are set up here, while a count label is. Code in
// the component that serves both uses has to allow for the parts an entry lacks.
UIEventPlate_Item* Entry(engine::GameObject& parent) {
  engine::GameObject* o = Rect("Entry", &parent, {0, 0}, kEntry);
  o->AddComponent<engine::Image>()->set_color({0.22f, 0.24f, 0.34f, 1});
  auto* item = o->AddComponent<UIEventPlate_Item>();
  item->animator = o->AddComponent<engine::Animator>();
  item->icon_reward = Panel("Reward", o, {-40, 8}, {56, 56}, kReward);
  item->icon_trap = Panel("Trap", o, {-40, 8}, {56, 56}, kTrap);
  item->txt_amount = Label("Amount", o, {-40, -36}, {70, 24}, 18, "");
  item->txt_rarity = Label("Rarity", o, {-40, 40}, {70, 20}, 14, "");
  item->txt_count = Label("Count", o, {34, 0}, {80, 40}, 26, "");
  // The cover of a completed group: a tick over the entry.
  item->icon_front = Panel("Done", o, {50, 30}, {30, 30}, {0.3f, 0.85f, 0.4f, 1});
  return item;
}

// Shared by the board and the collection panel. It leaves the column constraint alone, so a caller
// that needs a fixed number of columns sets it on the returned grid.
engine::GridLayoutGroup* Grid(engine::GameObject* o, Vector2f cell, Vector2f spacing) {
  auto* grid = o->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = spacing;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  return grid;
}

}  // namespace

UIEventPlate* BuildEventPlate(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1560};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("EventPlate", ui_root, size, kPanel, &background);
  // The screen component goes on the panel's parent, the whole layer, so switching its object off
  // hides the background layer and the panel together. Widgets are placed from the panel's centre:
  // with a height of 1560, top is 780 and the title sits at 710.
  auto* s = panel->parent()->AddComponent<UIEventPlate>();
  s->blurred_background = background;
  const float top = size.y / 2;
  s->icon_title = Panel("TitleImage", panel, {0, top - 70}, {700, 100}, {0.45f, 0.3f, 0.55f, 1});
  s->txt_title = Label("Title", panel, {0, top - 70}, {680, 60}, 40, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 60}, {80, 70}, [s] { s->OnBtnClose(); }, "X", kButton);
  PopupSamples::BuildTapButton("Info", panel, {-size.x / 2 + 60, top - 60}, {70, 70}, [s] { s->OnBtnToolTip(true); }, "?", kButton);
  s->txt_event_end = Label("EventEnd", panel, {0, top - 150}, {800, 36}, 24, "");
  // The tickets held and the cell price (or the daily-maximum note).
  s->icon_coins.push_back(Panel("TicketIcon", panel, {-380, top - 210}, {50, 50}, kReward));
  // Reads the icon pushed just above, so the order of the pushes counts: index 0 is the ticket
  // beside the held amount, and index 1, added further down, is the one on the replace button.
  s->ticket_animator = s->icon_coins[0]->gameObject()->AddComponent<engine::Animator>();
  s->txt_ticket = Label("Tickets", panel, {-280, top - 210}, {140, 50}, 32, "");
  s->tr_price_line = Rect("PriceLine", panel, {160, top - 210}, {560, 44});
  s->txt_price_line = Label("Price", s->tr_price_line, {0, 0}, {560, 40}, 24, "");
  // Takes the same place as the price line and starts hidden, as the two are alternatives. Showing
  // both would draw one text over the other.
  s->tr_daily_max = Hidden(Rect("DailyMax", panel, {160, top - 210}, {560, 60}));
  Label("Note", s->tr_daily_max, {0, 12}, {560, 30}, 22, "Today's tickets are all found")->set_color({1, 0.6f, 0.4f, 1});
  s->txt_daily_countdown = Label("Countdown", s->tr_daily_max, {0, -16}, {560, 28}, 20, "");
  // The board: 5 columns of cells, sized by the event's rows and columns.
  engine::GameObject* board = Rect("Board", panel, {0, top - 590}, {760, 620});
  s->rt_board = board->GetComponent<engine::RectTransform>();
  // The board is centred at 780 - 590 = 190 and is 620 high, so it covers 500 down to -120. The
  // collection panel starts at -250, which leaves 130 units between them for a taller board.
  s->grid_board = Grid(board, kCell, {12, 12});
  // The cells are not made here. The screen gets a factory it can call with a parent, and as the
  // lambda captures nothing it stays usable after this function returns.
  s->item_source = [](engine::GameObject& parent) { return Cell(parent); };
  // The collection panel: 5 entries a row, its height by the groups.
  engine::GameObject* confirm = Rect("Collection", panel, {0, -top + 340}, {900, 380});
  confirm->AddComponent<engine::Image>()->set_color({0.1f, 0.11f, 0.18f, 1});
  s->rt_confirm = confirm->GetComponent<engine::RectTransform>();
  auto* grid = Grid(confirm, kEntry, {20, 10});
  // With 20 units above and below, three rows need 3 * 100 + 2 * 10 + 40 = 360 of the initial 380.
  grid->padding.top = 20;
  grid->padding.bottom = 20;
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // Five entries take 5 * 150 + 4 * 20 = 830 of the 900 units; a sixth would need 1000 and stick
  // out.
  grid->constraintCount = 5;
  s->grid_confirm = grid;
  s->item_source_confirm = [](engine::GameObject& parent) { return Entry(parent); };
  s->clr_gain_count = {engine::Color{0.4f, 0.95f, 0.45f, 1}, engine::Color{0.95f, 0.95f, 0.95f, 1}};
  // The replace button: the price with its ticket, or the free label.
  engine::Button* reset = PopupSamples::BuildTapButton("Reset", panel, {0, -top + 80}, {360, 100}, [s] { s->OnBtnReset(); }, "", kButton);
  Label("ResetTitle", reset->gameObject(), {-70, 0}, {180, 50}, 28, "New board");
  s->tr_reset_price = Rect("ResetPrice", reset->gameObject(), {110, 0}, {120, 60});
  s->icon_coins.push_back(Panel("ResetTicket", s->tr_reset_price, {-30, 0}, {40, 40}, kReward));
  s->txt_reset_price = Label("ResetPriceText", s->tr_reset_price, {25, 0}, {70, 44}, 28, "");
  // Shares its position with the price group above, so one of the two has to be off while the
  // other shows.
  s->tr_free_label = Hidden(Label("Free", reset->gameObject(), {110, 0}, {120, 44}, 28, "FREE")->gameObject());
  s->tr_free_effect = Hidden(Panel("FreeEffect", reset->gameObject(), {0, 0}, {380, 120}, kEffect)->gameObject());
  // The tooltip over the board.
  s->tr_tooltip = Panel("Tooltip", panel, {0, top - 400}, {800, 260}, {0.05f, 0.05f, 0.08f, 0.95f})->gameObject();
  // The lines stand 55 units apart at 70, 15 and -40, inside a box that reaches from 130 to -130.
  for (int i = 0; i < 3; ++i) {
    s->txt_tooltip[static_cast<size_t>(i)] = Label("Line" + std::to_string(i), s->tr_tooltip, {0, 70.0f - 55.0f * static_cast<float>(i)}, {760, 50}, 22, "");
  }
  PopupSamples::BuildTapButton("TooltipClose", s->tr_tooltip, {360, 100}, {50, 50}, [s] { s->OnBtnToolTip(false); }, "X", kButton);
  // Hidden once its children are attached. Being the panel's last child, it covers the board when
  // it is switched on.
  s->tr_tooltip->SetActive(false);
  return s;
}

}  // namespace EventSamples
