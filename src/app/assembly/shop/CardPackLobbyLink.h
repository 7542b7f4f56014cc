#pragma once
// Connects the card-pack screen to the screens around it: the shop's level,
// tiles and touch guard, the lobby menu's castle tab, the new-card screen,
// the popups, and the reward fly-in that hands won packs over to it.

namespace CardPackLobbyLink {

void Install();
void Uninstall();
// The winner card pack's part (CardPackLobbyLink.Winner.cpp), run by the two above.
void InstallWinnerPack();
void UninstallWinnerPack();

}  // namespace CardPackLobbyLink
