/*
 * Plays the climb of the shop level after a reply raises it. CheckLevelRise starts the _Show
 * routine on the shop's host; it waits for other presentations, opens the popup and reads the
 * level to reach. From then on the animation's events call OnAnimationProcess, which raises the
 * shown level step by step and chooses between another round and the end. Skip jumps close to the
 * end, and Confirm closes the popup. _is_product stays set from the start until Confirm or a new
 * login, so a second climb cannot start over a running one.
 */
#include "ui/screens/shop/level/UIShopLevelUp.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr float kMusicDown = 0.5f;
constexpr float kSkipFrom = 0.9f;  // the end state's normalized time a skip jumps to

std::string SalePercent(int percent, int second) {
  return StringManager::Format(StringManager::FindUIString("SHOP_LEVEL_SALE_NOW"),
                               {std::to_string(percent), std::to_string(second)});
}

void Set(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

}  // namespace

void UIShopLevelUp::RegisterMessages() {
  // A static initialised by a lambda runs once, however often this is called, so the handler is
  // registered a single time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIShopLevelUp, int>("OnAnimationProcess",
                                                                      &UIShopLevelUp::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UIShopLevelUp::InitSingleton() {
  RegisterMessages();
  UISingleton<UIShopLevelUp>::InitSingleton();
  gameObject()->SetActive(false);
}

// Gives 0 without a record, which CheckLevelRise takes as a level that any real one exceeds.
int32_t UIShopLevelUp::RecordLevel() {
  const auto& shop = UserDataManager::instance().premium_shop_manager().PremiumShop();
  return shop != nullptr ? shop->shop_level : 0;
}

int UIShopLevelUp::CardPackPercent() {
  const UIShopLevel* level = UIShopLevel::instance();
  return level != nullptr ? level->GetDiscountRateForUI(ShopDiscounts::kShopLevelCardPack, ShopDiscounts::kCash) : 0;
}

void UIShopLevelUp::InitUserData() {
  UISingleton<UIShopLevelUp>::InitUserData();
  _is_product = false;
  // Must be noted before CheckUpdateUserShop below: that call can lead to CheckLevelRise, which
  // then finds no rise and does not start the popup at login.
  _user_shop_level = RecordLevel();
  // The discount service may come later in the screens' order: it reads the record now.
  if (UIShopLevel* level = UIShopLevel::instance()) level->CheckUpdateUserShop();
  // Read after the update above, so it is the discount of the level just noted and can serve as
  // the "before" value of the next climb.
  _user_shop_prev_discount_rate = CardPackPercent();
}

void UIShopLevelUp::CheckLevelRise(int32_t shop_level) {
  // With level 3 noted, a record at 5 starts a climb and one at 3 does not. A further rise during
  // the climb is ignored here, but _Show still picks it up if it arrives before the target is
  // read.
  if (_is_product || shop_level <= _user_shop_level) return;
  _is_product = true;
  // Set before the routine begins, so show() is already true while it waits for other
  // presentations.
  _show = true;
  // Runs on a host because this popup's own object is still switched off.
  UICashShop::RunOnHost(_Show());
}

void UIShopLevelUp::Show() {
  if (background != nullptr) background->SnapScreen();
  Setup();
  UISingleton<UIShopLevelUp>::Show();
  // Skip stays locked until event 1 of the animation opens it.
  _skip_button_lock = true;
}

void UIShopLevelUp::ShowLevel(int32_t level) {
  Set(txt_level, StringManager::Format("<size=35>Lv.</size>{0}", {std::to_string(level)}));
}

void UIShopLevelUp::SetSaleBaseScale(float scale) {
  if (tr_sale_base != nullptr) tr_sale_base->SetLocalScale({scale, scale, scale});
}

// Puts the popup in its state before the climb: old level, both discounts written but scaled to
// nothing until event 6, and effect planes off until event 0. The new percentage is kept because
// it becomes the "before" value of the next climb.
void UIShopLevelUp::Setup() {
  ShowLevel(_user_shop_level);
  Set(txt_prev_sale, SalePercent(_user_shop_prev_discount_rate, 12));
  _user_shop_next_discount_rate = CardPackPercent();
  Set(txt_cur_sale, SalePercent(_user_shop_next_discount_rate, 20));
  SetSaleBaseScale(0.0f);
  _level_up_complete = false;
  if (tr_effect_planes != nullptr) tr_effect_planes->gameObject()->SetActive(false);
}

engine::Routine UIShopLevelUp::_Show() {
  // Blocks the screen while the routine waits, so the player cannot start something else before
  // the popup opens. The lock is looked up again after the waits instead of being kept across
  // them.
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  const ShopHooks& hooks = ShopHooks::Get();
  while (hooks.presentation_busy && hooks.presentation_busy()) co_await engine::WaitForSeconds(0.1f);
  co_await engine::WaitForSeconds(0.5f);
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  Show();
  if (SoundControl* sound = SoundControl::instance()) {
    sound->PlayUISound_WithDownVolumeBGM(Const::UISound_Card_Levelup, kMusicDown);
  }
  if (UICashShop* shop = UICashShop::instance()) shop->Setup();
  co_await engine::WaitForSeconds(1.0f);
  // Must be set before the animation's first event 2. That event would otherwise compare with the
  // target of an earlier climb and take this one for finished.
  _next_user_shop_level = RecordLevel();
}

// From 3 to 5, the first event 2 shows 4 and event 3 triggers "up" again; the next event 2 shows 5
// and completes the climb, so event 3 triggers "end". Event 5 then notes the record's level and
// discount for the next rise.
void UIShopLevelUp::OnAnimationProcess(int index) {
  switch (index) {
    case 0:
      if (tr_effect_planes != nullptr) tr_effect_planes->gameObject()->SetActive(true);
      break;
    case 1:
      if (level_up_animator != nullptr) level_up_animator->SetTrigger(engine::NameHash("up"));
      _skip_button_lock = false;
      break;
    case 2:
      if (_user_shop_level < _next_user_shop_level) ShowLevel(++_user_shop_level);
      if (_user_shop_level >= _next_user_shop_level) _level_up_complete = true;
      break;
    case 3:
      // Another step until the level reached is the record's.
      if (level_up_animator != nullptr) level_up_animator->SetTrigger(engine::NameHash(_level_up_complete ? "end" : "up"));
      break;
    case 5:
      _show = false;
      _user_shop_level = RecordLevel();
      _user_shop_prev_discount_rate = _user_shop_next_discount_rate;
      _skip_button_lock = true;
      break;
    case 6:
      SetSaleBaseScale(1.0f);
      break;
    default:
      break;
  }
}

void UIShopLevelUp::OnBtnSkip() {
  if (_skip_button_lock) return;
  ShowLevel(RecordLevel());
  if (level_up_animator != nullptr) {
    // Rebind comes before Play because it resets the animator and would undo the jump.
    level_up_animator->Rebind();
    level_up_animator->Play(kEndState, 0, kSkipFrom);
  }
  _level_up_complete = true;
  // The jump leaves the climb clip, possibly before its event 6, so the discounts are revealed by
  // hand.
  OnAnimationProcess(6);
  _skip_button_lock = true;
}

void UIShopLevelUp::OnBtnConfirm() {
  // Lets CheckLevelRise start the next climb.
  _is_product = false;
  _level_up_complete = true;
  // Closed before the animation's end: what its end would note is noted
  // here, so the same level never shows twice and the card-buying popup
  // is not kept closed.
  _show = false;
  _user_shop_level = RecordLevel();
  _user_shop_prev_discount_rate = _user_shop_next_discount_rate;
  Hide();
}
