#pragma once
// Connects the price checks of the player data to the popups and to the
// game server: the missing-gold offer and its ruby price, the ruby shortage
// prompt and the partial purchase request.

namespace PurchaseHooks {

void Install();
void Uninstall();

}  // namespace PurchaseHooks
