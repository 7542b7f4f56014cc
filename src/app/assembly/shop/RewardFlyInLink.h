#pragma once
// Connects the reward fly-in to the screens that receive its icons: the
// account bar's gold and ruby counters, the lobby menu's castle tab, the
// card-pack reveal and the new-card screen.

namespace RewardFlyInLink {

void Install();
void Uninstall();

}  // namespace RewardFlyInLink
