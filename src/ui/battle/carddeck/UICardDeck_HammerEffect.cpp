/*
 * Moves an object along a curve and hands it to GameObjectCache at the end. Setup fixes the curve
 * and Update advances it by the frame's time. A positive duration doubles as the in-flight flag.
 */
#include "ui/battle/carddeck/UICardDeck_HammerEffect.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObjectCache.h"
#include "foundation/maths/MathUtil.h"

namespace {

Vector3f Cross(Vector3f a, Vector3f b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

}  // namespace

void UICardDeck_HammerEffect::Setup(Vector3f start, Vector3f end, float duration) {
  _start = start;
  _end = end;
  const Vector3f d = end - start;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Across the flight, within the screen's plane.
  const Vector3f c = length > 0.0f ? Cross(d * (1.0f / length), {0.0f, 0.0f, 1.0f}) : Vector3f{};
  // From (0,0,0) to (10,0,0), c is (0,-1,0), so the tangents are (0,8,0) and (0,-8,0).
  _start_tangent = c * (-length * kTangentScale);
  _end_tangent = c * (length * kTangentScale);
  _duration = duration > 0.0f ? duration : 0.0f;
  _progress = 0.0f;
  transform().SetPosition(start);
}

void UICardDeck_HammerEffect::Update() {
  if (_duration <= 0.0f) return;
  _progress += engine().time().deltaTime();
  float t = _progress / _duration;
  const bool done = t >= 1.0f;
  if (done) t = 1.0f;
  transform().SetPosition(MathUtil::BezierInterpolation(t, _start, _start_tangent, _end, _end_tangent));
  if (!done) return;
  // Cleared first, so flying() turns false and later updates return early.
  _duration = 0.0f;
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&transform()));
}
