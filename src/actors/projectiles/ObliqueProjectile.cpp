/*
 * Flies a shot along a ballistic arc above the flat board, with the height in z of target_pos3.
 * StartFly solves the launch speed for a fixed tilt of 10°, doStep moves the shot until it comes
 * down, and UpdateTransform lets the drawn position chase the simulated one. cur_pos3, the scale
 * and the sideways shift serve the picture only; they must not feed back into target_pos3 or
 * velocity, which decide the landing.
 */
#include "actors/projectiles/ObliqueProjectile.h"

#include <algorithm>
#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/rendering/ParticleSystem.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/FrameTime.h"
#include "foundation/maths/SimMath.h"

namespace {

constexpr int32_t kLinkRollingTarget = engine::NameHash("rolling_target");
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
// sin 20°: a launch 10° above the board reaches R.
constexpr float kSin20 = 0.34202012f;

}  // namespace

void ObliqueProjectile::StartFly(ProjectileContext* context) {
  Projectile::StartFly(context);
  or_scale = transform().localScale();

  // 32-bit floats in exactly this order: they decide the landing frame.
  const float dx = static_cast<float>(ctx->end.x) - static_cast<float>(ctx->start.x);
  const float dy = static_cast<float>(ctx->end.y) - static_cast<float>(ctx->start.y);
  const float r = SimMath::Sqrt(dx * dx + dy * dy);
  // Solves R = v² · sin 20° / g for v. gravity has to be negative, and the minus sign makes the
  // root's argument positive: r = 342 with a gravity of -100 gives about 100000, so v is about
  // 316.
  const float v = SimMath::Sqrt(r * gravity / -kSin20);
  float nx = 0.0f, ny = 0.0f;
  // With start and end at one point the direction and speed stay zero, and the shot comes down on
  // its first step.
  if (r > 0.0f) {
    nx = dx / r;
    ny = dy / r;
  }
  // The flight direction turned 90° clockwise: (1, 0) gives (0, -1).
  left_dir = {ny, -nx, 0.0f};
  // The trip to degrees and back rounds the value, so cutting it short could change the last bits
  // of velocity.
  const float angle = static_cast<float>(SimMath::Atan2(static_cast<double>(ny), static_cast<double>(nx))) * kRadToDeg;
  const float a = angle * kDegToRad;
  const float tilt = 10.0f * kDegToRad;
  const float horizontal = v * static_cast<float>(SimMath::Cos(static_cast<double>(tilt)));
  velocity = {horizontal * static_cast<float>(SimMath::Cos(static_cast<double>(a))),
              horizontal * static_cast<float>(SimMath::Sin(static_cast<double>(a))),
              v * static_cast<float>(SimMath::Sin(static_cast<double>(tilt)))};
  target_pos3 = {static_cast<float>(target_pos.x), static_cast<float>(target_pos.y), 0.0f};
  // Starts the picture on the shot itself, not at an older position it would have to catch up
  // from.
  cur_pos3 = target_pos3;

  // The rolling particles' start rotation (angle + 90°) is picture only; the
  // stand-in particle system holds no rotation yet.
  if (!_rolling_looked_up) {
    _rolling_looked_up = true;
    if (auto* object = _actor_data->FindLink<engine::GameObject>(kLinkRollingTarget)) {
      rolling_target = object->GetComponent<engine::ParticleSystem>();
    }
  }
  wait_visual_frame = 0;
}

void ObliqueProjectile::doStep() {
  // Landing takes two steps: the one that touches down sets the counter to 1, and the next one
  // completes the flight.
  if (wait_visual_frame != 0) {
    const int was = wait_visual_frame;
    wait_visual_frame -= 1;
    if (was == 1) {
      // The last step can overshoot or fall short, so the exact end point is set before the flight
      // completes.
      target_pos = ctx->end;
      Complete_Flight();
      destroy_at_end = true;
    }
    return;
  }
  const float dt = FrameTime::interval;
  // Velocity changes before position; swapping the two would lengthen the arc and could shift the
  // landing frame.
  velocity.z += gravity * dt;
  target_pos3 = {target_pos3.x + velocity.x * dt, target_pos3.y + velocity.y * dt, target_pos3.z + velocity.z * dt};
  target_pos = RVO::Vector2(IntFloat(target_pos3.x), IntFloat(target_pos3.y));
  if (target_pos3.z <= 0.0f || target_pos == ctx->end) wait_visual_frame = 1;
}

void ObliqueProjectile::UpdateTransform() {
  if (cur_pos3.x != target_pos3.x || cur_pos3.y != target_pos3.y || cur_pos3.z != target_pos3.z) {
    const float dx = target_pos3.x - cur_pos3.x, dy = target_pos3.y - cur_pos3.y, dz = target_pos3.z - cur_pos3.z;
    const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The picture closes in at ten times the gap per second, but at no less than 120: a gap of 50
    // gives 500, a gap of 5 gives 120. Without the floor it would slow down more and more near its
    // goal.
    const float move = std::max(10.0f * dist, 120.0f) * engine::Engine::Instance().time().deltaTime();
    if (move >= dist || dist == 0.0f) {
      cur_pos3 = target_pos3;
    } else {
      const float k = move / dist;
      cur_pos3 = {cur_pos3.x + dx * k, cur_pos3.y + dy * k, cur_pos3.z + dz * k};
    }
  }
  // A height of 20 gives a lift of 1, which doubles the scale and shifts the picture 30 units
  // along left_dir; at height 0 both effects vanish.
  const float lift = cur_pos3.z / 20.0f;
  transform().SetLocalScale({or_scale.x * (lift + 1.0f), or_scale.y * (lift + 1.0f), or_scale.z * (lift + 1.0f)});
  // Mirroring negates only the drawn position, so the simulated one is the same in either view.
  const float s = Pathfind::NavMesh2D_Agent::_mirror ? -1.0f : 1.0f;
  transform().SetLocalPosition({s * (cur_pos3.x + left_dir.x * 30.0f * lift), s * (cur_pos3.y + left_dir.y * 30.0f * lift),
                                0.0f});
}
