#include "engine/animation/Animator.h"

#include <algorithm>
#include <bit>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/ClipSampler.h"

namespace engine {

namespace {
// The journal keeps the latest calls only: it would otherwise grow for the
// whole life of a pooled actor. Reaching the cap drops its older half, so a
// call costs no allocation once the journal has its capacity.
constexpr size_t kJournalCap = 256;

void Journal(std::vector<Animator::Call>& calls, Animator::Call call) {
  if (calls.capacity() < kJournalCap) calls.reserve(kJournalCap);
  if (calls.size() == kJournalCap) calls.erase(calls.begin(), calls.begin() + kJournalCap / 2);
  calls.push_back(call);
}

// Room for the names a controller plays, taken with the first play.
constexpr size_t kPlayedStatesRoom = 8;

int32_t NameIndex(std::vector<std::string>& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int32_t>(i);
  }
  if (names.capacity() < kPlayedStatesRoom) names.reserve(kPlayedStatesRoom);
  names.push_back(name);
  return static_cast<int32_t>(names.size() - 1);
}
}  // namespace

void Animator::set_speed(float speed) {
  speed_ = speed;
  Journal(calls_, {CallKind::SetSpeed, 0, speed});
}

void Animator::SetTrigger(int32_t id) {
  triggers_[id] = true;
  Journal(calls_, {CallKind::SetTrigger, id, 0.0f});
}

void Animator::ResetTrigger(int32_t id) {
  triggers_[id] = false;
  Journal(calls_, {CallKind::ResetTrigger, id, 0.0f});
}

void Animator::SetBool(int32_t id, bool value) {
  auto [it, added] = bools_.try_emplace(id, value);
  if (!added && it->second == value) return;
  it->second = value;
  Journal(calls_, {CallKind::SetBool, id, value ? 1.0f : 0.0f});
}

bool Animator::GetBool(int32_t id) const {
  auto it = bools_.find(id);
  return it != bools_.end() && it->second;
}

float Animator::normalizedTime() const {
  Engine* current = Engine::Current();
  const float elapsed = current != nullptr ? current->time().time() - state_began_at_ : state_time_;
  if (clip_ == nullptr || clip_->length <= 0.0f) return elapsed;
  return elapsed / clip_->length;
}

bool Animator::IsTriggerSet(int32_t id) const {
  const bool* set = triggers_.find(id);
  return set != nullptr && *set;
}

// A parameter set again to the very value it holds changes nothing and is
// not journalled: actors set their direction and speed every frame, mostly
// unchanged, and each entry is a write to the journal's own memory, for
// every animator of a battle.
void Animator::SetFloat(int32_t id, float value) {
  const float* held = floats_.find(id);
  if (held != nullptr && std::bit_cast<uint32_t>(*held) == std::bit_cast<uint32_t>(value)) return;
  floats_[id] = value;
  Journal(calls_, {CallKind::SetFloat, id, value});
}

float Animator::GetFloat(int32_t id) const {
  const float* value = floats_.find(id);
  return value != nullptr ? *value : 0.0f;
}

void Animator::Rebind() {
  // Reset in place rather than erased: a parameter never set reads 0 and an
  // unset trigger false either way, and a pooled actor's next life sets the
  // same names again in the same entries.
  floats_.ResetAll(0.0f);
  triggers_.ResetAll(false);
  for (auto& entry : bools_) entry.second = false;
  state_.clear();
  clip_ = nullptr;
  state_time_ = 0.0f;
  next_event_ = 0;
  ++play_serial_;
  SetUpdateIdle(true);
  Journal(calls_, {CallKind::Rebind, 0, 0.0f});
}

void Animator::Play(std::string state) {
  state_ = std::move(state);
  clip_ = FindClip(state_);
  state_time_ = 0.0f;
  if (Engine* current = Engine::Current()) state_began_at_ = current->time().time();
  next_event_ = 0;
  ++play_serial_;
  SetUpdateIdle(Holding());
  Journal(calls_, {CallKind::Play, NameIndex(played_states_, state_), 0.0f});
  Sample();
  // Events at the very start are reached by starting.
  FireEvents();
}

