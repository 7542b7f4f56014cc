#pragma once
// What a drawn battle adds to the scene once its field is set up: the
// camera fitted to the field, the overlay of bars and fog, and the veil that
// keeps what the watching side does not see out of the drawing. The
// headless run adds none of them.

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
