/*
 * Decides whether the hero's active skill is worth using now and where to aim it. Analyze runs the
 * cheap checks on card, skill and hero first, then looks at the enemies in the hero's cell. The
 * point it finds stays in _aim until MakeCommand passes it on, so the analysis has to come first.
 */
#include "ai/tactics/hero/AITactic_HeroActiveSkill.h"

#include "actors/BaseActor.h"
#include "actors/units/Hero.h"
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
  // Both pointers are looked up once and may stay null; Analyze then never asks for the skill.
  _card_hero = owner_hero();
  _skill_hero = _card_hero != nullptr ? _card_hero->skill(Const::HeroSkillType_Active) : nullptr;
  _target_cell = nullptr;
  _aim = IntVector2();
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
  // A skill that costs mana spends none of what a waiting squad saves.
  if (_skill_hero->mana() > 0 && _owner->is_saving_mana()) return;
  AIFieldStatus_Cell* cell = _ai_field_status->GetCellFromPosition(hero->Position());
  if (cell == nullptr || cell->enemy_units().empty()) return;
  // Must be set before FindAim, which reads the enemies from this cell.
  _target_cell = cell;
  bool needs_target = SkillNeedsTarget();
  if ((needs_target && cell->enemy_units().size() > 3 && FindAim(*hero)) ||
      (!needs_target && hero->attack_target() != nullptr)) {
    _desirity = AIConst::Desirity_High;
  }
}

// On false, _aim still holds the last point tried, so it is only meaningful after true.
bool AITactic_HeroActiveSkill::FindAim(const BaseActor& hero) {
  const auto* skilled = dynamic_cast<const Hero*>(&hero);
  auto aimable = [skilled](IntVector2 p) {
    // An actor that is not a Hero has no aiming rule to ask, so every point is accepted for it.
    return skilled == nullptr || skilled->CanAimActiveSkillAt(RVO::Vector2(IntFloat(p.x), IntFloat(p.y)));
  };
  // The mean comes first because it lies amid the group; the enemies' own positions are the
  // fallback, in list order.
  _aim = FindSkillUseTarget();
  if (aimable(_aim)) return true;
  for (const BaseActor* enemy : _target_cell->enemy_units()) {
    _aim = AISquad::ToFieldUnits(enemy->Position());
    if (aimable(_aim)) return true;
  }
  return false;
}

IntVector2 AITactic_HeroActiveSkill::FindSkillUseTarget() const {
  return _target_cell != nullptr ? AISquad::MeanPosition(_target_cell->enemy_units()) : IntVector2();
}

AICommand* AITactic_HeroActiveSkill::MakeCommand() {
  AICommand* command = _owner->command(AIConst::CommandType_Hero_ActiveSkill);
  if (command == nullptr) return nullptr;
  command->SetParam(SkillNeedsTarget() ? AICommand_Param::Create(_aim) : nullptr);
  // The rest begins when the command is made, not when the analysis asks for it.
  _cool_down_frame = FrameTime::FutureFrameRound(1.0f);
  return command;
}
