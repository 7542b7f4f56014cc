#pragma once
// The computer opponent's overlay built by code: a toggle button, the first
// panel (basic numbers, field, tactics, population, state) and the log panel
// (the main and tabbed logs with their tab buttons). Not yet registered.

namespace engine {
class GameObject;
}
class UIAIDebug;

namespace AIDebugSamples {

// A full-screen layer under `ui_root`, with `tabs` log tabs.
UIAIDebug* Build(engine::GameObject& ui_root, int tabs = 4);

}  // namespace AIDebugSamples
