#pragma once
// A trail behind a moving object. Headless it only counts clears, which a
// pooled projectile or effect does when it is placed anew so that no trail
// is drawn across the board from its last use.

#include "engine/rendering/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time() const { return time_; }
  void set_time(float seconds) { time_ = seconds; }
  void Clear() { ++clear_count_; }
  int clear_count() const { return clear_count_; }

 private:
  float time_ = 0.5f;
  int clear_count_ = 0;
};

}  // namespace engine
