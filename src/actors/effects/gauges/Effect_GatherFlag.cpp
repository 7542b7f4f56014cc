/*
 * Shows a draining flag on the board for a set time. SpawnAt clones and sets it up, and Setup
 * schedules the return at once, so the countdown in Update drives only the gauge and the closing
 * animation, not the clone's life.
 */
#include "actors/effects/gauges/Effect_GatherFlag.h"

#include "actors/templates/ActorData.h"
#include "actors/effects/gauges/GaugeParts.h"
#include "engine/scene/GameObject.h"
#include "engine/NameHash.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"

namespace {

constexpr int32_t id_end = engine::NameHash("end");

}  // namespace

Effect_GatherFlag* Effect_GatherFlag::SpawnAt(ActorData* tmpl, Vector2f position, float seconds) {
  engine::Transform* board = Board();
  if (tmpl == nullptr || board == nullptr) return nullptr;
  auto* flag = CloneAs<Effect_GatherFlag>(tmpl, board);
  if (flag != nullptr) flag->Setup(position, seconds);
  return flag;
}

void Effect_GatherFlag::FindLinks() {
  if (_links_found || _actor_data == nullptr) return;
  _links_found = true;
  if (auto* g = _actor_data->FindLink<engine::GameObject>("gauge")) _gauge = g->GetComponent<engine::Image>();
  _animator = _actor_data->animator != nullptr ? _actor_data->animator
                                                : gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void Effect_GatherFlag::Setup(Vector2f position, float seconds) {
  // Must come before ReturnAfter, which captures the serial: raising it later would void the
  // flag's own return. A time of 2 returns the clone after 2.4 seconds, zero or less after 0.4.
  BeginUse();
  FindLinks();
  transform().SetLocalPosition({position.x, position.y, 0.0f});
  _duration = _remain_time = seconds;
  if (_animator != nullptr) _animator->Rebind();
  SetFill(1.0f);
  // Scheduled now: it goes back whatever the frames do meanwhile.
  ReturnAfter((seconds > 0.0f ? seconds : 0.0f) + kReturnDelay);
}

void Effect_GatherFlag::SetFill(float amount) {
  if (_gauge != nullptr) _gauge->set_fillAmount(amount);
}

void Effect_GatherFlag::Update() {
  // Stops the trigger from firing twice, and means the division below is reached only with a
  // positive duration. With 1 of 4 seconds left the fill is 0.125.
  if (_remain_time <= 0.0f) return;
  _remain_time -= gauge_parts::FrameDeltaTime();
  if (_remain_time <= 0.0f) {
    _remain_time = 0.0f;
    if (_animator != nullptr) _animator->SetTrigger(id_end);
  }
  SetFill(_remain_time / _duration * 0.5f);
}

float Effect_GatherFlag::shown_fill() const { return _gauge != nullptr ? _gauge->fillAmount() : 0.0f; }
