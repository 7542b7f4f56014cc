#pragma once
// The practice screen built by code: a blurred layer with the title, the
// clear counts, the reward panel with its star gauge and a column of stage
// slots, each with its level panel, from templates the screen copies.

namespace engine {
class GameObject;
}
class UIPracticeModeInfo;

namespace PracticeSamples {
UIPracticeModeInfo* BuildPracticeScreen(engine::GameObject& ui_root);
}  // namespace PracticeSamples
