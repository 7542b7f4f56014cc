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
class GameObject;
class Image;
class Text;
}  // namespace engine

class UICardHeroEdge;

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
  // 0: copies short or the last level, 1: enough copies.
  std::array<engine::Color, 2> clr_counts{engine::Color{1, 1, 1, 1}, engine::Color{0.45f, 0.95f, 0.45f, 1}};
  engine::Color clr_over_castle_level{0.95f, 0.35f, 0.3f, 1};

  void Awake() override;
  void Setup(std::shared_ptr<CardItem> card, ClickHandler click_handler);
  void SetState();
  void OnSelected();
  void OnDeSelected();
  void OnEdgeAni();
  bool grey() const { return grey_; }

 private:
  void ShowUpgradeMark(const CardItem& card);
  void Grey(bool grey);

  bool grey_ = false;
};
