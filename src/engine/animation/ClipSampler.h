#pragma once
// Sets the properties a clip's curves drive to their values at a time of
// the clip, on the objects below `root` the curves name. A curve whose
// object or component is missing does nothing.

namespace engine {

class GameObject;
struct AnimationClip;
struct AnimationClipCurve;

// The curve's value at `time` seconds.
float EvaluateClipCurve(const AnimationClipCurve& curve, float time);
void SampleClip(const AnimationClip& clip, float time, GameObject& root);

}  // namespace engine
