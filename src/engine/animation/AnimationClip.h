#pragma once
// A named animation clip of an animator's controller. Only its length is
// known headless: code that waits for a clip to play out reads it.

#include <string>

namespace engine {

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds
};

}  // namespace engine
