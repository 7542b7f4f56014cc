/*
 * Animates one panel's preferred height and opacity towards a target. Expand and Collapse mostly
 * just set the target, and Update moves the current height there frame by frame. Show is the one
 * place that writes the height, and it asks the parent column for a new layout when that height
 * changes. Init runs once per component, and the public actions call it first, so they also work
 * before Awake.
 */
#include "ui/framework/widgets/panels/UIArcodianEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

void UIArcodianEffect::Init() {
  if (init) return;
  init = true;
  le = GetComponent<engine::LayoutElement>();
  cg = GetComponent<engine::CanvasGroup>();
  cur_height = 0;
  target_height = 0;
  Show(0, 0);
}

void UIArcodianEffect::Show(float height, float alpha) {
  // Found late when the scene added them after this component.
  if (le == nullptr) le = GetComponent<engine::LayoutElement>();
  if (cg == nullptr) cg = GetComponent<engine::CanvasGroup>();
  if (le != nullptr && le->preferredHeight() != height) {
    le->set_preferredHeight(height);
    // The column holding the panel lays its rows out again around it.
    engine::GameObject* column = gameObject()->parent();
    if (auto* rect = column != nullptr ? column->GetComponent<engine::RectTransform>() : nullptr) {
      engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
  }
  if (cg != nullptr) cg->set_alpha(alpha);
}

void UIArcodianEffect::Expand(bool reset) {
  Init();
  if (reset) {
    cur_height = 0;
    Show(0, 0);
  }
  target_height = or_height;
  if (cg != nullptr) cg->set_interactable(true);
}

void UIArcodianEffect::Collapse(bool reset) {
  Init();
  if (reset) {
    cur_height = or_height;
    Show(or_height, 1);
  }
  target_height = 0;
}

void UIArcodianEffect::ExpandForce() {
  Init();
  cur_height = or_height;
  target_height = or_height;
  Show(or_height, 1);
  if (cg != nullptr) cg->set_interactable(true);
}

void UIArcodianEffect::Update() {
  // This exact float comparison is reliable because the last step assigns the target itself.
  if (cur_height == target_height) return;
  const float remaining = target_height - cur_height;
  const float speed = std::max(kClosingRate * std::fabs(remaining), kMinSpeed);
  const float step = engine().time().deltaTime() * speed;
  // With 100 units left and a frame of 1/60 s, speed is 1200 and the step 20. A step that would
  // reach or pass the target lands on it.
  cur_height = std::fabs(remaining) <= step ? target_height : cur_height + std::copysign(step, remaining);
  Show(cur_height, or_height > 0 ? cur_height / or_height : 0);
  if (cur_height <= 0) {
    if (cg != nullptr) {
      cg->set_alpha(0);
      cg->set_interactable(false);
    }
  }
}
