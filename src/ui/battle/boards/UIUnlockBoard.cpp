/*
 * Runs the board from opening to unlock: Show takes a deck slot, a tab and a card are chosen, and
 * OnClickUnlock asks the player's rules state to add that card. Opening, a tab change and a tier
 * change all pass through UpdateCardRows, which drops the selection, rebuilds the entry list and
 * gives each item its entry or null. Items keep pointers into that list, so a rebuild must be
 * followed by setting up every item again. PrepareBattle has to come first, as it takes the player
 * and the team's brains. While open, Update polls the tier and deck revisions for changes and
 * steps the selection frame.
 */
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/status/UIMatchStatus.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchConfig.h"
#include "match/modes/ModeScreens.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/boards/UIUnlockBoard_CardDesc.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

// The tutorial's touch lock lets the touch now (or the pointer) through.
bool TouchPasses(const engine::Component& board) {
  // The first touch decides when a finger is down; with no touch, the mouse position is tested
  // instead.
  const engine::Input& input = board.engine().input();
  return BattleHudHooks::TutorialTouchPasses(input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition());
}

const engine::Color kTabSelected{1.0f, 0.85f, 0.3f, 1.0f};
const engine::Color kTabOther{0.7f, 0.7f, 0.7f, 1.0f};

// With no match running the list stays empty, and UpdateUsed then marks no card as used.
std::vector<MatchBrain*> TeamBrains(const MatchBrain& player) {
  std::vector<MatchBrain*> brains;
  if (const MatchManager* match = MatchManager::instance()) match->getMyTeamBrains(player.team_type(), brains);
  return brains;
}

int32_t MaxLeague() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->total_season_max_league_ref_id : 0;
}

// A replay plays its log: nothing of the board may add to it.
bool InReplay() {
  // A missing match counts as a replay too, so Show and OnClickUnlock refuse in both cases.
  const MatchManager* match = MatchManager::instance();
  return match == nullptr || match->is_replay();
}

bool IsGm() { return UserDataManager::is_instance_created() && UserDataManager::instance().is_gm(); }

}  // namespace

void UIUnlockBoard::InitSingleton() {
  UISingleton<UIUnlockBoard>::InitSingleton();
  gameObject()->SetActive(false);
  cur_tab_ = -1;
  cur_selected_ = nullptr;
  last_tier_ = -1;
}

// Forgets the previous battle's state. The -1 revisions make a deck at any other revision count as
// changed on the first Update of the open board.
void UIUnlockBoard::PrepareBattle() {
  gameObject()->SetActive(false);
  const MatchManager* match = MatchManager::instance();
  player_ = match != nullptr ? match->player() : nullptr;
  cur_tab_ = target_slot_ = last_tier_ = -1;
  cur_selected_ = nullptr;
  team_brains_ = player_ != nullptr ? TeamBrains(*player_) : std::vector<MatchBrain*>{};
  deck_revisions_.assign(team_brains_.size(), -1);
  // Both tier locks start closed; SetCastleTier takes them off one by one.
  for (engine::GameObject* lock : icon_lock) lock->SetActive(true);
  if (tr_unlock_info != nullptr) tr_unlock_info->SetActive(true);
  if (txt_unlock_info != nullptr) txt_unlock_info->set_text(StringManager::FindUIString("BATTLE_UNIT_UNLOCK_INFO_TIER_2"));
  if (select_frame.root != nullptr) select_frame.root->SetActive(false);
  if (card_desc != nullptr) card_desc->Setup(nullptr, 0);
}

bool UIUnlockBoard::shown() const { return gameObject()->activeSelf(); }

void UIUnlockBoard::Show(int32_t target_slot) {
  if (player_ == nullptr || InReplay()) return;
  target_slot_ = target_slot;
  // Must precede SetTab, which compares this tier with the tab to decide on the unlock notice.
  last_tier_ = player_->tier();
  // Opens on the tab of the player's tier, held to 0 to 3: tier 5 opens tab 3. The tab has to be
  // set before the rows are built, because MakeQuery reads it.
  SetTab(std::clamp(last_tier_, 0, 3));
  UpdateCardRows();
  if (select_frame.root != nullptr) select_frame.root->SetActive(false);
  gameObject()->SetActive(true);
  ShowStatusSideButtons(false);
  if (scroll_rect != nullptr) scroll_rect->set_verticalNormalizedPosition(1.0f);
}

