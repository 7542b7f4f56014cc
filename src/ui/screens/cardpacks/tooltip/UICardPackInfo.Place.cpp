// Placing the pack tooltip on its target and keeping its body inside the
// bound rectangle; following the target while the opening animation runs.

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"

namespace {

struct Span {
  float left = 0;
  float right = 0;
  float centre() const { return (left + right) / 2; }
  float half() const { return (right - left) / 2; }
};

Span WorldSpan(const engine::RectTransform& rect) {
  const std::array<Vector3f, 4> corners = rect.GetWorldCorners();
  return {corners[0].x, corners[2].x};
}

void SetWorldX(engine::Transform& tr, float x) {
  Vector3f at = tr.position();
  at.x = x;
  tr.SetPosition(at);
}

}  // namespace

void UICardPackInfo::SnapTooltip(engine::Transform* target) {
  tr_target_ = target;
  if (target == nullptr || rootTooltip == nullptr) return;
  const Vector3f at = target->position();
  rootTooltip->SetPosition(at);
  if (tip != nullptr) SetWorldX(*tip, at.x);
  if (rootBase != nullptr && rootBound != nullptr) {
    // The thresholds -1 and 1 are in the bound's own measure: its centre is
    // 0 and its edges are -1 and 1, so they only come into play for a body
    // wider than the bound.
    const Span bound = WorldSpan(*rootBound);
    const float half = bound.half() > 0 ? bound.half() : 1.0f;
    auto to_unit = [&](float x) { return (x - bound.centre()) / half; };
    auto from_unit = [&](float u) { return bound.centre() + u * half; };
    engine::Transform& body = rootBase->transform();
    const Span span = WorldSpan(*rootBase);
    const float root_scale = rootTooltip->localScale().x;
    if (span.left < bound.left) {
      SetWorldX(body, body.position().x + (bound.left - span.left));
      const float u = to_unit(body.position().x);
      if (u < -1) SetWorldX(body, from_unit(to_unit(rootTooltip->position().x) - (u + 1) * root_scale));
    } else if (span.right > bound.right) {
      SetWorldX(body, body.position().x - (span.right - bound.right));
      const float u = to_unit(body.position().x);
      if (u > 1) SetWorldX(body, from_unit(u - (u - 1) * root_scale));
    }
  }
  if (bound_max_height && rootTooltip->localPosition().y >= max_height) {
    rootTooltip->SetLocalPosition({rootTooltip->localPosition().x, max_height, 0});
  }
}

void UICardPackInfo::Update() {
  engine::Transform* target = tr_target_.get();
  if (target == nullptr) return;
  if (!target->gameObject()->activeInHierarchy()) {
    // Only hidden: rows and target stay until the next fill or OnClose.
    gameObject()->SetActive(false);
    return;
  }
  if (rootTooltip != nullptr && rootTooltip->localScale().x != 1.0f) SnapTooltip(target);
}
