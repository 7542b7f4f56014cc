// The shop page's way into the shop-level popup.

#include "engine/scene/GameObject.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/page/UICashShop.h"

void UICashShop::OnBtnShopLevel() {
  const ShopHooks& hooks = ShopHooks::Get();
  if (hooks.tutorial_remaining && hooks.tutorial_remaining()) {
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Info, StringManager::FindUIString("NOTI_TUTORIAL_FIRST"));
    }
    return;
  }
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Deck, 1);
  UIShopLevel* level = UIShopLevel::instance();
  if (level == nullptr) return;
  level->Show();
  // Back from the popup, the page's slots stay still.
  LockShowAni(true);
  // The page steps aside until the popup closes (TurnOnManager::Show_UI).
  PushTurnOn();
}
