#pragma once
// Debris of a unit losing parts (the shield mouse's falling shield): its
// sprites wear the owner side's team colour where their sprite has a mask,
// face the direction the unit faced, and drop from the attachment layer to
// the shadow layer a moment after they appear.

#include <cstdint>
#include <string>
#include <vector>

#include "actors/effects/Effect_Single.h"
#include "foundation/pools/ObjectCache.h"

class BaseActor;
class RendererEventTrigger;
class TeamColorData;

namespace engine {
class MaterialPropertyBlock;
class SpriteRenderer;
class Texture;
}  // namespace engine

class Effect_DisarmParts : public Effect_Single {
 public:
  // Seconds from `setup` until the parts lie on the shadow layer.
  static constexpr float kShadowDelay = 0.1875f;

  // How the parts are set up when they appear.
  struct Look {
    int32_t team_type = 0;
    bool is_my_team = false;
    float direction_x = 0.0f;
    float direction_y = 0.0f;
    int sort_order = 0;
  };
  // The unit's side, facing and drawing order as they are now.
  static Look LookOf(const BaseActor& unit);
  // Spawns `tmpl` after `seconds` at `position` and sets it up with `look`
  // (captured now) when it appears.
  static void SpawnDelayed(ActorData* tmpl, Vector2f position, float seconds, Effect_Param* param, const Look& look);

  void init() override;
  void setup(int32_t team_type, bool is_my_team, float direction_x, float direction_y, int sort_order);
  // Just before drawing: team colour and mask on the renderers whose sprite,
  // then mask, changed since the last time.
  void OnWillRenderObject();
  // The sprites move to the shadow layer (the timed step of `setup`).
  void LandOnShadowLayer();

  const std::vector<engine::SpriteRenderer*>& sprite_renderers() const { return _sprite_renderers; }

 private:
  TeamColorData* _team_color_data = nullptr;
  bool _team_color_data_taken = false;
  std::vector<engine::SpriteRenderer*> _sprite_renderers;
  bool _sprite_renderers_found = false;
  std::vector<std::string> _sprite_cache;
  std::vector<const engine::Texture*> _texture_cache;
  RendererEventTrigger* _renderer_event_trigger = nullptr;
  bool _is_my_team = false;
  int32_t _team_type = 0;
  int _sort_order = 0;

  static ObjectCache<engine::MaterialPropertyBlock>& mblock_cache();
};
