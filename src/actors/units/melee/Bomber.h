#pragma once
// A walking unit that blows itself up. It attack-moves like any unit until
// its target's walkable outline comes within its dash range, then dashes at
// that point through the crowd and explodes on arrival, on touching another
// enemy or when its dash time runs out; in reach without dashing it
// explodes through the ordinary attack. From the dash or the attack on its
// hit points are 0: it can no longer be hurt, killed or chosen. The blast
// lands after it left the field; it never goes through the normal death.

#include "actors/units/Character.h"

class Bomber : public Character {
 public:
  // Step codes: the attack-move step that started the dash, then the dash's own.
  static constexpr int kDashStarted = 4000;
  static constexpr int kDashEndedAtPoint = 1;
  static constexpr int kDashTouchedEnemy = 2;
  static constexpr int kDashEnemyNear = 3;
  static constexpr int kDashNoEnemy = 4;

  Bomber() = default;
  Bomber(const Bomber& other) : Character(other) {}

  bool dashing = false;
  int dash_remain_frame = 0;

  virtual void StartCommand_DashBomb(RVO::Vector2 pos);
  virtual void UpadteCommand_DashBomb();

  void RVO_Preprocess() override;
  bool can_return() const override { return Character::can_return() && !dashing; }
  void Init() override;
  void RecalcStats() override;
  void Start_AttackAnimation() override;
  void Process_Attack() override;
  void Start_Dead(BaseActor* attacker) override;
  void Despawn() override;
  int UpdateCommand_AttackMove_Sub_TargetIsAlive() override;
  void ShowAttackAnimation_InCastle() override;

  // The actor the dash was aimed at (team and id), still it, alive and in
  // reach; none otherwise.
  BaseActor* DashTargetInReach();

 protected:
  // Reserves the blast's damage.
  void ProcessBomb();
  void ShowDust(bool shown);

  engine::GameObject* _dust_effect = nullptr;
  // What the dash was aimed at: a single-target bomber hits it on arrival.
  BaseActor* _dash_target = nullptr;
  int _dash_target_team_type = -1;
  int _dash_target_id = -1;
  bool _exploded = false;
};
