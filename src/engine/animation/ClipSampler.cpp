/*
 * Writes a clip's animated values at a given time onto a tree of game objects. For a curve,
 * SampleClip finds the target with Follow, computes the number with EvaluateClipCurve and lets
 * Apply route it to the setter for the property. Nothing is kept between calls, so the result
 * depends on the time and the tree, not on earlier samples. Setters that drive one part of a
 * vector or colour read the present value, replace that part and write it back, which lets
 * separate curves drive x and y of the same object.
 */
#include "engine/animation/ClipSampler.h"

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Looks at direct children only; among children sharing a name the first by index wins.
GameObject* Child(GameObject& parent, std::string_view name) {
  for (int i = 0; i < parent.childCount(); ++i) {
    if (parent.GetChild(i)->name() == name) return parent.GetChild(i);
  }
  return nullptr;
}

// For "panel/icon" it finds "panel" under root, then "icon" under that. An empty path gives root
// itself, and a missing name ends the walk with null.
GameObject* Follow(GameObject& root, std::string_view path) {
  GameObject* o = &root;
  while (o != nullptr && !path.empty()) {
    const size_t slash = path.find('/');
    o = Child(*o, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return o;
}

// The rectangle is tried first, so an object with a RectTransform moves by its anchored position
// and its local position is not written here.
void SetPosition(GameObject& o, int axis, float v) {
  if (auto* rect = o.GetComponent<RectTransform>()) {
    Vector2f at = rect->anchoredPosition();
    (axis == 0 ? at.x : at.y) = v;
    rect->SetAnchoredPosition(at);
    return;
  }
  Vector3f at = o.transform().localPosition();
  (axis == 0 ? at.x : at.y) = v;
  o.transform().SetLocalPosition(at);
}

void SetScale(GameObject& o, ClipProperty p, float v) {
  Vector3f s = o.transform().localScale();
  if (p == ClipProperty::Scale) {
    // Depth scale is kept, as curves drive x and y only.
    s = {v, v, s.z};
  } else {
    (p == ClipProperty::ScaleX ? s.x : s.y) = v;
  }
  o.transform().SetLocalScale(s);
}

void SetSize(GameObject& o, int axis, float v) {
  auto* rect = o.GetComponent<RectTransform>();
  if (rect == nullptr) return;
  Vector2f s = rect->size();
  (axis == 0 ? s.x : s.y) = v;
  rect->SetSize(s);
}

void SetChannel(GameObject& o, int channel, float v) {
  auto* graphic = o.GetComponent<Graphic>();
  if (graphic == nullptr) return;
  Color c = graphic->color();
  // The order must match the channel numbers Apply passes: 0 to 2 for red, green and blue, 3 for
  // alpha.
  float* channels[] = {&c.r, &c.g, &c.b, &c.a};
  *channels[channel] = v;
  graphic->set_color(c);
}

void Apply(GameObject& o, ClipProperty p, float v) {
  switch (p) {
    case ClipProperty::PositionX:
    case ClipProperty::PositionY:
      SetPosition(o, p == ClipProperty::PositionX ? 0 : 1, v);
      return;
    case ClipProperty::Scale:
    case ClipProperty::ScaleX:
    case ClipProperty::ScaleY:
      SetScale(o, p, v);
      return;
    case ClipProperty::Width:
    case ClipProperty::Height:
      SetSize(o, p == ClipProperty::Width ? 0 : 1, v);
      return;
    case ClipProperty::Alpha:
      if (auto* group = o.GetComponent<CanvasGroup>()) {
        group->set_alpha(v);
      } else {
        SetChannel(o, 3, v);
      }
      return;
    case ClipProperty::ColorR:
    case ClipProperty::ColorG:
    case ClipProperty::ColorB:
    case ClipProperty::ColorA:
      // Relies on ColorR to ColorA standing together in this order in ClipProperty; ColorB, for
      // example, gives channel 2.
      SetChannel(o, static_cast<int>(p) - static_cast<int>(ClipProperty::ColorR), v);
      return;
    case ClipProperty::Active:
      // SetActive is called only when the flag would change, not on every sampled frame.
      if (o.activeSelf() != (v >= 0.5f)) o.SetActive(v >= 0.5f);
      return;
  }
}

}  // namespace

// Keys must be in ascending time. With keys (0 s, 10) and (2 s, 20) and linear easing, time 0.5 is
// a quarter of the span and gives 12.5.
float EvaluateClipCurve(const AnimationClipCurve& curve, float time) {
  const auto& keys = curve.curve.keys;
  // A curve without keys evaluates to 0, and SampleClip still writes that 0 to the property.
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const AnimationCurve::Key& a = keys[i - 1];
    const AnimationCurve::Key& b = keys[i];
    // The first key at or after the time closes the segment. Where two keys share a time, that
    // exact time gives the earlier key's value and any later time starts from the second, which
    // makes a step.
    if (time > b.time) continue;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    return a.value + (b.value - a.value) * Ease(curve.ease, (time - a.time) / span);
  }
  return keys.back().value;
}

// Curves are applied in list order, so when two drive the same property of one object the later
// one wins. Paths are looked up again on each call, so renamed or replaced children are picked up.
void SampleClip(const AnimationClip& clip, float time, GameObject& root) {
  for (const AnimationClipCurve& curve : clip.curves) {
    GameObject* target = Follow(root, curve.path);
    if (target != nullptr) Apply(*target, curve.property, EvaluateClipCurve(curve, time));
  }
}

}  // namespace engine
