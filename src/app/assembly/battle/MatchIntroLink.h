#pragma once
// Connects the versus intro to the match and the battle's screens: the
// match type and the own client id, the match manager's and the replay's
// start, the battlefield, the status bar's and the card hand's intro
// animations, the camera onto the player's town hall, and the tutorial;
// the status bar brought in over the intro, the community widget stopped
// and the offerwall told the player's league.
// The search screen hands found matches and stored replays to the intro.

namespace MatchIntroLink {

void Install();
void Uninstall();

}  // namespace MatchIntroLink
