#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

// The record would otherwise grow for the whole life of a pooled actor.
// Reaching its capacity drops the older half; the dropped slots keep their
// strings' room for the next plays, so a source allocates only while its
// slots first meet names as long.
void AudioSource::Record(std::string_view clip, float volume, bool one_shot) {
  if (plays_.size() < kKeptPlays) plays_.resize(kKeptPlays);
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
