#pragma once
// The last-seen picture of an enemy building that fell out of the local
// player's sight: a display copy of it (no id, never stepped, in no list)
// held where the building stood until the local player's fog reveals that
// cell again, in the first engine fixed step that does.
//
// Presentation only: the copy differs between clients and nothing of the
// match reads it.

#include "actors/effects/Effect_Single.h"
#include "engine/scene/Object.h"
#include "foundation/maths/IntVector2.h"

class BaseActor;
class MatchFog;

class Effect_Relics : public Effect_Single {
 public:
  static constexpr const char* kSourceName = "Effect/Effect_Relics";

  Effect_Relics() = default;
  Effect_Relics(const Effect_Relics& other) : Effect_Single(other) {}

  // Holds the relic actor under a pooled relic object on the board; none
  // outside a match's engine. The template is made on first use.
  static Effect_Relics* spawn(BaseActor* actor, const MatchFog* fog);

  using Effect_Single::init;
  void init(BaseActor* actor, const MatchFog* fog);
  void FixedUpdate() override;
  // Taken back by the pool (its end or a purge): the actor goes back first.
  void OnDeleteByGameObjectCache();

  BaseActor* actor() const { return _actor.get(); }
  IntVector2 cell_position() const { return _cell_position; }

 private:
  static ActorData* Source();
  void ReturnActor();

  const MatchFog* _match_fog = nullptr;
  IntVector2 _cell_position;
  engine::Ref<BaseActor> _actor;
  int _player_team_type = 0;
};
