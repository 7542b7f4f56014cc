/*
 * Spawns a delayed attack effect and orients it when it appears. The direction is worked out at
 * the moment of the call and packed into the pointer-sized context of the spawn; the callback,
 * Turn or MirrorScale, unpacks it and sets the effect's transform. The callbacks therefore read
 * neither the unit nor its target.
 */
#include "actors/units/AttackEffectLook.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "actors/BaseActor.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "engine/scene/Transform.h"

namespace attack_effect_look {
namespace {

constexpr float kDegrees = 57.29578f;

// The turn in degrees, carried as its float bits.
void* PackDegrees(float degrees) {
  // The pointer is a plain 32-bit value in disguise and must not be dereferenced or freed;
  // UnpackDegrees reverses the same casts.
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(std::bit_cast<uint32_t>(degrees)));
}
float UnpackDegrees(void* context) {
  return std::bit_cast<float>(static_cast<uint32_t>(reinterpret_cast<std::uintptr_t>(context)));
}

void Turn(Effect_Single* effect, void* context) {
  if (effect != nullptr) effect->transform().SetLocalRotationZ(UnpackDegrees(context));
}

// Bit 0: x negative; bit 1: y negative.
void MirrorScale(Effect_Single* effect, void* context) {
  if (effect == nullptr) return;
  const auto flips = reinterpret_cast<std::uintptr_t>(context);
  Vector3f s = effect->transform().localScale();
  // The sign is put on the absolute value rather than toggled, so an effect object that is still
  // mirrored from earlier use comes out right.
  s.x = (flips & 1) != 0 ? -std::fabs(s.x) : std::fabs(s.x);
  s.y = (flips & 2) != 0 ? -std::fabs(s.y) : std::fabs(s.y);
  effect->transform().SetLocalRotationZ(0.0f);
  effect->transform().SetLocalScale(s);
}

std::uintptr_t Flips(Vector2f dir, Mirror rule) {
  const bool up = dir.y > 0.0f;
  bool flip_x = up;
  // Under kDiagonal, (1, 1) and (-1, -1) flip x while (-1, 1) and (1, -1) do not; y flips for the
  // two that point up.
  if (rule == Mirror::kDiagonal) flip_x = up ? dir.x >= 0.0f : dir.x < 0.0f;
  return (flip_x ? 1u : 0u) | (up ? 2u : 0u);
}

}  // namespace

Vector2f SnappedDirection(const BaseActor& unit, const BaseActor* target) {
  if (target == nullptr) return {};
  const Vector2f d = target->VisualPosition() - unit.VisualPosition();
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Both stand on the same spot: there is no direction, and dividing by the length would fail.
  if (len == 0.0f) return {};
  return BaseActor::SnapDirection_For_Animator(d / len);
}

void SpawnTurned(ActorData* effect, BaseActor& unit, BaseActor* target, float seconds) {
  if (effect == nullptr) return;
  const Vector2f dir = SnappedDirection(unit, target);
  // Straight down gives -90 + 90 = 0 degrees, so the effect's artwork points down when unturned;
  // right gives 90. Without a direction atan2(0, 0) is 0 and the result is 90.
  const float degrees = std::atan2(dir.y, dir.x) * kDegrees + 90.0f;
  Effect_Single::SpawnDelayed(effect, unit.VisualPosition(), seconds, Effect_Param::Pop(&unit, target), &Turn,
                              PackDegrees(degrees));
}

void SpawnMirrored(ActorData* effect, BaseActor& unit, BaseActor* target, float seconds, Mirror rule) {
  if (effect == nullptr) return;
  const Vector2f dir = SnappedDirection(unit, target);
  // Without a target the direction is (0, 0), which sets no flip bit under either rule.
  Effect_Single::SpawnDelayed(effect, unit.VisualPosition(), seconds, Effect_Param::Pop(&unit, target), &MirrorScale,
                              reinterpret_cast<void*>(Flips(dir, rule)));
}

}  // namespace attack_effect_look
