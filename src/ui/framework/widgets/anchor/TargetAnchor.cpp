/*
 * Placement starts from an enable, through a delayed call, or from a fixed step that finds the
 * target's position changed; both end in ApplyPosition. That method picks the rectangle to follow,
 * copies its anchors and pivot, and sets the element at the chosen edge. `tr_target` holds the
 * rectangle followed now, while `_init_target_rt` keeps the one first given.
 */
#include "ui/framework/widgets/anchor/TargetAnchor.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/widgets/anchor/FlowText.h"
#include "ui/framework/widgets/anchor/RectScreenPoints.h"

namespace {

bool Same(Vector2f a, Vector2f b) { return a.x == b.x && a.y == b.y; }

// Anchors and pivot of the target. A rectangle relays out its children on
// each change, so unchanged values are not set again: a badge following a
// marquee re-applies every fixed step.
void CopyLayout(const engine::RectTransform& from, engine::RectTransform& to) {
  if (!Same(to.anchorMin(), from.anchorMin())) to.SetAnchorMin(from.anchorMin());
  if (!Same(to.anchorMax(), from.anchorMax())) to.SetAnchorMax(from.anchorMax());
  if (!Same(to.pivot(), from.pivot())) to.SetPivot(from.pivot());
}

}  // namespace

void TargetAnchor::RegisterMessages() {
  // The static's initialiser runs once per program, so repeated enables register the call a single
  // time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<TargetAnchor>(kApplyPositionCall, &TargetAnchor::ApplyPosition);
    return true;
  }();
  (void)registered;
}

void TargetAnchor::OnEnable() {
  if (tr_target == nullptr) return;
  RegisterMessages();
  // Dropping a pending call first keeps a quick disable and enable from queuing two placements.
  CancelInvoke(kApplyPositionCall);
  Invoke(kApplyPositionCall, kApplyDelay);
}

void TargetAnchor::OnDisable() { CancelInvoke(kApplyPositionCall); }

void TargetAnchor::FixedUpdate() {
  if (tr_target == nullptr) return;
  const Vector2f now = tr_target->anchoredPosition();
  if (now.x != _update_pos.x || now.y != _update_pos.y) ApplyPosition();
}

engine::RectTransform* TargetAnchor::VisibleTarget(engine::RectTransform& target) {
  if (target.GetComponent<FlowText>() == nullptr) return &target;
  engine::RectTransform* window = target.parentRect();
  if (window == nullptr || window->GetComponent<engine::RectMask2D>() == nullptr) return &target;
  return window->size().x < target.size().x ? window : &target;
}

void TargetAnchor::ApplyPosition() {
  // The last call may have left the marquee's window in `tr_target`, so each call starts again
  // from the remembered text and compares the widths anew.
  if (_init_target_rt == nullptr) _init_target_rt = tr_target;
  _rt = GetComponent<engine::RectTransform>();
  tr_target = _init_target_rt;
  if (tr_target == nullptr || _rt == nullptr) return;
  _update_pos = tr_target->anchoredPosition();

  tr_target = VisibleTarget(*tr_target);
  // Comes before the position is set, because an anchored position is measured from the anchors
  // and pivot.
  CopyLayout(*tr_target, *_rt);

  const auto local = anchor_points::LocalPointInParent(*_rt, anchor_points::ScreenPointOf(*tr_target));
  if (!local) return;
  // The point found is the target's pivot, so the edge lies a share of the width away. With x 300,
  // width 200 and pivot 0.5, Left gives 200 and Right gives 400.
  float x = local->x;
  const float width = tr_target->size().x;
  if (target_align == TargetAlign::Left) {
    x -= width * tr_target->pivot().x;
  } else {
    x += width * (1.0f - tr_target->pivot().x);
  }
  _rt->SetAnchoredPosition({x + offset.x, local->y + offset.y});
}
