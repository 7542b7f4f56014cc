#pragma once
// Connects the result screen to the match and the battle's screens: who
// the local player is, the destruction zoom onto a town hall, and OK,
// which goes back through the search screen's doors to the lobby.

namespace MatchResultLink {

void Install();
void Uninstall();

}  // namespace MatchResultLink