Animator::Layer* Animator::LayerAt(int layer) {
  if (layer < 1) return nullptr;
  if (layers_.size() < static_cast<size_t>(layer)) layers_.resize(static_cast<size_t>(layer));
  return &layers_[static_cast<size_t>(layer) - 1];
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Layer* l = LayerAt(layer)) l->weight = weight;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer == 0) return 1.0f;
  if (layer < 0 || static_cast<size_t>(layer) > layers_.size()) return 0.0f;
  return layers_[static_cast<size_t>(layer) - 1].weight;
}

// The base layer starts the state and moves it on to that time; the events
// it passes on the way are not sent (as a jump, not a play through).
void Animator::Play(std::string state, int layer, float normalized_time) {
  if (layer == 0) {
    state_ = std::move(state);
    clip_ = FindClip(state_);
    const float length = clip_ != nullptr ? clip_->length : 0.0f;
    state_time_ = std::clamp(normalized_time, 0.0f, 1.0f) * length;
    state_began_at_ = (Engine::Current() != nullptr ? Engine::Current()->time().time() : 0.0f) - normalized_time * length;
    next_event_ = 0;
    // The events before the time jumped to are passed, not sent.
    while (clip_ != nullptr && next_event_ < clip_->events.size() && clip_->events[next_event_].time < state_time_) {
      ++next_event_;
    }
    ++play_serial_;
    SetUpdateIdle(Holding());
    Journal(calls_, {CallKind::Play, NameIndex(played_states_, state_), 0.0f});
    if (clip_ != nullptr) Sample();
    return;
  }
  if (Layer* l = LayerAt(layer)) {
    l->state = std::move(state);
    l->normalized_time = normalized_time;
  }
}

const std::string& Animator::layer_state(int layer) const {
  static const std::string none;
  if (layer < 1 || static_cast<size_t>(layer) > layers_.size()) return none;
  return layers_[static_cast<size_t>(layer) - 1].state;
}

float Animator::layer_normalized_time(int layer) const {
  if (layer < 1 || static_cast<size_t>(layer) > layers_.size()) return 0.0f;
  return layers_[static_cast<size_t>(layer) - 1].normalized_time;
}

const std::string& Animator::played_state(const Call& call) const {
  static const std::string none;
  if (call.kind != CallKind::Play || call.id < 0 || static_cast<size_t>(call.id) >= played_states_.size()) return none;
  return played_states_[static_cast<size_t>(call.id)];
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
  for (const AnimationClip& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

void Animator::OnEnable() {
  if (!default_state_.empty()) Play(default_state_);
}

bool Animator::Holding() const { return clip_ == nullptr || state_time_ >= clip_->length; }

void Animator::Update() {
  if (Holding()) {
    SetUpdateIdle(true);
    return;
  }
  state_time_ += engine().time().deltaTime() * speed_;
  if (state_time_ > clip_->length) state_time_ = clip_->length;
  Sample();
  FireEvents();
  // A handler may have played again.
  SetUpdateIdle(Holding());
}

void Animator::Sample() {
  if (clip_ != nullptr && !clip_->curves.empty() && gameObject() != nullptr) SampleClip(*clip_, state_time_, *gameObject());
}

void Animator::FireEvents() {
  if (clip_ == nullptr || gameObject() == nullptr) return;
  const unsigned serial = play_serial_;
  while (next_event_ < clip_->events.size() && clip_->events[next_event_].time <= state_time_) {
    const AnimationClipEvent& event = clip_->events[next_event_++];
    gameObject()->SendMessage(event.functionName, event.intParameter);
    // A handler may hand the object back to its pool or play again.
    if (serial != play_serial_ || !isActiveAndEnabled()) return;
  }
}

}  // namespace engine
