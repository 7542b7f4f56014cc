// The rows: the tab's cards filtered and sorted, four to a row, each row
// followed by its description panel; rows and panels are pooled copies made
// once and reused.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "match/cards/MatchConfig.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_Desc.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kTypeHero = 3;
constexpr int32_t kTypeRandom = 100;
// This and kEarlyAccess are values for CardItem::card_state, set in FilterCardList beside kSeen
// and a plain 2, which marks a card that is not owned or a random card that cannot be used yet.
constexpr uint8_t kComingSoon = 3;
constexpr uint8_t kEarlyAccess = 4;
// Limits only the cards the player does not own; an owned card is listed whatever its id.
constexpr int32_t kLastCardId = 9999;

// A tier filter is one above the tier it shows: filter 3 passes rows of tier 2. The hero filter
// looks at the type alone, and any other value below kFilterTier1 passes every row.
bool Passes(const RefActor& row, int filter) {
  if (filter == UIDeck::kFilterHero) return row.type == kTypeHero;
  if (filter < UIDeck::kFilterTier1) return true;
  return row.tier == filter - 1;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

int32_t BestLeague() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->total_season_max_league_ref_id : 0;
}

// The random card ids marked in the saved bookmark text.
bool RandomBookmarked(int32_t id) {
  // The text holds ids parted by colons, and each piece is compared whole. For id -12 in
  // "-10:-12", the first piece runs from 0 to 3 and differs; the second runs from 4 to the end and
  // matches. An empty text gives one empty piece and so false.
  const std::string text = LocalPref::getString(Const::PrefID_CardBookmarkList, "");
  const std::string item = std::to_string(id);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    if (text.compare(start, end - start, item) == 0 && end - start == item.size()) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// Makes the random card for a tier tab, or null on a tab without one. The card gets a bare pointer
// to its row, so the row is owned by random_rows_, one per tier, and is filled again at each call.
std::shared_ptr<CardItem> UIDeck::RandomCard() {
  const int32_t tier = filter_type_ - 1;
  if (tier < 1 || tier > 3) return nullptr;
  std::unique_ptr<RefActor>& row = random_rows_[static_cast<size_t>(tier - 1)];
  if (row == nullptr) row = std::make_unique<RefActor>();
  // Gives -10, -11 and -12 for tiers 1 to 3. Saved bookmarks hold these numbers, so another
  // formula would no longer find them.
  row->id = -9 - tier;
  row->type = kTypeRandom;
  row->tier = tier;
  row->rarity = 1;
  row->unlock_league_ref_id = MatchConfig::getRandomCardLeague(1, 1, tier);
  row->icon = "icon_card_random";
  row->image = "icon_img_spell_random";
  auto card = std::make_shared<CardItem>(row->id, -1);
  card->user_id = -1;
  card->count = -1;
  card->SetRandomCard(row.get());
  card->book_mark = RandomBookmarked(row->id);
  return card;
}

// Fills filtered_ with the owned cards, a usable random card, a new CardItem for each listed card
// not owned, and last a locked random card. The sort is stable, so cards that compare equal keep
// this order.
void UIDeck::FilterCardList(const std::vector<std::shared_ptr<CardItem>>& card_list) {
  filtered_.clear();
  for (const std::shared_ptr<CardItem>& card : card_list) {
    const RefActor* row = card->ref_data();
    if (row != nullptr && Passes(*row, filter_type_)) filtered_.push_back(card);
  }
  UserDataManager& data = UserDataManager::instance();
  std::shared_ptr<CardItem> random_locked;
  if (filter_type_ != kFilterHero) {
    if (std::shared_ptr<CardItem> random = RandomCard()) {
      const RefLeague* best = RefLeague::GetLeagueID(BestLeague());
      const bool usable = data.is_gm() || MatchConfig::canUseRandomCard(1, 1, random->tier(), best != nullptr ? best->id : 0);
      random->card_state = usable ? CardItem::kSeen : 2;
      if (usable) {
        filtered_.push_back(random);
      } else {
        random_locked = random;
      }
    }
  }
  for (const RefActor* row : GetRefActorList()) {
    std::shared_ptr<CardItem> owned = data.FindCard(row->id);
    // Owned cards came in through the first loop, and adding them here would show them twice. The
    // early-access state is set before the filter is asked, so it also reaches owned cards that
    // this tab leaves out.
    if (owned != nullptr) {
      if (Actor_Early_Access(row->id)) owned->card_state = kEarlyAccess;
      continue;
    }
    if (!Passes(*row, filter_type_) || row->id > kLastCardId) continue;
    auto card = std::make_shared<CardItem>(row->id, 0);
    // Coming soon wins over early access. For a card not owned, early access also needs the best
    // league to reach the unlock level; an owned card above needs no league.
    if (Contains(_actor_coming_soon, row->id)) {
      card->card_state = kComingSoon;
    } else if (Actor_Early_Access(row->id) && BestLeague() >= _early_access_unlock_level) {
      card->card_state = kEarlyAccess;
    } else {
      card->card_state = 2;
    }
    filtered_.push_back(std::move(card));
  }
  if (random_locked != nullptr) filtered_.push_back(std::move(random_locked));
  // Each card's row is looked up once, not at every comparison; the order
  // is sorted by index so that the cards themselves move once.
  const size_t n = filtered_.size();
  sort_rows_.resize(n);
  sort_order_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    sort_rows_[i] = filtered_[i]->ref_data();
    sort_order_[i] = static_cast<uint32_t>(i);
  }
  std::stable_sort(sort_order_.begin(), sort_order_.end(), [this](uint32_t a, uint32_t b) {
    return CompareCard(*filtered_[a], sort_rows_[a], *filtered_[b], sort_rows_[b]) < 0;
  });
  sorted_.clear();
  // With the order {2, 0, 1}, card 2 is moved out first. That leaves empty pointers in filtered_,
  // so the swap puts the sorted list in its place and the clear drops the empty ones.
  for (const uint32_t i : sort_order_) sorted_.push_back(std::move(filtered_[i]));
  filtered_.swap(sorted_);
  sorted_.clear();
}

