#pragma once
// The target marker of a hero skill being aimed: the skill's range as a
// ring, a preview of the actor the skill will place, or (for the map-focus
// slot) one of two ping images. It follows the finger and draws only.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class BaseActor;
class Hero;
class MatchCard;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class UIHeroSkillTarget : public engine::Component {
 public:
  static constexpr int32_t Type_Active = 1;
  static constexpr int32_t Type_Gather = 2;
  enum class TargetType { Normal = 0, Ping = 1 };
  // The range without a hero, cells.
  static constexpr float kDefaultRange = 3.5f;

  // Set in the scene.
  engine::RectTransform* range_effect = nullptr;
  std::array<engine::GameObject*, 2> rt_ping{};

  UIHeroSkillTarget();
  ~UIHeroSkillTarget() override;
  void Setup(Hero* hero_actor, Vector2f pos, TargetType t);
  void UpdatePosition(Vector2f pos, int32_t extra_value);
  void Hide();
  void Reset();
  void Update() override;

  float range() const { return range_; }
  TargetType target_type() const { return _target_type; }
  BaseActor* preview_actor() const { return _preview_actor; }

 private:
  void AttachPreviewActor(Hero& hero);
  void SetRange(float cells);

  std::unique_ptr<MatchCard> preview_card_;
  BaseActor* _preview_actor = nullptr;
  bool _preview_actor_set_state = false;
  TargetType _target_type = TargetType::Normal;
  float range_ = 0.0f;
};
