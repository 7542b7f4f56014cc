#pragma once
// The level and name that float for a second where the local player's
// freshly dropped units stand ("Lv.1 Goblin"; the bare name below level 1).
// The label stays where it was put; several can show at once.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Text;
}  // namespace engine

class UIUnitName : public engine::Component {
 public:
  static constexpr float kShowSeconds = 1.0f;

  engine::Text* unit_name = nullptr;

  // "<size=8>Lv.{0}</size> {1}", or the name alone below level 1.
  static std::string NameText(int32_t level, std::string_view name);

  void Awake() override;
  // At a battlefield position, for a second of game time.
  void Setup(int32_t level, std::string_view name, Vector2f position);
  void Update() override;
  float end_time() const { return end_time_; }

 private:
  float end_time_ = 0.0f;
  Vector3f cur_pos_{0, 0, 0};
};

class UIUnitNameRoot : public UISingleton<UIUnitNameRoot> {
 public:
  UIUnitName* item_source = nullptr;

  // The root on the battlefield object, hidden.
  static UIUnitNameRoot* Build(engine::GameObject& field);

  void InitSingleton() override;
  static UIUnitName* Spawn(int32_t level, std::string_view name, Vector2f position);
  size_t live_names() const;
};