void UIUnlockBoard::Hide() {
  // The tutorial lock holds against every caller, including the close button and the close that
  // follows an unlock.
  if (!shown() || tutorial_lock_) return;
  Deselect();
  if (hand != nullptr) hand->DeselectAll();
  gameObject()->SetActive(false);
  ShowStatusSideButtons(true);
}

void UIUnlockBoard::OnClickClose() {
  // While tutorial steps remain, the click counts only if the hook is set and points at the close
  // button; an unset hook or button refuses it.
  if (TutorialRemains() && (btn_close == nullptr || !tutorial_targets || !tutorial_targets(*btn_close))) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch03);
  Hide();
}

void UIUnlockBoard::OnBackButton() {
  if (!TutorialRemains()) OnClickClose();
}

void UIUnlockBoard::ShowStatusSideButtons(bool shown) {
  if (UIMatchStatus* bar = UIMatchStatus::instance()) bar->ShowLeftSideBtn(shown);
}

void UIUnlockBoard::SetTab(int32_t index) {
  cur_tab_ = index;
  for (size_t i = 0; i < txt_tabs.size(); ++i) {
    txt_tabs[i]->set_color(static_cast<int32_t>(i) == cur_tab_ ? kTabSelected : kTabOther);
  }
  if (tr_unlock_info == nullptr) return;
  // The notice shows only for a tab above the player's tier: at tier 1, tab 2 shows it, while at
  // tier 2 it is hidden.
  tr_unlock_info->SetActive(last_tier_ < index);
  if (last_tier_ >= index || txt_unlock_info == nullptr) return;
  if (index == 3) txt_unlock_info->set_text(StringManager::FindUIString("BATTLE_UNIT_UNLOCK_INFO_TIER_3"));
  if (index == 2) txt_unlock_info->set_text(StringManager::FindUIString("BATTLE_UNIT_UNLOCK_INFO_TIER_2"));
}

void UIUnlockBoard::OnClickTab(int32_t index) {
  if (index == cur_tab_ || !TouchPasses(*this)) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  Deselect();
  SetTab(index);
  UpdateCardRows();
}

// Unlike OnClickTab, this skips the touch test and rebuilds even when the tab is already the
// current one.
void UIUnlockBoard::SetupTabIndex(int32_t index) {
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  Deselect();
  SetTab(index);
  UpdateCardRows();
}

UnlockCardList::Query UIUnlockBoard::MakeQuery() const {
  UnlockCardList::Query q;
  q.tab = cur_tab_;
  const int32_t type = hand_match::Type();
  // Tab 0 belongs to no single tier, so the random card's fields keep their defaults there.
  if (cur_tab_ >= 1 && cur_tab_ <= 3) {
    q.random_allowed = IsGm() || MatchConfig::canUseRandomCard(type, 1, cur_tab_, MaxLeague());
    q.random_cost = MatchConfig::getRandomCardCost(type, 1, cur_tab_, 0);
    q.random_time = MatchConfig::getRandomCardTime(type, 1, cur_tab_);
  }
  q.bookmarks = ParseBookmarks(LocalPref::getString(Const::PrefID_CardBookmarkList, ""));
  q.early_access = [](int32_t id) { return ModeScreens::current().Actor_Early_Access(id); };
  return q;
}

