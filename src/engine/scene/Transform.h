#pragma once
// Where a scene object is: local position, rotation about z (degrees; the
// game is drawn in 2-D) and scale, relative to the parent's transform.
// World values follow the parent chain. The hierarchy itself is the scene
// object's; the transform forwards to it for code that walks transforms.

#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class GameObject;

class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vector3f localPosition() const { return local_position_; }
  void SetLocalPosition(Vector3f position) { local_position_ = position; }
  float localRotationZ() const { return local_rotation_z_; }
  void SetLocalRotationZ(float degrees) { local_rotation_z_ = degrees; }
  Vector3f localScale() const { return local_scale_; }
  void SetLocalScale(Vector3f scale) { local_scale_ = scale; }

  Vector3f position() const;
  void SetPosition(Vector3f world);
  float rotationZ() const;
  void SetRotationZ(float world_degrees);
  // The product of the scales up the chain (rotation does not skew it).
  Vector3f lossyScale() const;

  // A point of this transform's space in world space, and back. A zero
  // scale axis maps back to 0.
  Vector3f TransformPoint(Vector3f local) const;
  Vector3f InverseTransformPoint(Vector3f world) const;

  // Copies the local values of another transform (for clones).
  void CopyLocalValues(const Transform& other);

  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  GameObject* owner_;
  Vector3f local_position_{};
  float local_rotation_z_ = 0.0f;
  Vector3f local_scale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
