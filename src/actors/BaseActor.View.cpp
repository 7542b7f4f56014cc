// Presentation of every actor: animator direction, drawing order and the
// local player's fog answer. Floats and the engine clock only; nothing here
// is read by the simulation.
#include <cmath>
#include <optional>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/RenderIds.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SpriteRenderer.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/rvo/Agent.h"
#include "foundation/maths/ShownFloat.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstMatch.h"

namespace {

// Each axis snaps to -1.42, 0 or 1.42, so the animator sees at most nine directions.
constexpr float kSnap = 1.42f;
constexpr float kFogCacheSeconds = 0.15f;

// The id the project gives a sorting layer; none matches a layer it lacks.
bool LayerIdOf(std::string_view name, int32_t& id) {
  for (const engine::SortingLayer& layer : engine::RenderIds::SortingLayers()) {
    if (layer.name == name) {
      id = layer.id;
      return true;
    }
  }
  return false;
}

// The two layers whose renderers keep their own drawing order, looked up by
// name once per list of layers rather than at every change of order.
struct KeptOrderLayers {
  uint32_t revision = 0;
  // A flag of its own is needed because a real revision of 0 would equal the starting value and
  // pass for an up-to-date lookup.
  bool looked_up = false;
  // Without these flags a layer the project lacks would keep id 0 here and wrongly match a real
  // layer with that id.
  bool has_effect = false, has_shadow_effect = false;
  int32_t effect = 0, shadow_effect = 0;

  bool Keeps(int32_t layer) const {
    return (has_effect && layer == effect) || (has_shadow_effect && layer == shadow_effect);
  }
};

const KeptOrderLayers& TheKeptOrderLayers() {
  // One table serves every actor and is refilled in place when the revision of the layer list
  // changes.
  static KeptOrderLayers kept;
  const uint32_t revision = engine::RenderIds::SortingLayersRevision();
  if (!kept.looked_up || kept.revision != revision) {
    kept.looked_up = true;
    kept.revision = revision;
    kept.has_effect = LayerIdOf("Effect", kept.effect);
    kept.has_shadow_effect = LayerIdOf("Shadow_Effect", kept.shadow_effect);
  }
  return kept;
}

float Snap(float v, float threshold) {
  // Both tests are strict, so a value exactly on the threshold gives 0: with a threshold of 0.4,
  // 0.5 becomes 1.42 and 0.4 becomes 0.
  if (v < -threshold) return -kSnap;
  if (v > threshold) return kSnap;
  return 0.0f;
}

Vector2f ToFloat(RVO::Vector2 v) { return ShownVector(v); }

}  // namespace

float BaseActor::EngineClock() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

Vector2f BaseActor::SnapDirection_For_Animator(Vector2f dir) {
  return {Snap(dir.x, snap_x_threshold), Snap(dir.y, snap_y_threshold)};
}

void BaseActor::UpdateAnimatorState_Direction(Vector2f dir) {
  // The snapped direction is stored even when there is no animator to receive it.
  _animator_direction = SnapDirection_For_Animator(dir);
  if (_animator == nullptr) return;
  _animator->SetFloat(Const::Param_DirectionX, _animator_direction.x);
  _animator->SetFloat(Const::Param_DirectionY, _animator_direction.y);
}

void BaseActor::UpdateAnimatorState() {
  if (_animator == nullptr) return;
  Vector2f dir;
  float speed = 0.0f;
  // Without an RVO agent the preferred velocity gives both direction and speed. With one,
  // direction follows the wanted velocity and speed the actual one, so a blocked unit faces where
  // it wants to go while its speed reads 0.
  if (_is_none_rvo || rvo_agent == nullptr) {
    dir = ToFloat(_none_rvo_preferred_velocity);
    speed = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  } else {
    dir = ToFloat(rvo_agent->prefVelocity_);
    const Vector2f v = ToFloat(rvo_agent->velocity_);
    speed = std::sqrt(v.x * v.x + v.y * v.y);
  }
  // Written before the early return below, so an actor without a direction still reports its
  // speed.
  _animator->SetFloat(Const::Param_Velocity, speed);
  if (dir.x == 0.0f && dir.y == 0.0f && nav_mesh != nullptr && !is_in_castle()) dir = ToFloat(_look_dir);
  // Turned only after the look direction may have been taken, so both sources are mirrored alike.
  if (_mirror) dir = {-dir.x, -dir.y};
  // A zero vector has no length to divide by; the last animator direction stays.
  if (dir.x == 0.0f && dir.y == 0.0f) return;
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // The snap thresholds are compared with a unit vector, whatever the speed: (3, 4) arrives as
  // (0.6, 0.8).
  UpdateAnimatorState_Direction({dir.x / len, dir.y / len});
  UpdateSortOrder();
}

