#pragma once
// A mana mine on one of the battlefield's mine slots. Once active it pays
// its owner mana at a fixed interval, with amounts of their own in the two
// boost phases near the end of the match and on enhanced mine fields. A
// destroyed mine stays on its slot for a configured delay, paying nothing
// and holding no territory, then is removed and reported with itself as the
// attacker.

#include "actors/buildings/Building.h"

class Mine : public Building {
 public:
  Mine() = default;
  Mine(const Mine& other) : Building(other) {}

  bool is_enchanced() const { return _is_enchanced; }
  bool is_waiting_delete() const { return _remain_delete_frame > 0; }
  int remain_delete_frame() const { return _remain_delete_frame; }
  int remain_refill_mana() const { return _remain_refill_mana; }
  int refill_interval() const { return _refill_interval; }
  IntFloat current_refill_amount() const;
  virtual void UpdateRefillAmount();
  void SetRefillExtraAddAmount(IntFloat add_amount, BaseActor* artifact) {
    _refill_extra_add = add_amount;
    _artifact_actor = artifact;
  }

  IntFloat domination_range() const override;
  void Init() override;
  void doStep() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  using Building::Spawn;
  // Tells the territory view the slot is free again (view state only).
  void Despawn() override;
  void ProcessEtc() override;
  void OnBuildingActivated() override;
  void Start_Dead(BaseActor* attacker) override;

 protected:
  void RemoveAfterDelay();

  bool _is_enchanced = false;
  int _remain_refill_mana = 0;
  int _refill_interval = 0;
  IntFloat _refill_amount;
  IntFloat _refill_amount_boost1;
  IntFloat _refill_amount_boost2;
  IntFloat _refill_extra_add;
  BaseActor* _artifact_actor = nullptr;
  int _remain_delete_frame = 0;
};
