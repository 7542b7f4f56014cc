#pragma once
// Tweens: one value of one object moved from its value when the motion
// starts to a target over a duration, after an optional delay, along an ease
// curve, with an optional overshoot, an update callback (given the eased
// fraction) and a completion callback. Each has an id; all tweens of an
// object can be cancelled at once.
//
// Tweens run on game time, so they follow the time scale (a paused game
// holds them), unless set to ignore it. They advance in the per-frame update from the frame after
// they were started; a tween's start value is read when its delay has run
// out. A tween whose object is destroyed ends without completing.
//
// Records are pooled: once as many tweens have run at once as run now,
// starting one allocates nothing (callbacks aside). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Easing.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;

class TweenDescr {
 public:
  int id() const { return id_; }
  TweenDescr& setDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  TweenDescr& setEase(EaseType type) {
    ease_ = type;
    return *this;
  }
  TweenDescr& setEase(AnimationCurve curve) {
    ease_ = EaseType::animationCurve;
    curve_ = std::move(curve);
    return *this;
  }
  TweenDescr& setOvershoot(float amount) {
    overshoot_ = amount;
    return *this;
  }
  TweenDescr& setOnComplete(std::function<void()> done) {
    on_complete_ = std::move(done);
    return *this;
  }
  TweenDescr& setOnUpdate(std::function<void(float)> update) {
    on_update_ = std::move(update);
    return *this;
  }
  // Runs on unscaled time: a fade that must not follow a sped-up or paused
  // game.
  TweenDescr& setIgnoreTimeScale(bool ignore) {
    ignore_time_scale_ = ignore;
    return *this;
  }

 private:
  friend class Tweens;
  enum class Kind { Scale, LocalPosition, AnchoredPosition, Size, Alpha, Color, Value };

  int id_ = 0;
  bool active_ = false;
  bool started_ = false;
  int start_frame_ = 0;
  Kind kind_ = Kind::Value;
  Ref<GameObject> owner_;
  Ref<Component> component_;
  Vector4f from_{};
  Vector4f to_{};
  float duration_ = 0.0f;
  float delay_ = 0.0f;
  float elapsed_ = 0.0f;
  float overshoot_ = 1.0f;
  EaseType ease_ = EaseType::linear;
  AnimationCurve curve_;
  std::function<void()> on_complete_;
  std::function<void(float)> on_update_;
  bool ignore_time_scale_ = false;
};

class Tweens : public Component {
 public:
  // The runner of the current engine, made on a root object "Tweens" on
  // first use.
  Tweens() = default;
  Tweens(const Tweens&) = delete;

  static Tweens& instance();

  static TweenDescr& scale(GameObject& object, Vector3f to, float time);
  static TweenDescr& moveLocal(GameObject& object, Vector3f to, float time);
  static TweenDescr& move(RectTransform& rect, Vector2f to_anchored, float time);
  static TweenDescr& size(RectTransform& rect, Vector2f to, float time);
  static TweenDescr& alphaCanvas(CanvasGroup& group, float to, float time);
  static TweenDescr& color(Graphic& graphic, Color to, float time);
  // A plain number from `from` to `to`, handed to the update callback.
  static TweenDescr& value(GameObject& owner, float from, float to, float time);

  // Ends every tween of the object, or the one of that id, without completing.
  static void cancel(const GameObject& object);
  static void cancel(int id);
  // Ends every running tween without completing (a global reset before a
  // screen that must not be animated under).
  static void cancelAll();
  static bool isTweening(int id);
  static bool isTweening(const GameObject& object);
  int activeCount() const;

  ~Tweens() override;
  void Update() override;

 private:
  TweenDescr& Take(TweenDescr::Kind kind, GameObject& owner, Component* component, Vector4f to, float time);
  static Vector4f Read(const TweenDescr& t);
  static void Write(TweenDescr& t, float eased);
  TweenDescr* Find(int id);

  static inline Tweens* instance_ = nullptr;
  std::vector<std::unique_ptr<TweenDescr>> records_;
  int next_id_ = 1;
};

}  // namespace engine
