#pragma once
// Ties the practice screen to the lobby: the game-mode page opens it by the
// lobby entry "UIPracticeModeInfo", the return from a match runs its pass,
// and a level's start opens the opponent search.

namespace PracticeLobbyLink {
void Install();
void Uninstall();
}  // namespace PracticeLobbyLink
