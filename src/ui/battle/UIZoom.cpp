/*
 * Zooms and scrolls the battlefield by scaling and moving zoom_root inside its parent rectangle.
 * Zoom buttons, zoom tweens and drags end in ChangeZoom or ApplyScroll: ChangeZoom has ApplyZoom
 * set the scale and recompute the scroll range, then scrolls to hold the chosen point still.
 * InitSingleton must run first, since it finds the parent that the conversions rely on. A follow
 * is a coroutine that steps the scroll and then restores the saved view, and it quits once
 * follow_generation_ differs from the number it started with. Zooms and scrolls set a flag that
 * LateUpdate turns into one fog refresh.
 */
#include "ui/battle/UIZoom.h"

#include <algorithm>
#include <array>

#include "actors/BaseActor.h"
#include "actors/buildings/TownHall.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/text/Text.h"
#include "engine/rendering/ScreenEffect.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/fog/FogSystem.h"
#include "ui/battle/panels/UIRecord_Option.h"

namespace {

constexpr engine::Color kHoldOn{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kHoldOff{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kLargeMapNarrowFactor = 0.72f;
constexpr float kWideAspect = 0.74f;
constexpr float kRestZoomEpsilon = 0.01f;
const Vector2f kNarrowOffsetMin{-37.0f, -100.0f};
const Vector2f kNarrowOffsetMax{37.0f, 100.0f};

float Aspect() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr && e->screen().height > 0
             ? static_cast<float>(e->screen().width) / static_cast<float>(e->screen().height)
             : 1.0f;
}

// std::clamp needs its low bound first, but the ends of a scroll range swap with the zoom: a field
// smaller than the parent has a positive first end, a larger one a negative first end.
float ClampBetween(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

Vector2f Xy(Vector3f v) { return {v.x, v.y}; }

}  // namespace

const engine::Camera* UIZoom::MainCamera() const { return engine::Camera::main(); }

Vector2f UIZoom::ScreenCentre() const {
  const engine::Camera* camera = MainCamera();
  if (camera == nullptr) return {};
  return {static_cast<float>(camera->pixelWidth()) * 0.5f, static_cast<float>(camera->pixelHeight()) * 0.5f};
}

bool UIZoom::ToParent(Vector2f screen, Vector2f& out) const {
  if (_zoom_parent == nullptr) return false;
  const std::optional<Vector2f> p = engine::ScreenPointToLocalPoint(*_zoom_parent, screen, MainCamera());
  if (!p) return false;
  out = *p;
  return true;
}

Vector2f UIZoom::RootPosition() const { return zoom_root != nullptr ? zoom_root->anchoredPosition() : Vector2f{}; }

void UIZoom::SetRootPosition(Vector2f p) {
  if (zoom_root != nullptr) zoom_root->SetAnchoredPosition(p);
}

void UIZoom::InitSingleton() {
  UISingleton<UIZoom>::InitSingleton();
  gameObject()->SetActive(false);
  _zoom_parent = zoom_root != nullptr ? zoom_root->parentRect() : nullptr;
  // A screen of 1080 by 2400 has a ratio of 0.45, below 0.56, so its resting zoom becomes 0.8.
  // This has to come before the restore view is stored, since new offsets can move the root.
  if (Aspect() < kNarrowAspect) {
    zoom_default = kNarrowZoom;
    if (zoom_root != nullptr) {
      zoom_root->SetOffsetMin(kNarrowOffsetMin);
      zoom_root->SetOffsetMax(kNarrowOffsetMax);
    }
  }
  _restore_position = RootPosition();
  if (zoom_root != nullptr) _restore_scale = zoom_root->transform().localScale();
}

void UIZoom::PrepareBattle() {
  gameObject()->SetActive(true);
  for (engine::GameObject* button : {btn_zoom_in, btn_zoom_out, btn_zoom_hold}) {
    if (button != nullptr) button->SetActive(false);
  }
  if (zoom_root != nullptr) {
    zoom_root->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    zoom_root->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  _slide_end = false;
  _zoom_end = false;
  _zoom = zoom_default;
  // A follow or restore still running from earlier sees the new number and stops before it can
  // move the freshly reset root.
  ++follow_generation_;
}

// Gives the parent's size minus the content's, per axis, so it is negative where the field
// overflows. Neither rectangle pointer is checked here; the callers do that first. The corners
// pass through world space so that the root's current scale counts: content of 700 at scale 2 in a
// parent of 800 gives 800 - 1400 = -600.
Vector2f UIZoom::Room(bool widen_large_map) const {
  std::array<Vector3f, 4> c = zoom_root->GetWorldCorners();
  for (Vector3f& corner : c) corner = _zoom_parent->transform().InverseTransformPoint(corner);
  const Vector2f content = Xy(c[2]) - Xy(c[0]);
  const std::array<Vector3f, 4> p = _zoom_parent->GetLocalCorners();
  Vector2f parent = Xy(p[2]) - Xy(p[0]);
  float u = 1.0f;
  if (widen_large_map && large_map) {
    parent.x += kLargeMapExtraWidth;
    const float aspect = Aspect();
    if (aspect < kNarrowAspect) {
      u = kLargeMapNarrowFactor;
    } else if (aspect > kWideAspect && _zoom - zoom_default < kRestZoomEpsilon) {
      // On a wide screen at the resting zoom a large map gets no room, so both ends of its range
      // meet and it cannot be scrolled; once zoomed in, the full room returns.
      u = 0.0f;
    }
  }
  return (parent - content) * u;
}

void UIZoom::ApplyZoom() {
  if (zoom_root == nullptr || _zoom_parent == nullptr) return;
  // The scale must be set before Room measures the corners, or the range would belong to the
  // previous zoom. A room of -600 becomes ends of -300 and 300.
  zoom_root->transform().SetLocalScale({_zoom, _zoom, 1.0f});
  const Vector2f d = Room(true);
  _scroll_range = {d.x * 0.5f, d.y * 0.5f, d.x * -0.5f, d.y * -0.5f};
  if (_is_replay) {
    _scroll_range.y -= kReplayDrop;
    _scroll_range.w -= kReplayDrop;
  }
  _update_fog_texture_trans = true;
}

void UIZoom::ApplyScroll(Vector2f diff) {
  Vector2f p = RootPosition() + diff;
  p.x = ClampBetween(p.x, _scroll_range.x, _scroll_range.z);
  p.y = ClampBetween(p.y, _scroll_range.y, _scroll_range.w);
  SetRootPosition(p);
  _update_fog_texture_trans = true;
}

void UIZoom::ChangeZoom(Vector2f center_pos, float new_zoom) {
  const float z = std::clamp(new_zoom, zoom_default, kMaxZoom);
  if (z == _zoom) return;
  _zoom = z;
  std::optional<Vector2f> local;
  // The point is kept in the root's own space, which scaling does not alter, and mapped to the
  // parent before and after. With the root's pivot at the parent's origin, a point at 100 goes to
  // 200 when the zoom doubles from 1, and a scroll of -100 puts it back, unless the end of the
  // range stops it.
  if (zoom_root != nullptr) local = engine::ScreenPointToLocalPoint(*zoom_root, center_pos, MainCamera());
  auto in_parent = [&] {
    const Vector3f world = zoom_root->transform().TransformPoint({local->x, local->y, 0.0f});
    return Xy(_zoom_parent->transform().InverseTransformPoint(world));
  };
  const bool keep_point = local.has_value() && _zoom_parent != nullptr;
  const Vector2f before = keep_point ? in_parent() : Vector2f{};
  ApplyZoom();
  const Vector2f after = keep_point ? in_parent() : Vector2f{};
  ApplyScroll(before - after);
}

void UIZoom::ScrollField(Vector2f prev, Vector2f current) {
  Vector2f a;
  Vector2f b;
  if (!ToParent(prev, a) || !ToParent(current, b)) return;
  ApplyScroll(b - a);
}

void UIZoom::ZoomIn() {
  ChangeZoom(ScreenCentre(), _zoom + kButtonStep);
  if (UIBattle* battle = UIBattle::instance()) battle->SetEndZoom(ScreenCentre());
}

void UIZoom::ZoomOut() {
  ChangeZoom(ScreenCentre(), _zoom - kButtonStep);
  if (UIBattle* battle = UIBattle::instance()) battle->SetEndZoom(ScreenCentre());
}

void UIZoom::ColourHoldLabel() {
  if (hold_label != nullptr) hold_label->set_color(_hold_zoom ? kHoldOn : kHoldOff);
}

void UIZoom::ZoomHold() {
  _hold_zoom = !_hold_zoom;
  ColourHoldLabel();
  // Kept with the recording options so the next preparation holds it again.
  if (UIRecord_Option* options = UIRecord_Option::instance()) {
    options->setShowOption_Index(UIRecord_Option::key_index_zoom_hold, _hold_zoom);
  }
}

void UIZoom::ZoomHold(bool hold) {
  if (hold == _hold_zoom) return;
  _hold_zoom = hold;
  ColourHoldLabel();
}

// Leaves out untouched on failure. With lift, a field y of 50 is framed as 162, while -50 stays as
// it is.
bool UIZoom::ActorScreenPoint(const BaseActor& actor, bool lift, Vector2f& out) const {
  const Field* field = Field::instance();
  const engine::Camera* camera = MainCamera();
  if (field == nullptr || camera == nullptr) return false;
  Vector2f at = actor.VisualPosition();
  // Actors in the upper half are framed a little higher.
  if (lift && at.y > 0.0f) at.y += kUpperHalfLift;
  const Vector3f world = field->transform().TransformPoint({at.x, at.y, 0.0f});
  out = Xy(camera->WorldToScreenPoint(world));
  return true;
}

void UIZoom::StartZoomTween(float target, float duration, engine::EaseType ease) {
  _zoom_end = false;
  // Each step zooms about _target_screen_pos, which must be set before the call. An id of 0 means
  // no tween is running, so completion clears it.
  _zoom_tween = engine::Tweens::value(*gameObject(), _zoom, target, duration)
                    .setEase(ease)
                    .setOnUpdate([this](float value) { ChangeZoom(_target_screen_pos, value); })
                    .setOnComplete([this] {
                      _zoom_end = true;
                      _zoom_tween = 0;
                    })
                    .id();
}

void UIZoom::MoveToTargetZoom(BaseActor* actor, float target_zoom) {
  MoveToTargetZoom(actor, target_zoom, false, false, 0.0f, false, 1.0f);
}

namespace {

// The crash of a town hall, once its ready effect is nearly over; the hall
// leaves when its slow motion has run (in the slowed game time).
engine::Routine CrashRoutine(engine::Ref<BaseActor> hall, float delay, float shake_time, float time_scale,
                             bool blur_in_shake) {
  // A ready effect shorter than the lead gives a negative delay, and the crash then starts at
  // once.
  if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
  auto* town_hall = dynamic_cast<TownHall*>(hall.get());
  if (town_hall == nullptr) co_return;
  const float slow = town_hall->ShowDestroyEffect(shake_time, time_scale, blur_in_shake);
  if (slow > 0.0f) co_await engine::WaitForSeconds(slow);
  if (auto* still = dynamic_cast<TownHall*>(hall.get())) still->EndDestroyEffect();
}

void SwitchOnMotionBlur() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  if (auto* blur = camera->gameObject()->GetComponent<engine::MotionBlur>()) blur->set_enabled(true);
}

// Declared early for the zoom move below; the unnamed namespaces of one source file are the same
// namespace, so the later definition matches.
engine::Component& RoutineHost(engine::Component& fallback);

}  // namespace

void UIZoom::MoveToTargetZoom(BaseActor* actor, float target_zoom, bool target_destroy, bool motion_blur,
                              float camera_shake_time, bool motion_blur_in_shake, float time_scale) {
  // Set even for a null actor: a running follow tests this flag and leaves its loop.
  _slide_end = true;
  if (actor == nullptr) return;
  _target_actor = engine::Ref<BaseActor>(actor);
  if (!ActorScreenPoint(*actor, true, _target_screen_pos)) _target_screen_pos = ScreenCentre();
  const float target = std::clamp(target_zoom, zoom_default, kMaxMoveZoom);
  StopMove();
  StopZoomTween();
  auto* hall = target_destroy ? dynamic_cast<TownHall*>(actor) : nullptr;
  const float ready_length = hall != nullptr ? hall->ShowDestroyReadyEffect() : 0.0f;
  if (target_destroy) {
    StartZoomTween(target, zoom_time_for_destroy, zoom_type_for_destroy);
  } else {
    // The exact comparison works because the clamp returns zoom_default itself for any lower
    // request, so asking for 0.5 with a default of 1 takes the return time.
    StartZoomTween(target, target == zoom_default ? zoom_time_back : zoom_time, zoom_type);
  }
  if (hall != nullptr) {
    RoutineHost(*this).StartCoroutine(CrashRoutine(engine::Ref<BaseActor>(actor), ready_length - kDestroyLead,
                                                   camera_shake_time, time_scale, motion_blur_in_shake));
    _target_actor = engine::Ref<BaseActor>();
  }
  if (motion_blur) SwitchOnMotionBlur();
}

void UIZoom::MoveToSlide(BaseActor* actor, float target_zoom, Vector3f move_to, float slide_time) {
  (void)move_to;
  if (zoom_root == nullptr || _zoom_parent == nullptr) return;
  zoom_root->transform().SetLocalScale({target_zoom, target_zoom, 1.0f});
  _zoom = std::clamp(target_zoom, zoom_default, kMaxMoveZoom);
  const std::array<Vector3f, 4> p = _zoom_parent->GetLocalCorners();
  const float ph = p[2].y - p[0].y;
  const float dx = Room(false).x;
  _scroll_range = {dx * 0.5f, ph * 0.5f, dx * -0.5f, ph * -0.5f};
  Vector2f screen;
  Vector2f at;
  Vector2f centre;
  if (actor != nullptr && ActorScreenPoint(*actor, false, screen) && ToParent(screen, at) &&
      ToParent(ScreenCentre(), centre)) {
    // An actor 80 above the centre moves the root down 80, which centres it before the rise
    // begins.
    SetRootPosition(RootPosition() - (at - centre));  // not clamped: the intro frames its hall
  }
  StopMove();
  _lt_move = engine::Tweens::move(*zoom_root, RootPosition() + Vector2f{0.0f, kSlideRise}, slide_time)
                 .setEase(engine::EaseType::linear)
                 .setOnComplete([this] { _lt_move = 0; })
                 .id();
  _update_fog_texture_trans = true;
}

void UIZoom::ZoomHero_TEST() {
  const MatchManager* match = MatchManager::instance();
  MatchBrain* player = match != nullptr ? match->player() : nullptr;
  if (player != nullptr) MoveToTargetZoom(player->hero_actor(), 2.0f, 3.0f, true);
}

void UIZoom::StopZoomTween() {
  if (_zoom_tween != 0) engine::Tweens::cancel(_zoom_tween);
  _zoom_tween = 0;
}

void UIZoom::StopMove() {
  if (_lt_move != 0) engine::Tweens::cancel(_lt_move);
  _lt_move = 0;
}

namespace {

// The host of the follow and its restore: the application's root when there
// is one, so that they run on while the camera object is hidden.
engine::Component& RoutineHost(engine::Component& fallback) {
  if (engine::MainControl* root = engine::MainControl::find()) return *root;
  return fallback;
}

// The counter is passed by reference and generation is a copy, so comparing them after each wait
// shows whether a newer follow or battle has taken over.
engine::Routine FollowRoutine(UIZoom& zoom, engine::Ref<BaseActor> actor, float tracking_time, bool is_tracking,
                              int32_t generation, const int32_t& current) {
  (void)is_tracking;
  const engine::Engine* e = engine::Engine::Current();
  const float end = e->time().time() + tracking_time;
  // The zoom move made just before this routine set the flag to true, so it is cleared here or the
  // loop would end at once.
  zoom.set_slide_end(false);
  while (generation == current && e->time().time() < end && !zoom.slide_ended() && actor.get() != nullptr &&
         !actor->is_dead()) {
    co_await engine::WaitForSeconds(0.0f);
    if (generation != current || actor.get() == nullptr) break;
    zoom.FollowStep(*actor);
  }
  if (generation != current) co_return;
  zoom.set_slide_end(true);
  co_await zoom.RestoreRoutine(generation, current);
}

}  // namespace

void UIZoom::MoveToTargetZoom(BaseActor* actor, float target_zoom, float tracking_time, bool is_tracking) {
  if (actor == nullptr) return;
  // Saved before the zoom begins to change it; the new number taken below then stops any older
  // follow or restore.
  _restore_position = RootPosition();
  if (zoom_root != nullptr) _restore_scale = zoom_root->transform().localScale();
  MoveToTargetZoom(actor, target_zoom);
  const int32_t generation = ++follow_generation_;
  RoutineHost(*this).StartCoroutine(
      FollowRoutine(*this, engine::Ref<BaseActor>(actor), tracking_time, is_tracking, generation, follow_generation_));
}

void UIZoom::FollowStep(BaseActor& actor) {
  Vector2f screen;
  Vector2f at;
  Vector2f centre;
  // An actor 150 above the centre asks for a scroll of -150. ApplyScroll clamps the result, so
  // near the end of the range the actor stays off centre.
  if (!ActorScreenPoint(actor, false, screen) || !ToParent(screen, at) || !ToParent(ScreenCentre(), centre)) return;
  // Only the vertical axis follows; the zoom move placed the horizontal.
  ApplyScroll({0.0f, -(at.y - centre.y)});
}

engine::Routine UIZoom::RestoreRoutine(int32_t generation, const int32_t& current) {
  if (zoom_root == nullptr) co_return;
  const Vector3f start_scale = zoom_root->transform().localScale();
  const Vector2f start_position = RootPosition();
  if (start_scale == _restore_scale && start_position == _restore_position) co_return;
  const engine::Engine* e = engine::Engine::Current();
  // With a frame of 0.02 seconds the first step is 0.02 * 1.1 * 5 = 0.11, and at t = 0.9 it is
  // 0.02. The added 0.1 keeps the steps from shrinking towards zero, so t does reach 1 and the
  // loop ends.
  float t = 0.0f;
  while (t < 1.0f) {
    co_await engine::WaitForSeconds(0.0f);
    if (generation != current) co_return;
    // Fast at first, slower towards the end.
    t = std::clamp(t + e->time().deltaTime() * ((1.0f - t) + 0.1f) * 5.0f, 0.0f, 1.0f);
    const Vector3f scale = start_scale + (_restore_scale - start_scale) * t;
    zoom_root->transform().SetLocalScale(scale);
    SetRootPosition(start_position + (_restore_position - start_position) * t);
    _zoom = scale.x;
    _update_fog_texture_trans = true;
  }
  zoom_root->transform().SetLocalScale(_restore_scale);
  SetRootPosition(_restore_position);
  _zoom = _restore_scale.x;
}

void UIZoom::LateUpdate() {
  if (!_update_fog_texture_trans) return;
  // Several zooms and scrolls in one frame collapse into one refresh. The flag clears and the
  // count rises even without a fog system.
  _update_fog_texture_trans = false;
  ++fog_refreshes_;
  if (FogSystem* fog = FogSystem::instance()) fog->UpdateFogTextureTrans();
}
