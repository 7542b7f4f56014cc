#pragma once
// The deploy-quest widget of a tutorial battle: how many units of one card
// the player has deployed since it was set up, against the number needed
// ("1/2"), with a counting animation per deploy and a closing one at the
// goal.

#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class MatchBrain_Tutorial_Player;

namespace engine {
class Animator;
class Text;
class Transform;
}  // namespace engine

class UITutorial_QuestItem : public engine::Component {
 public:
  // Scene references.
  engine::Transform* tr_item = nullptr;
  engine::Text* txt_Progress = nullptr;
  engine::Animator* animator = nullptr;

  // The widget stands this far above the position it is given.
  static constexpr float kRaise = 90.0f;

  void SetupQuest(int32_t ref_id, int32_t need_spawn_count, Vector3f position);
  void HideQuestItem();
  void Disable();
  void Update() override;

  bool counting() const { return _match_Brain != nullptr; }
  int32_t now_spawn_count() const { return _now_spawn_count; }

 private:
  void ShowProgress();

  int32_t _check_ref_id = 0;
  int32_t _need_spawn_count = 0;
  int32_t _now_spawn_count = 0;
  int32_t _start_spawn_count = 0;
  MatchBrain_Tutorial_Player* _match_Brain = nullptr;
};
