/*
 * Answers what the groups from an object up to its root allow, through one upward walk that hands
 * each enabled group to a visitor. The two yes-or-no questions stop at the first group that
 * refuses, while the alpha multiplies on along the chain.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Calls visit on every group that counts for object, nearest first; visit
// returns false to stop.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    bool ignore_above = false;
    for (int i = 0; i < o->componentCount(); ++i) {
      auto* group = dynamic_cast<const CanvasGroup*>(o->GetComponentAt(i));
      if (group == nullptr || !group->enabled()) continue;
      if (!visit(*group)) return;
      ignore_above = ignore_above || group->ignoreParentGroups();
    }
    // Tested after the object's whole component list, so a second group beside the ignoring one
    // still counts.
    if (ignore_above) return;
  }
}

}  // namespace

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allows = true;
  ForEachGroup(object, [&allows](const CanvasGroup& g) { return allows = g.blocksRaycasts(); });
  return allows;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allows = true;
  ForEachGroup(object, [&allows](const CanvasGroup& g) { return allows = g.interactable(); });
  return allows;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&alpha](const CanvasGroup& g) {
    // Two nested groups at 0.5 leave 0.25.
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

}  // namespace engine
