#pragma once
// The reward fly-in built by code, for the client's scene and tests: its
// hidden icon template and its reward card with the enlarge animation.

namespace engine {
class GameObject;
}

class UIRewardRoot;

namespace RewardSamples {

// Under `ui_root`, on top of what it holds; not yet registered.
UIRewardRoot* BuildRewardRoot(engine::GameObject& ui_root);

}  // namespace RewardSamples
