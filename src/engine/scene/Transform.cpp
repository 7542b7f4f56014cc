/*
 * Stores only local values and works out world values on demand by recursing up the parent chain,
 * so moving a parent needs no update of its children, while each world read costs one step per
 * level. The world setters go the other way, converting the given value into the parent's space
 * before storing it. Hierarchy calls are forwarded to the owning object.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

Vector3f RotateZ(Vector3f v, float degrees) {
  // Skips the trigonometry for the common unrotated case and returns the vector exactly.
  if (degrees == 0.0f) return v;
  float radians = degrees * kRadiansPerDegree;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

float DivideOrZero(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3f Divide(Vector3f a, Vector3f b) {
  return {DivideOrZero(a.x, b.x), DivideOrZero(a.y, b.y), DivideOrZero(a.z, b.z)};
}

Vector3f Multiply(Vector3f a, Vector3f b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

Vector3f Transform::TransformPoint(Vector3f local) const {
  // The order is scale, rotate, move. With position (10, 0), rotation 90 and scale 2, the local
  // point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  Vector3f in_parent = local_position_ + RotateZ(Multiply(local_scale_, local), local_rotation_z_);
  const Transform* up = parent();
  return up != nullptr ? up->TransformPoint(in_parent) : in_parent;
}

Vector3f Transform::InverseTransformPoint(Vector3f world) const {
  const Transform* up = parent();
  // The ancestors are undone first, from the root down; then this level's steps are reversed:
  // subtract, rotate back, divide.
  Vector3f in_parent = up != nullptr ? up->InverseTransformPoint(world) : world;
  return Divide(RotateZ(in_parent - local_position_, -local_rotation_z_), local_scale_);
}

Vector3f Transform::position() const {
  const Transform* up = parent();
  // An object's own rotation and scale do not affect its position, so the walk starts at the
  // parent.
  return up != nullptr ? up->TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vector3f world) {
  const Transform* up = parent();
  // Under a parent at x 10 with scale 2, world x 14 is stored as local x 2.
  local_position_ = up != nullptr ? up->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
  const Transform* up = parent();
  // Angles are summed without wrapping: 350 under a parent at 20 gives 370.
  return local_rotation_z_ + (up != nullptr ? up->rotationZ() : 0.0f);
}

void Transform::SetRotationZ(float world_degrees) {
  const Transform* up = parent();
  local_rotation_z_ = world_degrees - (up != nullptr ? up->rotationZ() : 0.0f);
}

Vector3f Transform::lossyScale() const {
  const Transform* up = parent();
  return up != nullptr ? Multiply(up->lossyScale(), local_scale_) : local_scale_;
}

void Transform::CopyLocalValues(const Transform& other) {
  local_position_ = other.local_position_;
  local_rotation_z_ = other.local_rotation_z_;
  local_scale_ = other.local_scale_;
}

Transform* Transform::parent() const {
  GameObject* up = owner_->parent();
  return up != nullptr ? &up->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent != nullptr ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const { return &owner_->GetChild(index)->transform(); }

int Transform::GetSiblingIndex() const { return owner_->GetSiblingIndex(); }

void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }

void Transform::SetAsLastSibling() { owner_->SetAsLastSibling(); }

}  // namespace engine
