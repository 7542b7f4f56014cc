#pragma once
// Keeps one status bar per battlefield actor: a bar is made when the field
// spawns an actor that can be picked then, of the kind the actor needs,
// from pooled copies of the templates, and goes back to the pool when the
// field removes the actor or a new match is prepared.

#include <unordered_map>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class BaseActor;
class Field;
class UIActorStatus;
class UIActorStatus_WithShield;
class UIActorStatus_TownHall;
class UIActorStatus_Hero;
class UIActorStatus_TimeGuage;
class UIActorStatus_MouseBalloon;

class UIActorStatusRoot : public UISingleton<UIActorStatusRoot> {
 public:
  // Set in the scene.
  UIActorStatus* item_source = nullptr;
  UIActorStatus_WithShield* item_source_width_shield = nullptr;
  UIActorStatus_TownHall* item_source_townhall = nullptr;
  UIActorStatus_Hero* item_source_hero = nullptr;
  UIActorStatus_TimeGuage* item_source_time_gauge = nullptr;
  UIActorStatus_MouseBalloon* item_source_mouse_balloon = nullptr;
  engine::Image* gauge_grid_source = nullptr;

  // The registry with its templates, on the battlefield object.
  static UIActorStatusRoot* Build(engine::GameObject& field);

  // Hides the templates and listens to the field's spawns and removals.
  void InitSingleton() override;
  // Every bar back to the pool; the actors already on the field (the
  // screen is made after the halls stand) get theirs.
  void PrepareBattle() override;
  void OnDestroy() override;

  void Register(BaseActor* actor);
  void Unregister(BaseActor* actor);
  void RemoveAll();
  UIActorStatus* createOne(BaseActor* actor, bool is_shield);

  const std::unordered_map<const BaseActor*, UIActorStatus*>& item_dic_status() const { return item_dic_; }
  UIActorStatus* Find(const BaseActor* actor) const;

 private:
  void InstallCallbacks(bool install);
  std::unordered_map<const BaseActor*, UIActorStatus*> item_dic_;
  const Field* listened_field_ = nullptr;
};
