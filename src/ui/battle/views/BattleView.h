#pragma once
// What a drawn battle adds to the scene once its field is set up: the
// camera fitted to the field and the overlay of bars and fog. The headless
// run adds neither.

namespace engine {
class Engine;
}  // namespace engine
class Field;

#include <cstdint>

struct BattleView {
  // The block property the actors write their team colour under, for the
  // drawer to frame their sprites with.
  static int32_t TeamColorProperty();

  // False when the field cannot be shown (no rectangle, no screen).
  static bool Attach(engine::Engine& engine, const Field& field);
};
