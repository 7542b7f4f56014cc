// The unlock board's scene, built by code: the tab row with the tier locks
// and the notice, rows of four card items made as the list needs them, the
// selection frame with its gauge and unlock button, and the close button.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UIUnlockBoard_CardDesc.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

constexpr float kItem = 190.0f;
constexpr float kRowPitch = kItem + 16.0f;
constexpr float kListWidth = 860.0f;
constexpr float kViewHeight = 620.0f;
constexpr float kFrameHeight = 220.0f;

engine::GameObject* Box(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                        const std::string& sprite) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, at, size);
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  return o;
}

engine::Button* Pressable(engine::GameObject* o) {
  o->AddComponent<engine::RaycastTarget>();
  return o->AddComponent<engine::Button>();
}

engine::Text* Label(engine::GameObject* parent, Vector2f at, Vector2f size, int px, const std::string& text = {}) {
  return WidgetSamples::Label("Label", parent, at, size, px, text);
}

// Placed from the top of its parent.
engine::RectTransform* ListTopAnchored(engine::GameObject* o) {
  // Anchors and pivot all sit at the top centre, so an anchored y of 0 touches the parent's top
  // edge and negative values go down.
  auto* rect = o->GetComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  return rect;
}

}  // namespace

// The description between the rows and the selection frame: the picture,
// the name and level beside it, the stat rows under them.
UIUnlockBoard_CardDesc* UIUnlockBoard::BuildCardDesc(engine::GameObject* board_root) {
  engine::GameObject* root = WidgetSamples::Rect("CardDesc", board_root, {0, -290}, {860, 200});
  auto* desc = root->AddComponent<UIUnlockBoard_CardDesc>();
  // The empty and the filled state are sibling roots of the same size; the filled one is switched
  // off below, so a new board shows the empty state.
  desc->empty_root = WidgetSamples::Rect("Empty", root, {0, 0}, {860, 200});
  desc->not_empty_root = Box("NotEmpty", root, {0, 0}, {860, 200}, "desc_bg");
  desc->icon = Box("Icon", desc->not_empty_root, {-340, 0}, {150, 150}, "card_slot")->GetComponent<engine::Image>();
  desc->txt_name = Label(desc->not_empty_root, {-120, 60}, {260, 44}, 30);
  desc->txt_level = Label(desc->not_empty_root, {60, 60}, {120, 44}, 26);
  desc->stat_root = WidgetSamples::Rect("Stats", desc->not_empty_root, {-160, 10}, {200, 34});
  desc->stat_source = Box("Stat", desc->stat_root, {0, 0}, {30, 30}, "stat_icon");
  Label(desc->stat_source, {90, 0}, {140, 34}, 26);
  desc->stat_source->SetActive(false);
  desc->not_empty_root->SetActive(false);
  return desc;
}

UIUnlockBoard::CardItem& UIUnlockBoard::MakeItem(size_t index) {
  // The row comes from the quotient and the column from the remainder. With four to a row, index 6
  // lands in rows_[1], column 2, at x = (2 - 1.5) * 200 = 100, so the columns are centred on 0.
  CardItem& item = items_[index];
  engine::GameObject* row = rows_[index / kPerRow];
  BuildCardItem(item, row, (static_cast<float>(index % kPerRow) - 1.5f) * (kItem + 10.0f));
  CardItem* held = &item;
  // The listener holds the item's address for as long as the button keeps it, so items_ must be a
  // container that does not move its elements when it grows.
  item.button->AddListener([this, held] { OnClickCardItem(held); });
  return item;
}

void UIUnlockBoard::BuildCardItem(CardItem& item, engine::GameObject* row, float x) {
  // Creation order is drawing order: the picture covers the tier board, and the cost, population
  // and check mark lie over the picture. The tier board is 166 wide against the picture's 150,
  // which leaves a rim of 8 on each side.
  item.root = Box("CardItem", row, {x, 0}, {kItem, kItem}, "card_slot");
  // Under the picture, so only its rim shows round it.
  item.tier_board = Box("TierBoard", item.root, {0, 10}, {166, 166}, "tier_board_1")->GetComponent<engine::Image>();
  item.icon = Box("Icon", item.root, {0, 10}, {150, 150}, "icon_card_random")->GetComponent<engine::Image>();
  item.cost_group = Box("Cost", item.root, {0, -75}, {150, 36}, "cost_bg");
  item.txt_cost = Label(item.cost_group, {0, 0}, {150, 36}, 28);
  item.population_base = Box("Population", item.root, {-62, 62}, {56, 40}, "population_bg");
  item.txt_population = Label(item.population_base, {0, 0}, {56, 40}, 26);
  item.selected = Box("Selected", item.root, {0, 0}, {kItem + 8, kItem + 8}, "card_select");
  // A glow round the card: the card stays seen through it.
  item.selected->GetComponent<engine::Image>()->set_color({1.0f, 1.0f, 0.6f, 0.35f});
  item.unlocked = Box("Unlocked", item.root, {60, 60}, {50, 50}, "icon_check");
  item.button = Pressable(item.root);
}

