/*
 * Turns sound requests into work on three audio sources assigned in the scene. InitSingleton has
 * to run first: it registers the player and builds the hash-keyed maps that the id lookups read.
 * One-shot interface and positional plays pass through Allow before they reach a source, while
 * music requests go through StartMusic, which keeps a single music routine. Fades and delays wait
 * inside routines that read bgm_volume and sfx_volume as they go, so a changed setting reaches
 * them midway.
 */
#include "ui/framework/sound/SoundControl.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/NameHash.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/rendering/Camera.h"
#include "ui/framework/sound/VoiceClipContainer.h"

// A player that has been replaced must not clear the pointer to its successor, hence the test.
// OnDestroy makes the same test, so either may run first.
SoundControl::~SoundControl() {
  if (instance_ == this) instance_ = nullptr;
}

void SoundControl::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

// Rebuilds the lookups from empty, so it can run again after the clip lists change. Null clips are
// skipped, and of two clips whose names hash alike the later one stays.
void SoundControl::InitSingleton() {
  instance_ = this;
  for (engine::AudioSource* source : {bgm_source, effect_source, effect_source_loop}) {
    // MusicSwitch takes a clip already on the music source as the current track and would ignore a
    // request for it, so the sources start without one.
    if (source != nullptr) source->set_clip(nullptr);
  }
  ui_sound_map.clear();
  effect_sound_map.clear();
  for (const Clip& clip : ui_sounds) {
    if (clip != nullptr) ui_sound_map[engine::NameHash(clip->name())] = clip;
  }
  for (const Clip& clip : effect_sounds) {
    if (clip != nullptr) effect_sound_map[engine::NameHash(clip->name())] = clip;
  }
  // Voice sets: the active children that carry one, in child order; the
  // last match of a language wins.
  MultiLanguageVoiceSound& voice = multilanguage_UISound;
  voice.uiVoiceSoundContainer.clear();
  voice.defaultLanguageVoiceSoundContainer = {};
  voice.curLanguageVoiceSoundContainer = {};
  const StringManager::LanguageType current = StringManager::cur_language_type();
  engine::GameObject& self = *gameObject();
  for (int i = 0; i < self.childCount(); ++i) {
    engine::GameObject* child = self.GetChild(i);
    if (!child->activeSelf()) continue;
    auto* set = child->GetComponent<VoiceClipContainer>();
    if (set == nullptr) continue;
    voice.uiVoiceSoundContainer.push_back(set);
    // One set fills both roles when the current language is also the default one.
    if (set->languageType == voice.defaultVoiceLanguageType) voice.defaultLanguageVoiceSoundContainer = set;
    if (set->languageType == current) {
      voice.curLanguageVoiceSoundContainer = set;
      voice.currentSelecteLanguageType = current;
    }
  }
  dic_outgame_sound.clear();
  for (OutGameSound& line : arr_Outgame_Sound) {
    line.hash_id = engine::NameHash(line.hash_string);
    // The map points into arr_Outgame_Sound, so adding or removing elements there needs another
    // InitSingleton before the next lookup.
    dic_outgame_sound[line.hash_id] = &line;
  }
}

// ---- music ----

void SoundControl::StartMusic(engine::Routine routine) {
  // Stopping comes first, so two music routines never write the source's volume in turn.
  if (music_routine_) engine().routines().Stop(music_routine_);
  music_routine_ = StartCoroutine(std::move(routine));
}

void SoundControl::PlayBGM(const Clip& clip, std::optional<float> start_time) {
  // Has to be read before StartMusic, which stops the old routine and puts the new one in the
  // handle.
  const bool interrupted = music_routine_ && engine().routines().IsRunning(music_routine_);
  StartMusic(MusicSwitch(clip, start_time, interrupted));
}

void SoundControl::StopBGM() { StartMusic(MusicStop()); }

void SoundControl::ResetBgmTime() {
  if (bgm_source != nullptr) bgm_source->set_time(0.0f);
}

// The fades are written out in each music routine rather than awaited as
// child routines: a child would go on fading after its parent was cancelled.

