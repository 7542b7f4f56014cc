#pragma once
// Connects the profile screen and the player quick menu to the lobby (the
// account bar, the bottom menu, the castle), the detail screens they open
// (castle and card information, the friendship-match proposal, the guild
// information) and the player lists that open a profile; and the side
// menu's notice list.

namespace ProfileLink {

void Install();
void Uninstall();

}  // namespace ProfileLink
