#pragma once
// The code-built layout of the achievements screen: four tabs, the trophy
// page with its row template and the player-icon page with the player's
// name and icon, the tooltip and the mission row templates (plain and
// bonus). For tests and the sample client.

namespace engine {
class GameObject;
}
class UIAchievement;
class UIAchievement_Item;
class UIAchievement_Item_Icon;

namespace AchievementSamples {

// The screen goes below the overlays of `ui_root`.
UIAchievement* Build(engine::GameObject& ui_root);
// The rows a notice banner shows, filling its trophy and player-icon
// mission views (the bonus form has the claim of the icon-mission bonus).
UIAchievement_Item* BuildBannerTrophy(engine::GameObject& view);
UIAchievement_Item_Icon* BuildBannerIconMission(engine::GameObject& view, bool bonus);

}  // namespace AchievementSamples
