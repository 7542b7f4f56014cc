#pragma once
// A placement of a hero preview: where its holder sits in front of the
// preview camera and how large it is, named after the screen that uses it.

#include <string>
#include <utility>

#include "foundation/maths/FloatVector.h"

struct RenderTransform {
  std::string type_name;
  Vector3f position{};
  Vector3f scale{1, 1, 1};

  RenderTransform() = default;
  RenderTransform(std::string name, Vector3f position_, Vector3f scale_)
      : type_name(std::move(name)), position(position_), scale(scale_) {}
};
