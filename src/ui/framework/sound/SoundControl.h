#pragma once
// The one sound player: background music with fades, interface sounds by id
// with a per-clip overlap limit, voice clips in the current language,
// delayed and looping interface sounds, named out-game voice lines and
// positional effect sounds, muted well outside the screen. It holds the
// master music and effect volumes and their mutes.
//
// The latest music request wins: a switch or a stop cancels the music
// routine still running (a stop still fading would otherwise clear the
// track that a later switch started). Fades in stop at the music volume.
//
// The limiter counts on game time, so it follows the time scale. Nothing
// here touches the match.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/maths/FloatVector.h"
#include "refdata/strings/StringManager.h"

class VoiceClipContainer;

namespace engine {
class PlayableDirector;
}

class SoundControl : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  struct OutGameSound {
    std::string hash_string;
    int32_t hash_id = 0;
    std::vector<Clip> multi_sound;
  };
  struct EffectPlayInfo {
    float lock_time = 0.0f;
    int count = 0;
  };
  struct MultiLanguageVoiceSound {
    StringManager::LanguageType defaultVoiceLanguageType = StringManager::EN;
    // Weak: a set destroyed while the player lives reads as none.
    std::vector<engine::Ref<VoiceClipContainer>> uiVoiceSoundContainer;
    engine::Ref<VoiceClipContainer> defaultLanguageVoiceSoundContainer;
    engine::Ref<VoiceClipContainer> curLanguageVoiceSoundContainer;
    StringManager::LanguageType currentSelecteLanguageType = StringManager::EN;
  };

  static constexpr int timeline_set_source_type_bgm = 0;
  static constexpr int timeline_set_source_type_effect = 1;
  static constexpr int timeline_set_source_type_effect_loop = 2;
  static constexpr float kFadeStep = 0.12f;
  static constexpr float kFadeWait = 0.1f;

  static SoundControl* instance() { return instance_; }

  // Scene set-up.
  engine::AudioSource* bgm_source = nullptr;
  engine::AudioSource* effect_source = nullptr;
  engine::AudioSource* effect_source_loop = nullptr;
  std::vector<Clip> ui_sounds;
  std::vector<Clip> effect_sounds;
  Clip bgm_ui;
  Clip bgm_battle;
  Clip bgm_sudden_death;
  std::vector<OutGameSound> arr_Outgame_Sound;
  MultiLanguageVoiceSound multilanguage_UISound;

  void InitSingleton();

  void PlayBGM_UI() { PlayBGM(bgm_ui); }
  void PlayBGM_Battle() { PlayBGM(bgm_battle); }
  void PlayBGM_Battle(float start_time) { PlayBGM(bgm_battle, start_time); }
  void PlayBGM_SuddenDeath() { PlayBGM(bgm_sudden_death); }
  void PlayBGM(const Clip& clip, std::optional<float> start_time = std::nullopt);
  void StopBGM();
  void ResetBgmTime();

  void PlayUISound(int32_t id, int limit_count);
  void PlayUISound(const Clip& clip, int limit_count) { PlayUISound(clip.get(), limit_count); }
  void PlayUISound(const engine::AudioClip* clip, int limit_count);
  void PlayUISound_WithDownVolumeBGM(int32_t id, float down_ratio);
  void DownVolumeBGM(float down_volume_ratio, float duration);
  void PlayUISound_Delayed(int32_t id, float delay_time);
  void PlayUISoundLoop(int32_t id);
  void StopUISoundLoop();
  void PlayOutgameSound(int32_t id);
  Clip GetEffectSound(int32_t id) const;
  void PlayEffectSound(const Clip& clip, float x, float y, float z, int limit_count);
  void PlayEffectSound_Delayed(const Clip& clip, float x, float y, float z, float delay_time);

  void SetMaxBGMVolume(float v);
  void SetMaxSfxVolume(float v);
  float GetMaxSfxVolume() const { return sfx_volume; }
  void SetMuteBGM(bool b);
  void SetMuteSFX(bool b);
  bool IsBGMMute() const { return bgm_mute; }
  bool IsSFXMute() const { return sfx_mute; }
  float bgmVolume() const { return bgm_volume; }
  // Binds the audio outputs of the timeline that have no binding yet to the
  // music (0), effect (1) or loop (2) source.
  void SetTimelineSoundSource(engine::PlayableDirector& timeline, int type);
  void SetTimelineSoundSource_Array(const std::vector<engine::PlayableDirector*>& timelines, int type);

  const EffectPlayInfo* FindPlayInfo(const engine::AudioClip& clip) const;
  // Whether the limiter lets this play of the clip through (and counts it).
  bool Allow(const engine::AudioClip& clip, int limit_count);
  // Mutes a positional source well outside the screen (viewport beyond
  // -0.5 … 1.5 on either axis), else sets it to the effect volume; a source
  // is left as it is while the effect sounds are muted.
  void ApplyViewport(engine::AudioSource& source, Vector2f viewport) const;

  ~SoundControl() override;
  void OnDestroy() override;

 private:
  Clip FindUIClip(int32_t id);
  Clip FindVoiceClip(int32_t id);
  void StartMusic(engine::Routine routine);
  engine::Routine MusicSwitch(Clip clip, std::optional<float> start_time, bool interrupted);
  engine::Routine MusicStop();
  engine::Routine Lowering(float ratio, float duration);
  engine::Routine DelayedUI(Clip clip, float delay);
  engine::Routine DelayedEffect(Clip clip, float x, float y, float z, float delay);

  static inline SoundControl* instance_ = nullptr;
  std::map<int32_t, Clip> ui_sound_map;
  std::map<int32_t, Clip> effect_sound_map;
  std::map<const engine::AudioClip*, EffectPlayInfo> effect_play_infos;
  std::map<int32_t, const OutGameSound*> dic_outgame_sound;
  float bgm_volume = 1.0f;
  float sfx_volume = 1.0f;
  bool bgm_mute = false;
  bool sfx_mute = false;
  engine::RoutineHandle music_routine_;
};
