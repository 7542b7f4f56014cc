#pragma once
// The code-built template of the cash shop page, for tests and the sample
// client: a vertical scroll with the package column (title, skin banner,
// crown and season entries, the slot templates), the shop level, the ruby
// rows and the gold rows.

namespace engine {
class GameObject;
}
class UICashShop;

namespace ShopSamples {

// The page under the lobby's page root, hidden until the lobby shows it.
UICashShop* Build(engine::GameObject& page_root);
// The lucky-spin entry, the event and card-pack widgets, the VIP banner
// template, the season entry's time and the auto-open button (ShopSamples.Areas.cpp).
void BuildAreas(UICashShop& shop, engine::GameObject& content);

}  // namespace ShopSamples
