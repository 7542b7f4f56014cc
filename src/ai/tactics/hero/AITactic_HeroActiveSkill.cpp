#include "ai/tactics/hero/AITactic_HeroActiveSkill.h"

#include "actors/BaseActor.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/fight/AISquad.h"
#include "foundation/FrameTime.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefHeroSkill.h"

void AITactic_HeroActiveSkill::Init(MatchBrain_AI* owner) {
  AITactic::Init(owner);
  _card_hero = owner_hero();
  _skill_hero = _card_hero != nullptr ? _card_hero->skill(Const::HeroSkillType_Active) : nullptr;
  _target_cell = nullptr;
}

bool AITactic_HeroActiveSkill::SkillNeedsTarget() const {
  const RefHeroSkill* row = _skill_hero != nullptr ? _skill_hero->ref_skill() : nullptr;
  return row != nullptr && row->need_target;
}

void AITactic_HeroActiveSkill::Analyze() {
  Reset();
  if (now() < _cool_down_frame || _card_hero == nullptr || _skill_hero == nullptr) return;
  if (_card_hero->state() != Const::HeroState_InField || !_skill_hero->CanUse()) return;
  BaseActor* hero = _owner->hero_actor();
  if (hero == nullptr || hero->is_returning()) return;
  AIFieldStatus_Cell* cell = _ai_field_status->GetCellFromPosition(hero->Position());
  if (cell == nullptr || cell->enemy_units().empty()) return;
  _target_cell = cell;
  bool needs_target = SkillNeedsTarget();
  if ((needs_target && cell->enemy_units().size() > 3) || (!needs_target && hero->attack_target() != nullptr)) {
    _desirity = AIConst::Desirity_High;
  }
}

IntVector2 AITactic_HeroActiveSkill::FindSkillUseTarget() const {
  return _target_cell != nullptr ? AISquad::MeanPosition(_target_cell->enemy_units()) : IntVector2();
}

AICommand* AITactic_HeroActiveSkill::MakeCommand() {
  AICommand* command = _owner->command(AIConst::CommandType_Hero_ActiveSkill);
  if (command == nullptr) return nullptr;
  command->SetParam(SkillNeedsTarget() ? AICommand_Param::Create(FindSkillUseTarget()) : nullptr);
  _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
  return command;
}
