#pragma once
// Joins the card buying and crafting popup to the client: the collection's
// crafting button and the shop's daily portraits open it, the lobby closes
// it by name, and its hooks reach the shop's discounts, the bottom menu,
// the new-card result screen and the daily quest banner.

namespace CraftingLink {

void Install();
void Uninstall();

}  // namespace CraftingLink
