/*
 * Runs the tower board through a match: PrepareBattle binds the player and the deck, Show opens
 * the board for a slot, and clicks select a building and then ask the player to add it there.
 * UpdateCardRows copies the fitting deck cards into entries_, sorts them and hands their addresses
 * to pooled items, so a rebuild first takes the old addresses and the selection away. While the
 * board is shown, Update compares the player's tier and the deck's revision with the last ones
 * seen; a new tier rebuilds the rows, a new revision renews the used marks. PrepareBattle must
 * find a player first, or Show does nothing.
 */
#include "ui/battle/boards/UIUnlockBoardTower.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/boards/UIUnlockBoard_CardDesc.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "userdata/LocalPref.h"

namespace {

// Having no match counts as a replay, so Show and OnClickUnlock also refuse to act without a
// MatchManager.
bool InReplay() {
  const MatchManager* match = MatchManager::instance();
  return match == nullptr || match->is_replay();
}

int Lower(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Inside this class the name hides the free CompareCard of UnlockCardList.h, which ranks by other
// rules. Both rows must be non-null; UpdateCardRows drops cards without one before it sorts.
int UIUnlockBoardTower::CompareCard(const UnlockEntry& a, const UnlockEntry& b) {
  if (a.book_mark != b.book_mark) return a.book_mark ? -1 : 1;
  if (int r = Lower(a.row->type, b.row->type)) return r;
  if (int r = Lower(a.row->tier, b.row->tier)) return r;
  if (int r = Lower(a.row->rarity, b.row->rarity)) return r;
  return Lower(a.row->id, b.row->id);
}

void UIUnlockBoardTower::InitSingleton() {
  UISingleton<UIUnlockBoardTower>::InitSingleton();
  gameObject()->SetActive(false);
  last_tier_ = -1;
  cur_selected_ = nullptr;
}

void UIUnlockBoardTower::PrepareBattle() {
  gameObject()->SetActive(false);
  const MatchManager* match = MatchManager::instance();
  player_ = match != nullptr ? match->player() : nullptr;
  card_deck_ = player_ != nullptr ? player_->card_deck() : nullptr;
  // A tier or revision of 0 or more differs from -1, so the next Update of a shown board rebuilds
  // the rows and renews the marks.
  target_slot_ = last_tier_ = deck_revision_ = -1;
  build_ = false;
  // The rows of the last match stay until the next build; nothing is selected.
  cur_selected_ = nullptr;
  for (CardItem& item : items_) item.selected->SetActive(false);
  select_frame.Close();
  if (card_desc != nullptr) card_desc->Setup(nullptr, 0);
}

bool UIUnlockBoardTower::shown() const { return gameObject()->activeSelf(); }

size_t UIUnlockBoardTower::shown_items() const {
  size_t n = 0;
  for (const CardItem& item : items_) n += item.root->activeInHierarchy() ? 1 : 0;
  return n;
}

void UIUnlockBoardTower::Show(int32_t target_slot) {
  if (player_ == nullptr || InReplay()) return;
  Deselect();
  target_slot_ = target_slot;
  if (!build_) {
    UpdateCardRows();
    SetCastleTier(player_->tier());
    build_ = true;
  } else {
    RefreshUsedMarks();
  }
  // The card board closes before the side buttons are switched off, so this board's setting is the
  // last one made.
  if (card_board != nullptr && card_board->shown()) card_board->Hide();
  gameObject()->SetActive(true);
  UIUnlockBoard::ShowStatusSideButtons(false);
  if (scroll_rect != nullptr) scroll_rect->set_verticalNormalizedPosition(1.0f);
}

// Does nothing under the tutorial lock or when already hidden, so the hand is not told twice. The
// hand is told while the board is still active, so shown() is still true during that call.
void UIUnlockBoardTower::Hide() {
  if (tutorial_lock_ || !shown()) return;
  Deselect();
  if (hand != nullptr) hand->OnCloseUnlockBoard();
  gameObject()->SetActive(false);
  UIUnlockBoard::ShowStatusSideButtons(true);
}

void UIUnlockBoardTower::OnClickClose() {
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch03);
  Hide();
}

void UIUnlockBoardTower::OnBackButton() {
  if (!UIUnlockBoard::TutorialRemains()) OnClickClose();
}

void UIUnlockBoardTower::RemoveAllRowItems() {
  for (TierTitle& title : titles_) title.root->SetActive(false);
  for (engine::GameObject* row : rows_) row->SetActive(false);
  // The items let go of their entries here because UpdateCardRows clears entries_ next, which
  // would leave them pointing at destroyed elements.
  for (CardItem& item : items_) item.entry = nullptr;
  tier_title_list_.clear();
  rows_per_tier_.clear();
  shown_rows_ = 0;
  Deselect();
}

void UIUnlockBoardTower::UpdateCardRows() {
  RemoveAllRowItems();
  const std::vector<int32_t> bookmarks = ParseBookmarks(LocalPref::getString(Const::PrefID_CardBookmarkList, ""));
  // All three tiers' buildings first, so the items can point into one list.
  entries_.clear();
  for (const BattleCardItem& card : player_->deck_list()) {
    const RefActor* row = card.ref_data();
    if (row == nullptr || !card.is_building() || row->tier == 0 || card.is_builtin()) continue;
    entries_.push_back({card, &card, row, Contains(bookmarks, card.ref_id), false});
  }
  // Sorting by tier first puts each tier in one unbroken run, which the scan for its end needs. It
  // must also be done before SetupItem hands out addresses, since sorting moves the entries.
  std::stable_sort(entries_.begin(), entries_.end(), [](const UnlockEntry& a, const UnlockEntry& b) {
    if (a.row->tier != b.row->tier) return a.row->tier < b.row->tier;
    return CompareCard(a, b) < 0;
  });
  size_t next = 0;
  for (int32_t tier = 1; tier <= 3; ++tier) {
    TierTitle& title = MakeTitle(tier_title_list_.size());
    std::string caption = StringManager::FormatUIString("BATTLE_SLOT_TAB5", {std::to_string(tier)});
    // Texts not yet downloaded: the tier's plain caption, as the card board's tabs.
    if (caption.empty() || caption == "BATTLE_SLOT_TAB5") caption = "Tier " + std::to_string(tier);
    title.txt->set_text(caption);
    title.root->SetActive(true);
    tier_title_list_.push_back(&title);
    size_t end = next;
    while (end < entries_.size() && entries_[end].row->tier == tier) ++end;
    const size_t count = end - next;
    // Rounds up: with four per row, 5 buildings give (5 + 3) / 4 = 2 rows, the second with one
    // card and three empty places. A tier without buildings gets 0 rows and keeps its title.
    const int32_t rows = static_cast<int32_t>((count + kPerRow - 1) / kPerRow);
    rows_per_tier_.push_back(rows);
    for (int32_t r = 0; r < rows; ++r) {
      engine::GameObject* row = MakeRow(shown_rows_++);
      row->SetActive(true);
      for (size_t k = 0; k < static_cast<size_t>(kPerRow); ++k) {
        // With four per row, next = 5, r = 1 and k = 2 this is 5 + 4 + 2 = 11. Places from end
        // onwards get no entry.
        const size_t at = next + static_cast<size_t>(r * kPerRow) + k;
        SetupItem(items_[(shown_rows_ - 1) * kPerRow + k], at < end ? &entries_[at] : nullptr);
      }
    }
    next = end;
  }
  PlaceContent();
}

void UIUnlockBoardTower::SetupItem(CardItem& item, const UnlockEntry* entry) {
  item.Setup(entry, player_->tier());
  if (entry != nullptr) UpdateUsed(item);
}

void UIUnlockBoardTower::UpdateUsed(CardItem& item) {
  if (item.entry == nullptr || card_deck_ == nullptr) return;
  // A used card keeps its place in the list, but OnClickCardItem ignores it.
  item.is_used = card_deck_->FindRealCard(item.entry->item.ref_id) != nullptr;
  item.unlocked->SetActive(item.is_used);
}

void UIUnlockBoardTower::RefreshUsedMarks() {
  for (CardItem& item : items_) {
    if (item.entry != nullptr && item.root->activeInHierarchy()) UpdateUsed(item);
  }
}

void UIUnlockBoardTower::SetCastleTier(int32_t tier) {
  for (size_t i = 0; i < tier_title_list_.size(); ++i) {
    // Title 0 stands for tier 1, so at tier 2 the first two titles count as reached and the third
    // shows its lock.
    const bool reached = static_cast<int32_t>(i) + 1 <= tier;
    tier_title_list_[i]->txt->set_color(reached ? kTierReached : kTierAbove);
    tier_title_list_[i]->lock->SetActive(!reached);
  }
}

UIUnlockBoardTower::CardItem* UIUnlockBoardTower::FindItemSlot(int32_t ref_id) {
  for (CardItem& item : items_) {
    if (item.entry != nullptr && item.entry->item.ref_id == ref_id) return &item;
  }
  return nullptr;
}

void UIUnlockBoardTower::OnClickCardItem(CardItem* item) {
  if (item == nullptr || item->entry == nullptr || item->is_used) return;
  // 0 means no tutorial limit; otherwise only that one card can be selected.
  if (tutorial_enable_unit_ != 0 && item->entry->item.ref_id != tutorial_enable_unit_) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  // Has to come before the new selection is stored, as it clears cur_selected_ and empties the
  // frame and the description.
  Deselect();
  cur_selected_ = item;
  item->OnSelected();
  select_frame.Open(*item->entry, player_);
  if (card_desc != nullptr) card_desc->Setup(item->entry, player_ != nullptr ? player_->tier() : 1);
}

void UIUnlockBoardTower::Deselect() {
  if (cur_selected_ != nullptr) cur_selected_->OnDeselected();
  cur_selected_ = nullptr;
  select_frame.Close();
  if (card_desc != nullptr) card_desc->Setup(nullptr, 0);
}

void UIUnlockBoardTower::OnClickUnlock() {
  if (cur_selected_ == nullptr || player_ == nullptr || card_deck_ == nullptr || InReplay()) return;
  if (!card_deck_->CanAddDeck(target_slot_)) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  // The entry is not null here: OnClickCardItem selects only items that hold one, and a rebuild
  // drops the selection.
  const UnlockEntry& entry = *cur_selected_->entry;
  if (entry.source == nullptr || !player_->TryAddDeckItem(target_slot_, *entry.source)) return;
  // The hand needs the selected item's position, so Deselect has to wait until after this call.
  if (hand != nullptr) hand->SetPosCurrentUnlockSlot(cur_selected_->root->transform().position(), -1);
  Deselect();
  if (UICardDeck_Item::CasualRandomMode()) Hide();
}

void UIUnlockBoardTower::Update() {
  if (!shown() || player_ == nullptr) return;
  // The rebuild also drops the selection, so after a tier change the last check in this method
  // finds nothing to step.
  if (player_->tier() != last_tier_) {
    last_tier_ = player_->tier();
    // The titles keep the colours and locks of the match's first build.
    UpdateCardRows();
  }
  if (card_deck_ != nullptr && card_deck_->deck_revision() != deck_revision_) {
    deck_revision_ = card_deck_->deck_revision();
    RefreshUsedMarks();
  }
  if (cur_selected_ != nullptr) select_frame.Step(*cur_selected_->entry, player_, engine().time().deltaTime());
}
