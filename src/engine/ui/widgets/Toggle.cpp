/*
 * Keeps an on/off state, its graphic and its group in step. Clicks and setters go through Set,
 * which asks the group's rule first and calls listeners last; the group itself turns other toggles
 * off without passing through Set.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/OwnPart.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
  graphic = OwnPart(graphic, *gameObject());
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->UnregisterToggle(*this);
  group_ = group;
  // A disabled toggle only remembers the group; OnEnable registers it later.
  if (group_ && isActiveAndEnabled()) {
    group_->RegisterToggle(*this);
    if (is_on_) group_->NotifyToggleOn(*this, true);
  }
}

void Toggle::OnEnable() {
  if (group_) group_->RegisterToggle(*this);
  // Silent: toggles that go off here do not call their listeners.
  if (group_ && is_on_) group_->NotifyToggleOn(*this, false);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(*this);
}

Toggle::~Toggle() {
  // The group holds plain pointers, so none may outlive its toggle.
  if (group_) group_->UnregisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
  if (!isActiveAndEnabled() || !interactable() || !CanvasGroup::AllowsInteraction(*gameObject())) return;
  set_isOn(!is_on_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  // The group's last one on stays on.
  if (!on && group_ && !group_->allowSwitchOff && isActiveAndEnabled() && group_->ActiveToggle() == this) return;
  is_on_ = on;
  // The others go off, and their listeners run, before this toggle's own do.
  if (on && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (!notify) return;
  const auto listeners = listeners_;  // a listener may rebind the toggle
  for (const auto& l : listeners) l(is_on_);
}

void Toggle::ShowGraphic() {
  if (graphic != nullptr) graphic->set_enabled(is_on_);
}

}  // namespace engine
