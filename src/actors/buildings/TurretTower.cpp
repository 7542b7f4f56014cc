/*
 * Turns turrets and plays tower attacks for the picture, while shots are reserved through the
 * shared defense tower code. A turret tower's UpdateTransform follows the current target, and
 * Start_AttackAnimation aims at once and sets a lock in engine time that holds off turning to a
 * different target. The archer tower only triggers its animator, and the air defense records a
 * lock in simulation frames instead.
 */
#include "actors/buildings/TurretTower.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"

namespace {
constexpr int32_t kLinkTurret = engine::NameHash("turret");
constexpr int32_t kLinkArcherTop = engine::NameHash("archer_top");
constexpr int32_t kParamTurretDirection = engine::NameHash("turret_direction");
constexpr float kRadToDeg = 57.29578f;

double EngineNow() { return engine::Engine::Instance().time().timeAsDouble(); }
}  // namespace

// --- Turret towers ---

float TurretTower::SnapDirection_For_Turret(float angle) {
  const float r = std::fmod(angle, 30.0f);
  // Halves go up: 40 snaps to 30, while 45 and 50 snap to 60.
  return std::fabs(r) >= 15.0f ? angle - r + 30.0f : angle - r;
}

int TurretTower::TurretDirectionIndex(Vector2f dir, float* remainder) {
  // Adding 90 makes straight down 0, so right is index 3, up 6 and left 9. An angle of 350 snaps
  // to 360 and gives index 12, with a remainder of -10.
  float angle = std::atan2(dir.y, dir.x) * kRadToDeg + 90.0f;
  if (angle < 0.0f) angle += 360.0f;
  const float snapped = SnapDirection_For_Turret(angle);
  if (remainder != nullptr) *remainder = angle - snapped;
  return static_cast<int>(std::nearbyint(snapped / 30.0f));
}

void TurretTower::RotateTurretToTarget(Vector2f attack_dir) {
  float rest = 0.0f;
  const int index = TurretDirectionIndex(attack_dir, &rest);
  if (turret_animator != nullptr) turret_animator->SetFloat(kParamTurretDirection, static_cast<float>(index));
  // The sprite covers the 30 degree steps and the transform adds the rest, from -15 up to but not
  // including 15.
  if (turret_tr != nullptr) turret_tr->SetLocalRotationZ(rest);
}

void TurretTower::Init() {
  DefenseTower::Init();
  if (_actor_data != nullptr) {
    if (auto* turret = _actor_data->FindLink<engine::GameObject>(kLinkTurret)) {
      turret_animator = turret->GetComponent<engine::Animator>();
      turret_tr = &turret->transform();
    }
  }
  _last_rotate_target = nullptr;
  _rotate_target_unlock_time = 0.0;
}

void TurretTower::UpdateTransform() {
  DefenseTower::UpdateTransform();
  BaseActor* target = _attack_target;
  if (target == nullptr) return;
  // The lock stops only a change of target; the one last fired at is still followed as it moves.
  if (target != _last_rotate_target && EngineNow() < _rotate_target_unlock_time) return;
  _last_rotate_target = target;
  const Vector2f a = target->VisualPosition(), b = VisualPosition();
  RotateTurretToTarget({a.x - b.x, a.y - b.y});
}

void TurretTower::Start_AttackAnimation() {
  const int delay = _hit_delay_times.empty() ? 0 : FrameTime::TimeToFrameRound(_hit_delay_times[0]);
  if (turret_animator != nullptr) turret_animator->SetTrigger(Const::Trigger_Attack);
  _last_rotate_target = _attack_target;
  const double duration = _ref_data != nullptr ? static_cast<double>(static_cast<float>(_ref_data->attack_duration)) : 0.0;
  _rotate_target_unlock_time = EngineNow() + duration;
  if (_attack_target != nullptr) {
    const Vector2f a = _attack_target->VisualPosition(), b = VisualPosition();
    // Aims directly, without asking the lock, so that the shot leaves a turret already facing its
    // target.
    RotateTurretToTarget({a.x - b.x, a.y - b.y});
  }
  // The projectile waits for the first hit delay, or leaves with no delay when none is listed.
  ReserveProjectile(delay);
}

// --- Archer tower ---

void ArcherTower::Init() {
  DefenseTower::Init();
  if (_actor_data != nullptr) {
    if (auto* top = _actor_data->FindLink<engine::GameObject>(kLinkArcherTop)) {
      _archer_top_animator = top->GetComponent<engine::Animator>();
    }
  }
}

void ArcherTower::Start_AttackAnimation() {
  const int delay = _hit_delay_times.empty() ? 0 : FrameTime::TimeToFrameRound(_hit_delay_times[0]);
  if (_archer_top_animator != nullptr) _archer_top_animator->SetTrigger(Const::Trigger_Attack);
  ReserveProjectile(delay);
}

// --- Air defense ---

void AirDefense::Init() {
  DefenseTower::Init();
  _rotate_lock_frame = 0;
}

int AirDefense::Start_Attack(BaseActor* target) {
  const int n = DefenseTower::Start_Attack(target);
  // Read after the base call, so a next attackable frame set there is counted; the lock ends 1.5
  // seconds' worth of frames later.
  _rotate_lock_frame = next_attackable_frame + FrameTime::TimeToFrameRound(1.5f);
  return n;
}
