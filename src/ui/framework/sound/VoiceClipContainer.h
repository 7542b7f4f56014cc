#pragma once
// One language's set of voice clips, a child of the sound player's object.
// The clips are mapped by the name hash of their names when the component
// is created.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "refdata/strings/StringManager.h"

class VoiceClipContainer : public engine::Component {
 public:
  StringManager::LanguageType languageType = StringManager::EN;
  std::vector<std::shared_ptr<engine::AudioClip>> ui_sounds;

  void Awake() override;
  // The clip of that id, or nullptr.
  const std::shared_ptr<engine::AudioClip>* FindUISound(int32_t id) const;

 private:
  std::map<int32_t, std::shared_ptr<engine::AudioClip>> ui_sound_map;
};
