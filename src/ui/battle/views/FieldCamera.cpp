/*
 * Measures the field's rectangle in world space and places an orthographic main camera over its
 * centre, with every check made before the object is created, so a nullptr return leaves nothing
 * behind.
 */
#include "ui/battle/views/FieldCamera.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"

engine::Camera* FieldCamera::Create(engine::Engine& engine, const Field& field) {
  const engine::RectTransform* rect = field.gameObject()->GetComponent<engine::RectTransform>();
  const engine::Screen& screen = engine.screen();
  if (rect == nullptr || screen.width <= 0 || screen.height <= 0) return nullptr;
  const std::array<Vector3f, 4> corners = rect->GetWorldCorners();
  const float width = std::abs(corners[2].x - corners[0].x);
  const float height = std::abs(corners[2].y - corners[0].y);
  if (width <= 0.0f || height <= 0.0f) return nullptr;
  // Dividing a half width by this gives the half height that shows it: a field 8 by 10 on a 1000
  // by 2000 screen has aspect 0.5, so max(5, 4 / 0.5) gives 8, or 8.24 with the margin.
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  engine::GameObject* object = engine.CreateGameObject("FieldCamera");
  object->transform().SetPosition(
      {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, -10.0f});
  auto* camera = object->AddComponent<engine::Camera>();
  // Half the view's height: the field's half height, or its half width on
  // a screen narrower than the field.
  camera->set_orthographicSize(std::max(height * 0.5f, width * 0.5f / aspect) * (1.0f + kMargin));
  camera->set_main(true);
  return camera;
}
