#pragma once
// The battle debug overlay: with the debug switch on (a test server's
// tool), short texts rise over actors in their team's colour for two
// seconds, every damage amount among them. Neutral actors get none.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Text;
}  // namespace engine
class BaseActor;

class UIBattleDebug_Item : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 2.0f;
  static constexpr float kRiseSpeed = 50.0f;  // battlefield units a second

  engine::Text* tm_text = nullptr;

  void Awake() override;
  void Setup(Vector3f pos, std::string_view text, engine::Color colour);
  void Update() override;

 private:
  Vector3f pos_{0, 0, 0};
  float end_time_ = 0.0f;
};

class UIBattleDebug : public UISingleton<UIBattleDebug> {
 public:
  UIBattleDebug_Item* item_source = nullptr;
  engine::Color colors[2] = {{0.4f, 0.8f, 1.0f, 1.0f}, {1.0f, 0.45f, 0.4f, 1.0f}};

  // The overlay on the battlefield object, hidden.
  static UIBattleDebug* Build(engine::GameObject& field);

  void InitSingleton() override;
  // Shown exactly while the switch counts; old texts back to the pool.
  void PrepareBattle() override;
  // False (a warning logged) while the overlay is hidden, or for a
  // neutral actor.
  static bool Spawn(const BaseActor& issuer, std::string_view text);
  size_t live_texts() const;
};
