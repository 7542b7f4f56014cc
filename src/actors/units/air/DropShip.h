#pragma once
// A drop ship: flies straight from where it was spawned to its drop point,
// drops its card's cargo there (2 frames), then flies along its own column
// off the field (toward row 50 for team 0, row -5 for team 1) and leaves it,
// reporting its own end. Shot down on the way, it drops where it falls;
// shot down after the drop, nothing more. It never fights, returns or
// gathers. The cargo itself is the rules' (event 4 of the owner).

#include "actors/units/Character.h"

class DropShip : public Character {
 public:
  // Step codes of the drop and the move-out.
  static constexpr int kDead = 1;
  static constexpr int kNextStage = 2;
  static constexpr int kWaiting = 3;

  DropShip() = default;
  DropShip(const DropShip& other) : Character(other) {}

  bool can_return() const override { return false; }
  bool can_gather() const override { return false; }
  void Init() override;
  void Start_Dead(BaseActor* attacker) override;
  // Its flight is its only command: no attack-move after the deploy.
  void onDeployEnd() override {}
  void StartCommand_AttackMove() override {}

  // Records the drop here (every client) once; the owner's brain announces it.
  void DropUnits();
  virtual void StartCommand_Transport(RVO::Vector2 target_position);
  void UpdateCommand_Transport();
  void StartCommand_Drop();
  void UpdateCommand_Drop();
  void StartCommand_MoveOut();
  void UpdateCommand_MoveOut();

  RVO::Vector2 transport_target() const { return _transport_target; }
  bool drop_unit() const { return _drop_unit; }

 protected:
  bool Arrived() const;
  void Record(Const::CommandType type, int code);

  RVO::Vector2 _transport_target;
  bool _drop_unit = false;
};
