#pragma once
// The code-built templates of the shop-level popup and the level-up popup,
// for tests and the sample client, each on its blurred layer under the
// interface root, hidden until shown.

namespace engine {
class GameObject;
}
class UIShopLevel;
class UIShopLevelUp;

namespace ShopLevelSamples {

UIShopLevel* BuildShopLevel(engine::GameObject& ui_root);
// Its animation plays one step of the climb and the end.
UIShopLevelUp* BuildShopLevelUp(engine::GameObject& ui_root);

}  // namespace ShopLevelSamples
