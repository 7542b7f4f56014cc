#pragma once
// One card slot of the collection: the compact cell with the card's name,
// copies, frame and ribbon by rarity, unit type, new and level-up marks,
// bookmark, and for a card the player cannot use yet the reason in place of
// its level. Selecting a new card makes it seen (in memory only).

#include <array>
#include <functional>
#include <memory>

#include "engine/Color.h"
#include "ui/screens/collection/cards/UICardItemBase.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UICardHeroEdge;
struct UserShopDailyCardSlot;

class UIDeck_SlotRow_Item : public UICardItemBase {
 public:
  using ClickHandler = std::function<void(UIDeck_SlotRow_Item&)>;

  engine::Text* txt_name = nullptr;
  engine::Text* txt_count = nullptr;
  engine::Text* txt_unlock_level = nullptr;  // optional
  engine::Image* rarity_base = nullptr;
  engine::Image* rarity_ribbon = nullptr;
  engine::Image* unit_type = nullptr;
  engine::GameObject* new_noti = nullptr;
  engine::GameObject* upgrade_noti = nullptr;
  engine::GameObject* selected_frame = nullptr;
  engine::GameObject* unit_bookmark = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;  // optional
  // The level-up mark's glow and animation (optional).
  engine::GameObject* tr_noti_effect = nullptr;
  engine::Animator* noti_ani = nullptr;
  // 0: copies short or the last level, 1: enough copies.
  std::array<engine::Color, 2> clr_counts{engine::Color{1, 1, 1, 1}, engine::Color{0.45f, 0.95f, 0.45f, 1}};
  engine::Color clr_over_castle_level{0.95f, 0.35f, 0.3f, 1};

  void Awake() override;
  void Setup(std::shared_ptr<CardItem> card, ClickHandler click_handler);
  void SetState();
  void OnSelected();
  void OnDeSelected();
  void OnEdgeAni();
  void OnHeroFrameAni();
  // Animation event of the slot's reward animation.
  void OnAnimationProcess(int index);
  void FrameDisable();

  // The card buying screen's slot: the league decides whether it is
  // offered; `isCraft` keeps the count text once.
  void SetupGoblinShop(std::shared_ptr<CardItem> card, ClickHandler click_handler, bool special_offers);
  void SetStateGoblinShop(const ClickHandler& click_handler);
  // One of the day's offered cards of the shop, priced after the
  // discount and the research bonus.
  void SpecialOffersCardSetup(std::shared_ptr<const UserShopDailyCardSlot> user_slot, ClickHandler click_handler);
  void SetMateril_GoblinShop(bool grayscale);
  void SetMateril_GoblinShop_Special(bool sell);
  // The offer's price: ceil(value_rate x ceil(discount x unit x amount)),
  // in single precision as the shop shows it.
  static int64_t SpecialOfferPrice(int32_t unit_price, int32_t amount, float discount_rate, float value_rate);

  bool grey() const { return grey_; }
  const std::shared_ptr<const UserShopDailyCardSlot>& user_daily_slot() const { return _user_daily_slot; }
  bool isCraft = false;
  bool isCardBuy = false;
  int32_t card_count = 0;
  int32_t upgrade_card_cost = 0;
  bool available_card() const { return _available_card; }

 private:
  void ShowUpgradeMark(const CardItem& card);
  void ShowBookmark(bool marked);
  void SetupHeroEdge(const CardItem& card);
  void Grey(bool grey);
  void Bind(ClickHandler click_handler);
  void FrameAndRibbon(const CardItem* item, bool random);

  bool grey_ = false;
  bool _available_card = false;
  std::shared_ptr<const UserShopDailyCardSlot> _user_daily_slot;
};
