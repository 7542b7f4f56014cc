#pragma once
// What the heroes whose skill is cast at a point after a walk into range
// share (the meteor shower, the tower, the lightning strike): the walk
// under a skill command, its cancel, no return while it runs, and the step
// code each frame of the command records. `Base` is the kind of hero.

#include "actors/units/Hero.h"
#include "foundation/FrameTime.h"
#include "refdata/actors/RefHeroSkill.h"

template <class Base>
class SkillWalkHero : public Base {
 public:
  SkillWalkHero() = default;
  SkillWalkHero(const SkillWalkHero& other) : Base(other) {}

  bool can_return() const override { return !this->in_skill_command() && Base::can_return(); }
  bool is_need_moving_for_use_active_skill() const override { return true; }
  bool is_moving_for_use_active_skill() const override { return _moving_for_use_active_skill; }
  void Init() override {
    Base::Init();
    _moving_for_use_active_skill = false;
    active_skill_step = 0;
  }
  void CancelMovingForUseActiveSkill() override {
    if (_moving_for_use_active_skill) this->StartCommand_AttackMove();
    _moving_for_use_active_skill = false;
  }

  // 0 while walking; then the skill's own steps.
  int active_skill_step = 0;
  // The casting distance the walk must reach.
  IntFloat active_skill_range;

 protected:
  // Starts the skill command run by `update` and the walk toward `position`,
  // to within the row's `reach_column` cells. False (nothing started)
  // without a skill row or when the command is refused.
  bool BeginSkillWalk(RVO::Vector2 position, IntFloat RefHeroSkill::*reach_column, BaseActor::CommandHandle update) {
    const RefHeroSkill* row = this->active_skill_row();
    if (row == nullptr || !this->BeginSkillCommand(position, update)) return false;
    active_skill_range = row->*reach_column * this->_grid_size.x;
    active_skill_step = 0;
    _moving_for_use_active_skill = true;
    return true;
  }
  // The step's code, kept on the command and in the desync journal.
  void RecordSkillStep(int code) {
    if (this->_cur_command != nullptr) this->_cur_command->process_step = code;
    if (this->_id != 0) this->RecordSyncDebugInfo(Const::CommandType::Skill, code);
  }
  // Step 0, the walk. Within `reach` the walk ends, `cast` runs and step 1
  // begins (1); an expired path is asked again (`expired_code`); else it
  // walks on (4).
  template <class Cast>
  int WalkToCast(IntFloat reach, int expired_code, Cast&& cast) {
    if (this->ReachToDestination(reach)) {
      _moving_for_use_active_skill = false;
      cast();
      active_skill_step = 1;
      return 1;
    }
    if (this->PathExpired()) {
      if (this->_cur_command != nullptr) this->SetDestination(this->_cur_command->target_position);
      return expired_code;
    }
    return 4;
  }
  // After the cast: fights on once it may attack again (5), else waits (6).
  int FightOnWhenReady() {
    if (FrameTime::frame >= this->next_attackable_frame) {
      this->StartCommand_AttackMove();
      return 5;
    }
    return 6;
  }

  bool _moving_for_use_active_skill = false;
};
