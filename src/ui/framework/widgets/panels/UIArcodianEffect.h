#pragma once
// A collapsible panel: it grows to its full height and shrinks to nothing,
// closing about 12 of the remaining distance per second (at least one unit
// per second near the end), and fades with its height. It works only while
// its height is on the way.

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
}  // namespace engine

class UIArcodianEffect : public engine::Component {
 public:
  static constexpr float kClosingRate = 12.0f;
  static constexpr float kMinSpeed = 1.0f;

  float or_height = 0;  // full height, set in the scene

  // A copy of a panel finds its own layout element and group, not those of
  // the panel it was copied from.
  void Awake() override {
    init = false;
    le = nullptr;
    cg = nullptr;
    Init();
  }
  void Init();
  void Expand(bool reset);
  void Collapse(bool reset);
  bool IsCompleteExpand() const { return target_height == cur_height; }
  void ExpandForce();
  void Update() override;

  float currentHeight() const { return cur_height; }

 private:
  void Show(float height, float alpha);

  float cur_height = 0;
  float target_height = 0;
  engine::LayoutElement* le = nullptr;
  engine::CanvasGroup* cg = nullptr;
  bool init = false;
};