engine::Routine SoundControl::MusicSwitch(Clip clip, std::optional<float> start_time, bool interrupted) {
  // The clip is a by-value parameter: the routine goes on across its waits after the reference
  // given to PlayBGM may have ended.
  if (bgm_source == nullptr) co_return;
  engine::AudioSource& source = *bgm_source;
  float v = 0.0f;
  if (source.clip() == clip) {
    // The same track: unchanged, unless a cut-short fade left it low.
    if (!interrupted || !source.isPlaying()) co_return;
    // Carries on from the level the cancelled fade had reached: a stop cut short at 0.4 climbs
    // through 0.52 and 0.64 instead of starting from silence.
    v = source.volume();
  } else {
    if (source.clip() != nullptr) {
      float out = source.volume();
      // From 1.0 the levels run 0.88, 0.76 and so on to 0.04 and 0, nine steps with a wait after
      // each, so about 0.9 s.
      while (out > 0.0f) {
        out = std::max(out - kFadeStep, 0.0f);
        source.set_volume(out);
        co_await engine::WaitForSeconds(kFadeWait);
      }
      source.set_volume(0.0f);
      source.Stop();
    }
    source.set_volume(bgm_volume);
    source.set_clip(clip);
    if (start_time) source.set_time(*start_time);
    source.PlayClip();
  }
  // The first step comes before the first wait, so the track starts
  // audibly; the last stops at the music volume.
  while (v < bgm_volume) {
    // The cap trims the last step: at a music volume of 1.0 the eighth step gives 0.96 and the
    // ninth 1.0, not 1.08. The loop reads bgm_volume anew each round, so it follows a change of
    // the setting.
    v = std::min(v + kFadeStep, bgm_volume);
    source.set_volume(v);
    co_await engine::WaitForSeconds(kFadeWait);
  }
}

engine::Routine SoundControl::MusicStop() {
  if (bgm_source == nullptr || bgm_source->clip() == nullptr) co_return;
  engine::AudioSource& source = *bgm_source;
  float v = source.volume();
  while (v > 0.0f) {
    v -= kFadeStep;
    source.set_volume(v);  // the source keeps it at 0 or more
    co_await engine::WaitForSeconds(kFadeWait);
  }
  source.set_volume(0.0f);
  source.Stop();
  // With the clip gone, a later request for the same track counts as a new one; MusicSwitch would
  // otherwise find it already set and return.
  source.set_clip(nullptr);
}

void SoundControl::DownVolumeBGM(float down_volume_ratio, float duration) {
  // Does not go through StartMusic, so lowering the volume leaves a track switch in progress
  // running.
  StartCoroutine(Lowering(down_volume_ratio, duration));
}

engine::Routine SoundControl::Lowering(float ratio, float duration) {
  if (bgm_source == nullptr) co_return;
  bgm_source->set_volume(bgm_volume * ratio);
  co_await engine::WaitForSeconds(duration);
  // Read after the wait, so the rise starts from the level the source has by then. At a music
  // volume of 1.0 and a ratio of 0.3 it goes 0.42, 0.54 and so on up to 0.9, then 1.0.
  float v = bgm_source->volume();
  while (v < bgm_volume) {
    v = std::min(v + kFadeStep, bgm_volume);
    bgm_source->set_volume(v);
    co_await engine::WaitForSeconds(kFadeWait);
  }
}

// ---- interface sounds ----

bool SoundControl::Allow(const engine::AudioClip& clip, int limit_count) {
  const float now = engine().time().time();
  EffectPlayInfo& info = effect_play_infos[&clip];
  // The first play after the lock time opens a window as long as the clip; later plays inside it
  // are counted but do not extend it. For a 2 s clip with a limit of 2, plays at 10.0 and 10.5
  // pass, one at 11.0 is refused, and one at 12.1 opens a new window.
  if (now > info.lock_time) {
    info.count = 1;
    info.lock_time = now + clip.length();
    return true;
  }
  // The count belongs to the clip while the limit comes from the caller, so callers with different
  // limits share one count.
  if (info.count >= limit_count) return false;
  ++info.count;
  return true;
}

const SoundControl::EffectPlayInfo* SoundControl::FindPlayInfo(const engine::AudioClip& clip) const {
  // Uses find rather than the index operator, so asking about a clip never adds an entry.
  auto it = effect_play_infos.find(&clip);
  return it == effect_play_infos.end() ? nullptr : &it->second;
}

