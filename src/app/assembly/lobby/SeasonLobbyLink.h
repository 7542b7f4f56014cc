#pragma once
// Joins the season-end presentations, the season record and the challenge
// season's reward table to the lobby: the lobby's season refreshes and the
// screens that wait on a presentation reach them through the lobby's hook
// registry; the presentations read the lobby, its battle page and the
// tutorial, and the record fills the profile screens' hero items and card
// slots, through their own hooks. Services not built yet are named hooks
// that do nothing.

namespace SeasonLobbyLink {

void Install();
void Uninstall();

}  // namespace SeasonLobbyLink
