#pragma once
// Upgrade cards: an invisible actor that cannot be hurt and stays for the
// rest of the match, giving its team a lasting effect from its base-power
// row. Buildings of its team tell it when they finish (OnActorActivated),
// so what is raised after the card was played gets the effect too.
//   BlackMine      every finished mine refills param1 more mana (param2
//                  for an enhanced one) and has param3 more hit points.
//   BlessOfForest  every finished structure below full heals param1 every
//                  10 steps while the team's town hall stands.
//   ArousalHero    the team's hero cards gain param1 hit points; heroes on
//                  the field take the arousal effects (life steal param2).
// Presentation: the local player's card marks its hand slot; the black mine
// sets an aura on each mine it boosts, the blessing one on each building it
// heals, on while the building is below full. None of it feeds back.

#include <utility>
#include <vector>

#include "actors/BaseActor.h"
#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Transform;
}  // namespace engine

class Building;
class Mine;

class UpgradeTypeActor : public BaseActor {
 public:
  // Narrow screens (width / height below this) show the marker smaller.
  static constexpr float kNarrowScreenRatio = 0.56f;
  static constexpr float kNarrowMarkerScale = 0.838f;

  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void OnDisable() override;
  virtual void OnActorActivated(BaseActor* actor) { (void)actor; }
  bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) override;
  // Nothing can hurt it, so nothing may choose it as a target (a fighter
  // would stand hitting it for the rest of the match).
  bool can_pick() const override { return false; }
  // The first-reveal report of the actor base does not run for a card.
  void ProcessEtc() override {}
  // Tells every upgrade card of `building`'s team that it finished.
  static void InformActivated(Building& building);
  engine::Transform* hand_slot_marker() const { return _effect_ui_slot.get(); }

 protected:
  IntFloat Param(int n) const;
  // The team's live actor list, set at spawn.
  const std::vector<BaseActor*>* _list_team_actor = nullptr;
  void TakeTeamList();

 private:
  void MarkHandSlot();
  engine::Ref<engine::Transform> _effect_ui_slot;
  // The marker's transforms and their own scales, put back before it goes
  // back to its pool.
  std::vector<std::pair<engine::Transform*, Vector3f>> _list_effect_ori_scale;
  bool _apply_ratio = false;
};

class BlackMine : public UpgradeTypeActor {
 public:
  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void OnActorActivated(BaseActor* actor) override;

 private:
  void Apply(Mine& mine);
  void ShowOn(Mine& mine);
};

class BlessOfForest : public UpgradeTypeActor {
 public:
  static constexpr int kRefreshFrames = 10;
  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void doStep() override;
  void OnActorActivated(BaseActor* actor) override;
  void OnDisable() override;
  // The building's aura goes (destroyed or taken by another team).
  void RemoveAura(Building* building);
  // The building's aura, none before its first healing.
  engine::Transform* aura_of(const Building* building) const;
  int next_refresh_frame() const { return _next_refresh_frame; }

 private:
  struct Aura {
    const Building* building;
    engine::Ref<engine::Transform> clone;
  };
  void HealAround();
  void StartEffect(const BaseActor& building) const;
  void ShowAura(Building& building, bool on);
  int _next_refresh_frame = kRefreshFrames;
  // In the order the buildings were first healed.
  std::vector<Aura> _dic_aura;
};

class ArousalHero : public UpgradeTypeActor {
 public:
  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void doStep() override;

 private:
  ActorData* _effect_hp_gain = nullptr;
};
