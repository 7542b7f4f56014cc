/*
 * Spawns the debris of a unit after a delay, with the unit's look captured beforehand.
 * SpawnDelayed packs the look into the context pointer and SetUpWhenShown unpacks it into setup
 * once the clone appears. init must have run before setup, since it collects the renderers that
 * setup sorts. setup also schedules the later move to the shadow layer, tagged with the spawn
 * serial. Team colours are applied separately, from the render callback that init hooks up.
 */
#include "actors/effects/Effect_DisarmParts.h"

#include <cmath>
#include <cstdint>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/presentation/TeamColorData.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/RendererEventTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/MainControl.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"

namespace {

constexpr std::string_view kLayerAttachment = "Actor_Attachment";
constexpr std::string_view kLayerShadow = "Shadow_Effect";

void RunLandOnShadowLayer(const engine::MainControl::Action& a) {
  auto* effect = dynamic_cast<Effect_DisarmParts*>(a.object.get());
  // A clone returned and spawned again meanwhile keeps its new timing.
  if (effect == nullptr || effect->spawn_serial() != static_cast<uint64_t>(a.i)) return;
  effect->LandOnShadowLayer();
}

// The context is never a real address: it carries all 64 bits of the packed look, so nothing has
// to be allocated or freed if the spawn never happens.
static_assert(sizeof(void*) >= sizeof(uint64_t), "the look rides in a pointer-sized context");

// The look rides in the delayed spawn as one value: the directions in
// fiftieths (the animator's snapped values, within a byte), the side, the
// local-team flag and the sort order.
void* PackLook(const Effect_DisarmParts::Look& look) {
  // A direction of -1 becomes -50, stored as byte 206, and reads back as -1; 0.7071 becomes 35 and
  // reads back as 0.7. Values must stay within -2.56 and 2.54 to fit.
  const auto byte = [](float v) { return static_cast<uint64_t>(static_cast<uint8_t>(static_cast<int8_t>(std::lround(v * 50.0f)))); };
  // Bits 0 to 7 hold x, 8 to 15 y, 16 to 23 the team, 24 the flag and 32 to 63 the sort order.
  // Each signed value passes through an unsigned type of its own width first; otherwise the sign
  // bits of a negative one would overwrite the fields above it. The team has to fit a signed byte.
  const uint64_t packed = byte(look.direction_x) | byte(look.direction_y) << 8 |
                          static_cast<uint64_t>(static_cast<uint8_t>(look.team_type)) << 16 |
                          static_cast<uint64_t>(look.is_my_team ? 1 : 0) << 24 |
                          static_cast<uint64_t>(static_cast<uint32_t>(look.sort_order)) << 32;
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(packed));
}

void SetUpWhenShown(Effect_Single* effect, void* context) {
  auto* parts = dynamic_cast<Effect_DisarmParts*>(effect);
  if (parts == nullptr) return;
  const auto packed = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(context));
  // Keeps only the low byte of what it is given, so callers shift the wanted field down and need
  // not mask it. The order of shifts must match PackLook.
  const auto direction = [](uint64_t b) { return static_cast<float>(static_cast<int8_t>(static_cast<uint8_t>(b))) / 50.0f; };
  parts->setup(static_cast<int8_t>(static_cast<uint8_t>(packed >> 16)), ((packed >> 24) & 1) != 0, direction(packed),
               direction(packed >> 8), static_cast<int32_t>(static_cast<uint32_t>(packed >> 32)));
}

}  // namespace

Effect_DisarmParts::Look Effect_DisarmParts::LookOf(const BaseActor& unit) {
  Look look;
  look.team_type = unit.team_type();
  look.is_my_team = unit.isMyTeam();
  // A unit without an animator leaves both directions at zero.
  if (engine::Animator* animator = unit.main_animator()) {
    look.direction_x = animator->GetFloat(Const::Param_DirectionX);
    look.direction_y = animator->GetFloat(Const::Param_DirectionY);
  }
  look.sort_order = unit.sort_order();
  return look;
}

void Effect_DisarmParts::SpawnDelayed(ActorData* tmpl, Vector2f position, float seconds, Effect_Param* param,
                                      const Look& look) {
  // The look travels by value, so the unit itself is not needed any more when the delay runs out.
  Effect_Single::SpawnDelayed(tmpl, position, seconds, param, &SetUpWhenShown, PackLook(look));
}

