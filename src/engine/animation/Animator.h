#pragma once
// An animator held headless: the controller's clips (name and length), the
// float parameters and triggers set by name id, the playback speed, and a
// journal of every call in order, for tests and tools to read back what the
// game asked of its animations. Nothing is animated.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameterTable.h"

namespace engine {

class Animator : public Component {
 public:
  enum class CallKind { SetTrigger, ResetTrigger, SetFloat, SetSpeed, Rebind, Play };
  struct Call {
    CallKind kind = CallKind::SetTrigger;
    int32_t id = 0;       // parameter id (SetTrigger, ResetTrigger, SetFloat)
    float value = 0.0f;   // SetFloat, SetSpeed
    std::string state;    // Play
  };

  // The controller's clips; an animator without controller has none and
  // hasController() false.
  bool hasController() const { return has_controller_; }
  void set_hasController(bool has) { has_controller_ = has; }
  const std::vector<AnimationClip>& clips() const { return clips_; }
  void set_clips(std::vector<AnimationClip> clips) {
    clips_ = std::move(clips);
    has_controller_ = true;
  }

  float speed() const { return speed_; }
  void set_speed(float speed);
  void SetTrigger(int32_t id);
  void ResetTrigger(int32_t id);
  bool IsTriggerSet(int32_t id) const;
  void SetFloat(int32_t id, float value);
  // 0 for a parameter never set.
  float GetFloat(int32_t id) const;
  // Back to the controller's start: parameters and triggers cleared.
  void Rebind();
  void Play(std::string state);
  const std::string& current_state() const { return state_; }

  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  bool has_controller_ = false;
  std::vector<AnimationClip> clips_;
  float speed_ = 1.0f;
  AnimatorParameterTable<float> floats_;
  AnimatorParameterTable<bool> triggers_;
  std::string state_;
  std::vector<Call> calls_;
};

}  // namespace engine
