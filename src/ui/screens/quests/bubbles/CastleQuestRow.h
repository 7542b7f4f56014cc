#pragma once
// A row of quest bubbles over one castle actor: one bubble for each
// running or complete quest about that actor (never slot 1), in slot
// order, every bubble after the first flipped. The row follows the actor
// and rebuilds its bubbles only when the player's quests change.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}
class UIActorQuest;

class CastleQuestRow : public engine::Component {
 public:
  static constexpr int32_t kHiddenSlot = 1;
  // The row's offset above the actor.
  Vector3f pos_offset{0, 70, 0};

  void Setup(int32_t actor_ref_id, engine::GameObject* actor);
  void LateUpdate() override;
  // Bubbles back to the pool.
  void Clear();

  const std::vector<UIActorQuest*>& list_quest() const { return list_quest_; }
  int32_t actor_ref_id() const { return actor_ref_id_; }

 private:
  void UpdatePosition();
  void UpdateQuestList();

  int32_t actor_ref_id_ = 0;
  engine::Ref<engine::GameObject> actor_;
  std::vector<UIActorQuest*> list_quest_;
  int32_t quest_revision_ = -1;
};
