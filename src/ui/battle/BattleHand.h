#pragma once
// What the battle screen asks of the card hand: the selected slot, the slot
// under a touch, and the few things it tells the hand (clear the selection,
// shake the camp slot). The hand installs its own; until then there is none,
// so nothing is selected and no touch lies on a slot.

#include <cstdint>
#include <vector>

#include "engine/ui/UIRaycaster.h"

class MatchCard;
class MatchHeroSkill;

class BattleHand {
 public:
  enum class SlotKind { Card, HeroSkill, FocusMap };
  // One slot of the hand as the battle screen sees it.
  struct Slot {
    SlotKind kind = SlotKind::Card;
    MatchCard* card = nullptr;
    // The skill the slot offers now (its cancel skill while the hero's
    // active skill can be cancelled).
    MatchHeroSkill* skill = nullptr;
    bool interactable = true;
  };
  // The slot of the camp card, shaken when a mine has no free slot yet.
  static constexpr int32_t kCampSlotAttention = 1;

  virtual ~BattleHand() = default;

  static BattleHand& current() { return installed_ != nullptr ? *installed_ : none(); }
  static void Install(BattleHand* hand) { installed_ = hand; }

  virtual const Slot* selected() const { return nullptr; }
  // The slot among the ray-cast hits, or none.
  virtual const Slot* FindRaycastHit(const std::vector<engine::RaycastResult>& hits) const {
    (void)hits;
    return nullptr;
  }
  // No slot selected any more, every selection mark hidden.
  virtual void DeselectAll() {}
  virtual void DeselectFocusMap() {}
  virtual void StartAttentionEffect(int32_t slot) { (void)slot; }
  virtual int32_t GetTutorialLockLevel() const { return 0; }
  // A town hall of the local player's team finished a tier-up.
  virtual void OnTownHallUpgraded() {}
  // The local player cast the spell of this deck slot.
  virtual void OnDropUseCardItem(int32_t slot_index) { (void)slot_index; }
  // Result mode hides the hand.
  virtual void SetVisible(bool visible) { (void)visible; }

 private:
  static BattleHand& none() {
    static BattleHand hand;
    return hand;
  }
  static inline BattleHand* installed_ = nullptr;
};
