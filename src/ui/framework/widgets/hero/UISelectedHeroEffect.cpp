/*
 * Copies the followed transform's position onto the effect's own, once in Setup and then in Update
 * whenever the two differ.
 */
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"

#include "engine/scene/Transform.h"

void UISelectedHeroEffect::Setup(engine::Transform& item) {
  _target = engine::Ref<engine::Transform>(&item);
  transform().SetPosition(item.position());
}

void UISelectedHeroEffect::Update() {
  engine::Transform* item = _target.get();
  if (item == nullptr) return;
  const Vector3f at = item->position();
  if (transform().position() != at) transform().SetPosition(at);
}
