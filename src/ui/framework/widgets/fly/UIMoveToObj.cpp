/*
 * Flies pooled copies of UI elements to a destination and reports their arrival. A MovetoParam
 * makes or adopts the copy, and SetupMoveObj places it in the destination's parent and fills in
 * its flight values. The copy then stands still until StartMove, which samples the scale and size
 * set up before it. From there Update drives Step through the start delay, the curve, Arrive and
 * the closing delay, after which the message is sent and the copy goes back to the pool.
 */
#include "ui/framework/widgets/fly/UIMoveToObj.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/NameHash.h"
#include "engine/time/Time.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kCacheType = 1;

template <typename V>
V Lerp(V a, V b, float t) {
  return a + (b - a) * t;
}

// One point of the quadratic curve over three control points.
template <typename V>
V Curve(V p0, V p1, V p2, float t, std::array<V, 2>& level) {
  // The curve leaves p0 and ends at p2 but is only pulled towards p1: with 0, 10, 0 and t = 0.5
  // both levels are 5, and so is the result. The caller's level array is scratch space.
  level[0] = Lerp(p0, p1, t);
  level[1] = Lerp(p1, p2, t);
  return Lerp(level[0], level[1], t);
}

Vector2f SizeOf(const engine::Transform& tr) {
  const auto* rect = tr.gameObject()->GetComponent<engine::RectTransform>();
  return rect != nullptr ? rect->size() : Vector2f{};
}

void ReturnToPool(engine::Transform& tr) { GameObjectCache::Delete(engine::Ref<engine::Transform>(&tr)); }

}  // namespace

