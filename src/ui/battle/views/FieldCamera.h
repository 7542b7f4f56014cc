#pragma once
// A main camera fitted to the live battlefield: centred on the field's
// rectangle, with the whole field in view on the engine's screen and a thin
// margin round it. The headless run has no camera; only a run that draws
// makes one, once the field is set up.

namespace engine {
class Camera;
class Engine;
}  // namespace engine
class Field;

class FieldCamera {
 public:
  // The margin round the field, a fraction of its size.
  static constexpr float kMargin = 0.03f;

  // A new object "FieldCamera" with the main camera, or nullptr when the
  // field has no rectangle or the screen no pixels.
  static engine::Camera* Create(engine::Engine& engine, const Field& field);
};
