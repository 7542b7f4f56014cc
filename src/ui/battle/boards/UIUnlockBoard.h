#pragma once
// The board an empty hand slot opens: the match deck's cards by tier tab
// (with the tier's random card where the player may draw one), greyed above
// the player's tier, marked when already in a team hand; a selected card
// shows its price, unlock time and a mana gauge, and unlock asks the
// player's rules state to add it to the slot. That request is the board's
// only write to the match.

#include <cstdint>
#include <functional>
#include <deque>
#include <string>
#include <vector>

#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/boards/UnlockCardList.h"
#include "ui/battle/boards/UnlockGauge.h"
#include "ui/framework/UISingleton.h"

class MatchBrain;
class UICardDeck;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UIUnlockBoard_CardDesc;
class UIArcodianEffect;
namespace engine {
class ScrollRect;
}

class UIUnlockBoard : public UISingleton<UIUnlockBoard> {
 public:
  struct CardItem {
    engine::GameObject* root = nullptr;
    engine::Image* icon = nullptr;
    // The price sits in its group, which shows only on the selected card.
    engine::GameObject* cost_group = nullptr;
    engine::Text* txt_cost = nullptr;
    engine::Text* txt_population = nullptr;
    engine::GameObject* population_base = nullptr;
    // The card's tier frame, shown on the tab of every tier.
    engine::Image* tier_board = nullptr;
    engine::GameObject* selected = nullptr;
    engine::GameObject* unlocked = nullptr;
    engine::Button* button = nullptr;
    const UnlockEntry* entry = nullptr;
    bool is_used = false;
    // The tutorial's first match: prices and population stay hidden.
    bool tutorial_mode = false;

    // Draws the entry (none hides the item) for a player of `player_tier`;
    // both boards' items take the card board's tab and tier frames.
    void Setup(const UnlockEntry* entry, int32_t player_tier);
    void OnSelected();
    void OnDeselected();
  };
  struct SelectFrame {
    engine::GameObject* root = nullptr;
    engine::Image* img_unit_type = nullptr;
    engine::Text* txt_unit_name = nullptr;
    engine::Text* txt_level = nullptr;
    // The price, unlock time and mana gauge.
    engine::GameObject* tr_unlock_conditions = nullptr;
    engine::Text* txt_unlock_cost = nullptr;
    engine::Text* txt_unlock_time = nullptr;
    engine::Text* text_btn_unlock = nullptr;
    engine::Button* btn_unlock = nullptr;
    engine::RectTransform* rt_gauge = nullptr;
    // The glow on the unlock button; its "enable" says the mana covers the price.
    engine::Animator* animator_unlock_effect = nullptr;
    UnlockGauge gauge;
    int32_t revision = -1;

    // Shows the selected entry's name, price and unlock time, and whether
    // the player's mana covers the price; both boards' frames work so.
    void Open(const UnlockEntry& entry, const MatchBrain* player);
    void RefreshAvailable(const UnlockEntry& entry, const MatchBrain* player);
    // A frame of `dt` seconds while the entry is selected.
    void Step(const UnlockEntry& entry, const MatchBrain* player, float dt);
    void Close() {
      if (root != nullptr) root->SetActive(false);
    }
  };

  static constexpr int32_t kPerRow = 4;

  // Set in the scene.
  std::vector<engine::Text*> txt_tabs;
  // A card item's tier frame: entry tier - 1 for a card of that tier.
  std::vector<std::string> tier_boards;
  engine::GameObject* tr_unlock_info = nullptr;
  engine::Text* txt_unlock_info = nullptr;
  std::vector<engine::GameObject*> icon_lock;  // tier 2, tier 3
  engine::GameObject* cardrow_root = nullptr;
  // The list's scroll view (cardrow_root is its content); the selection
  // frame opens inside it, right after the row of the selected card, on
  // its accordion.
  engine::ScrollRect* scroll_rect = nullptr;
  UIArcodianEffect* frame_fold = nullptr;
  SelectFrame select_frame;
  // The selected card's picture, name, level and stats.
  UIUnlockBoard_CardDesc* card_desc = nullptr;
  // The hand told when the board closes and where an unlock lands.
  UICardDeck* hand = nullptr;

  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;

