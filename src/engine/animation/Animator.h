#pragma once
// An animator held headless: the controller's clips (name, length and
// events), the float parameters and triggers set by name id, the playback
// speed, and a journal of every call in order (a float set again to the
// value it holds excepted), for tests and tools to read back what the game
// asked of its animations. A state that names one of the clips plays:
// `Play` starts it from its beginning, its time advances with the scaled
// frame time times the speed, its curves set what they drive to their
// values at that time (before the events of the frame), and each of its
// events is sent by handler name (with its int) to this object once its
// time is reached. A clip plays once and then holds at its end.

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameterTable.h"
#include "foundation/util/Prefetch.h"

namespace engine {

class Animator : public Component {
 public:
  enum class CallKind : uint8_t { SetTrigger, ResetTrigger, SetFloat, SetSpeed, Rebind, Play, SetBool };
  // Twelve bytes and no string: every animator of a battle writes its
  // journal, and a wide entry would spread those writes over many cache
  // lines. A Play keeps its state's name in `played_states()`.
  struct Call {
    CallKind kind = CallKind::SetTrigger;
    int32_t id = 0;       // parameter id (SetTrigger, ResetTrigger, SetFloat); Play: see played_state
    float value = 0.0f;   // SetFloat, SetSpeed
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
  // Asks for what SetFloat reads and writes, changing nothing: stage 0 the
  // parameters and the journal's bounds, stage 1 (once those are in) the
  // journal's next entry.
  void PrefetchSetFloat(int stage) const {
    if (stage == 0) {
      prefetch::Range(&floats_, reinterpret_cast<const char*>(&calls_) + sizeof(calls_));
    } else if (calls_.capacity() > calls_.size()) {
      __builtin_prefetch(calls_.data() + calls_.size(), 1);
    }
  }
  // 0 for a parameter never set.
  float GetFloat(int32_t id) const;
  // Bool parameters (the lobby's mode switches); false for one never set.
  // Setting the value it holds is not journalled.
  void SetBool(int32_t id, bool value);
  bool GetBool(int32_t id) const;
  // Back to the controller's start: parameters and triggers cleared.
  void Rebind();
  void Play(std::string state);
  const std::string& current_state() const { return state_; }
  // Layers over the base one (1 and up) blend a state of their own by a
  // weight, 0 until set. Headless, a layer keeps what it was asked: its
  // weight, the state played on it and the normalised time it was played
  // at (1 its end; a clip holds at its end). The base layer's weight is 1.
  void SetLayerWeight(int layer, float weight);
  float GetLayerWeight(int layer) const;
  void Play(std::string state, int layer, float normalized_time);
  // "" and 0 for a layer never played.
  const std::string& layer_state(int layer) const;
  float layer_normalized_time(int layer) const;
  // Seconds the current state has played; 0 for a state without a clip.
  float stateTime() const { return state_time_; }
  // How many times the current state's clip has played through since the
  // state began, counting on past its end (a clip that holds at its end
  // keeps counting); a state without a clip counts its seconds. Read by
  // screens that wait for their opening animation to have played once.
  float normalizedTime() const;
  // Played from its start whenever the animator turns enabled; none by
  // default.
  const std::string& default_state() const { return default_state_; }
  void set_default_state(std::string state) { default_state_ = std::move(state); }

  void OnEnable() override;
  void Update() override;

  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // The state a Play call of the journal asked for.
  const std::string& played_state(const Call& call) const;

 private:
  // What a frame's float sets touch, together: the floats and the journal.
  AnimatorParameterTable<float> floats_;
  std::vector<Call> calls_;
  bool has_controller_ = false;
  std::vector<AnimationClip> clips_;
  float speed_ = 1.0f;
  AnimatorParameterTable<bool> triggers_;
  const AnimationClip* FindClip(const std::string& name) const;
  // No clip plays, or it has reached its end: Update has nothing to do (the
  // engine then skips it) until the next Play.
  bool Holding() const;
  // Sets what the playing clip's curves drive at the present time.
  void Sample();
  // Sends the events of the playing clip from `next_event_` up to the
  // current time; stops early when a handler ends or replaces the play.
  void FireEvents();

  std::string state_;
  std::string default_state_;
  const AnimationClip* clip_ = nullptr;
  float state_time_ = 0.0f;
  size_t next_event_ = 0;
  unsigned play_serial_ = 0;
  // Each state name played once, in order of first play; an animator plays
  // the few names of its controller over and over.
  std::vector<std::string> played_states_;
  // Game time the current state began at.
  float state_began_at_ = 0.0f;
  // Few screens set bools: kept out of the actors' hot parameters.
  std::map<int32_t, bool> bools_;
  struct Layer {
    float weight = 0.0f;
    std::string state;
    float normalized_time = 0.0f;
  };
  // Layer n at n - 1; few animators use any.
  std::vector<Layer> layers_;
  Layer* LayerAt(int layer);
};

}  // namespace engine
