#pragma once
// A named animation clip of an animator's controller: its length, its
// events and its curves. Code that waits for a clip to play out reads the
// length; a playing clip sends each event's handler by name to the
// animator's object when its time is reached, and sets each curve's
// property to the curve's value at the clip's time (ClipSampler.h).

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Easing.h"

namespace engine {

struct AnimationClipEvent {
  float time = 0.0f;  // seconds from the clip's start
  std::string functionName;
  int intParameter = 0;
};

// What a curve drives. Position is a rectangle's anchored position (a plain
// object's local position); scale the local scale (Scale: x and y
// together); size a rectangle's width and height; alpha a canvas group's
// alpha on the object (else its graphic's colour alpha); colour a graphic's
// colour channels; active the object's own active flag (on at 0.5 and up).
enum class ClipProperty {
  PositionX,
  PositionY,
  Scale,
  ScaleX,
  ScaleY,
  Width,
  Height,
  Alpha,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Active,
};

struct AnimationClipCurve {
  // The object driven: names of children from the animator's object down,
  // joined by '/'; empty for that object itself.
  std::string path;
  ClipProperty property = ClipProperty::Alpha;
  // Keys in seconds from the clip's start; between two keys the value
  // moves along `ease`, flat before the first key and after the last.
  AnimationCurve curve;
  EaseType ease = EaseType::linear;
};

struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string clip_name, float seconds, std::vector<AnimationClipEvent> clip_events = {},
                std::vector<AnimationClipCurve> clip_curves = {})
      : name(std::move(clip_name)),
        length(seconds),
        events(std::move(clip_events)),
        curves(std::move(clip_curves)) {}

  std::string name;
  float length = 0.0f;  // seconds
  std::vector<AnimationClipEvent> events;  // in time order
  std::vector<AnimationClipCurve> curves;
};

}  // namespace engine
