#pragma once
// The sample portrait placements built by code, for the sample interface
// root and tests: a default entry and a few hand-tuned heroes and units in
// each screen's table, and the shop's reward types.

namespace engine {
class GameObject;
}

class ActorPortraitManager;

namespace PortraitSamples {

ActorPortraitManager* BuildPortraitManager(engine::GameObject& parent);

}  // namespace PortraitSamples
