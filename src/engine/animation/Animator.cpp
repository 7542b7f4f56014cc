#include "engine/animation/Animator.h"

namespace engine {

void Animator::set_speed(float speed) {
  speed_ = speed;
  calls_.push_back({CallKind::SetSpeed, 0, speed, {}});
}

void Animator::SetTrigger(int32_t id) {
  triggers_[id] = true;
  calls_.push_back({CallKind::SetTrigger, id, 0.0f, {}});
}

void Animator::ResetTrigger(int32_t id) {
  triggers_[id] = false;
  calls_.push_back({CallKind::ResetTrigger, id, 0.0f, {}});
}

bool Animator::IsTriggerSet(int32_t id) const {
  auto it = triggers_.find(id);
  return it != triggers_.end() && it->second;
}

void Animator::SetFloat(int32_t id, float value) {
  floats_[id] = value;
  calls_.push_back({CallKind::SetFloat, id, value, {}});
}

float Animator::GetFloat(int32_t id) const {
  auto it = floats_.find(id);
  return it != floats_.end() ? it->second : 0.0f;
}

void Animator::Rebind() {
  floats_.clear();
  triggers_.clear();
  state_.clear();
  calls_.push_back({CallKind::Rebind, 0, 0.0f, {}});
}

void Animator::Play(std::string state) {
  state_ = state;
  calls_.push_back({CallKind::Play, 0, 0.0f, std::move(state)});
}

}  // namespace engine
