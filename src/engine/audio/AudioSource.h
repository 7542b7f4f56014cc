#pragma once
// A sound source on a scene object: clip, volume, mute and loop, play and
// stop. Nothing sounds; each play is recorded with its clip and volume.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
 public:
  struct Play {
    std::string clip;  // the clip's name, "" for none
    float volume = 1.0f;
    bool one_shot = false;
  };

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void set_clip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void set_volume(float v) { volume_ = v; }
  bool mute() const { return mute_; }
  void set_mute(bool m) { mute_ = m; }
  bool loop() const { return loop_; }
  void set_loop(bool l) { loop_ = l; }
  bool isPlaying() const { return playing_; }

  void PlayClip() {
    playing_ = clip_ != nullptr;
    plays_.push_back({clip_ != nullptr ? clip_->name() : std::string(), volume_, false});
  }
  void PlayOneShot(const AudioClip& clip, float volume_scale = 1.0f) {
    plays_.push_back({clip.name(), volume_ * volume_scale, true});
  }
  void Stop() { playing_ = false; }

  const std::vector<Play>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

 private:
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  bool playing_ = false;
  std::vector<Play> plays_;
};

}  // namespace engine
