/*
 * Holds back a slot's icon and effect until its reveal animation sends event 1. HideFace arms the
 * slot, and OnAnimationProcess, found by its registered name, uncovers it.
 */
#include "ui/battle/status/UIOpponentDeckSlot.h"

#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"

void UIOpponentDeckSlot::RegisterMessages() {
  // The static's initialiser runs once, so repeated calls register the handler a single time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIOpponentDeckSlot, int>("OnAnimationProcess",
                                                                          &UIOpponentDeckSlot::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UIOpponentDeckSlot::OnAnimationProcess(int index) {
  // Other event indices leave the slot as it is.
  if (index != 1) return;
  ShowFace();
  if (effect == nullptr) return;
  effect->gameObject()->SetActive(true);
  effect->Play();
}

void UIOpponentDeckSlot::HideFace() {
  if (icon != nullptr) icon->gameObject()->SetActive(false);
  if (effect != nullptr) effect->gameObject()->SetActive(false);
}

void UIOpponentDeckSlot::ShowFace() {
  if (icon != nullptr) icon->gameObject()->SetActive(true);
}
