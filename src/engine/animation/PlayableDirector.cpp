#include "engine/animation/PlayableDirector.h"

#include "engine/Engine.h"

namespace engine {

void PlayableDirector::Play() {
  playing_ = true;
  ++play_count_;
  time_ = 0.0f;
  next_signal_ = 0;
  SetUpdateIdle(false);
}

void PlayableDirector::Stop() {
  playing_ = false;
  SetUpdateIdle(true);
}

void PlayableDirector::Update() {
  if (!playing_) return;
  time_ += engine().time().deltaTime();
  // A receiver may stop or restart the timeline: the play it belongs to is
  // checked after every call.
  const int play = play_count_;
  while (playing_ && play == play_count_ && next_signal_ < signals.size() && signals[next_signal_].time <= time_) {
    const int index = signals[next_signal_++].index;
    if (on_signal) on_signal(index);
  }
  if (!playing_ || play != play_count_) return;
  // A timeline without signals or length plays on until stopped.
  if (signals.empty() && duration <= 0.0f) return;
  const float end = duration > 0.0f ? duration : signals.back().time;
  if (next_signal_ >= signals.size() && time_ >= end) Stop();
}

}  // namespace engine
