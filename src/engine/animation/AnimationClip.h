#pragma once
// A named animation clip of an animator's controller. Headless, a clip is
// its length and its events: code that waits for a clip to play out reads
// the length, and a playing clip sends each event's handler by name to the
// animator's object when its time is reached.

#include <string>
#include <vector>

namespace engine {

struct AnimationClipEvent {
  float time = 0.0f;  // seconds from the clip's start
  std::string functionName;
  int intParameter = 0;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds
  std::vector<AnimationClipEvent> events;  // in time order
};

}  // namespace engine
