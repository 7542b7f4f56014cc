// A product bought from the package list slides out to the left before
// the list closes the gap; the screen lock holds the taps meanwhile.

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop_Item.h"

namespace {

constexpr float kOutX = -600.0f;
constexpr float kSeconds = 0.8f;

void ProductReduction() {
  if (ShopHooks::Get().package_list_product_reduction) ShopHooks::Get().package_list_product_reduction();
}

}  // namespace

void UICashShop_Item::PackageBuyMove() {
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  engine::GameObject* row = gameObject();
  if (row == nullptr || !row->activeInHierarchy()) {
    // A hidden row cannot move: the list closes the gap at once.
    ProductReduction();
    return;
  }
  const Vector3f at = transform().localPosition();
  engine::Tweens::moveLocal(*row, {kOutX, at.y, 0.0f}, kSeconds)
      .setEase(engine::EaseType::easeInBack)
      .setOnComplete(ProductReduction);
}
