/*
 * Runs a timed reveal in two steps over one hand slot. Setup binds the slot and starts the loop
 * sound, Update adds up frame time, and OnAnimationProcess carries out each step when its time
 * comes. The bound slot pointer doubles as the running flag: once it is null, Update and the steps
 * do nothing.
 */
#include "ui/battle/carddeck/UICardDeck_Item_RandomEffect.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match/services/MatchPresentation.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/framework/sound/SoundControl.h"

void UICardDeck_Item_RandomEffect::Setup(UICardDeck_Item& deck_slot, bool casual_option) {
  // A reveal moved to another slot must release the old one first, since its pointer is lost on
  // the next line.
  if (_deck_slot != nullptr && _deck_slot != &deck_slot) _deck_slot->SetRevealing(false);
  _deck_slot = &deck_slot;
  _casual_option = casual_option;
  revealed_ = false;
  elapsed_ = 0.0f;
  deck_slot.SetRevealing(true);
  gameObject()->SetActive(true);
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISoundLoop(Const::UISound_Effect_RandomSlot);
}

void UICardDeck_Item_RandomEffect::Update() {
  if (_deck_slot == nullptr) return;
  elapsed_ += engine().time().deltaTime();
  // One long frame can pass both marks: from 0.8 to 1.7 seconds, both steps run in this call, in
  // order.
  if (!revealed_ && elapsed_ >= kRevealSeconds) OnAnimationProcess(1);
  if (elapsed_ >= kEndSeconds) OnAnimationProcess(2);
}

void UICardDeck_Item_RandomEffect::OnAnimationProcess(int step) {
  if (_deck_slot == nullptr) return;
  if (step == 1) {
    revealed_ = true;
    if (SoundControl* sound = SoundControl::instance()) sound->StopUISoundLoop();
    MatchPresentation::current().PlayUISound(Const::UISound_Effect_RandomOpen);
    _deck_slot->SetRevealing(false);
    return;
  }
  if (step != 2) return;
  // An end that comes before the reveal still runs it, while the slot pointer it needs is set.
  if (!revealed_) OnAnimationProcess(1);
  _deck_slot = nullptr;
  gameObject()->SetActive(false);
  if (_casual_option) return;
  UICardDeck* hand = UICardDeck::instance();
  if (UICardDeck_Item* first = hand != nullptr ? hand->GetFirstEmptySlot() : nullptr) first->update_lock = false;
}

void UICardDeck_Item_RandomEffect::Stop() {
  if (_deck_slot != nullptr) {
    _deck_slot->SetRevealing(false);
    if (SoundControl* sound = SoundControl::instance()) sound->StopUISoundLoop();
  }
  _deck_slot = nullptr;
  gameObject()->SetActive(false);
}
