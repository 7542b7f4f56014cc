#pragma once
// A switch: a selectable widget that a tap turns on or off, showing its
// checkmark graphic while on. In a group (ToggleGroup.h) turning one on
// turns the others off, and a group that may not be all off refuses to turn
// off its last one. Listeners hear every change of the value, in the order
// they were added; `SetIsOnWithoutNotify` changes it silently.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Graphic* graphic = nullptr;  // the checkmark, shown while on

  bool isOn() const { return is_on_; }
  void set_isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group, joins the new one (nullptr: none).
  void SetGroup(ToggleGroup* group);

  void AddListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~Toggle() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;  // empty once the group is destroyed
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine
