#include "ui/framework/popup/UIPopupRoot.h"

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"

void UIPopupRoot::InitSingleton() {
  UISingleton<UIPopupRoot>::InitSingleton();
  // Copies of a popup must carry no template buttons: the templates move
  // onto the root, where every copy finds them.
  for (UIPopup* popup : {popup_source, popup_review_source}) {
    if (popup == nullptr) continue;
    for (UIPopup_Button* button : popup->button_source) {
      if (button == nullptr || button->gameObject()->parent() == gameObject()) continue;
      button->gameObject()->SetParent(gameObject(), false);
      button->gameObject()->SetActive(false);
    }
  }
  for (UIPopup* popup : {popup_source, popup_review_source}) {
    if (popup != nullptr) popup->gameObject()->SetActive(false);
  }
}

UIPopup* UIPopupRoot::SpawnPopup(BuiltInType type, const std::string& title, const std::string& desc,
                                 Callback confirm, Callback other, int32_t ruby_count, uint8_t popup_type,
                                 const std::string& payment_icon) {
  UIPopup* popup = MakePopupCopy(popup_type);
  if (popup == nullptr) return nullptr;
  if (type == BuiltInType::Battle_Disconnected) {
    const Hooks& h = hooks();
    if (h.tutorial_running && h.tutorial_running() && h.rewind_tutorial) h.rewind_tutorial();
  }
  ApplyKind(*popup, type, confirm, other, ruby_count, payment_icon);
  popup->Show(title, desc);
  return popup;
}

namespace {

// The root to the front of its siblings, the screen lock kept over it if it
// was.
void BringToFront(engine::Transform& root) {
  UIScreenLock* lock = UIScreenLock::instance();
  const bool lock_over = lock != nullptr && lock->transform().parent() == root.parent() &&
                         lock->transform().GetSiblingIndex() > root.GetSiblingIndex();
  root.SetAsLastSibling();
  if (lock_over) lock->transform().SetAsLastSibling();
}

}  // namespace

UIPopup* UIPopupRoot::MakePopupCopy(uint8_t popup_type) {
  UIPopup* source = popup_type == 1 ? popup_review_source : popup_source;
  if (source == nullptr) return nullptr;
  // A popup shows over every screen, a popup screen opened after the root
  // was made (and so drawn after it) too; the screen lock stays over the
  // popups where it was, so a request in flight still takes their taps.
  BringToFront(transform());
  UIPopup* popup = GameObjectCache::Make(*source, &transform(), 1);
  // A fresh copy keeps the template's world position as its local one; put
  // it where the template sits under the root, so the popup is centred.
  popup->transform().SetLocalPosition(source->transform().localPosition());
  // Deactivating the fresh copy must not start a close whose end would
  // hand it back at once; the open clears the lock.
  if (popup->popup_animation != nullptr) popup->popup_animation->LockCloseAniProcess();
  popup->gameObject()->SetActive(false);
  popup->RemoveAllButtons();
  return popup;
}

engine::RoutineHandle UIPopupRoot::SpawnPopupCoroutine(BuiltInType type, const std::string& title,
                                                       const std::string& desc, Callback confirm, Callback other) {
  return StartCoroutine(PopupRoutine(type, title, desc, std::move(confirm), std::move(other)));
}

engine::Routine UIPopupRoot::PopupRoutine(BuiltInType type, std::string title, std::string desc, Callback confirm,
                                          Callback other) {
  auto waiting = std::make_shared<bool>(true);
  UIPopup* popup = SpawnPopup(
      type, title, desc,
      [waiting, confirm](UIPopup& p) {
        *waiting = false;
        if (confirm) confirm(p);
      },
      [waiting, other](UIPopup& p) {
        *waiting = false;
        if (other) other(p);
      });
  if (popup == nullptr) co_return;
  const engine::Ref<UIPopup> ref(popup);
  const int show = popup->showCount();
  bool* flag = waiting.get();
  // Answered and closed; or back in the pool (or reused) after a dismissal
  // that answers nothing, which would otherwise leave this waiting forever.
  engine::WaitUntil done([ref, show, flag] {
    UIPopup* p = ref.get();
    if (p == nullptr || p->deleted || p->showCount() != show) return true;
    return !*flag && !p->gameObject()->activeInHierarchy();
  });
  co_await done;
}
