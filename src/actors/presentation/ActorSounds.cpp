/*
 * Finds the shared pointer behind the clip that the sound's own Pick chose, and hands it to the
 * battle services with a position and no delay.
 */
#include "actors/presentation/ActorSounds.h"

#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "actors/templates/ActorData.h"

std::shared_ptr<engine::AudioClip> PickSharedClip(const ActorData& data, int32_t id) {
  const AudioData* audio = data.FindAudioData(id);
  if (audio == nullptr || audio->clips.empty()) return nullptr;
  const engine::AudioClip* picked = audio->Pick();
  // Pick gives a bare pointer, so the owning shared pointer is looked up by address; a new
  // shared_ptr around the bare one would delete the clip twice.
  for (const std::shared_ptr<engine::AudioClip>& clip : audio->clips) {
    if (clip.get() == picked) return clip;
  }
  return audio->clips.front();
}

void PlayAsBoardSound(const BaseActor& actor, int32_t id, Vector2f where) {
  if (actor.actor_data() == nullptr || !actor.IsFogRevealed()) return;
  if (std::shared_ptr<engine::AudioClip> clip = PickSharedClip(*actor.actor_data(), id)) {
    BattleServices::instance().PlayEffectSound_Delayed(clip, where, 0.0f);
  }
}
