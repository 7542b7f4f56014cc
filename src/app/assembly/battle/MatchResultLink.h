#pragma once
// Connects the result screen to the match and the battle's screens: who
// the local player is, the destruction zoom onto a town hall, and OK,
// which goes back through the search screen's doors to the lobby.

#include "ui/screens/match/result/UIMatchOver.h"

namespace MatchResultLink {

void Install();
void Uninstall();
// The player's records the result reads, as the match's end left them: a
// game master or not, the card-pack points (now, before the last update,
// a pack's size), the penalty guards, whether every reward slot is full.
void FillPlayerRecords(UIMatchOver::MatchView& view);

}  // namespace MatchResultLink
