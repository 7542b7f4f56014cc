#pragma once
// Touch input on the shown field (the battlefield or the lobby castle): turns
// the engine's touches, and the mouse where no touch qualifies, into
// positions in the field rectangle's space, answers the per-frame touch
// questions, tells whether a screen point is covered by the interface, and
// clamps positions into the field.
//
// The shown field itself (its rectangle, mesh and whether it is the castle)
// is what the field publishes in field/ShownField.h; the accessors here read
// and write that.
//
// Everything here is view state of this client: positions go into the
// simulation only through the input events the HUD builds from them.
// Static, main thread only; the questions read the current frame's touches.

#include <array>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"
#include "field/ShownField.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"
#include "foundation/rvo/Vector4.h"

class NavMesh2D;

namespace engine {
class GameObject;
}

class FieldInputModule {
 public:
  FieldInputModule() = delete;

  // --- The shown field (field/ShownField.h) ---
  // The field's rectangle and its bound, inset by offset on every side.
  // A null rectangle leaves no field to map touches onto.
  static void changeFieldTransform(engine::RectTransform* field, IntFloat offset) {
    ShownField::changeFieldTransform(field, offset);
  }
  static engine::RectTransform* rt_field() { return ShownField::rt_field(); }
  // (min x, min y, max x, max y) of the inset field rectangle, in its space.
  static RVO::Vector4 field_local_bound() { return ShownField::field_local_bound(); }
  static NavMesh2D* nav_mesh() { return ShownField::nav_mesh(); }
  static void set_nav_mesh(NavMesh2D* mesh) { ShownField::set_nav_mesh(mesh); }
  static bool is_castle() { return ShownField::is_castle(); }
  static void set_is_castle(bool castle) { ShownField::set_is_castle(castle); }

  // --- Touch questions of this frame ---
  // A touch began (or mouse button 0 went down); with check_inside_field,
  // not over the interface.
  static bool IsTouchDown(bool check_inside_field);
  // A touch is held (moved or stationary), or mouse button 0 is held.
  static bool IsTouchDrag(bool check_inside_field);
  // A touch ended or was cancelled, or mouse button 0 was released.
  static bool IsTouchUp(bool check_inside_field);
  // Collects the first two down touches; true when there are two.
  static bool IsMultiTouch();
  static float GetMultiTouchDistance();
  static Vector2f GetMultiTouchCenter();
  // Takes the position of the first down touch, if any.
  static void UpdatePosition_SingleTouch();
  static bool IsNoneTouch();

  // Whether the interface covers the screen point: any hit but except.
  static bool TestHitUI(Vector2f screen_pos, const engine::GameObject* except);
  // Maps the screen point onto the shown field and makes it the current
  // position; nothing without a field (or a camera that cannot map it).
  static void UpdateTouchPosition(Vector2f screen_pos);
  static RVO::Vector2 snapToFieldBound(RVO::Vector2 pos) { return ShownField::snapToFieldBound(pos); }
  static RVO::Vector2 getSnappedCurPos() { return snapToFieldBound(_cur_pos); }

  // --- Last positions ---
  // Field space, fixed point; point-mirrored when the field is shown mirrored.
  static RVO::Vector2 cur_pos() { return _cur_pos; }
  static RVO::Vector2 last_pos() { return _last_pos; }
  // Screen pixels.
  static Vector2f cur_sc_pos() { return _cur_sc_pos; }
  static Vector2f last_sc_pos() { return _last_sc_pos; }
  // cur_pos as floats, z 0.
  static Vector3f cur_pos3() { return _cur_pos3; }
  static Vector3f last_pos3() { return _last_pos3; }
  static int touch_count() { return _touch_count; }
  static int last_touch_count() { return _last_touch_count; }
  static const std::array<Vector2f, 2>& touch_list() { return _touch_list; }
  static const std::array<Vector2f, 2>& last_touch_list() { return _last_touch_list; }
  static const std::vector<engine::RaycastResult>& raycast_result() { return _raycast_result; }

  // Back to the state of a fresh start: no field, nothing touched.
  static void ResetState();

 private:
  // The mouse question shared by the three touch questions.
  static bool MouseAnswer(bool button_state, bool check_inside_field);

  static inline RVO::Vector2 _cur_pos;
  static inline RVO::Vector2 _last_pos;
  static inline Vector2f _cur_sc_pos;
  static inline Vector2f _last_sc_pos;
  static inline int _last_touch_count = 0;
  static inline std::array<Vector2f, 2> _last_touch_list{};
  static inline int _touch_count = 0;
  static inline std::array<Vector2f, 2> _touch_list{};
  static inline Vector3f _cur_pos3;
  static inline Vector3f _last_pos3;
  static inline std::vector<engine::RaycastResult> _raycast_result;
};
