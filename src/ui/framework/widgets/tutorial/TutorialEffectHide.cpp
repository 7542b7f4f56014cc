/*
 * Polls the optional screen hooks on each update and rewrites the sorting orders only when the
 * answer flips; the renderers are gathered once in Start, so ones added later are not reached.
 */
#include "ui/framework/widgets/tutorial/TutorialEffectHide.h"

#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "ui/framework/widgets/LobbyScreenHooks.h"

namespace {
// An uninstalled hook counts as a closed screen, since calling an empty std::function would throw.
bool Holds(const std::function<bool()>& hook) { return hook && hook(); }
}  // namespace

bool TutorialEffectHide::_IsShowUI() {
  const LobbyScreenHooks& hooks = LobbyScreenHooks::Get();
  return Holds(hooks.rename_active) || Holds(hooks.search_opponent_active) || Holds(hooks.option_active);
}

void TutorialEffectHide::Start() {
  _show_ui = false;
  _arr_particles = gameObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(true);
}

void TutorialEffectHide::Update() {
  const bool covered = _IsShowUI();
  if (covered == _show_ui) return;
  _show_ui = covered;
  for (engine::ParticleSystemRenderer* particles : _arr_particles) {
    particles->set_sortingOrder(covered ? kCoveredOrder : kShownOrder);
  }
}