void BaseActor::RVO_PostProcess() {
  Pathfind::NavMesh2D_Agent::RVO_PostProcess();
  UpdateAnimatorState();
  UpdateAudioState();
}

void BaseActor::PrefetchPostProcess(int stage) const {
  Pathfind::NavMesh2D_Agent::PrefetchPostProcess(stage);
  // Stage 0 asks for the actor's own fields; the later stages follow the pointers held in them,
  // which should have arrived by then.
  if (stage == 0) {
    __builtin_prefetch(&_hp);
    __builtin_prefetch(&_animator);
    __builtin_prefetch(&_animator_direction);
    __builtin_prefetch(&_next_update_audio_state);
    __builtin_prefetch(&_actor_data);
    __builtin_prefetch(&_look_dir);
    __builtin_prefetch(&_sort_order);
    __builtin_prefetch(&_sprite_orders);
    return;
  }
  if (_animator != nullptr) _animator->PrefetchSetFloat(stage - 1);
  // A new sort order is written to the renderers' entries.
  if (stage == 1 && !_sprite_orders.empty()) {
    __builtin_prefetch(_sprite_orders.data());
  } else if (stage == 2) {
    // Only the first four entries are fetched, for writing; this is a hint, and UpdateSortOrder
    // still writes them all.
    for (size_t i = 0; i < _sprite_orders.size() && i < 4; ++i) __builtin_prefetch(_sprite_orders[i], 1);
  }
}

int BaseActor::CalcSortOrder() {
  if (nav_mesh == nullptr) return 1;
  if (_hp <= IntFloat::zero && needLowerSortOrderOnDead()) return 0;
  // The offset is kept so that the actor data need not be read each time. SetupData clears the
  // flag because it rescales the offset inside the same object, which the pointer comparison
  // cannot notice.
  if (!_sort_base_known || _sort_base_of != _actor_data) {
    _sort_base_known = true;
    _sort_base_of = _actor_data;
    _sort_base_y = _actor_data != nullptr ? _actor_data->base_position.y : 0.0f;
  }
  const float shown = VisualPosition().y + _sort_base_y;
  const auto y = static_cast<int64_t>(static_cast<double>(shown) * 10000.0);
  // An unmoved actor keeps its order. Init sets the remembered position to the largest int64, so a
  // new life does not match by accident.
  if (y == _last_calc_sort_order_position) return _sort_order;
  _last_calc_sort_order_position = y;
  const NavMesh2D_Bound& bound = nav_mesh->Bound();
  const int64_t top = bound.Min().y.value + bound.Size().y.value;
  // The order grows by one for each whole unit below the top edge of the mesh. With top 200000 and
  // y 153000, 47000 / 10000 gives 4, and the result is 5. An actor on the edge gets 1, above the 0
  // used for the dead.
  return static_cast<int>((top - y) / 10000) + 1;
}

void BaseActor::UpdateSortOrder() {
  const int order = CalcSortOrder();
  // The renderers are walked only when the order changes, not at every movement.
  if (order == _sort_order) return;
  _sort_order = order;
  FindSpriteRenderers();
  // By layer id: a name copy per renderer would allocate every update.
  const KeptOrderLayers& kept = TheKeptOrderLayers();
  for (engine::RendererOrder* entry : _sprite_orders) {
    if (!kept.Keeps(entry->layer_id)) entry->order = order;
  }
}

