/*
 * Shows a highlight over a target or over part of the battlefield, and decides whether a touch may
 * pass to what lies beneath. SetTarget stores a transform that Update then follows, while the
 * field locks compute one fixed place through FieldRectangle and clear the target so that Update
 * leaves them alone. The blocker's raycast check and the callers of the static test end in the
 * same RectangleContainsScreenPoint, so the lock that is drawn and the lock that is enforced
 * agree. SetTarget must run before SetTargetSecond, because it clears the second highlight.
 */
#include "ui/screens/tutorial/UITargetLock.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "field/Field.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/screens/tutorial/TutorialLockBlocker.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

namespace {

void SetShown(engine::Transform* t, bool shown) {
  if (t != nullptr) t->gameObject()->SetActive(shown);
}
bool IsShown(const engine::Transform* t) { return t != nullptr && t->gameObject()->activeSelf(); }

}  // namespace

// True means that the blocker catches the touch, so the answer is the reverse of the pass test.
// With no lock, or while its raycasts are switched off, it catches nothing.
bool TutorialLockBlocker::IsRaycastLocationValid(Vector2f screen_pos) const {
  const UITargetLock* lock = UITargetLock::instance();
  return lock != nullptr && lock->active_raycast() && !UITargetLock::RectangleContainsScreenPoint(screen_pos);
}

void UITargetLock::InitSingleton() {
  UISingleton<UITargetLock>::InitSingleton();
  // A provider that was set before this call is kept; the battlefield's own rectangle is only the
  // fallback.
  if (!field_rect) field_rect = [] { return Field::rt(); };
  const engine::Screen& screen = engine().screen();
  // Both sides are cast first, as an integer division would give 0 for any portrait screen. 1080 x
  // 2400 gives 0.45 and counts as narrow, 1080 x 1920 gives 0.5625 and does not. A height of zero
  // is never divided by.
  _aspect_ratio = screen.height > 0 && static_cast<float>(screen.width) / static_cast<float>(screen.height) < kNarrowAspect;
  Disable();
}

void UITargetLock::ScreenLock() {
  gameObject()->SetActive(true);
  SetShown(tr_center, false);
  SetShown(tr_lock, true);
}

// Reads the blocker's own flag only, so it can still be true while the whole object is hidden. The
// touch test therefore checks the object's activity first.
bool UITargetLock::IsLock() const { return IsShown(tr_lock); }

void UITargetLock::Disable() {
  // Hiding the object is enough to let touches pass, since the touch test returns true for an
  // inactive lock. The target and the state of tr_lock stay as they were.
  gameObject()->SetActive(false);
  SetShown(tr_select_root, false);
  if (btn_skip != nullptr) btn_skip->gameObject()->SetActive(false);
  SetShown(tr_rematch, false);
  if (tr_second_rect != nullptr) tr_second_rect->gameObject()->SetActive(false);
}

void UITargetLock::SetTarget(engine::Transform* target) {
  // A null target changes nothing: the highlight that was there before stays.
  if (target == nullptr) return;
  tr_target = target;
  auto* rect = target->gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr || tr_center == nullptr) return;
  const Vector2f size = rect->size();
  // The highlight's size is carried by its scale, since tr_rect is set to 1 x 1 below: a 200 x 80
  // target gives the scale (200, 80, 1). A target with no area offers its own scale instead, and a
  // usual scale of 1 then falls to the 50 x 50 minimum on the next line.
  Vector3f scale = size.x > 0.0f && size.y > 0.0f ? Vector3f{size.x, size.y, 1.0f} : target->localScale();
  if (scale.x <= 1.0f) scale = {kMinimumHighlight, kMinimumHighlight, 1.0f};
  tr_center->SetLocalScale(scale);
  tr_center->SetPosition(target->position());
  if (tr_rect != nullptr) tr_rect->SetSize({1.0f, 1.0f});
  gameObject()->SetActive(true);
  SetShown(tr_center, true);
  SetShown(tr_lock, false);
  if (tr_second_rect != nullptr) tr_second_rect->gameObject()->SetActive(false);
  tr_second_target = nullptr;
  // Has to follow the scaling above, as it multiplies the scale just set: a width of 200 becomes
  // 167.6.
  if (_aspect_ratio) {
    const Vector3f s = tr_center->localScale();
    tr_center->SetLocalScale({s.x * kNarrowScale, s.y * kNarrowScale, s.z * kNarrowScale});
  }
}

// Call it after SetTarget, which hides this rectangle and forgets its target. Only the position is
// taken from the target; the rectangle keeps the size it has.
void UITargetLock::SetTargetSecond(engine::Transform* target) {
  if (target == nullptr || tr_second_rect == nullptr) return;
  tr_second_target = target;
  tr_second_rect->gameObject()->SetActive(true);
  tr_second_rect->transform().SetPosition(target->position());
}

