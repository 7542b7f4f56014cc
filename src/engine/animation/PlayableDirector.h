#pragma once
// A timeline player held headless: the output tracks of its sequence asset
// (animation, audio, activation), each with its outputs and the object
// each output is bound to (none until bound).

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class PlayableDirector : public Component {
 public:
  enum class TrackKind { Animation, Audio, Activation };
  struct Output {
    std::string name;
    Component* binding = nullptr;
  };
  struct Track {
    TrackKind kind = TrackKind::Animation;
    std::vector<Output> outputs;
  };

  std::vector<Track> tracks;
};

}  // namespace engine
