#pragma once
// The practice list's league tabs: one per league that has stages, made from
// a template once the reference data is in (the scene is built before it),
// kept and reused. The chosen league's tab has the selected look; a tap on
// another tab hands its league to the screen.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// One league tab: its button, its label and the mark of the chosen tab.
class UIPracticeModeInfo_tab : public engine::Component {
 public:
  // A copy of the template takes its own parts.
  void Awake() override;
  engine::Button* btn_tab = nullptr;
  engine::Text* txt_league = nullptr;
  engine::GameObject* tr_selected = nullptr;

  void Setup(int32_t league_id, std::function<void(int32_t)> on_tap);
  void SetSelected(bool selected);
  int32_t league_id() const { return _league_id; }
  bool selected() const { return _selected; }

 private:
  int32_t _league_id = 0;
  bool _selected = false;
};

// The row of league tabs.
class UIPracticeModeInfo_tabs : public engine::Component {
 public:
  engine::Transform* tab_root = nullptr;
  UIPracticeModeInfo_tab* tab_source = nullptr;

  // One tab per league in `league_ids` (in that order); `on_tap` gets the
  // league of a tapped tab. Tabs beyond the count are hidden.
  void Setup(const std::vector<int32_t>& league_ids, std::function<void(int32_t)> on_tap);
  // The selected look on the tab of `league_id`, off on every other.
  void Select(int32_t league_id);
  // The shown tabs, in order.
  std::vector<UIPracticeModeInfo_tab*> shown() const;

 private:
  std::vector<UIPracticeModeInfo_tab*> _tabs;
};
