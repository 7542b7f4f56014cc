#pragma once
// Joins the lucky spin to the lobby: the cash shop's entry opens it and asks
// its state, the lobby's renewal check and badges read it, the rewarded
// video calls it back, and its own hooks reach the lobby's routine host,
// bottom menu, account bar, new-card screen and daily quest banner.

namespace EventLobbyLink {

void Install();
void Uninstall();

}  // namespace EventLobbyLink