// Rows from the top of the list; the open frame, as tall as its accordion
// has grown, between its row and the next.
void UIUnlockBoard::PlaceContent() {
  if (cardrow_root == nullptr) return;
  // A negative frame_row_ means no row holds the frame; the frame must also be active, so a closed
  // one takes no room.
  const bool open = frame_row_ >= 0 && select_frame.root != nullptr && select_frame.root->activeSelf();
  const float frame_height = !open ? 0.0f : frame_fold != nullptr ? frame_fold->currentHeight() : kFrameHeight;
  placed_frame_height_ = frame_height;
  // y runs down from 0. With two rows shown and a full 220 frame open under row 0, row 0 sits at
  // 0, the frame at -206 and row 1 at -426, and the content ends up 632 tall.
  float y = 0.0f;
  // Rows past shown_rows_ are not placed and add no height.
  for (size_t r = 0; r < rows_.size() && static_cast<int32_t>(r) < shown_rows_; ++r) {
    rows_[r]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, y});
    y -= kRowPitch;
    if (open && static_cast<int32_t>(r) == frame_row_) {
      select_frame.root->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, y});
      y -= frame_height;
    }
  }
  cardrow_root->GetComponent<engine::RectTransform>()->SetSize({kListWidth, -y});
}

void UIUnlockBoard::MakeRow() {
  engine::GameObject* row = WidgetSamples::Rect("CardRow", cardrow_root, {0, 0}, {4 * (kItem + 10.0f), kItem});
  ListTopAnchored(row);
  // The row has to be in rows_ and each item in items_ before MakeItem runs, because it finds both
  // by index. Rows and items grow together, so items 4 to 7 belong to rows_[1].
  rows_.push_back(row);
  for (int32_t i = 0; i < kPerRow; ++i) {
    items_.emplace_back();
    MakeItem(items_.size() - 1);
  }
}

