#pragma once
// A constraint that lets an object follow other sources by a weight (0 it
// stays where it is, 1 it follows fully). Headless, the weight is kept for
// the game and tests to read; nothing is moved by it.

#include "engine/scene/Component.h"

namespace engine {

class ParentConstraint : public Component {
 public:
  float weight() const { return weight_; }
  void set_weight(float weight) { weight_ = weight; }

 private:
  float weight_ = 1.0f;
};

}  // namespace engine
