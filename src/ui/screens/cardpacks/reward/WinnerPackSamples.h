#pragma once
// The winner card-pack screen built by code, for the client's scene and
// tests: three match-reward slots, the key row with its timer and refill
// buttons, the card-pack point gauge with its tooltip, and the buff banner.

namespace engine {
class GameObject;
}

class UIWinnerCardpack;

namespace WinnerPackSamples {

// Under `ui_root`, on top of what it holds; not yet registered.
UIWinnerCardpack* Build(engine::GameObject& ui_root);

}  // namespace WinnerPackSamples
