// The receipt request is sent without a time-out (a purchase must not be
// given up while the server may still grant it), so the screen lock it
// holds has a bound of its own: past it the lock comes down and the player
// is told that the purchase completes when the server answers. The store
// keeps the purchase open and the adapter keeps it in progress (no second
// purchase starts meanwhile); a late answer completes it as usual, and
// without one the store delivers it again at the next start.

#include <memory>

#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/shop/page/UICashShop.h"

engine::Routine UICashShop::WatchPurchaseAnswer(std::shared_ptr<const bool> answered) {
  co_await engine::WaitForSeconds(kPurchaseAnswerSeconds);
  if (*answered) co_return;
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  if (UINetworkLoading* spinner = UINetworkLoading::instance()) spinner->Hide();
  if (UIPopupRoot* root = UIPopupRoot::instance()) {
    root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                     StringManager::FindUIString("SHOP_PURCHASE_NOT_ANSWERED"), {}, {});
  }
}
