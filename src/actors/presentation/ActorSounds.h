#pragma once
// An actor sound as the sound players hold it: shared with the template, so
// a sound that outlives the actor (a loop, a sound played as the actor goes)
// keeps its clip. Presentation only.

#include <cstdint>
#include <memory>

#include "foundation/maths/FloatVector.h"

class ActorData;
class BaseActor;

namespace engine {
class AudioClip;
}

// One clip of the template's sound `id`, chosen as any actor sound is; none
// when the template has no such sound.
std::shared_ptr<engine::AudioClip> PickSharedClip(const ActorData& data, int32_t id);

// The actor's sound `id` heard where it stands, as an effect sound of the
// board: for a sound played in the step that takes the actor off the field,
// where a sound of its own would go with it. Only while the fog shows it.
void PlayAsBoardSound(const BaseActor& actor, int32_t id, Vector2f where);
