// The tower board's scene, built by code: a scroll view whose content holds
// the tier titles and rows of four card items made as the list needs them,
// the selection frame, the description and the close button.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/battle/boards/UIUnlockBoardTower.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

constexpr float kItem = UIUnlockBoard::kItemSize;
// The extra 16 is the gap between one row of cards and the next. PlaceContent steps down by this
// height, while the row object itself is only kItem high.
constexpr float kRowHeight = kItem + 16.0f;
constexpr float kTitleHeight = 60.0f;
constexpr float kListWidth = 860.0f;
constexpr float kViewHeight = 760.0f;

engine::GameObject* Box(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                        const std::string& sprite) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, at, size);
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  return o;
}

// Puts the anchors and the pivot at the middle of the parent's top edge, so an anchored y of 0
// touches that edge and negative values go down. PlaceContent counts on this for titles and rows.
engine::RectTransform* TowerTopAnchored(engine::GameObject* o) {
  auto* rect = o->GetComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  return rect;
}

}  // namespace

// Grows the pool until it holds the index, then returns that title, so later builds reuse it. New
// titles start inactive; UpdateCardRows sets the caption and switches them on.
UIUnlockBoardTower::TierTitle& UIUnlockBoardTower::MakeTitle(size_t index) {
  while (titles_.size() <= index) {
    TierTitle& title = titles_.emplace_back();
    title.root = WidgetSamples::Rect("TierTitle", cardrow_root->gameObject(), {0, 0}, {kListWidth, kTitleHeight});
    TowerTopAnchored(title.root);
    title.txt = WidgetSamples::Label("Label", title.root, {0, 0}, {kListWidth, kTitleHeight}, 30, "");
    title.lock = Box("Lock", title.root, {120, 0}, {40, 40}, "icon_lock");
    title.root->SetActive(false);
  }
  return titles_[index];
}

engine::GameObject* UIUnlockBoardTower::MakeRow(size_t index) {
  while (rows_.size() <= index) {
    engine::GameObject* row = WidgetSamples::Rect("CardRow", cardrow_root->gameObject(), {0, 0}, {kListWidth, kItem});
    TowerTopAnchored(row);
    rows_.push_back(row);
    // Items are added in step with rows_, so item k of row r is items_[r * kPerRow + k];
    // UpdateCardRows finds them by that sum.
    for (int32_t i = 0; i < kPerRow; ++i) {
      CardItem& item = items_.emplace_back();
      // Offsets of -1.5, -0.5, 0.5 and 1.5 steps centre four cards on the row; one step is kItem
      // plus a gap of 10.
      UIUnlockBoard::BuildCardItem(item, row, (static_cast<float>(i) - 1.5f) * (kItem + 10.0f));
      CardItem* held = &item;
      item.button->AddListener([this, held] { OnClickCardItem(held); });
    }
  }
  return rows_[index];
}

// Titles and rows one under the other from the top, in build order; the
// content is as tall as they are.
void UIUnlockBoardTower::PlaceContent() {
  // y runs down as a negative number, and row counts on across the tiers because rows_ is one flat
  // pool. With 1, 0 and 2 rows the content ends up 3 * 60 + 3 * kRowHeight high, the second title
  // standing right above the third.
  float y = 0.0f;
  size_t row = 0;
  for (size_t t = 0; t < tier_title_list_.size(); ++t) {
    tier_title_list_[t]->root->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, y});
    y -= kTitleHeight;
    for (int32_t r = 0; r < rows_per_tier_[t]; ++r, ++row) {
      rows_[row]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, y});
      y -= kRowHeight;
    }
  }
  cardrow_root->SetSize({kListWidth, -y});
}

UIUnlockBoardTower* UIUnlockBoardTower::Build(engine::GameObject& canvas, UICardDeck* hand, UIUnlockBoard* card_board) {
  engine::GameObject* root = Box("UnlockBoardTower", &canvas, {0, 120}, {900, 1300}, "popup_bg");
  root->AddComponent<engine::RaycastTarget>();
  auto* board = root->AddComponent<UIUnlockBoardTower>();
  board->hand = hand;
  board->card_board = card_board;
  engine::GameObject* view = WidgetSamples::Rect("List", root, {0, 170}, {kListWidth, kViewHeight});
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  board->scroll_rect = view->AddComponent<engine::ScrollRect>();
  board->scroll_rect->horizontal = false;
  board->scroll_rect->movementType = engine::ScrollRect::MovementType::Clamped;
  // The height given here is only a start value; PlaceContent sets the real one at each build.
  board->cardrow_root = TowerTopAnchored(WidgetSamples::Rect("CardRows", view, {0, 0}, {kListWidth, kViewHeight}));
  board->cardrow_root->SetAnchoredPosition({0, 0});
  board->scroll_rect->content = board->cardrow_root;
  UIUnlockBoard::BuildSelectFrame(board->select_frame, root);
  // BuildSelectFrame has to run before this line, which needs its unlock button.
  board->select_frame.btn_unlock->AddListener([board] { board->OnClickUnlock(); });
  board->card_desc = UIUnlockBoard::BuildCardDesc(root);
  engine::GameObject* close = Box("BtnClose", root, {410, 620}, {70, 70}, "btn_close");
  close->AddComponent<engine::RaycastTarget>();
  close->AddComponent<engine::Button>()->AddListener([board] { board->OnClickClose(); });
  root->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([board] { board->OnBackButton(); });
  if (hand != nullptr) {
    // An open board only takes the new slot, so its selection and scroll position stay. A closed
    // one goes through Show, which drops the selection and scrolls back to the top.
    hand->open_tower_board = [board](int32_t slot) {
      if (board->shown()) board->ChangeTargetSlot(slot);
      else board->Show(slot);
    };
    hand->tower_board_shown = [board] { return board->shown(); };
  }
  return board;
}