ObjectCache<engine::MaterialPropertyBlock>& Effect_DisarmParts::mblock_cache() {
  static ObjectCache<engine::MaterialPropertyBlock> cache;
  return cache;
}

void Effect_DisarmParts::init() {
  if (!_team_color_data_taken) {
    _team_color_data_taken = true;
    _team_color_data = _actor_data != nullptr ? _actor_data->team_color_data() : nullptr;
  }
  if (!_sprite_renderers_found && gameObject() != nullptr) {
    _sprite_renderers_found = true;
    _sprite_renderers = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  }
  // Every spawn starts with empty caches, so its colours are applied anew.
  _sprite_cache.assign(_sprite_renderers.size(), std::string());
  _texture_cache.assign(_sprite_renderers.size(), nullptr);
  // Only templates that colour their children dynamically get the render callback; for others
  // OnWillRenderObject is not hooked up here.
  if (_actor_data != nullptr && _actor_data->team_color_type == ActorData::TeamColorType::Dynamic_in_Child &&
      _renderer_event_trigger == nullptr && gameObject() != nullptr) {
    _renderer_event_trigger = gameObject()->GetComponentInChildren<RendererEventTrigger>(true);
    if (_renderer_event_trigger != nullptr) {
      // Existing handlers are dropped first, so the trigger calls this effect once per event. The
      // handler holds a plain `this`, and the pointer test above keeps it from being installed
      // again on reuse.
      _renderer_event_trigger->will_render_object.clear();
      _renderer_event_trigger->will_render_object.emplace_back([this] { OnWillRenderObject(); });
    }
  }
}

void Effect_DisarmParts::setup(int32_t team_type, bool is_my_team, float direction_x, float direction_y,
                               int sort_order) {
  _team_type = team_type;
  _is_my_team = is_my_team;
  _sort_order = sort_order;
  engine::Animator* animator = _actor_data != nullptr ? _actor_data->animator : nullptr;
  if (animator != nullptr) {
    animator->SetFloat(Const::Param_DirectionX, direction_x);
    animator->SetFloat(Const::Param_DirectionY, direction_y);
  }
  for (engine::SpriteRenderer* sr : _sprite_renderers) {
    sr->set_sortingLayerName(kLayerAttachment);
    sr->set_sortingOrder(sort_order);
  }
  engine::MainControl::Action a;
  a.run = &RunLandOnShadowLayer;
  a.object = this;
  // The serial identifies this use of the clone; RunLandOnShadowLayer compares it and ignores an
  // action left over from an earlier use.
  a.i = static_cast<int64_t>(spawn_serial());
  engine::MainControl::instance().After(kShadowDelay, false, a);
}

void Effect_DisarmParts::LandOnShadowLayer() {
  for (engine::SpriteRenderer* sr : _sprite_renderers) {
    // The order given to setup is kept; only the layer changes.
    sr->set_sortingLayerName(kLayerShadow);
    sr->set_sortingOrder(_sort_order);
  }
}

void Effect_DisarmParts::OnWillRenderObject() {
  if (_team_color_data == nullptr) return;
  // One block is borrowed for the whole pass and pushed back at the end, so the loop must not
  // return early.
  engine::MaterialPropertyBlock* block = mblock_cache().Pop();
  // The colour depends on the local side alone: entry 0 for the player's own team, entry 1 for any
  // other.
  const engine::Color color = Const::TeamColors[_is_my_team ? 0 : 1];
  for (size_t i = 0; i < _sprite_renderers.size() && i < _sprite_cache.size(); ++i) {
    engine::SpriteRenderer* sr = _sprite_renderers[i];
    if (sr->sprite() == _sprite_cache[i]) continue;
    _sprite_cache[i] = sr->sprite();
    const engine::Texture* mask = _team_color_data->GetMaskTexture(sr->sprite());
    // Two sprites can share a mask, for example frames of one animation, and then the renderer's
    // block still fits. The cache starts at null, so a first lookup that yields null sets no
    // block.
    if (mask == _texture_cache[i]) continue;
    _texture_cache[i] = mask;
    // The block still holds the previous renderer's values, or those of whoever borrowed it last.
    block->Clear();
    block->SetColor(Const::Material_TeamColor, color);
    block->SetTexture(Const::Material_TeamMask, mask);
    sr->SetPropertyBlock(*block);
  }
  mblock_cache().Push(block);
}