SoundControl::Clip SoundControl::FindVoiceClip(int32_t id) {
  MultiLanguageVoiceSound& voice = multilanguage_UISound;
  const StringManager::LanguageType current = StringManager::cur_language_type();
  // The sets are searched only when the language differs from the one last selected; otherwise the
  // stored reference serves.
  if (current != voice.currentSelecteLanguageType) {
    for (const engine::Ref<VoiceClipContainer>& set : voice.uiVoiceSoundContainer) {
      if (set && set->languageType == current) {
        voice.curLanguageVoiceSoundContainer = set;
        voice.currentSelecteLanguageType = current;
        break;
      }
    }
  }
  if (VoiceClipContainer* set = voice.curLanguageVoiceSoundContainer.get()) {
    if (const Clip* clip = set->FindUISound(id)) return *clip;
  }
  // Reached when the current language has no set or its set lacks this id.
  if (VoiceClipContainer* set = voice.defaultLanguageVoiceSoundContainer.get()) {
    if (const Clip* clip = set->FindUISound(id)) return *clip;
  }
  return nullptr;
}

SoundControl::Clip SoundControl::FindUIClip(int32_t id) {
  // A voice clip takes precedence over a plain interface sound with the same id.
  if (Clip voice = FindVoiceClip(id)) return voice;
  auto it = ui_sound_map.find(id);
  return it == ui_sound_map.end() ? nullptr : it->second;
}

void SoundControl::PlayUISound(int32_t id, int limit_count) {
  if (Clip clip = FindUIClip(id)) PlayUISound(clip, limit_count);
}

void SoundControl::PlayUISound(const engine::AudioClip* clip, int limit_count) {
  // Allow stands last because it counts the play: a null clip or a missing source must not use up
  // the limit.
  if (clip == nullptr || effect_source == nullptr || !Allow(*clip, limit_count)) return;
  effect_source->PlayOneShot(*clip, sfx_volume);
}

void SoundControl::PlayUISound_WithDownVolumeBGM(int32_t id, float down_ratio) {
  Clip clip = FindUIClip(id);
  if (clip == nullptr) return;
  // The music stays lowered for the clip's length and then climbs back by fade steps.
  DownVolumeBGM(down_ratio, clip->length());
  PlayUISound(clip, 1);
}

void SoundControl::PlayUISound_Delayed(int32_t id, float delay_time) {
  auto it = ui_sound_map.find(id);  // no voice lookup here
  if (it == ui_sound_map.end()) return;
  // The clip is looked up now and kept alive by the routine's own copy, but the limiter is asked
  // only when the delay is over.
  StartCoroutine(DelayedUI(it->second, delay_time));
}

engine::Routine SoundControl::DelayedUI(Clip clip, float delay) {
  co_await engine::WaitForSeconds(delay);
  PlayUISound(clip, 2);
}

void SoundControl::PlayUISoundLoop(int32_t id) {
  Clip clip = FindUIClip(id);
  if (clip == nullptr || effect_source_loop == nullptr) return;
  // There is one loop source, so a new loop replaces the clip of the previous one. Loops do not
  // pass through the limiter.
  effect_source_loop->set_volume(sfx_volume);
  effect_source_loop->set_clip(clip);
  effect_source_loop->PlayClip();
}

void SoundControl::StopUISoundLoop() {
  if (effect_source_loop != nullptr) effect_source_loop->Stop();
}

void SoundControl::PlayOutgameSound(int32_t id) {
  auto it = dic_outgame_sound.find(id);
  // Only the first clip of a line is played, so a line without clips counts as unknown.
  if (it == dic_outgame_sound.end() || it->second->multi_sound.empty()) return;
  PlayUISound(it->second->multi_sound.front(), 2);
}

// ---- positional sounds ----

SoundControl::Clip SoundControl::GetEffectSound(int32_t id) const {
  // A null result can go straight to the effect players, which ignore it.
  auto it = effect_sound_map.find(id);
  return it == effect_sound_map.end() ? nullptr : it->second;
}

