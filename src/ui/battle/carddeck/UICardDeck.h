#pragma once
// The card hand along the bottom of the battle screen: a slot per deck
// slot of the local player, the mine and camp cards, the hero, its active
// skill and the map-focus skill. It is the battle screen's hand (ui/battle/BattleHand.h):
// what it has selected is what a touch on the field places, and a slot
// under a touch is where a drag starts.
//
// It reads the match; the deployments themselves are the battle screen's.

#include <vector>

#include "ui/battle/BattleHand.h"
#include "ui/framework/UISingleton.h"

class UICardDeck_Item;
class UICardDeck_Upgrade;

namespace engine {
class GameObject;
}

class UICardDeck : public UISingleton<UICardDeck>, public BattleHand {
 public:
  // Set in the scene, in their order along the hand.
  std::vector<UICardDeck_Item*> items;
  UICardDeck_Upgrade* upgrade = nullptr;

  ~UICardDeck() override;
  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;

  // A tap on a slot: selected, or deselected when it was.
  void OnClickItem(UICardDeck_Item* item);
  UICardDeck_Item* cur_selected() const { return cur_selected_; }

  // --- the battle screen's questions ---
  const Slot* selected() const override;
  const Slot* FindRaycastHit(const std::vector<engine::RaycastResult>& hits) const override;
  void DeselectAll() override;
  void DeselectFocusMap() override;
  void SetVisible(bool visible) override;

  // Builds the hand under `parent` (a rectangle of the screen's width) with
  // its eight deck slots, the mine, camp, hero, hero-skill and map-focus
  // slots, and the town-hall upgrade button.
  static UICardDeck* Build(engine::GameObject& parent);

 private:
  // Which card, hero or skill each slot offers now.
  void Bind();

  UICardDeck_Item* cur_selected_ = nullptr;
  int32_t bound_revision_ = -1;
};