void UITargetLock::RectangleActive(bool active_lock, bool actvie_center, bool actvie_this) {
  SetShown(tr_lock, active_lock);
  SetShown(tr_center, actvie_center);
  gameObject()->SetActive(actvie_this);
}

// The battlefield's rectangle in the space the highlight lies in: its
// centre and size. A field under the lock's own overlay maps straight
// across (its local position and size); one a camera draws (the battle's
// field, zoomed) is seen on the screen first, so the highlight covers the
// part of the field it names where it is drawn.
bool UITargetLock::FieldRectangle(Vector3f& centre, Vector2f& size) const {
  engine::RectTransform* field = field_rect ? field_rect() : nullptr;
  if (field == nullptr || tr_center == nullptr) return false;
  const engine::Camera* camera = engine::Canvas::CameraFor(*field->gameObject(), engine::Camera::main(engine()));
  engine::Transform* space = tr_center->parent();
  // Without a camera, or with a highlight that is not under an overlay canvas, the field's local
  // numbers are used as they stand.
  if (camera == nullptr || space == nullptr || !engine::Canvas::IsOverlay(*space->gameObject())) {
    centre = field->transform().localPosition();
    size = field->size();
    return true;
  }
  const auto corners = field->GetWorldCorners();
  // Two opposite corners are enough: corners that land on (100, 200) and (700, 1000) give the
  // centre (400, 600) and the size 600 x 800. The absolute values below keep the size positive if
  // the mapping flips an axis.
  const Vector3f a = space->InverseTransformPoint(camera->WorldToScreenPoint(corners[0]));
  const Vector3f b = space->InverseTransformPoint(camera->WorldToScreenPoint(corners[2]));
  centre = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0.0f};
  size = {std::abs(b.x - a.x), std::abs(b.y - a.y)};
  return true;
}

// Shared by the locks that cover part of the field. The callback gets the field's centre and size
// and overwrites a position that starts at the centre and a scale that starts at 1. If the field
// cannot be measured, the highlight is still shown, with the place and scale it had.
void UITargetLock::PlaceOnField(
    const std::function<void(Vector3f f, float w, float h, Vector3f& pos, Vector3f& scale)>& place) {
  RectangleActive(false, true, true);
  Vector3f f;
  Vector2f size;
  if (FieldRectangle(f, size)) {
    Vector3f pos = f;
    Vector3f scale{1.0f, 1.0f, 1.0f};
    place(f, size.x, size.y, pos, scale);
    tr_center->SetLocalPosition(pos);
    tr_center->SetLocalScale(scale);
  }
  // Without this, Update would pull the highlight back to the last target on the next frame.
  tr_target = nullptr;
}

void UITargetLock::TouchLockOthersField() {
  engine::RectTransform* field = field_rect ? field_rect() : nullptr;
  RectangleActive(false, true, true);
  Vector3f f;
  Vector2f size;
  if (field != nullptr && FieldRectangle(f, size)) {
    const engine::Camera* camera = engine::Canvas::CameraFor(*field->gameObject(), engine::Camera::main(engine()));
    if (camera == nullptr) {
      // The world position is copied here, so the field and the highlight need not share a parent.
      tr_center->SetPosition(field->transform().position());
    } else {
      tr_center->SetLocalPosition(f);
    }
    tr_center->SetLocalScale({size.x, size.y, 1.0f});
  }
  tr_target = nullptr;
}

void UITargetLock::TouchLockOthersField(Vector2f move, Vector2f s) {
  PlaceOnField([&](Vector3f f, float w, float h, Vector3f& pos, Vector3f& scale) {
    // On a field of 600 x 800 centred on (0, 0), a move of (0.25, -0.5) with a scale of (0.5, 0.5)
    // gives the position (150, -400) and a square of 300 x 300.
    pos = {f.x + w * move.x, f.y + h * move.y, f.z};
    // The height is measured in the field's width too.
    scale = {w * s.x, w * s.y, 1.0f};
  });
}

void UITargetLock::TouchLockStage3Zuzi() {
  PlaceOnField([](Vector3f f, float w, float, Vector3f& pos, Vector3f& scale) {
    // The vertical offset is a share of the width, not of the height: a width of 1000 puts the
    // centre 210 to the left and 420 down, with a square of 140.
    pos = {f.x - 0.21f * w, f.y - 0.42f * w, f.z};
    scale = {0.14f * w, 0.14f * w, 1.0f};
  });
}

void UITargetLock::TouchLockLupineBerserker() {
  PlaceOnField([](Vector3f f, float w, float, Vector3f& pos, Vector3f& scale) {
    pos = {f.x - 0.21f * w, f.y - 0.22f * w, f.z};
    scale = {0.15f * w, 0.15f * w, 1.0f};
  });
}

void UITargetLock::TouchLockOthersFieldCenterRight() {
  PlaceOnField([](Vector3f f, float w, float h, Vector3f& pos, Vector3f& scale) {
    pos = {f.x + 0.135f * w, f.y - 0.25f * h, f.z};
    scale = {0.15f * w, 0.15f * h, 1.0f};
  });
}

