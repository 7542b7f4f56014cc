#pragma once
// A row of quest markers over a castle actor: one marker for each running
// or complete quest about that actor (never slot 1), in slot order, every
// marker after the first flipped. The row follows the actor and rebuilds
// its markers when the player's quests change. Whoever makes the row hands
// it the marker template to copy.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class BaseActor;
class UIActorQuest;

class UIActorRow : public engine::Component {
 public:
  // The quest slot that never shows over an actor.
  static constexpr int32_t kHiddenSlot = 1;

  // Set in the scene: the row's offset from the actor's status position.
  Vector3f pos_offset{0, 0, 0};
  // The marker the row copies (the quest layer's bubble template).
  UIActorQuest* item_source = nullptr;

  virtual void Setup(BaseActor* actor);
  void Update() override;
  void UpdatePosition();
  void UpdateQuestList();

  const std::vector<UIActorQuest*>& list_quest() const { return list_quest_; }

 private:
  BaseActor* actor_ = nullptr;
  std::vector<UIActorQuest*> list_quest_;
  int32_t quest_revision_ = 0;
};
