#pragma once
// The board the hand's tower slot opens: every building of the player's
// match deck, all three tiers at once under their tier titles, from which
// the player adds one building to that slot. It is made of the card board's
// widgets (card items, selection frame, description) and writes the match
// only through the player's add-card request.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Color.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UnlockCardList.h"
#include "ui/framework/UISingleton.h"

class MatchBrain;
class MatchCardDeck;
class UICardDeck;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class UIUnlockBoardTower : public UISingleton<UIUnlockBoardTower> {
 public:
  using CardItem = UIUnlockBoard::CardItem;
  struct TierTitle {
    engine::GameObject* root = nullptr;
    engine::Text* txt = nullptr;
    engine::GameObject* lock = nullptr;
  };
  static constexpr int32_t kPerRow = UIUnlockBoard::kPerRow;
  // A reached tier's title, and one above the player's tier.
  static constexpr engine::Color kTierReached{1.0f, 0.85f, 0.3f, 1.0f};
  static constexpr engine::Color kTierAbove{0.7f, 0.7f, 0.7f, 1.0f};

  // Set in the scene.
  engine::ScrollRect* scroll_rect = nullptr;
  engine::RectTransform* cardrow_root = nullptr;
  UIUnlockBoard::SelectFrame select_frame;
  UIUnlockBoard_CardDesc* card_desc = nullptr;
  // The hand told when the board closes and where an unlock lands; the card
  // board, which this one closes when it opens.
  UICardDeck* hand = nullptr;
  UIUnlockBoard* card_board = nullptr;

  // Buildings first by bookmark (when exactly one is), then by actor type,
  // tier, rarity and id. Negative: a first.
  static int CompareCard(const UnlockEntry& a, const UnlockEntry& b);

  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;

  using UISingleton<UIUnlockBoardTower>::Show;
  void Show(int32_t target_slot);
  void ChangeTargetSlot(int32_t slot) { target_slot_ = slot; }
  void Hide() override;
  void OnClickClose();
  // The device's back key closes it once no tutorial step remains.
  void OnBackButton();
  bool shown() const;
  void OnClickCardItem(CardItem* item);
  void OnClickUnlock();
  // Titles of reached tiers in the first colour, the others locked.
  void SetCastleTier(int32_t tier);
  void SetTutorialLock(bool locked) { tutorial_lock_ = locked; }
  void SetTutorialLockEnableOneUnit(int32_t ref_id) { tutorial_enable_unit_ = ref_id; }
  // The first item holding that card, hidden ones too; none.
  CardItem* FindItemSlot(int32_t ref_id);

  int32_t target_slot() const { return target_slot_; }
  const CardItem* cur_selected() const { return cur_selected_; }
  // What the last build shows: its titles and, for each, its rows.
  const std::vector<TierTitle*>& tier_titles() const { return tier_title_list_; }
  const std::vector<int32_t>& rows_per_tier() const { return rows_per_tier_; }
  size_t shown_items() const;

  static UIUnlockBoardTower* Build(engine::GameObject& canvas, UICardDeck* hand, UIUnlockBoard* card_board);

 private:
  void UpdateCardRows();
  void RemoveAllRowItems();
  void SetupItem(CardItem& item, const UnlockEntry* entry);
  void UpdateUsed(CardItem& item);
  void RefreshUsedMarks();
  void Deselect();
  TierTitle& MakeTitle(size_t index);
  engine::GameObject* MakeRow(size_t index);
  void PlaceContent();

  MatchBrain* player_ = nullptr;
  const MatchCardDeck* card_deck_ = nullptr;
  // The buildings of the last build, in tier order; items point into it.
  std::vector<UnlockEntry> entries_;
  // Reused, never destroyed: titles and rows of four (a deque keeps the
  // items where their click handlers hold them).
  std::deque<TierTitle> titles_;
  std::vector<engine::GameObject*> rows_;
  std::deque<CardItem> items_;
  std::vector<TierTitle*> tier_title_list_;
  std::vector<int32_t> rows_per_tier_;
  size_t shown_rows_ = 0;
  CardItem* cur_selected_ = nullptr;
  int32_t target_slot_ = -1;
  int32_t last_tier_ = -1;
  int32_t deck_revision_ = -1;
  bool tutorial_lock_ = false;
  int32_t tutorial_enable_unit_ = 0;
  bool build_ = false;
};
