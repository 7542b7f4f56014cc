#pragma once
// Joins the ranking screen to the lobby: the side menu's and the battle
// page's ranking buttons open it through the lobby's hook registry, and the
// screen reads the battle page, removes the castle's backdrop and closes
// the tooltips of other features through its own hooks.

namespace StatsLobbyLink {

void Install();
void Uninstall();

}  // namespace StatsLobbyLink
