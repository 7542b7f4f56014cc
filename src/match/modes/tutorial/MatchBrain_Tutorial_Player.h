#pragma once
// The tutorial player's rules: the ordinary hand and input path, bent so
// the lesson cannot be lost and its steps can be checked. The player's
// buildings carry a large health buff, the opening buildings never fall
// below half health, the opponent's hall starts halved, chosen units are
// cured once, the hero's skill waits at most 10 s, stage 2 moves the first
// camp and mine to fixed cells, and deployments are counted for the
// director's checks.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/NameHash.h"
#include "engine/scene/Routine.h"
#include "match/brain/MatchBrain.h"

class MatchBrain_Tutorial_Player : public MatchBrain {
 public:
  static constexpr int32_t tutorial_hero_attack_buff_id = engine::NameHash("tutorial.hero.attack");
  static constexpr int32_t tutorial_unit_add_hp_buff_id = engine::NameHash("tutorial.unit.add.hp");

  MatchBrain_Tutorial_Player();
  ~MatchBrain_Tutorial_Player() override;

  // Every field back to its first value, the stage-2 moves and the cure
  // list included: a pooled brain plays its next battle as a new one.
  void Reset(int32_t team_type) override;
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  void StartGame() override;
  void doStep() override;
  void RefillMana() override;
  void OnCompleteSpawnActor(BaseActor* actor) override;
  void AddMana(IntFloat d, int32_t gain_type) override;
  bool TrySpawnCard(MatchCard& card, IntVector2 cell_pos, int32_t try_spawn_count, RVO::Vector2 field_pos,
                    RVO::Vector2 drop_ship_start_pos) override;
  void SpawnBuilder(Building* target_building) override;
  void Check_n_Upgrade_TownHall() override;

  // The opening, once the town halls stand.
  bool has_scripted_opening() const override { return true; }
  void StartSpawnBuilding() override;
  void VisitModeState(MatchStateVisitor& v) const override;

  // ---- the director's operations ----
  void StartCheckSpawnFunnel() { check_spawn_funnel_ = false; }
  void set_refill_mana_active(bool active) { refill_mana_active_ = active; }
  // SetHalfHp on every building of the opponent's team.
  void HalveOpponentBuildings();
  void AddCureActorList(int32_t ref_id);
  // The health buff and a full heal for the player's actors of that card.
  void AddHpBuffToActors(int32_t ref_id);
  BaseActor* SpawnGhostCard(MatchCard& card, RVO::Vector2 field_pos);
  int32_t GetSpawnUnitCount(int32_t ref_id) const;
  // ---- end of the director's operations ----

  void SetHalfHp(BaseActor* target_actor);
  // A buff counts from the actor's next buff step; the battles' set-up
  // reads the health it gives at once, so its sums are made now.
  static void CountBuffsNow(BaseActor* actor);
  // 0: hero attack, 1: health +10000000, 2: minus half the maximum health.
  void AddBuffSpawnActor(BaseActor* actor, int32_t value_type);
  void AddSpawnUnitCount(int32_t ref_id);

  int32_t tutorial_step() const { return tutorial_step_; }
  int32_t stage_index() const { return stage_index_; }
  bool hero_heal() const { return hero_heal_; }
  int32_t prev_hp_max() const { return prev_hp_max_; }
  bool first_spawn() const { return first_spawn_; }
  bool first_mine_spawn() const { return first_mine_spawn_; }
  bool check_spawn_funnel() const { return check_spawn_funnel_; }
  bool refill_mana_active() const { return refill_mana_active_; }
  // By actor id: a pointer could name another actor once the pool reuses
  // a removed one, and which one would depend on the pool's history.
  const std::vector<int32_t>& list_already_spawn_building() const { return list_already_spawn_building_; }
  const std::vector<int32_t>& list_cure_actor() const { return list_cure_actor_; }

 private:
  void CheckSpawnFunnel(int32_t ref_id);
  // The buff, a buff step through the health update, then the heal.
  void BuffAndHeal(BaseActor* actor, int32_t value_type, IntFloat heal);
  // The live actor of that id on the team's side of the field, or null.
  BaseActor* OnField(int32_t team, int32_t id) const;
  engine::Routine _FindHero();

  int32_t tutorial_step_ = 0;
  std::vector<BaseActor*> list_ghost_actor_;
  bool refill_mana_active_ = true;
  bool hero_heal_ = false;
  int32_t prev_hp_max_ = -1;
  int32_t stage_index_ = -1;
  bool first_spawn_ = false;
  bool first_mine_spawn_ = false;
  // Insertion-ordered: the opening places them in this order.
  std::vector<std::pair<int32_t, std::vector<IntVector2>>> dic_spawn_positions_;
  std::vector<std::pair<int32_t, int32_t>> dic_unitSpawn_count_;
  std::vector<int32_t> list_already_spawn_building_;  // this brain's team
  std::vector<int32_t> list_cure_actor_;              // team 0
  bool check_spawn_funnel_ = true;
};
