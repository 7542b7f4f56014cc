#pragma once
// An actor sound as the sound players hold it: shared with the template, so
// a sound that outlives the actor (a loop, a sound played as the actor goes)
// keeps its clip. Presentation only.

#include <cstdint>
#include <memory>

class ActorData;

namespace engine {
class AudioClip;
}

// One clip of the template's sound `id`, chosen as any actor sound is; none
// when the template has no such sound.
std::shared_ptr<engine::AudioClip> PickSharedClip(const ActorData& data, int32_t id);
