/*
 * Maps the clips by name hash in Awake and answers lookups from that map, so an id is found only
 * after Awake has run.
 */
#include "ui/framework/sound/VoiceClipContainer.h"

#include "engine/NameHash.h"

void VoiceClipContainer::Awake() {
  ui_sound_map.clear();
  for (const auto& clip : ui_sounds) {
    if (clip != nullptr) ui_sound_map[engine::NameHash(clip->name())] = clip;
  }
}

const std::shared_ptr<engine::AudioClip>* VoiceClipContainer::FindUISound(int32_t id) const {
  auto it = ui_sound_map.find(id);
  return it == ui_sound_map.end() ? nullptr : &it->second;
}
