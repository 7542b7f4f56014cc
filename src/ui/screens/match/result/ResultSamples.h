#pragma once
// The result screen's frame built by code for the client's scene and
// tests: the greying background, the victory panel, the defeat or draw
// line with its time-out and judged-draw notes, the points area, the
// replay note, the wait for the server and OK.

namespace engine {
class GameObject;
}
class UIMatchOver;

namespace ResultSamples {

// Under `ui_root`, below its popups and locks; not yet registered.
UIMatchOver* Build(engine::GameObject& ui_root);

}  // namespace ResultSamples
