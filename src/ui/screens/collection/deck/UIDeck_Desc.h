#pragma once
// The description panel that unfolds under a collection row for the
// touched card: level, unit type, tier and rarity, the copies gauge and the
// level-up cost with the buttons to the card detail and to the level-up; for
// a card the player cannot use yet, the reason instead.

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class HorizontalLayoutGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

struct CardItem;
class UIArcodianEffect;
class UIDeck_SlotRow_Item;

class UIDeck_Desc : public engine::Component {
 public:
  engine::Button* btn_info = nullptr;
  engine::Button* btn_upgrade = nullptr;
  engine::Button* btn_craft = nullptr;  // optional
  engine::Text* txt_level = nullptr;
  engine::Text* txt_unit_type = nullptr;
  engine::Image* unit_type = nullptr;
  engine::Text* txt_tier_n_rarity = nullptr;
  engine::Image* exp_gauge = nullptr;
  engine::Text* txt_card_count = nullptr;
  engine::Text* txt_upgrade_cost = nullptr;
  engine::Image* icon_gold = nullptr;
  engine::GameObject* notOpendCardBoard = nullptr;
  engine::Text* txt_lockedReason = nullptr;
  engine::GameObject* effect_upgrade_noti = nullptr;
  engine::GameObject* effect_upgradable = nullptr;
  engine::Animator* effect_noti_ani = nullptr;        // optional
  engine::HorizontalLayoutGroup* layout_btn = nullptr;  // optional

  // Where the locked state puts its board, and the height of its buttons.
  static constexpr float kLockedBoardX = -204.0f;
  static constexpr float kLockedBoardY = -30.0f;
  static constexpr float kLockedButtonY = 40.0f;

  void Awake() override;
  void Setup(UIDeck_SlotRow_Item& item, std::function<void()> info_handler, std::function<void()> upgrade_handler);
  void Show(bool reset);
  void Hide();
  void RefreshLockState(const CardItem& card);
  void RefreshOpenState(const CardItem& card);
  engine::GameObject* eff_upgrade_for_noti() const { return _eff_upgrade_for_noti; }

 private:
  void PlaceUpgradeGlow(bool affordable);

  UIArcodianEffect* fold_ = nullptr;
  engine::GameObject* _eff_upgrade_for_noti = nullptr;
};
