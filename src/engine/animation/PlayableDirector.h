#pragma once
// A timeline player held headless: the output tracks of its sequence asset
// (animation, audio, activation), each with its outputs and the object
// each output is bound to (none until bound), and whether it plays.
//
// A timeline may also carry signals: marks at a time that, once the
// playing time reaches them, call the receiver with their index (a screen
// routes them to its OnAnimationProcess). The playing time runs on the
// scaled frame time, so a raised time scale fast-forwards the signals.

#include <functional>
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
  struct Signal {
    float time = 0.0f;  // seconds from the timeline's start, ascending
    int index = 0;
  };

  std::vector<Track> tracks;
  std::vector<Signal> signals;
  // Seconds the timeline lasts; it stops on reaching them. 0: until the
  // last signal; without signals either, until stopped.
  float duration = 0.0f;
  std::function<void(int index)> on_signal;

  // Playing is held as a state (nothing is sampled headless); the count of
  // plays lets a caller tell a replay from a timeline left playing. A play
  // starts from the beginning.
  void Play();
  void Stop();
  bool playing() const { return playing_; }
  int play_count() const { return play_count_; }
  float time() const { return time_; }

  void Awake() override { SetUpdateIdle(!playing_); }
  void Update() override;

 private:
  bool playing_ = false;
  int play_count_ = 0;
  float time_ = 0.0f;
  size_t next_signal_ = 0;
};

}  // namespace engine
