#pragma once
// Joins the game-mode screens to the client: the lobby's game-mode tab
// opens the hub, the hub's entries reach the replay browser, practice and
// bot training through the lobby's names, the challenge run's match starts
// through the search screen with the drafted deck, the ranking's replays and
// profiles go the ways the other screens send theirs, and the play-time
// gauge is the rankings' board.

namespace ModesLobbyLink {

void Install();
void Uninstall();

}  // namespace ModesLobbyLink
