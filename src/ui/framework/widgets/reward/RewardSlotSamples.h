#pragma once
// A drawn match reward slot for the screens that show one: the pack with its
// information button, the key price or the free text, the open button's
// frame and glow.

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}  // namespace engine

class UIMatchReward_Item;

namespace RewardSlotSamples {

UIMatchReward_Item* Build(engine::GameObject& parent, Vector2f at);

}  // namespace RewardSlotSamples