// Assembles the board under the canvas and wires its buttons. The callbacks made here hold a bare
// pointer to the board, so it must outlive any call from the buttons or the hand that carry them.
UIUnlockBoard* UIUnlockBoard::Build(engine::GameObject& canvas, UICardDeck* hand) {
  engine::GameObject* root = Box("UnlockBoard", &canvas, {0, 120}, {900, 1300}, "popup_bg");
  root->AddComponent<engine::RaycastTarget>();
  auto* board = root->AddComponent<UIUnlockBoard>();
  board->hand = hand;
  board->tier_boards = {"tier_board_1", "tier_board_2", "tier_board_3"};
  // Tab 0 is for all cards and tabs 1 to 3 for the tiers, at x = -300, -100, 100 and 300. Each
  // listener captures t by value, so every tab passes its own number.
  for (int32_t t = 0; t < 4; ++t) {
    engine::GameObject* tab = Box("Tab", root, {-300.0f + 200.0f * static_cast<float>(t), 580}, {180, 80}, "tab_bg");
    // Dark under the tabs' pale names, the chosen one's gold and the others' grey.
    tab->GetComponent<engine::Image>()->set_color({0.3f, 0.3f, 0.4f, 1.0f});
    board->txt_tabs.push_back(Label(tab, {0, 0}, {180, 80}, 30, t == 0 ? "All" : "Tier " + std::to_string(t)));
    Pressable(tab)->AddListener([board, t] { board->OnClickTab(t); });
    // Only tiers 2 and 3 get a lock, so icon_lock[0] belongs to tier 2: the index is the tier less
    // 2.
    if (t >= 2) board->icon_lock.push_back(Box("Lock", tab, {70, 25}, {40, 40}, "icon_lock"));
  }
  board->tr_unlock_info = WidgetSamples::Rect("UnlockInfo", root, {0, 480}, {860, 60});
  board->txt_unlock_info = Label(board->tr_unlock_info, {0, 0}, {860, 60}, 26);
  // The list: a clamped vertical scroll view over the rows.
  engine::GameObject* view = WidgetSamples::Rect("List", root, {0, 440 - kViewHeight * 0.5f}, {kListWidth, kViewHeight});
  view->AddComponent<engine::RaycastTarget>();
  // The view spans from 440 down to -180; rows that reach past it are masked.
  view->AddComponent<engine::RectMask2D>();
  board->scroll_rect = view->AddComponent<engine::ScrollRect>();
  board->scroll_rect->horizontal = false;
  board->scroll_rect->movementType = engine::ScrollRect::MovementType::Clamped;
  board->cardrow_root = WidgetSamples::Rect("CardRows", view, {0, 0}, {kListWidth, kViewHeight});
  ListTopAnchored(board->cardrow_root)->SetAnchoredPosition({0, 0});
  board->scroll_rect->content = board->cardrow_root->GetComponent<engine::RectTransform>();
  BuildSelectFrame(board->select_frame, root);
  board->select_frame.btn_unlock->AddListener([board] { board->OnClickUnlock(); });
  // The frame opens inside the list, on its accordion.
  engine::GameObject* frame = board->select_frame.root;
  // Once under the rows' rectangle the frame scrolls with them, and the place given at its
  // creation no longer matters: PlaceContent sets a new one whenever the frame is open.
  frame->transform().SetParent(&board->cardrow_root->transform(), false);
  ListTopAnchored(frame);
  frame->AddComponent<engine::CanvasGroup>();
  board->frame_fold = frame->AddComponent<UIArcodianEffect>();
  // This must match the height of 220 that BuildSelectFrame gives the frame.
  board->frame_fold->or_height = kFrameHeight;
  frame->SetActive(false);
  // At -290 and 200 high it spans -190 to -390, just under the list.
  board->card_desc = BuildCardDesc(root);
  engine::GameObject* close = Box("BtnClose", root, {410, 620}, {70, 70}, "btn_close");
  Pressable(close)->AddListener([board] { board->OnClickClose(); });
  board->btn_close = close;
  root->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([board] { board->OnBackButton(); });
  // With a hand, its slots open the board; while the board is up, another slot only retargets it
  // rather than showing it again. Without a hand these three hooks are not set, and the board has
  // to be shown by other means.
  if (hand != nullptr) {
    hand->open_unlock_board = [board](int32_t slot) {
      if (board->shown()) board->ChangeTargetSlot(slot);
      else board->Show(slot);
    };
    hand->unlock_board_shown = [board] { return board->shown(); };
    hand->close_unlock_board = [board] { board->Hide(); };
  }
  return board;
}

void UIUnlockBoard::BuildSelectFrame(SelectFrame& f, engine::GameObject* root) {
  f.root = Box("SelectFrame", root, {0, -520}, {860, 220}, "frame_bg");
  f.img_unit_type = Box("UnitType", f.root, {-390, 60}, {44, 44}, "type_melee")->GetComponent<engine::Image>();
  f.txt_unit_name = Label(f.root, {-220, 60}, {280, 50}, 32);
  f.txt_level = Label(f.root, {20, 60}, {180, 50}, 28);
  // The price, the time and the gauge: what unlocking asks for.
  f.tr_unlock_conditions = WidgetSamples::Rect("UnlockConditions", f.root, {0, 0}, {860, 220});
  // These hang under one root, so switching that root hides the price, time and gauge together
  // while the name and level stay.
  f.txt_unlock_cost = Label(f.tr_unlock_conditions, {-200, 0}, {200, 50}, 30);
  f.txt_unlock_time = Label(f.tr_unlock_conditions, {0, 0}, {200, 50}, 30);
  f.rt_gauge = Box("Gauge", f.tr_unlock_conditions, {-200, -60}, {UnlockGauge::kWidth, UnlockGauge::kFullHeight},
                   "gauge_mana")
                   ->GetComponent<engine::RectTransform>();
  // Build adds this button's click listener, since the board is not passed in here.
  engine::GameObject* unlock = Box("BtnUnlock", f.root, {280, 0}, {220, 100}, "btn_green");
  // Under the caption, so the glow never hides it.
  f.animator_unlock_effect =
      Box("UnlockEffect", unlock, {0, 0}, {240, 120}, "btn_glow")->AddComponent<engine::Animator>();
  f.text_btn_unlock = Label(unlock, {0, 0}, {220, 100}, 32, "Unlock");
  f.btn_unlock = Pressable(unlock);
}
