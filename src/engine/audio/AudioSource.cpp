#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

namespace {
// Clip names of the sample data run to 35 characters.
constexpr size_t kClipRoom = 48;
}  // namespace

// The record would otherwise grow for the whole life of a pooled actor.
// Reaching its capacity drops the older half; the dropped slots keep their
// strings' room for the next plays, so a source allocates only at its first
// play (and for a name longer than the room made then).
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      time_(other.time_),
      mute_(other.mute_),
      loop_(other.loop_),
      playing_(other.playing_) {
  MakeRoom();
}

void AudioSource::MakeRoom() {
  if (plays_.size() >= kKeptPlays) return;
  plays_.resize(kKeptPlays);
  for (Play& p : plays_) p.clip.reserve(kClipRoom);
}

void AudioSource::Record(std::string_view clip, float volume, bool one_shot) {
  MakeRoom();
  if (play_count_ == kKeptPlays) {
    std::rotate(plays_.begin(), plays_.begin() + kKeptPlays / 2, plays_.end());
    play_count_ = kKeptPlays / 2;
  }
  Play& slot = plays_[play_count_++];
  slot.clip.assign(clip);
  slot.volume = volume;
  slot.one_shot = one_shot;
}

}  // namespace engine