void UIUnlockBoard::UpdateCardRows() {
  // The selection goes first, since its item may hold another card, or none, after the rebuild.
  Deselect();
  const std::vector<UnlockEntry>& list = list_.Build(player_->deck_list(), MakeQuery());
  shown_rows_ = UnlockCardList::RowCount(list.size());
  while (static_cast<int32_t>(rows_.size()) < shown_rows_) MakeRow();
  // Rows are never removed here, only hidden, so a shorter list reuses them later.
  for (size_t r = 0; r < rows_.size(); ++r) rows_[r]->SetActive(static_cast<int32_t>(r) < shown_rows_);
  // Items past the end get null and hide themselves: with 9 entries and 12 items, items 9 to 11
  // disappear.
  for (size_t i = 0; i < items_.size(); ++i) SetupItem(items_[i], i < list.size() ? &list[i] : nullptr);
  PlaceContent();
}

void UIUnlockBoard::SetupItem(CardItem& item, const UnlockEntry* entry) {
  item.Setup(entry, player_->tier());
  if (entry != nullptr) UpdateUsed(item);
}

void UIUnlockBoard::UpdateUsed(CardItem& item) {
  if (item.entry == nullptr) {
    engine::LogError("_item is null");
    return;
  }
  if (player_ == nullptr) {
    engine::LogError("player is null");
    return;
  }
  // Cleared before the search, so a card that has left every team deck can be picked again.
  item.is_used = false;
  for (const MatchBrain* brain : team_brains_) {
    const MatchCardDeck* deck = brain != nullptr ? brain->card_deck() : nullptr;
    if (deck != nullptr && deck->FindRealCard(item.entry->item.ref_id) != nullptr) item.is_used = true;
  }
  item.unlocked->SetActive(item.is_used);
}

UIUnlockBoard::CardItem* UIUnlockBoard::FindItemSlot(int32_t ref_id) {
  for (CardItem& item : items_) {
    if (item.entry != nullptr && item.entry->item.ref_id == ref_id) return &item;
  }
  return nullptr;
}

void UIUnlockBoard::OnClickCardItem(CardItem* item) {
  // The player's tier is not tested here: CardItem::Setup makes the button of a card above it
  // non-interactable.
  if (item == nullptr || item->entry == nullptr || item->is_used || !TouchPasses(*this)) return;
  // Zero means the tutorial sets no limit on the pick.
  if (tutorial_enable_unit_ != 0 && item->entry->item.ref_id != tutorial_enable_unit_) return;
  // No pick while a random card is being revealed in the hand.
  if (hand != nullptr && hand->IsDirectingRandom()) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  // Has to run before the new selection is stored, because it clears cur_selected_ and closes the
  // frame. Clicking the selected card again therefore reopens it rather than toggling it off.
  Deselect();
  cur_selected_ = item;
  item->OnSelected();
  OpenFrame(*item);
  if (card_desc != nullptr) card_desc->Setup(item->entry, player_ != nullptr ? player_->tier() : 1);
}

// Works with nothing selected as well, which lets the rebuild and Hide call it freely.
void UIUnlockBoard::Deselect() {
  if (cur_selected_ != nullptr) cur_selected_->OnDeselected();
  cur_selected_ = nullptr;
  if (select_frame.root != nullptr) select_frame.root->SetActive(false);
  frame_row_ = -1;
  scroll_phase_ = ScrollPhase::Idle;
  // Follows the reset of frame_row_, so the rows are laid out without the frame.
  PlaceContent();
  if (card_desc != nullptr) card_desc->Setup(nullptr, 0);
}

