#pragma once
// The search screen built by code for the client's scene and tests: the
// sky and clouds, the ship with its tip bubble, the two doors, the header
// panels, the bottom area with the times, the step line and Cancel, and
// the curtain over all of it.

namespace engine {
class GameObject;
}
class UISearchOpponent;

namespace SearchSamples {

// Under `ui_root` (a full-screen rectangle), below its popups and locks;
// not yet registered.
UISearchOpponent* Build(engine::GameObject& ui_root);

}  // namespace SearchSamples
