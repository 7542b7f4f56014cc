#pragma once
// A sound source on a scene object: clip, volume, mute and loop, play and
// stop. Nothing sounds; the latest plays are recorded with their clip and
// volume, for tests and tools to read back.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
 public:
  struct Play {
    std::string clip;  // the clip's name, "" for none
    float volume = 1.0f;
    bool one_shot = false;
  };

  // A source makes its record's room when it is made, a clone too (its
  // record starts empty): a pooled actor may first sound long after, in a frame.
  AudioSource() { MakeRoom(); }
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource&) = delete;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void set_clip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // 0 … 1, as a real source caps it (a fade may overshoot either end).
  void set_volume(float v) { volume_ = v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f); }
  // The play position in seconds (where a play starts from).
  float time() const { return time_; }
  void set_time(float seconds) { time_ = seconds > 0.0f ? seconds : 0.0f; }
  bool mute() const { return mute_; }
  void set_mute(bool m) { mute_ = m; }
  bool loop() const { return loop_; }
  void set_loop(bool l) { loop_ = l; }
  bool isPlaying() const { return playing_; }

  // The record keeps this many plays, the latest ones.
  static constexpr size_t kKeptPlays = 16;

  void PlayClip() {
    playing_ = clip_ != nullptr;
    Record(clip_ != nullptr ? std::string_view(clip_->name()) : std::string_view(), volume_, false);
  }
  void PlayOneShot(const AudioClip& clip, float volume_scale = 1.0f) {
    Record(clip.name(), volume_ * volume_scale, true);
  }
  void Stop() { playing_ = false; }

  // The latest plays, oldest first.
  std::span<const Play> plays() const { return {plays_.data(), play_count_}; }
  void ClearPlays() { play_count_ = 0; }

 private:
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float time_ = 0.0f;
  bool mute_ = false;
  bool loop_ = false;
  bool playing_ = false;
  // Slots of the record, reused: a play costs no allocation once its slot
  // has held a name as long.
  void Record(std::string_view clip, float volume, bool one_shot);
  void MakeRoom();
  std::vector<Play> plays_;
  size_t play_count_ = 0;
};

}  // namespace engine
