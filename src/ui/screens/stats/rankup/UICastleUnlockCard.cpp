/*
 * Turns one unlocked card from back to face, at once or after a delay. UIRankUp calls Init when it
 * lays the card out and FlipCard when the turns begin; the "rotate" clip then reports back through
 * OnAnimationProcess, which swaps the faces and, for the last card, releases the screen.
 */
#include "ui/screens/stats/rankup/UICastleUnlockCard.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/stats/rankup/UIRankUp.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// Holds a Ref because the card can be gone when the wait ends. The second FlipCard passes no
// delay, so it turns the card instead of waiting again.
engine::Routine RotateLater(engine::Ref<UICastleUnlockCard> card, float delay) {
  co_await engine::WaitForSeconds(delay);
  if (UICastleUnlockCard* c = card.get()) c->FlipCard(0.0f, c->is_last_card);
}

}  // namespace

void UICastleUnlockCard::RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UICastleUnlockCard, int>("OnAnimationProcess",
                                                                         &UICastleUnlockCard::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UICastleUnlockCard::Awake() {
  // A copy of the template turns its own faces.
  engine::GameObject& self = *gameObject();
  for (engine::GameObject*& face : tr_face) face = PartLink::OwnObject(face, self);
  tr_effect = PartLink::OwnObject(tr_effect, self);
  animator = PartLink::Own(animator, self);
}

void UICastleUnlockCard::Init() {
  SetShown(tr_face[0], true);
  SetShown(tr_face[1], false);
  SetShown(tr_effect, false);
}

bool UICastleUnlockCard::face_up() const { return tr_face[1] != nullptr && tr_face[1]->activeSelf(); }

void UICastleUnlockCard::FlipCard(float start_delay, bool last) {
  // Stored before the wait, since RotateLater reads it back and event 3 tests it.
  is_last_card = last;
  if (start_delay > 0.0f) {
    StartCoroutine(RotateLater(engine::Ref<UICastleUnlockCard>(this), start_delay));
    return;
  }
  Rotate();
}

void UICastleUnlockCard::Rotate() {
  if (animator == nullptr) {
    // No turning animation: the card turns at once.
    OnAnimationProcess(1);
    // Event 3 is needed here too: without it a last card would leave the screen locked.
    OnAnimationProcess(3);
    return;
  }
  animator->SetTrigger(engine::NameHash("rotate"));
  animator->Play("rotate");
}

void UICastleUnlockCard::OnAnimationProcess(int index) {
  if (index == 1) {
    SetShown(tr_face[1], true);
    SetShown(tr_face[0], false);
    SetShown(tr_effect, true);
  } else if (index == 3 && is_last_card) {
    if (UIRankUp* screen = UIRankUp::instance()) screen->Acitve_SkipButton(false);
  }
}
