/*
 * Builds a dimming overlay with a spinner and keeps it inactive at set-up, before each match and
 * after its hide animation.
 */
#include "ui/battle/status/UIWaitSync.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {
constexpr Vector2f kSpinnerSize{96, 96};
}  // namespace

UIWaitSync* UIWaitSync::Build(engine::GameObject& canvas) {
  const auto* canvas_rect = canvas.GetComponent<engine::RectTransform>();
  // A canvas without a RectTransform falls back to 1080 by 1920.
  const Vector2f size = canvas_rect != nullptr ? canvas_rect->size() : Vector2f{1080, 1920};
  // The panel is as large as the canvas, and its 0.45 alpha lets the battle show through.
  engine::GameObject* root = WidgetSamples::Panel("WaitSync", &canvas, {0, 0}, size, {0, 0, 0, 0.45f})->gameObject();
  // The loading mark in the middle: the battle goes on beneath it.
  WidgetSamples::Panel("Spinner", root, {0, 0}, kSpinnerSize, {1, 1, 1, 0.9f})->set_sprite("loading_spinner");
  return root->AddComponent<UIWaitSync>();
}

void UIWaitSync::InitSingleton() {
  // The base set-up runs before the object goes inactive.
  UISingleton<UIWaitSync>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIWaitSync::PrepareBattle() { gameObject()->SetActive(false); }

void UIWaitSync::OnHideComplete() { gameObject()->SetActive(false); }
