#pragma once
// The battle camera: the battlefield is drawn inside a rectangle, the field
// root, that sits in a parent rectangle; zooming scales the root uniformly
// and scrolling moves it inside the parent, always within a scroll range
// recomputed whenever the scale changes. Zoom moves onto an actor keep the
// actor's screen point fixed while they scale; a follow tracks an actor
// vertically for a while and then eases back to the view held before.
//
// Pure view state: nothing here reaches the match.

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Easing.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

class BaseActor;

namespace engine {
class Camera;
class RectTransform;
class Text;
}  // namespace engine

class UIZoom : public UISingleton<UIZoom> {
 public:
  static constexpr float kMaxZoom = 2.5f;
  static constexpr float kMaxMoveZoom = 4.0f;
  static constexpr float kButtonStep = 0.5f;
  static constexpr float kNarrowAspect = 0.56f;
  static constexpr float kNarrowZoom = 0.8f;
  static constexpr float kLargeMapExtraWidth = 140.0f;
  static constexpr float kReplayDrop = 53.0f;
  static constexpr float kUpperHalfLift = 112.0f;
  static constexpr int32_t kFollowWaitFrames = 1;
  static constexpr float kSlideRise = 120.0f;
  // The crash starts this long before the hall's ready effect ends.
  static constexpr float kDestroyLead = 0.5f;

  // Set in the scene.
  engine::RectTransform* zoom_root = nullptr;
  engine::GameObject* btn_zoom_in = nullptr;
  engine::GameObject* btn_zoom_out = nullptr;
  engine::GameObject* btn_zoom_hold = nullptr;
  engine::Text* hold_label = nullptr;
  float zoom_default = 1.0f;
  float zoom_time = 1.0f;
  float zoom_time_back = 1.0f;
  float zoom_time_for_destroy = 1.0f;
  engine::EaseType zoom_type = engine::EaseType::easeOutQuad;
  engine::EaseType zoom_type_for_destroy = engine::EaseType::easeOutBack;
  // Whether the field is a large map; the host tells it at each match.
  bool large_map = false;

  float zoom() const { return _zoom; }
  bool is_replay() const { return _is_replay; }
  void set_is_replay(bool replay) { _is_replay = replay; }
  void set_slide_end(bool end) { _slide_end = end; }
  // The camera stands still (no zoom of an intro is to come).
  void set_zoom_end(bool end) { _zoom_end = end; }
  bool hold_zoom() const { return _hold_zoom; }
  bool IsZoomIng() const { return !_zoom_end; }
  Vector4f scroll_range() const { return _scroll_range; }
  engine::RectTransform* zoom_parent() const { return _zoom_parent; }
  // Fog placement refreshes done (one a frame at most).
  int32_t fog_refreshes() const { return fog_refreshes_; }

  void InitSingleton() override;
  void PrepareBattle() override;
  void LateUpdate() override;

  void ChangeZoom(Vector2f center_pos, float new_zoom);
  void ScrollField(Vector2f prev, Vector2f current);
  void ApplyScroll(Vector2f diff);
  void ApplyZoom();
  void ZoomIn();
  void ZoomOut();
  void ZoomHold();
  void ZoomHold(bool hold);
  // Zooms onto the actor over the zoom time, keeping its screen point.
  void MoveToTargetZoom(BaseActor* actor, float target_zoom);
  // The same; with `target_destroy` on a town hall, over the destruction's
  // time and ease, playing the hall's ready effect at once and its crash
  // (shake, blur) when the ready effect is nearly over. `motion_blur`
  // switches on the main camera's blur. From the crash on the drawing runs
  // at `time_scale` for that long in slowed game time (a second of real
  // time), then the hall leaves the field and the speed returns.
  void MoveToTargetZoom(BaseActor* actor, float target_zoom, bool target_destroy, bool motion_blur,
                        float camera_shake_time, bool motion_blur_in_shake, float time_scale);
  // The same, then follows the actor for `tracking_time` seconds of game
  // time (or until it dies or the follow is ended), then eases back to the
  // view held before. The tracking flag changes nothing here: every
  // follow waits a frame before each of its steps.
  void MoveToTargetZoom(BaseActor* actor, float target_zoom, float tracking_time, bool is_tracking);
  // The intro's slide: the field at `target_zoom` centred on the actor,
  // rising 120 over `slide_time`. `move_to` is not used.
  void MoveToSlide(BaseActor* actor, float target_zoom, Vector3f move_to, float slide_time);
  bool sliding() const { return _lt_move != 0; }
  // Developer entry: zooms onto the local player's hero and follows it.
  void ZoomHero_TEST();
  void StopMove();
  bool slide_ended() const { return _slide_end; }
  // One follow step: the actor's height back to the screen centre's.
  void FollowStep(BaseActor& actor);
  // Eases the root back to the view held before the follow; ends early
  // when another follow or a new match supersedes it.
  engine::Routine RestoreRoutine(int32_t generation, const int32_t& current);

 private:
  Vector2f ScreenCentre() const;
  const engine::Camera* MainCamera() const;
  // A screen point in the parent's space; none without a camera.
  bool ToParent(Vector2f screen, Vector2f& out) const;
  Vector2f RootPosition() const;
  void SetRootPosition(Vector2f p);
  bool ActorScreenPoint(const BaseActor& actor, bool lift, Vector2f& out) const;
  void ColourHoldLabel();
  void StartZoomTween(float target, float duration, engine::EaseType ease);
  // A zoom move ends the one before it.
  void StopZoomTween();
  // The scroll range of a root at its current scale, each axis's room.
  Vector2f Room(bool widen_large_map) const;

  engine::RectTransform* _zoom_parent = nullptr;
  float _zoom = 1.0f;
  Vector4f _scroll_range{};
  bool _update_fog_texture_trans = false;
  Vector2f _target_screen_pos{};
  engine::Ref<BaseActor> _target_actor;
  int _zoom_tween = 0;
  int _lt_move = 0;
  bool _is_replay = false;
  Vector3f _restore_scale{1.0f, 1.0f, 1.0f};
  Vector2f _restore_position{};
  bool _slide_end = false;
  bool _zoom_end = false;
  bool _hold_zoom = false;
  int32_t fog_refreshes_ = 0;
  // A running follow or restore: a new one supersedes the old.
  int32_t follow_generation_ = 0;
};