void UIDeck::UpdateSlotRows() {
  // The selection ends before the rows are filled again, because a pooled slot may get another
  // card and the old pointers would then select the wrong one.
  if (current_slotitem_ != nullptr) current_slotitem_->OnDeSelected();
  if (current_desc_ != nullptr) current_desc_->Hide();
  current_slotitem_ = nullptr;
  current_desc_ = nullptr;
  if (!UserDataManager::is_instance_created() || row_item_source == nullptr || desc_source == nullptr ||
      content_root == nullptr) {
    return;
  }
  FilterCardList(UserDataManager::instance().card_list());
  // Rounds up: 9 cards at four to a row give (9 + 3) / 4 = 3 rows, and no cards give none.
  const size_t rows = (filtered_.size() + UIDeck_SlotRow::kSlots - 1) / UIDeck_SlotRow::kSlots;
  for (size_t r = 0; r < rows; ++r) {
    if (r >= row_list_.size()) {
      // Row and panel are made as a pair, row first, so that each panel follows its row in the
      // column and both lists share one index. The click handler below relies on this pairing.
      row_list_.push_back(GameObjectCache::Make(*row_item_source, &content_root->transform(), 1));
      desc_list_.push_back(GameObjectCache::Make(*desc_source, &content_root->transform(), 1));
    }
    UIDeck_SlotRow* row = row_list_[r];
    UIDeck_Desc* desc = desc_list_[r];
    row->gameObject()->SetActive(true);
    row->Setup(filtered_, static_cast<int>(r) * UIDeck_SlotRow::kSlots,
               [this, desc](UIDeck_SlotRow_Item& slot) { OnClickSlotItem(desc, slot); });
    desc->Hide();
  }
  // Spare pairs are switched off and kept for a longer list. The Find methods skip rows that are
  // off, which may still hold cards of an earlier tab.
  for (size_t r = rows; r < row_list_.size(); ++r) {
    row_list_[r]->gameObject()->SetActive(false);
    desc_list_[r]->gameObject()->SetActive(false);
  }
}

void UIDeck::OnClickSlotItem(UIDeck_Desc* desc, UIDeck_SlotRow_Item& slot_item) {
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  // A second tap on the selected slot closes its panel and leaves nothing selected.
  if (current_slotitem_ == &slot_item) {
    slot_item.OnDeSelected();
    if (current_desc_ != nullptr) current_desc_->Hide();
    current_slotitem_ = nullptr;
    current_desc_ = nullptr;
    return;
  }
  if (current_slotitem_ != nullptr) current_slotitem_->OnDeSelected();
  current_slotitem_ = &slot_item;
  slot_item.OnSelected();
  desc->Setup(slot_item, [this, &slot_item] { OnInfo(slot_item); }, [this, &slot_item] { OnUpgrade(slot_item); });
  // Two slots of one row share a panel. Hiding it when the tap moves between them would fold the
  // panel just set up, so only another row's panel is hidden.
  if (current_desc_ != nullptr && current_desc_ != desc) current_desc_->Hide();
  current_desc_ = desc;
  desc->Show(false);
}

void UIDeck::OnInfo(UIDeck_SlotRow_Item& slot_item) {
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  if (UICardInfo* info = UICardInfo::instance(); info != nullptr && slot_item.card_item() != nullptr) {
    info->Show(slot_item.card_item(), UICardInfo::ShowType::Counter);
  }
  PushTurnOn();
}

// Does not level the card up itself: it opens the card's detail popup in its upgrade view, as
// OnInfo does with the counter view.
void UIDeck::OnUpgrade(UIDeck_SlotRow_Item& slot_item) {
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  if (UICardInfo* info = UICardInfo::instance(); info != nullptr && slot_item.card_item() != nullptr) {
    info->Show(slot_item.card_item(), UICardInfo::ShowType::Upgrade);
  }
  PushTurnOn();
}

UIDeck_SlotRow_Item* UIDeck::FindSlotItem(const CardItem* card) const {
  for (UIDeck_SlotRow* row : row_list_) {
    if (!row->gameObject()->activeSelf()) continue;
    if (UIDeck_SlotRow_Item* slot = row->FindItem(card)) return slot;
  }
  return nullptr;
}

UIDeck_SlotRow_Item* UIDeck::FindSlotItem(int32_t ref_id) const {
  for (UIDeck_SlotRow* row : row_list_) {
    if (!row->gameObject()->activeSelf()) continue;
    if (UIDeck_SlotRow_Item* slot = row->FindItem(ref_id)) return slot;
  }
  return nullptr;
}

void UIDeck::SelectCardSlot(int32_t ref_id) {
  for (size_t r = 0; r < row_list_.size(); ++r) {
    if (!row_list_[r]->gameObject()->activeSelf()) continue;
    if (UIDeck_SlotRow_Item* slot = row_list_[r]->FindItem(ref_id)) {
      // Clearing the selection makes the call below open the panel even if this slot was already
      // selected; otherwise it would count as a second tap and close it. If no visible row holds
      // the card, the selection stays as it was.
      current_slotitem_ = nullptr;
      current_desc_ = nullptr;
      OnClickSlotItem(desc_list_[r], *slot);
      return;
    }
  }
}
