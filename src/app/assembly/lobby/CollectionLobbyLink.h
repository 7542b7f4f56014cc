#pragma once
// Connects the research and castle screens to the lobby: the side menu's
// research button and the account bar's castle level open them, the lobby's
// page changes close them, and their badges reach the lobby's.

namespace CollectionLobbyLink {

void Install();
// Only the card-pack tooltip the level popup opens (a part of Install).
void LinkCardPackTooltip();
void Uninstall();

}  // namespace CollectionLobbyLink