void UIUnlockBoard::OnClickUnlock() {
  if (!TouchPasses(*this)) return;
  if (cur_selected_ == nullptr || player_ == nullptr || player_->card_deck() == nullptr || InReplay()) return;
  if (!player_->card_deck()->CanAddDeck(target_slot_)) return;
  // Nor an unlock of a card picked before a random card's reveal began.
  if (hand != nullptr && hand->IsDirectingRandom()) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  const UnlockEntry& entry = *cur_selected_->entry;
  // The added card's icon flies from where it was picked.
  const Vector3f picked = cur_selected_->root->transform().position();
  bool close = false;
  if (entry.is_random()) {
    // Asked before the draw, since the added card may take that very slot; -1 stands for no empty
    // slot.
    const UICardDeck_Item* first = hand != nullptr ? hand->GetFirstEmptySlot() : nullptr;
    const int32_t fly_to = first != nullptr ? first->deck_index : -1;
    // A refused add returns at once, leaving the selection and the board open for another try.
    if (player_->TryAddDeckItem_Random(target_slot_, entry.row->tier) == nullptr) return;
    if (hand != nullptr) hand->SetPosCurrentUnlockSlot(picked, fly_to);
    close = true;
  } else {
    if (entry.source == nullptr || !player_->TryAddDeckItem(target_slot_, *entry.source)) return;
    if (hand != nullptr) hand->SetPosCurrentUnlockSlot(picked, -1);
    // An ordinary card leaves the board open for further picks, except in casual random mode; a
    // random card always asks to close it.
    close = UICardDeck_Item::CasualRandomMode();
  }
  Deselect();
  if (close) Hide();
}

void UIUnlockBoard::SetCastleTier(int32_t tier) {
  // Maps tier 2 to lock 0 and tier 3 to lock 1; tier 1 gives -1 and is ignored.
  const int32_t index = tier - 2;
  if (index >= 0 && index < static_cast<int32_t>(icon_lock.size())) icon_lock[static_cast<size_t>(index)]->SetActive(false);
}

// A tier-up rebuilds the open list. The selection survives when its item
// still holds the same card: the frame stays open where it was (no new
// fold-out, no new scroll) and the description follows the new tier.
void UIUnlockBoard::KeepSelectionThroughRebuild() {
  CardItem* kept = cur_selected_;
  // The id is copied now because the rebuild points the item at a new entry, after which the old
  // card could not be compared.
  const int32_t kept_id = kept != nullptr ? kept->entry->item.ref_id : 0;
  const int32_t kept_row = frame_row_;
  const ScrollPhase kept_phase = scroll_phase_;
  UpdateCardRows();  // clears the selection, the frame and the description
  // The item is matched by place as well as by card: if item 5 held the card and the rebuild moves
  // it to item 6, the selection is dropped.
  if (kept == nullptr || kept->entry == nullptr || kept->entry->item.ref_id != kept_id) return;
  cur_selected_ = kept;
  // Its marker only: the rebuild drew the item afresh, without its price
  // and population, and it stays so until picked again.
  kept->selected->SetActive(true);
  frame_row_ = kept_row;
  scroll_phase_ = kept_phase;
  if (select_frame.root != nullptr) select_frame.root->SetActive(true);
  // UpdateCardRows placed the rows with the frame closed, so they are placed again once its row
  // and visibility are restored.
  PlaceContent();
  if (card_desc != nullptr) card_desc->Setup(kept->entry, player_->tier());
}

void UIUnlockBoard::Update() {
  if (!shown() || player_ == nullptr) return;
  if (player_->tier() != last_tier_) {
    last_tier_ = player_->tier();
    KeepSelectionThroughRebuild();
  }
  for (size_t i = 0; i < team_brains_.size(); ++i) {
    const MatchCardDeck* deck = team_brains_[i] != nullptr ? team_brains_[i]->card_deck() : nullptr;
    if (deck == nullptr || deck->revision() == deck_revisions_[i]) continue;
    deck_revisions_[i] = deck->revision();
    // One changed deck rechecks all items against the whole team, so the loop can stop there. If
    // three decks change together, the first pass already shows the result, and the other two
    // revisions are caught up on the next two frames.
    for (CardItem& item : items_) {
      if (item.entry != nullptr) UpdateUsed(item);
    }
    break;
  }
  if (cur_selected_ == nullptr) return;
  select_frame.Step(*cur_selected_->entry, player_, engine().time().deltaTime());
  // The frame grows on its accordion: the rows under it follow, up to its
  // full height (the accordion may finish between two of these frames).
  if (frame_fold != nullptr && frame_fold->currentHeight() != placed_frame_height_) PlaceContent();
  // Comes after the rows are placed, because it judges by the frame's world corners whether the
  // list must still move.
  StepFrameScroll();
}
