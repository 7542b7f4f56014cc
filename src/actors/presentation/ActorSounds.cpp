#include "actors/presentation/ActorSounds.h"

#include "actors/templates/ActorData.h"

std::shared_ptr<engine::AudioClip> PickSharedClip(const ActorData& data, int32_t id) {
  const AudioData* audio = data.FindAudioData(id);
  if (audio == nullptr || audio->clips.empty()) return nullptr;
  const engine::AudioClip* picked = audio->Pick();
  for (const std::shared_ptr<engine::AudioClip>& clip : audio->clips) {
    if (clip.get() == picked) return clip;
  }
  return audio->clips.front();
}
