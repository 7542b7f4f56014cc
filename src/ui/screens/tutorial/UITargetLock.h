#pragma once
// The tutorial's touch lock: a full-screen blocker, or a blocker with one
// or two see-through highlights through which touches pass. The director
// sets it from each step; the battle input, the card hand, the unlock board
// and the deploy check ask the static touch test whether a touch may pass.
// It also carries the test-mode buttons (skip, stage selection, instant win).

#include <functional>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

class UITargetLock : public UISingleton<UITargetLock> {
 public:
  // The screen-narrowness below which highlights shrink, and the factor.
  static constexpr float kNarrowAspect = 0.56f;
  static constexpr float kNarrowScale = 0.838f;
  // A target without a size gets a highlight of this many pixels.
  static constexpr float kMinimumHighlight = 50.0f;
  // After a drag the surfaces catch touches again this long later.
  static constexpr float kRaycastRestoreSeconds = 1.0f;

  // Scene references.
  engine::Transform* tr_target = nullptr;
  engine::Transform* tr_center = nullptr;
  engine::Transform* tr_lock = nullptr;
  engine::RectTransform* tr_rect = nullptr;
  engine::RectTransform* tr_second_rect = nullptr;
  std::vector<engine::Graphic*> lock_graphics;
  engine::Button* btn_skip = nullptr;
  engine::Transform* tr_select_root = nullptr;
  engine::Transform* tr_rematch = nullptr;
  engine::Transform* tr_second_target = nullptr;
  // The battlefield's rectangle the field locks are measured on.
  std::function<engine::RectTransform*()> field_rect;

  void InitSingleton() override;
  void Update() override;

  void ScreenLock();
  bool IsLock() const;
  void Disable();
  void SetTarget(engine::Transform* target);
  void SetTargetSecond(engine::Transform* target);
  void RectangleActive(bool active_lock, bool actvie_center, bool actvie_this);

  void TouchLockOthersField();
  void TouchLockOthersField(Vector2f move_pos, Vector2f local_scale);
  void TouchLockStage3Zuzi();
  void TouchLockLupineBerserker();
  void TouchLockOthersFieldCenterRight();
  void TouchLockOthersFieldCenter();
  void TouchLockOthersFieldLeft();
  void TouchLockOthersFieldDown();
  void TouchLockHalfField(bool left);

  // Whether a touch at the pointer may pass.
  static bool RectangleContainsScreenPoint();
  // The same at a screen point (the input's own touch).
  static bool RectangleContainsScreenPoint(Vector2f screen);
  static void UpdateRayCast(bool active_raycast);

  // Test-mode buttons.
  void SelectStage(int stage_index);
  void SkipTutorial();
  void OnBtnRematch();

  bool aspect_ratio() const { return _aspect_ratio; }
  bool active_raycast() const { return _active_raycast; }

 private:
  // Places the highlight on the battlefield: position and scale in units
  // of the field's (x, y, z) and size (w, h).
  bool FieldRectangle(Vector3f& centre, Vector2f& size) const;
  void PlaceOnField(const std::function<void(Vector3f f, float w, float h, Vector3f& pos, Vector3f& scale)>& place);
  static bool Inside(const engine::RectTransform* rect, Vector2f screen);

  bool _active_raycast = true;
  float _active_time = 0.0f;
  bool _aspect_ratio = false;
};
