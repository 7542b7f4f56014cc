/*
 * Starts a normal projectile flight, then picks one of two arrow sprites from the angle between
 * start and end. The base StartFly must run first, since the rest reads the ctx member.
 */
#include "actors/projectiles/BallistaArrow.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/SpriteRenderer.h"
#include "foundation/rvo/RVOMath.h"

namespace {
constexpr int32_t kLinkArrow = engine::NameHash("arrow");
}

void BallistaArrow::StartFly(ProjectileContext* context) {
  Projectile::StartFly(context);
  if (_arrow == nullptr) {
    if (auto* object = _actor_data->FindLink<engine::GameObject>(kLinkArrow)) {
      _arrow = object->GetComponent<engine::SpriteRenderer>();
    }
  }
  if (_arrow == nullptr) return;
  const RVO::Vector2 d = RVO::RVOMath::normalize(ctx->end - ctx->start);
  // Straight up (0, 1) gives about 1.57 and the positive sprite; straight down gives -1.57 and the
  // negative one.
  const float angle = std::atan2(static_cast<float>(d.y), static_cast<float>(d.x));
  // The stand-in renderer shows sprites by name: the link's name is the sprite's.
  _arrow->set_sprite(SpriteFor(angle) == id_positive ? "arrow_positive" : "arrow_negative");
}
