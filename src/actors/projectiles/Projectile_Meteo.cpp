/*
 * Times a shot that stays where it starts by two absolute frame numbers. StartFly works them out
 * once from the source's duration and the context's param1, then places the visual; doStep
 * compares them with the current frame. In both, zero means nothing is due.
 */
#include "actors/projectiles/Projectile_Meteo.h"

#include "actors/templates/ActorData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/ProjectileManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/FrameTime.h"

namespace {
constexpr int32_t kLinkEffectBlue = engine::NameHash("effect_blue");
constexpr int32_t kLinkEffectRed = engine::NameHash("effect_red");
constexpr int32_t kParamDurationTime = engine::NameHash("duration_time");
}  // namespace

void Projectile_Meteo::StartFly(ProjectileContext* context) {
  // The copy constructor carries over neither this flag nor the pointers, so a copy finds its own
  // links on its first flight.
  if (!_effects_looked_up) {
    _effects_looked_up = true;
    _effect_blue = _actor_data->FindLink<engine::GameObject>(kLinkEffectBlue);
    _effect_red = _actor_data->FindLink<engine::GameObject>(kLinkEffectRed);
  }
  Projectile::StartFly(context);
  const float duration = _source != nullptr ? _source->GetParam(kParamDurationTime) : 0.0f;
  end_frame = FrameTime::FutureFrameRound(duration);
  hit_frame = FrameTime::FutureFrameRound(static_cast<float>(ctx->param1));
  Vector2f shown{static_cast<float>(ctx->start.x), static_cast<float>(ctx->start.y)};
  // Only the drawn position is flipped for a mirrored view; ctx->start keeps its value.
  if (Pathfind::NavMesh2D_Agent::_mirror) shown = {-shown.x, -shown.y};
  visual_cur_pos = shown;
  transform().SetLocalPosition({shown.x, shown.y, 0.0f});
  if (_effect_blue != nullptr && _effect_red != nullptr) {
    _effect_blue->SetActive(ctx->is_my_team);
    _effect_red->SetActive(!ctx->is_my_team);
  }
}

void Projectile_Meteo::doStep() {
  const int now = FrameTime::frame;
  // The end is tested first: a shot whose end and hit fall due in the same step leaves without
  // hitting.
  if (end_frame != 0 && now >= end_frame) {
    ProjectileManager::Unregister(this);
    DestroyProjectile();
    return;
  }
  if (hit_frame != 0 && now >= hit_frame) {
    HitTarget();
    hit_frame = 0;
  }
}
