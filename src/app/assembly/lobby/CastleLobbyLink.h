#pragma once
// Connects the lobby castle's blurred backdrop to the screens around it:
// the side menu, the account bar, the battle page and the deck step aside
// while the snapshot is taken (the screen fade and the search screen's base
// images too, when up) and the side menu and the account bar come back
// after it; and a new player's first backdrop starts the tutorial match.

namespace CastleLobbyLink {

void Install();
void Uninstall();

}  // namespace CastleLobbyLink
