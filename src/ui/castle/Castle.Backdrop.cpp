// The castle's blurred stand-in behind lobby screens, and its flags.

#include <functional>
#include <utility>
#include <vector>

#include "actors/BaseActor.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "ui/castle/Castle.h"
#include "ui/framework/anim/UIBlurredBackground.h"

bool Castle::BlurredBGActive() const {
  return blurred_background != nullptr && blurred_background->gameObject()->activeSelf();
}

// The first snapshot is kept for every later covering; while it shows,
// the castle itself is off, so it neither ticks nor takes touches.
void Castle::ShowBlurredBG() {
  if (blurred_background == nullptr || BlurredBGActive()) return;
  const CastleHooks& h = hooks();
  if (h.cover_hide) h.cover_hide();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (blurred_background->screen_textue_backup() == nullptr) {
    // The castle stands on the interface, out of the world camera's view.
    blurred_background->shown_interface = gameObject();
    blurred_background->SnapScreen();
    blurred_background->SetDontDisable();
  }
  blurred_background->gameObject()->SetActive(true);
  if (h.cover_show) h.cover_show(!(h.account_held_back && h.account_held_back()));
  if (h.first_tutorial_match_due && h.first_tutorial_match_due()) {
    blurred_background->gameObject()->SetActive(false);
    if (h.start_tutorial_match) h.start_tutorial_match();
  }
  gameObject()->SetActive(false);
}

// Back to the live castle, everyone facing the viewer again.
void Castle::HideBlurredBG() {
  if (!BlurredBGActive()) return;
  if (hooks().backdrop_kept && hooks().backdrop_kept()) return;
  blurred_background->gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  CastleActors::Scope scope(_cast, _crowd->ticks());
  for (BaseActor* actor : _cast.actors()) actor->SetLookDir(actor->Position() + RVO::Vector2(0, -1));
}

void Castle::ForgetBlurredScreen() {
  if (blurred_background != nullptr) blurred_background->set_screen_textue_backup(nullptr);
}

void Castle::SetFlagStartAnimation() {
  if (root_flag == nullptr) return;
  for (engine::Animator* animator : root_flag->GetComponentsInChildren<engine::Animator>(true)) {
    animator->SetTrigger(engine::NameHash("start"));
  }
}

namespace {

engine::Routine WaitClosed(engine::Ref<engine::GameObject> obj, std::function<void()> act) {
  while (obj && obj->activeSelf()) co_await engine::NextFrame{};
  if (act) act();
}

}  // namespace

void Castle::WaitCloseToAction(engine::GameObject* obj, std::function<void()> act) {
  StartCoroutine(WaitClosed(obj, std::move(act)));
}
