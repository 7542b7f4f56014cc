/*
 * Keeps a display copy of a building on the board until the viewer's fog reveals its cell. spawn
 * clones a bare template made in code, and init places the clone at the board's origin and hangs
 * the actor under it. FixedUpdate polls the fog and, on a reveal, gives the actor back before
 * returning the effect itself. The pool's message takes the same path through ReturnActor, so the
 * actor is also released when the effect is taken back early.
 */
#include "actors/effects/Effect_Relics.h"

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Transform.h"
#include "engine/assets/TemplateCatalogue.h"
#include "match/fog/MatchFog.h"

namespace {

void RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<Effect_Relics>("OnDeleteByGameObjectCache",
                                                               &Effect_Relics::OnDeleteByGameObjectCache);
    return true;
  }();
  (void)registered;
}

}  // namespace

// The template lives in the engine's own catalogue, so that it goes with
// the engine and a later engine makes its own.
ActorData* Effect_Relics::Source() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return nullptr;
  if (engine::GameObject* found = e->templates().Find(kSourceName)) return found->GetComponent<ActorData>();
  engine::GameObject* source = e->templates().Create(kSourceName);
  auto* data = source->AddComponent<ActorData>();
  // The name has to match the class's row in the effect class table.
  data->set_actor_class("Effect_Relics");
  return data;
}

Effect_Relics* Effect_Relics::spawn(BaseActor* actor, const MatchFog* fog) {
  if (actor == nullptr) return nullptr;
  // Must come before the clone exists, so that the pool's message can reach it and release the
  // actor.
  RegisterMessages();
  auto* relic = CloneAs<Effect_Relics>(Source(), Board());
  if (relic != nullptr) relic->init(actor, fog);
  return relic;
}

void Effect_Relics::init(BaseActor* actor, const MatchFog* fog) {
  BeginUse();
  _match_fog = fog;
  _actor = actor;
  _cell_position = actor->CellPosition();
  BattleServices& viewer = BattleServices::instance();
  // A viewer without a team is treated as team 0 for the fog test.
  _player_team_type = viewer.viewer_team().value_or(0);
  transform().SetParent(Board(), false);
  // A pooled clone may keep the transform of its last use. With everything neutral here, the
  // actor's local position below is also its position on the board.
  transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  transform().SetLocalRotationZ(0.0f);
  const bool mirror = viewer.board_mirrored();
  const RVO::Vector2 p = actor->Position();
  const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
  actor->transform().SetParent(&transform(), false);
  // On a mirrored board both axes flip: an actor at (3, 5) is placed at (-3, -5). The fog test
  // keeps using the unflipped cell.
  actor->transform().SetLocalPosition({mirror ? -x : x, mirror ? -y : y, 0.0f});
}

void Effect_Relics::FixedUpdate() {
  if (!_actor || _match_fog == nullptr) return;
  if (!_match_fog->IsRevealed(_player_team_type, _cell_position.x, _cell_position.y)) return;
  // The actor leaves first, so that it is not still a child when the relic goes back to the pool.
  ReturnActor();
  Return();
}

// Only while the actor is still its own: a purge may have taken it back to
// its pool already, and a second release would hand it out twice.
void Effect_Relics::ReturnActor() {
  BaseActor* actor = _actor.get();
  // Cleared before the release, so a second call, such as the one from the pool's message after a
  // reveal, finds no actor and does nothing.
  _actor = nullptr;
  if (actor != nullptr && actor->transform().parent() == &transform()) BaseActor::DestroyActor(actor);
}

void Effect_Relics::OnDeleteByGameObjectCache() { ReturnActor(); }
