#pragma once
// Connects the cash shop to the client: the lobby's page 1 shows it, the
// lobby's checks reach its operations, the store adapter's completions go
// to it, and it reaches the store, the account bar, the shop tab's badge,
// the lobby's menu and host, and the mail screen's billing help.

namespace ShopLobbyLink {

void Install();
void Uninstall();
// The daily card portraits' hooks alone, for a page built before Install.
void InstallDailyPortraits();
// The lobby names the shop's popups ask and run (ShopPopupNamesLink.cpp).
void InstallPopupNames();

}  // namespace ShopLobbyLink
