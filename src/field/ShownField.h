#pragma once
// What the field on show (the battlefield, or the lobby castle) publishes:
// its rectangle and the bound inside it that positions are clamped to, its
// navigation mesh, and whether it is the castle. The touch input maps
// screen points onto the rectangle; effects and shots stand under it; the
// computer player measures the field by it. The field that publishes takes
// it back (sets null) before its rectangle or mesh goes away.
//
// This is state, not a service: whichever screens or test services are
// installed, every reader sees the same field. Actors spawn on the mesh of
// the field that makes them, never on this one. Static, main thread only.

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"
#include "foundation/rvo/Vector4.h"

class NavMesh2D;

class ShownField {
 public:
  ShownField() = delete;

  // The field's rectangle and its bound, inset by offset on every side.
  // A null rectangle leaves no field shown.
  static void changeFieldTransform(engine::RectTransform* field, IntFloat offset);
  static engine::RectTransform* rt_field() { return _rt_field.get(); }
  // (min x, min y, max x, max y) of the inset field rectangle, in its space.
  static RVO::Vector4 field_local_bound() { return _field_local_bound; }
  static RVO::Vector2 snapToFieldBound(RVO::Vector2 pos);
  // The mesh of the shown field (for display and input code).
  static NavMesh2D* nav_mesh() { return _nav_mesh; }
  static void set_nav_mesh(NavMesh2D* mesh) { _nav_mesh = mesh; }
  // The lobby castle is shown: its actors live outside any match.
  static bool is_castle() { return _is_castle; }
  static void set_is_castle(bool castle) { _is_castle = castle; }

  // Back to the state of a fresh start: no field shown.
  static void Reset();

 private:
  static inline engine::Ref<engine::RectTransform> _rt_field;
  static inline NavMesh2D* _nav_mesh = nullptr;
  static inline bool _is_castle = false;
  static inline RVO::Vector4 _field_local_bound;
};
