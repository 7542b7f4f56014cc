/*
 * Copies the camera transform's Z rotation on each Update; Start only stores the object's own.
 */
#include "actors/presentation/Billboard.h"

#include "engine/scene/Transform.h"

void Billboard::Start() { _originalRotation = transform().rotationZ(); }

void Billboard::Update() {
  if (camTransform == nullptr) return;
  transform().SetRotationZ(camTransform->rotationZ());
}
