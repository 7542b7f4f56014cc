#pragma once
// Connects the battle HUD to the features it asks about: whether the
// tutorial still has steps to play.

namespace BattleHudLink {

void Install();
void Uninstall();

}  // namespace BattleHudLink
