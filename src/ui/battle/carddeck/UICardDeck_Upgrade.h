#pragma once
// The town-hall upgrade button beside the hand: the next tier's cost, or
// "-" at the top tier. Short of mana it greys and fills a gauge by the
// share of the cost held; while the hall is upgrading it fills by the
// upgrade's progress and counts its seconds; at the top tier it is
// disabled. A tap asks the player's rules for the upgrade.

#include <cstdint>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UICardDeck_Item_Gauge;

class UICardDeck_Upgrade : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
 public:
  static constexpr int32_t kTopTier = 3;
  enum State : int32_t {
    State_None = 0,
    State_Available = 1,
    State_NotEnoughMana = 2,
    State_WaitUpgradeTime = 3,
    State_Upgrade_Max = 4,
  };

  // Set in the scene.
  engine::Image* face = nullptr;
  engine::Text* txt_cost = nullptr;
  UICardDeck_Item_Gauge* gauge_mana = nullptr;
  UICardDeck_Item_Gauge* gauge_upgrade_time = nullptr;
  engine::Text* txt_upgrade_remain_time = nullptr;
  // Shown while the upgrade can be bought (not in the tutorial), and when one starts.
  engine::GameObject* ps_available = nullptr;
  engine::GameObject* ps_start = nullptr;
  engine::Button* button = nullptr;

  // Set up for a match.
  void Init();
  void OnClick();
  void Update() override;
  // Held, the button explains itself on the card tooltip.
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  bool available() const { return state_ == State_Available; }
  State state() const { return state_; }
  // The tutorial's hold: frozen, its glow hidden and the button off.
  void SetTutorialLock(bool locked);
  // The cost for the tier now; `start`: an upgrade has just begun.
  void RefreshUpgradeCost(bool start);

 private:
  State CheckState() const;
  void ApplyState();
  void UpdateGauge();

  State state_ = State_None;
  int32_t shown_tier_ = -1;
  int32_t shown_seconds_ = -1;
  bool tutorial_lock_ = false;
  bool is_tutorial_ = false;
};
