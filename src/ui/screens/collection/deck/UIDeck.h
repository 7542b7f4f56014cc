#pragma once
// The card collection: a hero tab and three tier tabs of four-card rows
// (owned cards, cards not owned yet, and on the tier tabs a random card),
// each tab with its level-up count and new mark. Touching a card unfolds its
// description panel under its row, with the ways to the card detail and to
// the level-up. It talks to no server and redraws when the player data's
// change counters move.
//
// The class also owns the early-access and coming-soon card lists that
// other screens ask about.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Component;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class RefActor;
class RefDataItem;
class ShowAnimation;
class UIDeck_Desc;
class UIDeck_SlotRow;
class UIDeck_SlotRow_Item;
struct CardItem;
struct UserGameData;

// The tab strip: the selected tab's label lit.
struct UIDeck_Tab {
  std::array<engine::Text*, 5> tab_texts{};
  engine::Color color_on{1.0f, 0.85f, 0.35f, 1.0f};
  engine::Color color_off{0.75f, 0.75f, 0.8f, 1.0f};
  void SetTab(int filter_type);
};

class UIDeck : public UISingleton<UIDeck> {
 public:
  static constexpr int kFilterAll = 0;
  static constexpr int kFilterHero = 1;
  static constexpr int kFilterTier1 = 2;

  struct TabNoties {
    engine::GameObject* new_noty = nullptr;
    engine::GameObject* count_noty = nullptr;
    engine::Text* count_noty_value = nullptr;
    bool new_gain = false;
    int levelupable_count = 0;
    void Refresh();
    void Set(bool containNew, int countOfNoty);
  };

  engine::GameObject* content_root = nullptr;
  UIDeck_Tab tab;
  std::array<TabNoties, 5> tab_noties;
  UIDeck_SlotRow* row_item_source = nullptr;
  UIDeck_Desc* desc_source = nullptr;
  engine::Image* img_obtain_noti = nullptr;
  engine::GameObject* tr_tooltip = nullptr;
  // Entry 1 is the glow the panel places in its level-up mark.
  std::vector<engine::GameObject*> eff_upgrade;
  // Further panels that slide in with the screen.
  std::vector<ShowAnimation*> animations;
  engine::ScrollRect* scroll_view = nullptr;

  // Below this width to height the screen is a tall one: a shorter
  // viewport and the side panels a little lower.
  static constexpr float kTallScreenRatio = 0.56f;
  static constexpr float kTallViewportHeight = 702.0f;
  static constexpr float kTallPanelDrop = 40.0f;

  UIDeck();
  ~UIDeck() override;
  UIDeck(const UIDeck&);
  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void Update() override;
  void OnEnable() override;
  void PushTurnOn() override;

  void OnTab(int filter_type);
  void OnBtnClose();
  void OnBtnTooltip();
  void OnBtnCardCrafting();

  static bool Actor_Early_Access(int32_t ref_id);
  static const std::vector<int32_t>& actor_early_access() { return _actor_early_access; }
  static const std::vector<int32_t>& actor_coming_soon() { return _actor_coming_soon; }
  static int32_t early_access_unlock_level() { return _early_access_unlock_level; }
  // Forgets the lists, as a new run would (tests).
  static void ResetLists();
  static const std::vector<const RefActor*>& GetRefActorList();

  void RefreshDeckNoties();
  void RefreshCardSummery();
  void RefreshNewCardNoti();
  void ResetRevision() { revision_ = -1; }
  // Also freezes the top bar; the bar is let go only once its gauge shows
  // the experience the player has.
  void SetUpdateLock(bool b);
  bool update_lock() const { return _update_lock; }
  void SetTutorialLock(bool b);
  static void SetInteractable(engine::Component* c, bool enable);
  void LockShowAnimation(bool lock_ani);
  // Kept for the card views that still call them; they do nothing.
  void RefreshCardPiece() {}
  void RemoveAllRows() {}
  UIDeck_SlotRow_Item* FindSlotItem(const CardItem* card) const;
  UIDeck_SlotRow_Item* FindSlotItem(int32_t ref_id) const;
  void SelectCardSlot(int32_t ref_id);
  UIDeck_Desc* Current_desc() const { return current_desc_; }
  int TotalUpgadableCount() const { return totalUpgradable_; }
  bool IsNew() const;
  const std::shared_ptr<CardItem>& GetCardItemMyCastle() const { return _card_item_my_castle; }

  static std::string GetUnitTypeText(const CardItem& card);
  static std::string GetTierNRarityText(const CardItem& card);
  static std::string GetTierText(const CardItem& card);
  // The collection's order: < 0 when a comes first.
  static int CompareCard(const CardItem& a, const CardItem& b);
  // The same with each card's actor row already looked up (nullptr: none).
  static int CompareCard(const CardItem& a, const RefActor* ra, const CardItem& b, const RefActor* rb);

  int filter_type() const { return filter_type_; }
  const std::vector<UIDeck_SlotRow*>& row_list() const { return row_list_; }
  const std::vector<UIDeck_Desc*>& desc_list() const { return desc_list_; }
  UIDeck_SlotRow_Item* current_slotitem() const { return current_slotitem_; }
  // The cards of the rows as last filled, in order.
  const std::vector<std::shared_ptr<CardItem>>& shown_cards() const { return filtered_; }

 private:
  void CheckAndRefresh();
  void FitTallScreen();
  void UpdateSlotRows();
  void FilterCardList(const std::vector<std::shared_ptr<CardItem>>& card_list);
  std::shared_ptr<CardItem> RandomCard();
  void OnClickSlotItem(UIDeck_Desc* desc, UIDeck_SlotRow_Item& slot_item);
  void OnInfo(UIDeck_SlotRow_Item& slot_item);
  void OnUpgrade(UIDeck_SlotRow_Item& slot_item);
  int TabOf(const CardItem& card) const;

  static inline std::vector<const RefActor*> _actor_list;
  static inline std::vector<std::shared_ptr<RefDataItem>> _actor_rows;
  static inline size_t _actor_table_size = 0;
  static inline std::vector<int32_t> _actor_coming_soon;
  static inline std::vector<int32_t> _actor_early_access;
  static inline int32_t _early_access_unlock_level = 3;

  int filter_type_ = kFilterTier1;
  int32_t revision_ = -1;
  std::shared_ptr<UserGameData> _game_data;
  int32_t _game_data_revision = -1;
  int32_t _card_summery_revision = -1;
  bool has_summery_ = false;
  std::vector<UIDeck_SlotRow*> row_list_;
  std::vector<UIDeck_Desc*> desc_list_;
  UIDeck_SlotRow_Item* current_slotitem_ = nullptr;
  UIDeck_Desc* current_desc_ = nullptr;
  std::shared_ptr<CardItem> _card_item_my_castle;
  int totalUpgradable_ = 0;
  bool _update_lock = false;
  // The rows' cards and the random card's own actor row, reused.
  std::vector<std::shared_ptr<CardItem>> filtered_;
  // The sort's kept buffers: each card's row, the order by index, the
  // cards in that order.
  std::vector<const RefActor*> sort_rows_;
  std::vector<uint32_t> sort_order_;
  std::vector<std::shared_ptr<CardItem>> sorted_;
  std::array<std::unique_ptr<RefActor>, 3> random_rows_;
};
