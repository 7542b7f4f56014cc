#pragma once
// Ties the practice screen to the lobby: the game-mode page opens it by the
// lobby entry "UIPracticeModeInfo", the return from a match runs its pass,
// a level's start opens the opponent search, the lobby's start-up drops
// the star gauge and a claimed currency freezes the account bar first.

namespace PracticeLobbyLink {
void Install();
void Uninstall();
}  // namespace PracticeLobbyLink
