#pragma once
// The toggles of which at most one is on: turning one on turns the others
// off. Unless `allowSwitchOff`, one stays on: the last one on cannot be
// turned off, and a group of toggles all off turns its first one on when
// it starts. Toggles join a group when they are enabled with it set and
// leave it when they are disabled.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The first registered toggle that is on, or nullptr.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);
  // One on when the group must keep one.
  void EnsureValidState();
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // `toggle` has turned on: the others go off.
  void NotifyToggleOn(Toggle& toggle, bool notify);

  std::vector<Toggle*> toggles_;
};

}  // namespace engine