bool BaseActor::IsFogRevealed() const {
  MatchManager* match = MatchManager::instance();
  if (isMyTeam() || match == nullptr) return true;
  BattleServices& services = BattleServices::instance();
  const std::optional<int> viewer = services.viewer_team();
  if (!viewer) return true;
  const float now = EngineClock();
  // A time of 0 marks a cache not yet filled. An answer taken at 10.00 is reused until the clock
  // passes 10.15, so callers may see one slightly out of date.
  if (now > fog_revealed_cache_time || fog_revealed_cache_time == 0.0f) {
    const int team = *viewer;
    bool revealed = match->match_fog().IsRevealed(team, Position());
    // Replays, rookie battles, 3v3-style maps and unfogged matches show what
    // either side sees.
    if (!revealed && (match->is_replay() || match->is_rookie_battle() || match->is_3v3_map_style() ||
                      !services.fog_drawn())) {
      revealed = match->match_fog().IsRevealed(MatchManager::getOpponentTeamType(team), Position());
    }
    fog_revealed_cache = revealed;
    fog_revealed_cache_time = now + kFogCacheSeconds;
  }
  return fog_revealed_cache;
}

// --- Team marker ---

void BaseActor::setupTeamMarkerColor() {
  // The marker searched last is remembered, so a search that found no renderer is not repeated
  // until the marker changes.
  if (_team_marker != _team_marker_renderer_of) {
    _team_marker_renderer_of = _team_marker;
    _team_marker_renderer =
        _team_marker != nullptr ? _team_marker->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  }
  // The owner test must come first: isPlayerBrain also answers true without an owner, and the
  // minion branch below reads the owner.
  if (_team_marker_renderer == nullptr || _owner_brain == nullptr) return;
  // The local player's own units stand out from their allies'; minions
  // are never the player's own.
  if (isPlayerBrain() && !is_minion()) {
    _team_marker_renderer->set_color(GameConst::Team3v3::TeamColor::light_blue);
  } else {
    _team_marker_renderer->set_color(_owner_brain->getTeamMarkerColor());
  }
}

void BaseActor::OnDisable() { clearTeamMask_n_Color(); }

void BaseActor::SetEffectPos(engine::Transform* tr_effect) const {
  if (tr_effect == nullptr) return;
  const Vector3f at = _team_marker != nullptr ? _team_marker->transform().localPosition() : Vector3f{0.0f, 0.0f, 0.0f};
  // This is a local position, so the effect meets the marker only if both share the same parent
  // space; without a marker it goes to its parent's origin.
  tr_effect->SetLocalPosition(at);
}

// --- Attachment points ---

Vector2f BaseActor::status_position() const {
  // The attachment points follow the shown position, not the simulated one, so what is placed
  // there moves with the sprite.
  const Vector2f shown = VisualPosition();
  const Vector2f o = _actor_data != nullptr ? _actor_data->status_position : Vector2f{0.0f, 0.0f};
  return {shown.x + o.x, shown.y + o.y};
}

Vector2f BaseActor::time_position() const {
  const Vector2f shown = VisualPosition();
  const Vector2f o = _actor_data != nullptr ? _actor_data->time_position : Vector2f{0.0f, 0.0f};
  return {shown.x + o.x, shown.y + o.y};
}

Vector2f BaseActor::base_position() const {
  const Vector2f shown = VisualPosition();
  const Vector2f o = _actor_data != nullptr ? _actor_data->base_position : Vector2f{0.0f, 0.0f};
  return {shown.x + o.x, shown.y + o.y};
}

Vector2f BaseActor::base_position_local() const {
  const Vector2f o = _actor_data != nullptr ? _actor_data->base_position : Vector2f{0.0f, 0.0f};
  const Vector3f scale = transform().localScale();
  // A zero scale (a hidden pooled clone) leaves the offset as it is.
  return {scale.x != 0.0f ? o.x / scale.x : o.x, scale.y != 0.0f ? o.y / scale.y : o.y};
}
