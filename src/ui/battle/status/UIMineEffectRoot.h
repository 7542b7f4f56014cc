#pragma once
// The "+25" texts that rise where the local player gains mana: over a mine
// or the town hall, over a returning unit, at a plunderer's hit
// (UIMineEffect.h is one text). Each text
// is a pooled copy of a template, released 2 s after its spawn or at the
// next match preparation, whichever comes first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

class BaseActor;

namespace engine {
class Text;
class Transform;
}  // namespace engine

class UIMineEffectRoot : public UISingleton<UIMineEffectRoot> {
 public:
  static constexpr float kLifetime = 2.0f;

  // Set in the scene: the text every gain copies (hidden).
  engine::Text* effect_source = nullptr;

  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;

  // A text over an actor (none: written where the copy was made).
  engine::Text* SpawnEffect(const BaseActor* target, float amount);
  // A text at `position` in the space of the target's parent.
  engine::Text* SpawnEffect(const BaseActor* target, Vector3f position, float amount);
  // Every live text back to the pool; their pending releases are dropped,
  // so none acts on a copy that serves a later text.
  void RemoveAllEffects();
  size_t live_count() const { return effect_list_.size(); }

  // "+26" for 25.6: rounded, with thousands separators.
  static std::string AmountText(float amount);
  // The states a text plays over an actor and at a hit position.
  static constexpr std::string_view kOverActor = "MineEffect";
  static constexpr std::string_view kAtPosition = "MineEffect_02";
  // Where a gain over `target` shows, in world space: a mine's or a town
  // hall's status anchor, any other actor's own place.
  static Vector3f GainPosition(const BaseActor& target);

 private:
  struct Live {
    engine::Ref<engine::Text> text;
    float release_at = 0.0f;
  };
  engine::Text* Make(float amount);
  // The text at `world`, in its parent's space, its state started.
  static void Place(engine::Text& text, Vector3f world, std::string_view state);

  std::vector<Live> effect_list_;
  float clock_ = 0.0f;
};
