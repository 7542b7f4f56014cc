#pragma once
// Gives the notice banner's views the item widgets of the screens they
// announce: the quest row, the trophy row (also for a finished daily castle
// quest), the player-icon mission row and the hero story's mission row,
// each set up with what the banner shows.

namespace BannerViewsLink {

void Install();
void Uninstall();

}  // namespace BannerViewsLink
