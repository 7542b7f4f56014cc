#pragma once
// The town halls of the team match and of one-against-one matches on a
// 3v3-style map. Their tier upgrades start by themselves at the configured
// match frames (the same frames for every hall of a team), not by input.
//
//   TownHall_3v3_Base  the automatic upgrades.
//   TownHall_3v3_Main  a team's main castle: losing it loses the match; it
//                      places its team's sub halls when it spawns, burns in
//                      sudden death and never shoots at a sub hall.
// The sub halls, which change hands instead of falling, are in
// TownHall_3v3_Sub.h.

#include "actors/buildings/TownHall.h"

class TownHall_3v3_Base : public TownHall {
 public:
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using TownHall::Spawn;
  void doStep() override;
  // Starts the next tier's upgrade in exactly the configured frame (the
  // test is for equality), unless one runs or the owner is at the last tier.
  virtual void check_n_start_AutoUpgrade();
};

class TownHall_3v3_Main : public TownHall_3v3_Base {
 public:
  // The team match takes the reference row's ranges; a one-against-one on a
  // 3v3-style map its rule ranges.
  IntFloat domination_range() const override;
  IntFloat unit_spawn_range() const override;
  void Init() override;
  // The base's spawn, then the team's sub halls at the map's castle places.
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using TownHall::Spawn;
  bool CanAttack(BaseActor* target) override;

 protected:
  bool burns_in_team_match() const override { return true; }

 private:
  void SpawnSubTownHalls();

  IntFloat _3v3_rule_domination_range;
  IntFloat _3v3_rule_unit_spawn_range;
};
