/*
 * Follows the hall on the screen with a countdown box and a short flash, each placed by
 * PlaceOver(). ShowCountdown() records the hall and the span of frames, after which Update() moves
 * the box and recomputes gauge and seconds as long as the box is active. The flash has its own
 * timer and needs no countdown to be running. PrepareBattle() clears both, and InitSingleton()
 * uses it to start hidden.
 */
#include "ui/battle/overlays/UIWaveCountdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

// In the battle canvas's pixels, over the hall wherever the camera shows
// it: the hall stands under the fog, the countdown is the player's to read.
constexpr float kBarWidth = 160.0f;
constexpr float kBarHeight = 18.0f;
// Below the hall, on the player's side of it: above it stands the
// opponent's deck panel.
constexpr float kBesideHall = -130.0f;
constexpr float kFlashSize = 150.0f;
const engine::Color kNormal{1.0f, 0.6f, 0.15f, 1.0f};
const engine::Color kBoss{0.9f, 0.15f, 0.15f, 1.0f};

// Real time, so the flash fades at the same speed whatever the time scale; the countdown itself
// goes by simulation frames.
float RealDelta(const engine::Component& c) { return c.engine().time().unscaledDeltaTime(); }

}  // namespace

UIWaveCountdown* UIWaveCountdown::Build(engine::GameObject& canvas) {
  const auto* area = canvas.GetComponent<engine::RectTransform>();
  // The root takes the canvas's size and is the area whose local coordinates PlaceOver() works in.
  engine::GameObject* root =
      WidgetSamples::Rect("WaveCountdownRoot", &canvas, {0, 0}, area != nullptr ? area->size() : Vector2f{1, 1});
  auto* view = root->AddComponent<UIWaveCountdown>();
  engine::GameObject* box = WidgetSamples::Rect("WaveCountdown", root, {0, 0}, {kBarWidth, 70});
  view->countdown_root = box;
  WidgetSamples::Panel("Back", box, {0, -20}, {kBarWidth, kBarHeight}, {0.1f, 0.1f, 0.1f, 0.85f});
  // Same place and size as Back, so the dark panel shows wherever the gauge is not yet filled.
  view->gauge = WidgetSamples::Panel("Gauge", box, {0, -20}, {kBarWidth, kBarHeight}, kNormal);
  view->txt_seconds = WidgetSamples::Label("Seconds", box, {0, 14}, {kBarWidth, 44}, 34, "");
  // Centred at x = -160 / 2 - 24 = -104, the 36 wide icon ends at -86, which leaves 6 pixels to
  // the bar's left edge at -80.
  view->boss_icon = WidgetSamples::Panel("BossIcon", box, {-kBarWidth / 2 - 24, -20}, {36, 36}, kBoss)->gameObject();
  view->boss_icon->GetComponent<engine::Image>()->set_sprite("icon_boss");
  // A child of the root and not of the box, so it can show while the countdown is hidden and be
  // placed apart from it.
  view->flash = WidgetSamples::Panel("SpawnFlash", root, {0, 0}, {kFlashSize, kFlashSize}, {1, 1, 1, 0.6f});
  return view;
}

void UIWaveCountdown::InitSingleton() {
  UISingleton<UIWaveCountdown>::InitSingleton();
  PrepareBattle();
}

// Forgetting the hall keeps Update() from following one that belongs to the battle before.
void UIWaveCountdown::PrepareBattle() {
  hall_ = nullptr;
  flash_left_ = 0.0f;
  if (countdown_root != nullptr) countdown_root->SetActive(false);
  if (flash != nullptr) flash->gameObject()->SetActive(false);
}

void UIWaveCountdown::ShowCountdown(const BaseActor& hall, int32_t wave_frame, bool boss) {
  // The reference holds a non-const pointer; the hall is still only read through it.
  hall_ = const_cast<BaseActor*>(&hall);
  // The span starts at the frame of this call, so the gauge begins empty and a further call starts
  // it afresh.
  start_frame_ = FrameTime::frame;
  end_frame_ = wave_frame;
  boss_ = boss;
  // The values above are stored first, so boss() and wave_frame() answer even without a box.
  if (countdown_root == nullptr) return;
  countdown_root->SetActive(true);
  PlaceOver(*countdown_root, hall, kBesideHall);
  if (gauge != nullptr) gauge->set_color(boss ? kBoss : kNormal);
  if (boss_icon != nullptr) boss_icon->SetActive(boss);
  // Filled in at once, or the box would show the last countdown's numbers until the next Update().
  Refresh();
}

void UIWaveCountdown::Flash(const BaseActor& hall) {
  if (flash == nullptr) return;
  flash->gameObject()->SetActive(true);
  PlaceOver(*flash->gameObject(), hall, 0.0f);
  // A flash during a flash starts the full time again.
  flash_left_ = kFlashSeconds;
  flash->set_color({1, 1, 1, 0.6f});
}

void UIWaveCountdown::Update() {
  if (hall_ && countdown_root != nullptr && countdown_root->activeSelf()) {
    PlaceOver(*countdown_root, *hall_, kBesideHall);
    Refresh();
  }
  if (flash_left_ <= 0.0f || flash == nullptr) return;
  flash_left_ -= RealDelta(*this);
  if (flash_left_ <= 0.0f) {
    flash->gameObject()->SetActive(false);
    return;
  }
  // The opacity falls in step with the time left: 0.2 of 0.4 seconds gives 0.3, half of the
  // starting 0.6.
  flash->set_color({1, 1, 1, 0.6f * flash_left_ / kFlashSeconds});
}

// The gauge fills from the countdown's start to the wave's frame.
void UIWaveCountdown::Refresh() {
  // At least 1, so a wave frame at or before the start does not divide by zero; the gauge is then
  // simply full. From frame 100 to 300, frame 250 leaves 50 of 200 and fills 0.75.
  const int32_t length = std::max(1, end_frame_ - start_frame_);
  const int32_t left = std::max(0, end_frame_ - FrameTime::frame);
  if (gauge != nullptr) gauge->set_fillAmount(1.0f - static_cast<float>(left) / static_cast<float>(length));
  if (txt_seconds != nullptr) {
    // Rounded up, so 0.2 seconds still reads 1 and 0 appears only when no frame is left.
    txt_seconds->set_text(std::to_string(static_cast<int>(std::ceil(FrameTime::FrameToTime(left)))));
  }
}

// At the hall's point on the screen (the camera follows the zoom and the
// board's turn), `above` pixels higher.
void UIWaveCountdown::PlaceOver(engine::GameObject& shown, const BaseActor& hall, float above) const {
  // Without a camera or either rectangle the object keeps its last place, as it does when the
  // screen point has no local counterpart. The box and the flash are direct children of this
  // object, which is why a point local to its rectangle can serve as their anchored position.
  const engine::Camera* camera = engine::Camera::main();
  const auto* area = gameObject()->GetComponent<engine::RectTransform>();
  auto* rect = shown.GetComponent<engine::RectTransform>();
  if (camera == nullptr || area == nullptr || rect == nullptr) return;
  const Vector3f screen = camera->WorldToScreenPoint(hall.transform().position());
  const std::optional<Vector2f> local = engine::ScreenPointToLocalPoint(*area, Vector2f{screen.x, screen.y});
  if (local) rect->SetAnchoredPosition({local->x, local->y + above});
}
