#include "actors/BaseActor.h"

#include <memory>

#include "actors/ActorClassTable.h"
#include "actors/ActorData.h"
#include "engine/GameObject.h"
#include "engine/GameObjectCache.h"
#include "engine/Log.h"
#include "foundation/PrivateRandom.h"
#include "match/MatchCard.h"
#include "match/MatchCardDeck.h"
#include "match/MatchManager.h"
#include "foundation/SimMath.h"
#include "foundation/rvo/RVOMath.h"
#include "refdata/RefActor.h"

namespace {

// Scene-object pool kind of actor clones.
constexpr int kCacheTypeNormal = 1;

// The length whose two squares are each divided back to four decimals before
// they are summed (the circle test measures this way).
IntFloat LengthOfSeparateSquares(IntFloat x, IntFloat y) {
  int64_t sx = intfloat_detail::WrapMul(x.value, x.value) / IntFloat::precision;
  int64_t sy = intfloat_detail::WrapMul(y.value, y.value) / IntFloat::precision;
  return IntFloat::makeNew(RVO::vector2_detail::SqrtRaw(intfloat_detail::WrapAdd(sx, sy)));
}

}  // namespace

BaseActor* BaseActor::CreateActor(ActorData* data, MatchCard* card, engine::Transform* parent, int team_type,
                                  int id) {
  if (data == nullptr) {
    engine::LogError("actor data is null");
    return nullptr;
  }
  ActorData* clone = GameObjectCache::Make(*data, parent, kCacheTypeNormal);
  if (clone == nullptr) return nullptr;
  BaseActor* actor = PrepareActorClass(clone);
  if (actor == nullptr) {
    // Nothing may keep a clone that no class runs: it goes back at once.
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&clone->transform()));
    return nullptr;
  }
  actor->SetupData(clone, card, team_type, id, data);
  return actor;
}

void BaseActor::DestroyActor(BaseActor* actor) {
  if (actor == nullptr) return;
  actor->set_enabled(false);
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&actor->transform()));
}

BaseActor* BaseActor::PrepareActorClass(ActorData* data) {
  if (data == nullptr) return nullptr;
  const ActorClassEntry* entry = ActorClassTable::Find(data->actor_class());
  if (entry == nullptr) {
    engine::LogError("can't find actor class : {}", data->actor_class());
    return nullptr;
  }
  engine::GameObject& object = *data->gameObject();
  if (BaseActor* existing = entry->find(object)) {
    existing->set_enabled(true);
    return existing;
  }
  return entry->add(object);
}

const RefActor* BaseActor::CardRefData(const MatchCard* card) const {
  return card != nullptr ? card->ref_card() : nullptr;
}

bool BaseActor::SetupData(ActorData* data, MatchCard* card, int team_type, int id, ActorData* source_data) {
  (void)source_data;
  _match_card = card;
  _actor_data = data;
  _ref_data = CardRefData(card);
  _owner_brain = card != nullptr && card->owner() != nullptr ? card->owner()->owner() : nullptr;
  _is_obstacle = data != nullptr && data->is_obstacle;
  _team_type = team_type;
  _id = id;
  _wall_mask = 1 << (team_type & 31);
  if (_ref_data != nullptr) {
    radius = _ref_data->radius * _grid_size.x;
    agent_mass = _ref_data->mass;
  }
  RecalcStats();
  _hp = _hp_max;
  ++_revision;
  Init();
  return true;
}

void BaseActor::Init() {
  Stop();
  _predicted_damage = IntFloat::zero;
  _is_invisible = false;
  visual_pos_update_speed = 1.0f;
  visual_pos_update_max_speed = 10000.0f;
  // Every client seeds the actor's generator alike: the low 32 bits of the
  // match id plus the actor id, wrapping.
  const MatchManager* match = MatchManager::instance();
  const auto match_low = static_cast<uint32_t>(match != nullptr ? match->match_id() : 0);
  _random = std::make_unique<PrivateRandom>(static_cast<int32_t>(match_low + static_cast<uint32_t>(_id)));
}

void BaseActor::RecalcStats() {
  if (_ref_data != nullptr) move_speed = _ref_data->move_speed * _grid_size.y;
}

void BaseActor::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  Pathfind::NavMesh2D_Agent::Spawn(field_nav_mesh, pos);
  _cell_position = cell_position;
}

void BaseActor::Despawn() {
  Pathfind::NavMesh2D_Agent::Despawn();
  _hp = IntFloat::zero;
  ++_revision;
}

void BaseActor::changeTeamType(int target_team_type) {
  (void)target_team_type;
  engine::LogWarning("can't support change team type");
}

int BaseActor::ref_id() const { return _ref_data != nullptr ? _ref_data->id : 0; }
int BaseActor::ref_type() const { return _ref_data != nullptr ? _ref_data->type : 0; }
IntFloat BaseActor::sight_range() const { return _ref_data != nullptr ? _ref_data->sight_range : IntFloat::zero; }
IntFloat BaseActor::domination_range() const {
  return _ref_data != nullptr ? _ref_data->domination_range : IntFloat::zero;
}
IntFloat BaseActor::unit_spawn_range() const {
  return _ref_data != nullptr ? _ref_data->unit_spawn_range : IntFloat::zero;
}

IntFloat BaseActor::CellDistance(RVO::Vector2 d) {
  return RVO::Vector2(d.x / _axis_aspect, d.y).magnitude() / _grid_size.y;
}

bool BaseActor::InCircle(RVO::Vector2 center, IntFloat circle_radius, IntFloat& dist) const {
  RVO::Vector2 d = target_pos - center;
  dist = LengthOfSeparateSquares(d.x / _axis_aspect, d.y) / _grid_size.y;
  return circle_radius >= dist;
}

bool BaseActor::OverlapCircle(RVO::Vector2 center, IntFloat circle_radius, IntFloat& dist) const {
  dist = CellDistance(target_pos - center);
  return dist <= circle_radius + radius / _grid_size.y;
}

bool BaseActor::OverlapBox(RVO::Vector2 center, IntFloat angle, RVO::Vector2 extent, IntFloat& dist) const {
  const double a = static_cast<double>(angle);
  const IntFloat c(SimMath::Cos(a));
  const IntFloat s(SimMath::Sin(a));
  const IntFloat k = IntFloat::one / (c * c + s * s);
  const RVO::Vector2 p = target_pos;
  // Each product truncated on its own, summed in this order.
  const IntFloat u = (((p.x * c - p.y * s) + center.y * s) - center.x * c) * k;
  const IntFloat v = (((p.x * s + p.y * c) - center.x * s) - center.y * c) * k;
  const IntFloat du = u - RVO::RVOMath::max(-extent.x, RVO::RVOMath::min(u, extent.x));
  const IntFloat dv = v - RVO::RVOMath::max(-extent.y, RVO::RVOMath::min(v, extent.y));
  if (RVO::Vector2(du, dv).magnitude() <= radius) {
    dist = CellDistance(p - center);
    return true;
  }
  dist = IntFloat::zero;
  return false;
}

bool BaseActor::ContainsPt(RVO::Vector2 pt, IntFloat check_radius) const {
  RVO::Vector2 d = target_pos - pt;
  return RVO::Vector2(d.x / _axis_aspect, d.y).magnitude() <= check_radius;
}
