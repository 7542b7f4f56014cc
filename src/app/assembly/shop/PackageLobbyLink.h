#pragma once
// Connects the shop's package offers to the client: the package popups,
// the card-pack tooltip, the wardrobe, the monthly VIP popup, the bottom
// menu and account bar of the obtain effects, the reward presentation, the
// store's purchase state and the application's fonts. Screens not built
// yet are reached through named lobby hooks that do nothing until set.

namespace PackageLobbyLink {

void Install();
void Uninstall();

}  // namespace PackageLobbyLink
