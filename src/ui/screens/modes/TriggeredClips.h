#pragma once
// The animator controller of the mode screens built by code: each listed
// trigger plays the clip of its name once the clip playing has ended, one at
// a time in the listed order, so that triggers fired together run one after
// another with their events in order.

#include <string>
#include <vector>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class TriggeredClips : public engine::Component {
 public:
  std::vector<std::string> triggers;

  void Update() override {
    auto* animator = gameObject()->GetComponent<engine::Animator>();
    if (animator == nullptr) return;
    if (!animator->current_state().empty() && animator->normalizedTime() < 1.0f) return;
    for (const std::string& trigger : triggers) {
      const int32_t id = engine::NameHash(trigger);
      if (!animator->IsTriggerSet(id)) continue;
      animator->ResetTrigger(id);
      animator->Play(trigger);
      return;
    }
  }
};
