#pragma once
// Connects the search screen to the lobby: the battle page's start opens
// it for a ranked match, its doors hide and show the lobby, the way back
// gives the battle page its hero and its start button again, and the
// lobby's screens see whether it is shown.

namespace SearchLobbyLink {

void Install();
void Uninstall();

}  // namespace SearchLobbyLink