UIMoveToObj* UIMoveToObj::MovetoParam::CreateMoveFader() const {
  if (obj_base == nullptr || dest_tr == nullptr) return nullptr;
  engine::Transform& base = obj_base->transform();
  engine::Transform* copy = GameObjectCache::Make(base, kCacheType);
  if (copy == nullptr) return nullptr;
  // A pooled copy may still have the parent, scale and size its last flight ended with, so all
  // three are set again from the base.
  copy->SetParent(base.parent(), false);
  copy->SetLocalScale(base.localScale());
  if (auto* rect = copy->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize(SizeOf(base));
  if (copy->gameObject()->GetComponent<engine::Image>() == nullptr) {
    ReturnToPool(*copy);
    return nullptr;
  }
  // A copy that has flown before already carries the component; only a new one needs it added.
  auto* mover = copy->gameObject()->GetComponent<UIMoveToObj>();
  if (mover == nullptr) mover = copy->gameObject()->AddComponent<UIMoveToObj>();
  if (mover == nullptr) {
    ReturnToPool(*copy);
    return nullptr;
  }
  SetupMoveObj(*mover, base);
  return mover;
}

UIMoveToObj* UIMoveToObj::MovetoParam::CreateMoveFaderByCopy(engine::Transform* base_tr) const {
  if (base_tr == nullptr || dest_tr == nullptr) return nullptr;
  engine::Transform* copy = GameObjectCache::Make(*base_tr, kCacheType);
  if (copy == nullptr) return nullptr;
  copy->SetParent(base_tr->parent(), false);
  copy->SetLocalScale(base_tr->localScale());
  // Position and rotation are copied here because CreateMoveFaderByAttach takes the copy as its
  // own base, so SetupMoveObj reads the start point from the copy itself.
  copy->SetRotationZ(base_tr->rotationZ());
  copy->SetLocalPosition(base_tr->localPosition());
  if (auto* rect = copy->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize(SizeOf(*base_tr));
  return CreateMoveFaderByAttach(copy);
}

// The element given is flown itself, not copied, and ends in ReturnToPool after the flight or when
// no mover can be added. The caller gives it up.
UIMoveToObj* UIMoveToObj::MovetoParam::CreateMoveFaderByAttach(engine::Transform* base_tr) const {
  if (base_tr == nullptr || dest_tr == nullptr) return nullptr;
  auto* mover = base_tr->gameObject()->GetComponent<UIMoveToObj>();
  if (mover == nullptr) mover = base_tr->gameObject()->AddComponent<UIMoveToObj>();
  if (mover == nullptr) {
    ReturnToPool(*base_tr);
    return nullptr;
  }
  SetupMoveObj(*mover, *base_tr);
  return mover;
}

void UIMoveToObj::MovetoParam::CreateFailForceCallback() const {
  if (callback_obj != nullptr && !callback_name.empty()) callback_obj->SendMessage(callback_name);
}

void UIMoveToObj::MovetoParam::SetupMoveObj(UIMoveToObj& mfader, engine::Transform& base_tr) const {
  engine::Transform& tr = mfader.transform();
  engine::Transform* p = dest_tr->parent();
  // base_tr may be this same transform, so the world pose has to survive the change of parent for
  // the reads below.
  tr.SetParent(p, true);
  // The copy keeps the base's apparent size in the destination's parent.
  const Vector3f base_world = base_tr.lossyScale();
  const Vector3f dest_local = dest_tr->localScale();
  const Vector3f dest_world = dest_tr->lossyScale();
  // World scale over local scale is the scale of the destination's parent, and dividing by it
  // keeps the size on screen. A base of world scale 2 and a destination of local 1 and world 4
  // give 0.5, which shows as 2 under that parent. A zero world scale gives 0 instead of a division
  // by zero.
  tr.SetLocalScale({dest_world.x != 0 ? base_world.x * dest_local.x / dest_world.x : 0,
                    dest_world.y != 0 ? base_world.y * dest_local.y / dest_world.y : 0, base_world.z});
  tr.SetLocalRotationZ(0);
  const Vector3f world = base_tr.position();
  const Vector3f start = p != nullptr ? p->InverseTransformPoint(world) : world;
  mfader.start_pos = start;
  mfader.dest_pos = dest_tr;
  tr.SetLocalPosition(start);

  // Narrow 3:4 screens keep a fixed sideways lever for far starts.
  const Vector3f dest = dest_tr->localPosition();
  const auto& screen = mfader.engine().screen();
  const float aspect = screen.height != 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 0;
  float lever = dest.x - start.x;
  // At 768 by 1024 the aspect is 0.75 and within the range. A start at x = -300 and a destination
  // at 200 then give a lever of 300 instead of 500.
  if (aspect >= _aspect_ratio_Min && aspect <= _aspect_ratio_Max && std::abs(start.x) > 100)
    lever = start.x < 0 ? dest.x + 100 : dest.x - 100;
  // This is the curve's middle control point. Zero gravity leaves it on the start, which makes the
  // path straight. A positive gravity_y puts it on the far side from the destination: from y = 0
  // to 100 with 0.5 it lies at -50.
  mfader.force = {start.x + lever * gravity_x, start.y - (dest.y - start.y) * gravity_y, start.z};

  mfader.speed = speed;
  // Doubled, the default 0.5 becomes 1, so the middle control scale equals the starting one.
  mfader.scale_pivot = 2 * scale_pivot;
  mfader.start_delay_time = start_delay_time;
  mfader.destroy_delay = destroy_delay_time;
  mfader.block_scaleing = block_scaleing;
  mfader.SetCallback(callback_obj, callback_name);
  mfader.gameObject()->SetActive(true);
}

void UIMoveToObj::SetCallback(engine::GameObject* obj, std::string methord) {
  obj_callback = engine::Ref<engine::GameObject>(obj);
  callback_name = std::move(methord);
}

void UIMoveToObj::StartMove() {
  if (!block_scaleing) {
    const Vector3f now = transform().localScale();
    // The destination's scale and size are sampled once here, while Step reads its position anew
    // each frame.
    scale = {now, now * scale_pivot, dest_pos != nullptr ? dest_pos->localScale() : now};
    temp_size = {SizeOf(transform()), dest_pos != nullptr ? SizeOf(*dest_pos) : Vector2f{}, Vector2f{}};
  }
  // Looked up once: the flight resizes it every frame.
  rect_ = GetComponent<engine::RectTransform>();
  move_start = true;
  ratio = 0.0f;
  destroy = false;
}

void UIMoveToObj::Update() {
  if (move_start) Step(engine().time().deltaTime());
}

void UIMoveToObj::Step(float dt) {
  if (start_delay_time > 0) {
    // The frame that uses up the delay does not move the copy; the flight begins on the next one.
    start_delay_time -= dt;
    return;
  }
  if (destroy) {
    destroy_delay -= dt;
    if (destroy_delay <= 0) {
      SendCallback();
      // Stopped before it is pooled, so a reused copy stays still until its next StartMove.
      move_start = false;
      ReturnToPool(transform());
    }
    return;
  }
  if (dest_pos == nullptr) return;
  if (dest_pos->position() != transform().position()) {
    ratio += dt;
    // The flight lasts 1 / speed seconds. At speed 2 it ends after 0.5 s, and at 0.25 s t is 0.5
    // to the power 1.5, about 0.35.
    const float t = std::clamp(std::pow(ratio * speed, 1.5f), 0.0f, 1.0f);
    transform().SetLocalPosition(Curve(start_pos, force, dest_pos->localPosition(), t, positions));
    if (!block_scaleing) {
      transform().SetLocalScale(Curve(scale[0], scale[1], scale[2], t, temp_scale));
      temp_size[2] = Lerp(temp_size[0], temp_size[1], t);
      if (rect_ != nullptr) rect_->SetSize(temp_size[2]);
    }
    if (t < 1) return;
  }
  Arrive();
}

void UIMoveToObj::Arrive() {
  transform().SetPosition(dest_pos->position());
  std::vector<engine::Animator*> animators = gameObject()->GetComponentsInChildren<engine::Animator>(true);
  if (!animators.empty()) {
    animators.front()->set_enabled(true);
    animators.front()->SetTrigger(engine::NameHash(kArrivalTrigger));
  }
  // From here arrived() is true, and the next Step starts counting destroy_delay, so even a zero
  // delay reports one frame after landing.
  destroy = true;
}

// Cleared once sent: a copy destroyed later, or sent again from the pool
// without a new receiver, says nothing more.
void UIMoveToObj::SendCallback() {
  // The receiver is taken out before the message goes, so a handler that looks at
  // callback_object() already finds none.
  engine::GameObject* receiver = obj_callback.get();
  obj_callback = {};
  if (receiver != nullptr && !callback_name.empty()) receiver->SendMessage(callback_name);
}

// A copy destroyed before its flight ended still reports the arrival once.
void UIMoveToObj::OnDestroy() { SendCallback(); }
