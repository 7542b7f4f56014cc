// The page's show animations: the package column's panels slide in one
// after another, the scene's looping animators play about two rounds and
// the package slots' about one, then stop. Later shows keep the slots
// still until a newly valid league package clears `is_update_product`.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"

namespace {

constexpr float kFirstDelay = 0.4f;
constexpr float kDelayStep = 0.1f;
constexpr int kSceneRounds = 3;
constexpr int kSlotRounds = 2;

void AddAnimator(engine::GameObject* o, std::vector<engine::Animator*>& list) {
  if (o == nullptr) return;
  if (auto* animator = o->GetComponent<engine::Animator>()) list.push_back(animator);
}

}  // namespace

void UICashShop::RefreshShowAniDelay() {
  if (contents_root_package == nullptr) return;
  const std::vector<ShowAnimation*> panels =
      contents_root_package->gameObject()->GetComponentsInChildren<ShowAnimation>(true);
  for (size_t i = 0; i < panels.size(); ++i) panels[i]->startDelay = kFirstDelay + kDelayStep * static_cast<float>(i);
}

void UICashShop::LockShowAni(bool lock) {
  for (ShowAnimation* panel : gameObject()->GetComponentsInChildren<ShowAnimation>(true)) panel->lock_appear = lock;
}

void UICashShop::PlayAnimationFirstShow() {
  _list_stop_animator.clear();
  for (UICashShop_SpecialPackageSlot* slot : _list_special_package) AddAnimator(slot->gameObject(), _list_stop_animator);
  for (UICashshop_MultiPackageSlot* slot : _list_multi_package) AddAnimator(slot->gameObject(), _list_stop_animator);
  for (engine::Transform* root : {tr_crown_root, tr_season_package_root}) {
    if (root != nullptr && root->gameObject()->activeSelf()) AddAnimator(root->gameObject(), _list_stop_animator);
  }
  for (engine::Animator* animator : array_stop_animator) {
    if (animator != nullptr && animator->gameObject()->activeInHierarchy()) {
      StartCoroutine(_StopAnimation(engine::Ref<engine::Animator>(animator), kSceneRounds));
    }
  }
  for (engine::Animator* animator : _list_stop_animator) {
    if (is_update_product) animator->set_enabled(false);
    if (animator->gameObject()->activeInHierarchy()) {
      StartCoroutine(_StopAnimation(engine::Ref<engine::Animator>(animator), kSlotRounds));
    }
  }
  is_update_product = true;
}

// Lets the animator's loop play until its state has run `play_count` - 1
// rounds (each a little short of whole, so the stop lands before the loop
// starts over), then switches it off. The routine ends with the page.
engine::Routine UICashShop::_StopAnimation(engine::Ref<engine::Animator> animator, int play_count) {
  for (int count = 1; count < play_count; ++count) {
    const float until = static_cast<float>(count) * 0.95f;
    // The condition reads the routine's own copy: a closure holding a
    // reference-counted handle would not outlive the awaited temporary.
    co_await engine::WaitUntil([&animator, until] { return !animator || animator->normalizedTime() >= until; });
  }
  if (animator) animator->set_enabled(false);
}
