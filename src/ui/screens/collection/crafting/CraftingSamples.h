#pragma once
// The code-built layout of the card buying and crafting popup: the panel,
// the card slot, the buy controls, four crafting buttons (craft and scrap,
// each a minimum and a maximum), the essence counter, the two count clips
// and one set of six effects per rarity. For tests and the sample client.

namespace engine {
class GameObject;
}
class UISelectCardBuy;

namespace CraftingSamples {

// The popup goes below the overlays of `ui_root`.
UISelectCardBuy* Build(engine::GameObject& ui_root);

}  // namespace CraftingSamples
