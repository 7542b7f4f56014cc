#pragma once
// The authored timing of the particle systems under one link of an effect,
// recorded once per clone so that retiming always starts from what the
// template says, not from the last change.

#include <utility>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class Effect_PSOriginalData {
 public:
  struct OriginalData {
    float duration = 0.0f;
    float start_delay = 0.0f;
  };
  // Each particle system under the root (inactive ones included), in
  // pre-order, with its authored values.
  std::vector<std::pair<engine::ParticleSystem*, OriginalData>> map_data;

  static OriginalData GetOriginalData(const engine::ParticleSystem& ps);
  void CreateOrignalData(engine::GameObject& root);
};
