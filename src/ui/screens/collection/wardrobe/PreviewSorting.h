#pragma once
// A preview actor drawn among the interface: its actor-layer renderers move
// to the UI layer (order 4), its shadows under them (order 3); each
// renderer's own layer and order come back when it leaves the screen.

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

class PreviewSorting {
 public:
  static constexpr int kActorOrder = 4;
  static constexpr int kShadowOrder = 3;

  void MoveToUI(engine::GameObject& actor);
  void Restore();
  bool moved() const { return !_moved.empty(); }

 private:
  struct Moved {
    engine::Ref<engine::Renderer> renderer;
    int32_t layer = 0;
    int order = 0;
  };
  std::vector<Moved> _moved;
};
