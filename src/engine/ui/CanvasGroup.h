#pragma once
// A group switch over a user-interface object and everything below it: an
// alpha that multiplies the drawn alpha, whether the objects below take
// input (`interactable`) and whether they catch the pointer at all
// (`blocksRaycasts`). Groups nest: an active, enabled group further up
// counts too, unless a group says to ignore the ones above it.

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = a > 1.0f ? 1.0f : (a > 0.0f ? a : 0.0f); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void set_blocksRaycasts(bool v) { blocks_raycasts_ = v; }
  bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void set_ignoreParentGroups(bool v) { ignore_parent_groups_ = v; }

  // What the groups on object and above it allow.
  static bool AllowsRaycasts(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static float EffectiveAlpha(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
