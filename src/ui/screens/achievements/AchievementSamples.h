#pragma once
// The code-built layout of the achievements screen: four tabs, the trophy
// page with its row template and the player-icon page with the player's
// name and icon, the tooltip and the mission row templates (plain and
// bonus). For tests and the sample client.

namespace engine {
class GameObject;
}
class UIAchievement;

namespace AchievementSamples {

// The screen goes below the overlays of `ui_root`.
UIAchievement* Build(engine::GameObject& ui_root);

}  // namespace AchievementSamples
