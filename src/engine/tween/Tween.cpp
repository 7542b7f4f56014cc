/*
 * Runs tweens from a pool of records owned by one component, which is created on first use. The
 * static starters take a free record and fill it; Update then adds frame time, reads the start
 * value once the delay has passed, writes the eased value to the target and calls the callbacks.
 * Cancelling only clears a record's active flag, so the record keeps its place in the list and can
 * be taken again.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Every kind is carried as four floats with the unused ones at 0, so one Lerp serves them all.
Vector4f Of(Vector3f v) { return {v.x, v.y, v.z, 0.0f}; }
Vector4f Of(Vector2f v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vector4f Of(Color c) { return {c.r, c.g, c.b, c.a}; }
Vector4f Lerp(Vector4f a, Vector4f b, float t) { return a + (b - a) * t; }
}  // namespace

Tweens& Tweens::instance() {
  Engine& engine = Engine::Instance();
  // When the current engine is not the one the component belongs to, a new component is made
  // there, so tweens run on the current engine's frames.
  if (instance_ == nullptr || &instance_->engine() != &engine) {
    instance_ = engine.CreateGameObject("Tweens")->AddComponent<Tweens>();
  }
  return *instance_;
}

Tweens::~Tweens() {
  // A newer component may already have taken the pointer, and the end of an older one must not
  // clear it.
  if (instance_ == this) instance_ = nullptr;
}

TweenDescr& Tweens::Take(TweenDescr::Kind kind, GameObject& owner, Component* component, Vector4f to, float time) {
  TweenDescr* record = nullptr;
  for (auto& r : records_) {
    if (!r->active_) {
      record = r.get();
      break;
    }
  }
  // The list holds pointers, so its growth moves no record and references handed out or in use by
  // Update stay valid.
  if (record == nullptr) record = records_.emplace_back(std::make_unique<TweenDescr>()).get();
  // Reset field by field: the callbacks keep their storage for the next use.
  record->id_ = next_id_++;
  record->active_ = true;
  record->started_ = false;
  // Update skips the record while this equals the current frame, so a tween gets no time in the
  // frame it is started in.
  record->start_frame_ = engine().time().frameCount();
  record->kind_ = kind;
  record->owner_ = &owner;
  record->component_ = component;
  record->from_ = {};
  record->to_ = to;
  record->duration_ = time;
  record->delay_ = 0.0f;
  record->elapsed_ = 0.0f;
  record->overshoot_ = 1.0f;
  record->ease_ = EaseType::linear;
  record->ignore_time_scale_ = false;
  record->curve_.keys.clear();
  record->on_complete_ = nullptr;
  record->on_update_ = nullptr;
  return *record;
}

TweenDescr& Tweens::scale(GameObject& object, Vector3f to, float time) {
  return instance().Take(TweenDescr::Kind::Scale, object, nullptr, Of(to), time);
}

TweenDescr& Tweens::moveLocal(GameObject& object, Vector3f to, float time) {
  return instance().Take(TweenDescr::Kind::LocalPosition, object, nullptr, Of(to), time);
}

TweenDescr& Tweens::move(RectTransform& rect, Vector2f to_anchored, float time) {
  return instance().Take(TweenDescr::Kind::AnchoredPosition, *rect.gameObject(), &rect, Of(to_anchored), time);
}

TweenDescr& Tweens::size(RectTransform& rect, Vector2f to, float time) {
  return instance().Take(TweenDescr::Kind::Size, *rect.gameObject(), &rect, Of(to), time);
}

TweenDescr& Tweens::alphaCanvas(CanvasGroup& group, float to, float time) {
  return instance().Take(TweenDescr::Kind::Alpha, *group.gameObject(), &group, {to, 0, 0, 0}, time);
}

TweenDescr& Tweens::color(Graphic& graphic, Color to, float time) {
  return instance().Take(TweenDescr::Kind::Color, *graphic.gameObject(), &graphic, Of(to), time);
}

TweenDescr& Tweens::value(GameObject& owner, float from, float to, float time) {
  TweenDescr& t = instance().Take(TweenDescr::Kind::Value, owner, nullptr, {to, 0, 0, 0}, time);
  // A Value tween has no target to read, so Read hands this start back unchanged.
  t.from_ = {from, 0, 0, 0};
  return t;
}

TweenDescr* Tweens::Find(int id) {
  for (auto& r : records_) {
    // A finished or cancelled record keeps its old id until it is taken again, so the id alone is
    // not enough.
    if (r->active_ && r->id_ == id) return r.get();
  }
  return nullptr;
}

void Tweens::cancel(const GameObject& object) {
  // Tested directly, because instance() would create the component where there is nothing to
  // cancel.
  if (instance_ == nullptr) return;
  for (auto& r : instance_->records_) {
    // The target stays at the value last written, and on_complete_ is not called.
    if (r->active_ && r->owner_.get() == &object) r->active_ = false;
  }
}

void Tweens::cancel(int id) {
  if (instance_ == nullptr) return;
  if (TweenDescr* r = instance_->Find(id)) r->active_ = false;
}

void Tweens::cancelAll() {
  if (instance_ == nullptr) return;
  for (auto& r : instance_->records_) r->active_ = false;
}

bool Tweens::isTweening(int id) { return instance_ != nullptr && id != 0 && instance_->Find(id) != nullptr; }

bool Tweens::isTweening(const GameObject& object) {
  if (instance_ == nullptr) return false;
  for (auto& r : instance_->records_) {
    if (r->active_ && r->owner_.get() == &object) return true;
  }
  return false;
}

int Tweens::activeCount() const {
  int n = 0;
  for (const auto& r : records_) n += r->active_ ? 1 : 0;
  return n;
}

// The casts rely on the starters pairing each component kind with its own component type, and on
// Update having checked that owner and component still exist.
Vector4f Tweens::Read(const TweenDescr& t) {
  GameObject& o = *t.owner_.get();
  switch (t.kind_) {
    case TweenDescr::Kind::Scale: return Of(o.transform().localScale());
    case TweenDescr::Kind::LocalPosition: return Of(o.transform().localPosition());
    case TweenDescr::Kind::AnchoredPosition:
      return Of(static_cast<RectTransform*>(t.component_.get())->anchoredPosition());
    case TweenDescr::Kind::Size: return Of(static_cast<RectTransform*>(t.component_.get())->size());
    case TweenDescr::Kind::Alpha: return {static_cast<CanvasGroup*>(t.component_.get())->alpha(), 0, 0, 0};
    case TweenDescr::Kind::Color: return Of(static_cast<Graphic*>(t.component_.get())->color());
    case TweenDescr::Kind::Value: return t.from_;
  }
  return t.from_;
}

void Tweens::Write(TweenDescr& t, float eased) {
  GameObject& o = *t.owner_.get();
  // The back curves take eased outside 0 to 1, and Lerp follows: from 0 to 10 at 1.1 gives 11.
  const Vector4f v = Lerp(t.from_, t.to_, eased);
  switch (t.kind_) {
    case TweenDescr::Kind::Scale: o.transform().SetLocalScale({v.x, v.y, v.z}); break;
    case TweenDescr::Kind::LocalPosition: o.transform().SetLocalPosition({v.x, v.y, v.z}); break;
    case TweenDescr::Kind::AnchoredPosition:
      static_cast<RectTransform*>(t.component_.get())->SetAnchoredPosition({v.x, v.y});
      break;
    case TweenDescr::Kind::Size: static_cast<RectTransform*>(t.component_.get())->SetSize({v.x, v.y}); break;
    case TweenDescr::Kind::Alpha: static_cast<CanvasGroup*>(t.component_.get())->set_alpha(v.x); break;
    case TweenDescr::Kind::Color: static_cast<Graphic*>(t.component_.get())->set_color({v.x, v.y, v.z, v.w}); break;
    case TweenDescr::Kind::Value: break;
  }
  // From 10 to 20 at eased 0.5, a Value tween reports 15 and the other kinds report 0.5.
  if (t.on_update_) t.on_update_(t.kind_ == TweenDescr::Kind::Value ? v.x : eased);
}

void Tweens::Update() {
  const int frame = engine().time().frameCount();
  const float dt = engine().time().deltaTime();
  const float unscaled_dt = engine().time().unscaledDeltaTime();
  // By index: callbacks may start tweens (the list may grow) or cancel them.
  for (size_t i = 0; i < records_.size(); ++i) {
    TweenDescr& t = *records_[i];
    if (!t.active_ || t.start_frame_ == frame) continue;
    const bool needs_component = t.kind_ != TweenDescr::Kind::Scale && t.kind_ != TweenDescr::Kind::LocalPosition &&
                                 t.kind_ != TweenDescr::Kind::Value;
    // Either may be gone since the last frame; the tween then ends without a callback.
    if (!t.owner_ || (needs_component && !t.component_)) {
      t.active_ = false;
      continue;
    }
    // Delay and run count on the same clock, so ignoring the time scale covers the delay too.
    t.elapsed_ += t.ignore_time_scale_ ? unscaled_dt : dt;
    if (t.elapsed_ < t.delay_) continue;
    // Read only now, so a delayed tween sets off from where its target is when the delay ends.
    if (!t.started_) {
      t.started_ = true;
      t.from_ = Read(t);
    }
    const float run = t.elapsed_ - t.delay_;
    // Time past the delay counts: delay 0.5, duration 2 and elapsed 1 give run 0.5 and fraction
    // 0.25. A duration of 0 finishes at once and is never divided by.
    const float fraction = t.duration_ > 0.0f && run < t.duration_ ? run / t.duration_ : 1.0f;
    // The last step writes exactly 1, so the tween ends on to_ even when a curve's last key has
    // another value.
    Write(t, fraction >= 1.0f ? 1.0f : Ease(t.ease_, fraction, t.overshoot_, &t.curve_));
    // The flag is read again because on_update_, called inside Write, may have cleared it.
    if (fraction >= 1.0f && t.active_) {
      // Cleared before the callback, which therefore finds this tween no longer running.
      t.active_ = false;
      if (t.on_complete_) {
        // The record may be reused by a tween the callback starts.
        std::function<void()> done = std::move(t.on_complete_);
        t.on_complete_ = nullptr;
        done();
      }
    }
  }
}

}  // namespace engine
