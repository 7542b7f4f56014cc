/*
 * Scales a circle it does not own, working from the stored scale so that repeated calls do not add
 * up.
 */
#include "actors/presentation/RangeCircle.h"

#include "actors/templates/ActorData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "refdata/constants/AnimationIds.h"

void RangeCircle::Set(engine::GameObject* circle) {
  // Storing the scale again after ScaleTo would take the changed one as the base.
  if (circle == circle_) return;
  circle_ = circle;
  if (circle_ != nullptr) scale_ = circle_->transform().localScale();
}

void RangeCircle::ScaleTo(const ActorData* descriptor, float range) const {
  if (circle_ == nullptr || descriptor == nullptr) return;
  const float original = descriptor->GetParam(Const::ActorParam_OriginalRange);
  if (!(original > 0.0f)) return;
  // An original range of 100 shown at 150 gives 1.5 times the stored scale.
  circle_->transform().SetLocalScale(scale_ * (range / original));
}

void RangeCircle::Show(bool shown) const {
  if (circle_ != nullptr) circle_->SetActive(shown);
}
