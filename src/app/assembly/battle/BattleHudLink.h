#pragma once
// Connects the battle HUD to the features it asks about: whether the
// tutorial still has steps to play; and the capture watch's recording
// indicators to the battle's status bar and the replay screen.

namespace BattleHudLink {

void Install();
void Uninstall();

}  // namespace BattleHudLink