void UITargetLock::TouchLockOthersFieldCenter() {
  PlaceOnField([](Vector3f f, float w, float h, Vector3f& pos, Vector3f& scale) {
    pos = {f.x, f.y + 0.05f * h, f.z};
    scale = {0.25f * w, 0.25f * h, 1.0f};
  });
}

void UITargetLock::TouchLockOthersFieldLeft() {
  PlaceOnField([](Vector3f f, float w, float h, Vector3f& pos, Vector3f& scale) {
    pos = {f.x - 0.32f * w, f.y - 0.25f * h, f.z};
    scale = {0.24f * w, 0.25f * h, 1.0f};
  });
}

void UITargetLock::TouchLockOthersFieldDown() {
  PlaceOnField([](Vector3f f, float w, float h, Vector3f& pos, Vector3f& scale) {
    pos = {f.x, f.y - 0.25f * h, f.z};
    scale = {0.3f * w, 0.25f * h, 1.0f};
  });
}

void UITargetLock::TouchLockHalfField(bool left) {
  PlaceOnField([left](Vector3f f, float w, float h, Vector3f& pos, Vector3f& scale) {
    // Each half is centred a quarter of the width from the middle: with a width of 600 the left
    // one is centred at -150 and is 300 wide, so it ends exactly on the centre line.
    pos = {left ? f.x - 0.25f * w : f.x + 0.25f * w, f.y, f.z};
    scale = {0.5f * w, h, 1.0f};
  });
}

void UITargetLock::Update() {
  if (tr_target == nullptr || tr_center == nullptr) return;
  const Vector3f at = tr_target->position();
  if (tr_center->position() != at) tr_center->SetPosition(at);
  if (!_active_raycast) {
    // The time is compared before this frame's share is added, so the surfaces come back on the
    // frame after the sum reaches the limit. That frame skips the second highlight, which catches
    // up on the next one.
    if (_active_time >= kRaycastRestoreSeconds) {
      _active_time = 0.0f;
      UpdateRayCast(true);
      return;
    }
    _active_time += engine().time().deltaTime();
  }
  if (tr_second_target != nullptr && tr_second_rect != nullptr) {
    const Vector3f second = tr_second_target->position();
    if (tr_second_rect->transform().position() != second) tr_second_rect->transform().SetPosition(second);
  }
}

bool UITargetLock::Inside(const engine::RectTransform* rect, Vector2f screen) {
  if (rect == nullptr) return false;
  // A point that cannot be mapped into the rectangle's plane gives no value and counts as outside.
  const std::optional<Vector2f> local = engine::ScreenPointToLocalPoint(*rect, screen);
  return local && rect->rect().Contains(*local);
}

bool UITargetLock::RectangleContainsScreenPoint() {
  const UITargetLock* lock = instance();
  if (lock == nullptr) return true;
  const engine::Input& input = lock->engine().input();
  // The first touch wins over the mouse, whose position serves only when no finger is down.
  const Vector2f at = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
  return RectangleContainsScreenPoint(at);
}

bool UITargetLock::RectangleContainsScreenPoint(Vector2f screen) {
  const UITargetLock* lock = instance();
  const UITutorial_TEST* director = UITutorial_TEST::instance();
  // The order of the tests matters: a missing lock, a finished tutorial or a hidden lock lets
  // touches pass before the full lock gets to refuse them.
  if (lock == nullptr || director == nullptr || !director->IsRemainTutorialStep()) return true;
  if (!lock->gameObject()->activeInHierarchy()) return true;
  if (lock->IsLock()) return false;
  if (Inside(lock->tr_rect, screen)) return true;
  // Inside looks only at geometry, so a hidden second rectangle has to be ruled out here or its
  // old place would still let touches through.
  return lock->tr_second_rect != nullptr && lock->tr_second_rect->gameObject()->activeInHierarchy() &&
         Inside(lock->tr_second_rect, screen);
}

void UITargetLock::UpdateRayCast(bool active_raycast) {
  UITargetLock* lock = instance();
  if (lock == nullptr) return;
  for (engine::Graphic* g : lock->lock_graphics) {
    if (g != nullptr) g->set_raycastTarget(active_raycast);
  }
  lock->_active_raycast = active_raycast;
  // Switching off again restarts the wait, so the pause is counted from the latest call.
  if (!active_raycast) lock->_active_time = 0.0f;
}

void UITargetLock::SelectStage(int stage_index) {
  UITutorial_TEST* director = UITutorial_TEST::instance();
  if (director != nullptr && director->IsRemainTutorialStep()) director->SelectStage(stage_index);
}

void UITargetLock::SkipTutorial() {
  UITutorial_TEST* director = UITutorial_TEST::instance();
  if (director != nullptr && director->IsRemainTutorialStep()) director->SkipTutorial();
}

void UITargetLock::OnBtnRematch() {
  if (UIMatchStatus* status = UIMatchStatus::instance()) status->OnClickWin();
}
