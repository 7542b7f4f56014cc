#pragma once
// The code-built layout of the player-icon gallery: the player's name and
// large icon, the grid of icons with its item template and the two
// selection markers. For tests and the sample client.

namespace engine {
class GameObject;
}
class UIHonorShop;

namespace HonorShopSamples {

// The gallery goes below the overlays of `ui_root`.
UIHonorShop* Build(engine::GameObject& ui_root);

}  // namespace HonorShopSamples
