#pragma once
// The code-built shop notice: a hidden layer over a blurred snapshot with
// the carousel row, the arrows, the page dots and the "not again today"
// check, for tests and the sample client.

namespace engine {
class GameObject;
}
class UIShopNotice;

namespace ShopNoticeSamples {

UIShopNotice* BuildShopNotice(engine::GameObject& ui_root);

}  // namespace ShopNoticeSamples
