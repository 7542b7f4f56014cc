/*
 * Shows, hides and stacks a panel by switching its game object, letting an attached animation
 * finish the hiding where one is open. The animation's own state decides which way a hide goes, so
 * that state has to be right before the object turns inactive.
 */
#include "ui/framework/UIBase.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/sound/SoundControl.h"

void UIBase::Show() {
  if (renewLayerIndex) gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
}

void UIBase::Hide() {
  if (show_animation != nullptr) {
    if (show_animation->show_state == ShowAnimation::ShowState::Open) {
      show_animation->CloseChildNHide();
      return;
    }
    // A show animation that is not open has nothing to play; its state is set before the object
    // goes off. The popup animation is not consulted on this path.
    show_animation->show_state = ShowAnimation::ShowState::Close;
    gameObject()->SetActive(false);
    return;
  }
  if (popup_animation != nullptr && popup_animation->show_state == PopupAnimation::ShowState::Open) {
    popup_animation->ResetCloseTween();
    popup_animation->close();
    return;
  }
  gameObject()->SetActive(false);
}

void UIBase::HideNLockAni() {
  // Both animations are settled first, because turning inactive would otherwise meet them still
  // open.
  if (popup_animation != nullptr) popup_animation->LockCloseAniProcess();
  if (show_animation != nullptr) show_animation->SetCloseState();
  gameObject()->SetActive(false);
}

void UIBase::PlaySound(const engine::AudioClip* clip) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(clip, 1);
}

void UIBase::PlaySoundRandom(const engine::AnimationEvent& event) {
  // A float of 0.3 plays on a draw of 0.2 and skips on 0.5.
  if (UIRandom::Value() <= event.floatParameter) PlaySound(event.objectReferenceParameter);
}

void UIBase::PushTurnOn() {
  if (!gameObject()->activeSelf()) return;
  TurnOnManager::Push_UI(&transform());
  gameObject()->SetActive(false);
}

void UIBase::ComeBackTurnOn() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}
