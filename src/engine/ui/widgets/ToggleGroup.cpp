/*
 * Holds its registered toggles in order of joining and switches the others off when one turns on.
 * It writes their state directly, because Toggle::Set could refuse.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/widgets/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  // A second registration is ignored, so one removal is enough.
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Loops over a copy, as a listener may enable or disable toggles and so change the list.
  for (Toggle* other : std::vector<Toggle*>(toggles_)) {
    if (other == &toggle || !other->is_on_) continue;
    // Turned off directly: the group's rule is for its last one on.
    other->is_on_ = false;
    other->ShowGraphic();
    if (!notify) continue;
    const auto listeners = other->listeners_;
    for (const auto& l : listeners) l(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_) {
    if (t->isOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Lifted for the loop, or Set would refuse the last one on.
  allowSwitchOff = true;
  for (Toggle* t : std::vector<Toggle*>(toggles_)) {
    if (notify) {
      t->set_isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
  // The toggle that joined first is chosen, and its listeners are told.
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->set_isOn(true);
}

}  // namespace engine
