/*
 * Keeps the hidden screens on one static stack and brings back the latest live one. Entries are
 * references that read as null once their screen is destroyed.
 */
#include "ui/framework/anim/TurnOnManager.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/anim/UIBlurredBackground.h"

void TurnOnManager::Push_UI(engine::Transform* screen) { stack().emplace_back(screen); }

// A null argument matches an entry whose screen is gone.
bool TurnOnManager::CheckThis(const engine::Transform* screen) {
  for (const auto& entry : stack()) {
    if (entry.get() == screen) return true;
  }
  return false;
}

void TurnOnManager::Show_UI() {
  auto& s = stack();
  while (!s.empty()) {
    engine::Transform* screen = s.back().get();
    // Popped before it is shown, so code run by its return finds the stack without it.
    s.pop_back();
    if (screen == nullptr) continue;  // destroyed since
    engine::GameObject& object = *screen->gameObject();
    // A screen that comes back without its snapshot takes a new one.
    for (UIBlurredBackground* blur : object.GetComponentsInChildren<UIBlurredBackground>(true)) {
      if (blur->gameObject()->activeSelf() && blur->enabled() && blur->screen_textue_backup() == nullptr) {
        blur->SnapScreen();
      }
    }
    if (auto* base = object.GetComponent<UIBase>()) {
      base->ComeBackTurnOn();
    } else {
      object.SetActive(true);
    }
    return;
  }
}