  // Opened for a deck slot; the plain form stays the base's.
  using UISingleton<UIUnlockBoard>::Show;
  void Show(int32_t target_slot);
  void ChangeTargetSlot(int32_t slot) { target_slot_ = slot; }
  void Hide() override;
  bool shown() const;
  // The close button (while the tutorial runs, only when its step points
  // at it) and the device's back key (only once no tutorial step remains).
  void OnClickClose();
  void OnBackButton();
  void OnClickTab(int32_t index);
  // The tutorial's hold on the board: a tab chosen for it (always acted
  // on), a lock that keeps the board open, and the only card it may pick.
  void SetupTabIndex(int32_t index);
  int32_t GetCurTab() const { return cur_tab_; }
  void SetTutorialLock(bool locked) { tutorial_lock_ = locked; }
  void SetTutorialLockEnableOneUnit(int32_t ref_id) { tutorial_enable_unit_ = ref_id; }
  void OnClickCardItem(CardItem* item);
  void OnClickUnlock();
  void SetCastleTier(int32_t tier);

  int32_t cur_tab() const { return cur_tab_; }
  int32_t target_slot() const { return target_slot_; }
  const CardItem* cur_selected() const { return cur_selected_; }
  // The first item holding the card of that reference id, hidden ones too.
  CardItem* FindItemSlot(int32_t ref_id);
  const std::vector<UnlockEntry>& entries() const { return list_.entries(); }
  int32_t shown_rows() const { return shown_rows_; }
  // The frame's scroll routine is under way.
  bool frame_scrolling() const { return scroll_phase_ != ScrollPhase::Idle; }
  // The row the open frame follows, -1 while it is closed.
  int32_t frame_row() const { return frame_row_; }
  CardItem& item(size_t i) { return items_[i]; }
  const CardItem& item(size_t i) const { return items_[i]; }
  size_t item_count() const { return items_.size(); }

  // The tutorial director's answers for both boards, absent until it
  // lands: whether steps remain, and whether its step points at an object.
  static inline std::function<bool()> tutorial_remains;
  static inline std::function<bool(const engine::GameObject&)> tutorial_targets;
  // The HUD's own tutorial hook (the assembly's) answers too.
  static bool TutorialRemains() {
    return (tutorial_remains && tutorial_remains()) || BattleHudHooks::TutorialRemains();
  }
  // An open board hides the status bar's left-side buttons; closed, they show again.
  static void ShowStatusSideButtons(bool shown);
  engine::GameObject* btn_close = nullptr;

  // Builds the board (hidden) over the battle canvas and hooks it to the hand.
  static UIUnlockBoard* Build(engine::GameObject& canvas, UICardDeck* hand);
  // The widgets the tower board shares: a card item in a row at `x`, the
  // selection frame under a board's root, the description panel.
  static void BuildCardItem(CardItem& item, engine::GameObject* row, float x);
  static void BuildSelectFrame(SelectFrame& f, engine::GameObject* root);
  static UIUnlockBoard_CardDesc* BuildCardDesc(engine::GameObject* board_root);
  static constexpr float kItemSize = 190.0f;

 private:
  void SetTab(int32_t index);
  void UpdateCardRows();
  void SetupItem(CardItem& item, const UnlockEntry* entry);
  void UpdateUsed(CardItem& item);
  void Deselect();
  void KeepSelectionThroughRebuild();
  void OpenFrame(CardItem& item);
  void RefreshAvailable();
  UnlockCardList::Query MakeQuery() const;
  CardItem& MakeItem(size_t index);
  void MakeRow();
  // Rows and the open frame one under the other from the list's top.
  void PlaceContent();
  // One step of the frame's scroll routine, at the end of each frame.
  void StepFrameScroll();
  bool FrameBelowView() const;
  enum class ScrollPhase { Idle, Expanding, Lowering };

  MatchBrain* player_ = nullptr;
  UnlockCardList list_;
  // Click handlers hold their item: a deque keeps it in place as rows are added.
  std::deque<CardItem> items_;
  std::vector<engine::GameObject*> rows_;
  CardItem* cur_selected_ = nullptr;
  int32_t cur_tab_ = -1;
  int32_t target_slot_ = -1;
  int32_t last_tier_ = -1;
  int32_t shown_rows_ = 0;
  ScrollPhase scroll_phase_ = ScrollPhase::Idle;
  int32_t frame_row_ = -1;
  // The open frame's height the rows were last placed for.
  float placed_frame_height_ = 0.0f;
  bool tutorial_lock_ = false;
  int32_t tutorial_enable_unit_ = 0;
  // The player's team (one brain, or three), taken at preparation.
  std::vector<MatchBrain*> team_brains_;
  std::vector<int32_t> deck_revisions_;
};
