#pragma once
// A timeline player held headless: the output tracks of its sequence asset
// (animation, audio, activation), each with its outputs and the object
// each output is bound to (none until bound), and whether it plays.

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

  // Playing is held as a state only (nothing is sampled headless); the
  // count of plays lets a caller tell a replay from a timeline left playing.
  void Play() {
    playing_ = true;
    ++play_count_;
  }
  void Stop() { playing_ = false; }
  bool playing() const { return playing_; }
  int play_count() const { return play_count_; }

 private:
  bool playing_ = false;
  int play_count_ = 0;
};

}  // namespace engine
