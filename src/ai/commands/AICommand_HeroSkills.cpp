// The three commands that act through the hero's skills: return, cancel
// return and the active skill.
#include "ai/brain/AIInput.h"
#include "ai/commands/AICommand_CancelReturn.h"
#include "ai/commands/AICommand_Hero_ActiveSkill.h"
#include "ai/commands/AICommand_Return.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {
// A missing deck, a missing hero and a missing skill all end as null, so the commands below have a
// single pointer to test.
MatchHeroSkill* HeroSkill(MatchCardDeck* deck, int32_t type) {
  MatchCard_Hero* hero = deck != nullptr ? deck->hero() : nullptr;
  return hero != nullptr ? hero->skill(type) : nullptr;
}
}  // namespace

void AICommand_Return::Reset(MatchBrain_AI* owner) {
  AICommand::Reset(owner);
  _skill = HeroSkill(_card_deck, Const::HeroSkillType_Return);
}

void AICommand_Return::CheckExecuteCondition() {
  // The cost is asked for at each check instead of being kept from Reset. The null test must stay
  // first, as CanUse is called through the same pointer.
  _can_execute = _skill != nullptr && _skill->CanUse() && CheckMana(_owner->input().ReturnCost());
}

bool AICommand_Return::doStep() {
  CheckExecuteCondition();
  // Not ready or short of mana means waiting: the command stays unfinished and the next step
  // checks again.
  if (!_can_execute) return false;
  _owner->input().ControlHero(Const::HeroSkillType_Return, Vector2f(), 0);
  return true;
}

void AICommand_CancelReturn::Reset(MatchBrain_AI* owner) {
  AICommand::Reset(owner);
  _skill = HeroSkill(_card_deck, Const::HeroSkillType_CancelReturn);
}

// Unlike the return itself, turning back is not checked against the mana; only the skill's own
// readiness counts.
void AICommand_CancelReturn::CheckExecuteCondition() { _can_execute = _skill != nullptr && _skill->CanUse(); }

bool AICommand_CancelReturn::doStep() {
  CheckExecuteCondition();
  if (!_can_execute) return false;
  _owner->input().ControlHero(Const::HeroSkillType_CancelReturn, Vector2f(), 0);
  return true;
}

void AICommand_Hero_ActiveSkill::Reset(MatchBrain_AI* owner) {
  AICommand::Reset(owner);
  _hero = _card_deck != nullptr ? _card_deck->hero() : nullptr;
  _skill = HeroSkill(_card_deck, Const::HeroSkillType_Active);
}

void AICommand_Hero_ActiveSkill::CheckExecuteCondition() {
  // A usable skill is not enough: the hero must also be in the field at this moment. Both pointers
  // are tested before either is used.
  _can_execute =
      _hero != nullptr && _skill != nullptr && _hero->state() == Const::HeroState_InField && _skill->CanUse();
}

bool AICommand_Hero_ActiveSkill::doStep() {
  CheckExecuteCondition();
  // The opposite of the two commands above: when the skill cannot be used now, the command ends
  // instead of waiting.
  if (!_can_execute) return true;
  Vector2f pos;
  const RefHeroSkill* row = _skill->ref_skill();
  // Only a skill whose row asks for a target gets the parameter's position, taken over without any
  // cell conversion: (12, 7) becomes (12.0, 7.0). In the other cases the default position is sent.
  if (row != nullptr && row->need_target && _param != nullptr) {
    pos = Vector2f{static_cast<float>(_param->p_value.x), static_cast<float>(_param->p_value.y)};
  }
  _owner->input().ControlHero(Const::HeroSkillType_Active, pos, 0);
  return true;
}