void SoundControl::PlayEffectSound(const Clip& clip, float x, float y, float z, int limit_count) {
  if (clip == nullptr || effect_source == nullptr || !Allow(*clip, limit_count)) return;
  // Each play gets its own pooled copy, since mute and volume are set per source and depend on
  // where the sound is.
  engine::Transform* copy = GameObjectCache::Make(effect_source->transform(), 0);
  auto* source = copy->gameObject()->GetComponent<engine::AudioSource>();
  // Without a main camera the sound counts as being at the screen centre and stays audible.
  Vector3f viewport{0.5f, 0.5f, 0.0f};
  if (const engine::Camera* camera = engine::Camera::main(engine())) viewport = camera->WorldToViewportPoint({x, y, z});
  ApplyViewport(*source, {viewport.x, viewport.y});
  source->PlayOneShot(*clip, sfx_volume);
  // The extra half second keeps the copy out of the pool until the clip has ended: a 1.5 s clip
  // holds it for 2 s.
  GameObjectCache::DeleteDelayed(copy, clip->length() + 0.5f);
}

void SoundControl::ApplyViewport(engine::AudioSource& source, Vector2f viewport) const {
  // A reused copy keeps the mute of its last play, so muted effects mute it
  // here rather than trusting it to be muted already.
  if (sfx_mute) {
    source.set_mute(true);
    return;
  }
  // The limits themselves are still audible: a viewport x of 1.5 plays, 1.6 is muted.
  const bool outside = viewport.x < -0.5f || viewport.x > 1.5f || viewport.y < -0.5f || viewport.y > 1.5f;
  source.set_mute(outside);
  if (!outside) source.set_volume(sfx_volume);
}

void SoundControl::PlayEffectSound_Delayed(const Clip& clip, float x, float y, float z, float delay_time) {
  if (clip == nullptr) return;
  StartCoroutine(DelayedEffect(clip, x, y, z, delay_time));
}

engine::Routine SoundControl::DelayedEffect(Clip clip, float x, float y, float z, float delay) {
  co_await engine::WaitForSeconds(delay);
  PlayEffectSound(clip, x, y, z, 2);
}

// ---- volumes ----

void SoundControl::SetMaxBGMVolume(float v) {
  // Only the upper end is limited; a negative value is stored as given.
  bgm_volume = std::min(v, 1.0f);
  if (bgm_source != nullptr) bgm_source->set_volume(bgm_volume);
}

void SoundControl::SetMaxSfxVolume(float v) {
  sfx_volume = std::min(v, 1.0f);
  if (effect_source != nullptr) effect_source->set_volume(sfx_volume);
  if (effect_source_loop != nullptr) effect_source_loop->set_volume(sfx_volume);
}

void SoundControl::SetMuteBGM(bool b) {
  if (bgm_source != nullptr) bgm_source->set_mute(b);
  bgm_mute = b;
}

void SoundControl::SetMuteSFX(bool b) {
  if (effect_source != nullptr) effect_source->set_mute(b);
  if (effect_source_loop != nullptr) effect_source_loop->set_mute(b);
  // Kept apart from the sources because ApplyViewport needs it for the pooled copies, which this
  // method does not reach.
  sfx_mute = b;
}

// ---- timelines ----

void SoundControl::SetTimelineSoundSource(engine::PlayableDirector& timeline, int type) {
  // The type picks one source for all audio tracks of the timeline; an unknown type is logged and
  // leaves the timeline untouched.
  engine::AudioSource* source = nullptr;
  switch (type) {
    case timeline_set_source_type_bgm: source = bgm_source; break;
    case timeline_set_source_type_effect: source = effect_source; break;
    case timeline_set_source_type_effect_loop: source = effect_source_loop; break;
    default:
      engine::LogError("SetTimelineSoundSource settype default");
      return;
  }
  for (auto& track : timeline.tracks) {
    if (track.kind != engine::PlayableDirector::TrackKind::Audio) continue;
    for (auto& output : track.outputs) {
      if (output.binding == nullptr) output.binding = source;  // a bound output keeps its binding
    }
  }
}

void SoundControl::SetTimelineSoundSource_Array(const std::vector<engine::PlayableDirector*>& timelines, int type) {
  for (engine::PlayableDirector* timeline : timelines) {
    if (timeline != nullptr) SetTimelineSoundSource(*timeline, type);
  }
}
