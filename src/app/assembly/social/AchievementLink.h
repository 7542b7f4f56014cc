#pragma once
// Joins the achievements screen to the client: the lobby opens it and asks
// it for badges by name, the progress checks of the player data call its
// claimable count, and its hooks reach the menu, the account bar, the
// story, ranking and game-mode screens and the game services.

namespace AchievementLink {

void Install();
void Uninstall();

}  // namespace AchievementLink
