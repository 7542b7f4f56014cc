/*
 * Runs the hero card through its three states: in the field, waiting on the deck, and dead on the
 * deck. OnSpawn, OnHeroDead and OnHeroReturn switch the state on events, and doStep does the
 * per-frame work of the current one. The hit points are kept on the card in all states: copied
 * from the actor in the field, refilled at intervals while waiting, and set afresh on revival.
 * CalcHp gives the maximum, which changes with the arousal row.
 */
#include "match/cards/MatchCard_Hero.h"

#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "match/session/MatchSides.h"
#include "match/services/MatchPresentation.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefHero.h"

namespace {

std::unique_ptr<MatchHeroSkill> MakeSkill(MatchBrain* brain, int32_t actor_id, int32_t type) {
  // Only the active skill has special classes; other types use the plain one even for these
  // heroes.
  if (type == Const::HeroSkillType_Active) {
    if (actor_id == Const::ActorID_Hero_Ruziv || actor_id == Const::ActorID_Hero_Rora) {
      return std::make_unique<MatchHeroSkill_Stackable>(brain, actor_id, type);
    }
    if (actor_id == Const::ActorID_Hero_Verodi) return std::make_unique<MatchHeroSkill_AttackCount>(brain, actor_id, type);
  }
  return std::make_unique<MatchHeroSkill>(brain, actor_id, type);
}

}  // namespace

MatchCard_Hero::MatchCard_Hero(MatchCardDeck* owner, int32_t index, const BattleCardItem& item)
    : MatchCard(owner, index, item) {
  bool challenge = match_sides::IsChallengeMode();
  // Rows for tiers 1 to 3 sit at indexes 0 to 2, so ref_hero can follow the tier without a new
  // lookup.
  for (int32_t i = 0; i < 3; ++i) _ref_heros[static_cast<size_t>(i)] = RefHero::GetData(item.ref_id, i + 1, challenge);
  MatchBrain* brain = owner_brain();
  // A skill without a row at the owner's tier now stays null for the match.
  for (int32_t j = 0; j < kSkillCount; ++j) {
    std::unique_ptr<MatchHeroSkill> skill = MakeSkill(brain, item.ref_id, j);
    if (skill->ref_skill() != nullptr) _skills[static_cast<size_t>(j)] = std::move(skill);
  }
  _revive_remain_frame = 0;
  _hp = CalcHp();
  _state = Const::HeroState_OnDeck_Alive;
  _arousal_power = nullptr;
}

MatchBrain* MatchCard_Hero::owner_brain() const { return _owner != nullptr ? _owner->owner() : nullptr; }

MatchHeroSkill* MatchCard_Hero::skill(int32_t type) const {
  if (type < 0 || type >= kSkillCount) return nullptr;
  return _skills[static_cast<size_t>(type)].get();
}

const RefHero* MatchCard_Hero::ref_hero() const {
  int32_t tier = current_tier();
  if (tier < 1 || tier > 3) return nullptr;
  return _ref_heros[static_cast<size_t>(tier - 1)];
}

IntFloat MatchCard_Hero::CalcHp() const {
  IntFloat hp = MatchCard::CalcHp();
  // The arousal bonus is part of the maximum, so ratios and refills take it into account.
  if (_arousal_power != nullptr) hp += _arousal_power->param1;
  return hp;
}

float MatchCard_Hero::hp_ratio() const {
  // A hero card without an actor row has no hit points to share.
  const IntFloat max_hp = CalcHp();
  if (max_hp <= IntFloat::zero) return 0.0f;
  return static_cast<float>(_hp) / static_cast<float>(max_hp);
}

void MatchCard_Hero::OnSpawn() {
  _state = Const::HeroState_InField;
  ++_revision;
}

void MatchCard_Hero::OnHeroDead() {
  // Only a hero in the field can die, so a repeated call does not restart the revive countdown.
  if (_state == Const::HeroState_InField) {
    const RefHero* row = ref_hero();
    _revive_remain_frame = FrameTime::TimeToFrameRound(row != nullptr ? row->revive_time : 0.0f);
    _state = Const::HeroState_OnDeck_Dead;
    _hp = IntFloat::zero;
  } else {
    engine::LogWarning("[OnHeroDead] hero is not in field");
  }
  ++_revision;
}

void MatchCard_Hero::OnHeroReturn(IntFloat hp) {
  const RefHero* row = ref_hero();
  IntFloat max = CalcHp();
  // The hero comes back with the hit points it had plus a share of the maximum: 40 left, a maximum
  // of 200 and a ratio of 0.1 give 60. The sum is capped at the maximum.
  _hp = hp + max * (row != nullptr ? row->refill_hp_ratio_at_return : IntFloat::zero);
  if (_hp > max) _hp = max;
  _refill_hp_frame = FrameTime::TimeToFrameRound(row != nullptr ? row->refill_time_on_deck : 0.0f);
  _state = Const::HeroState_OnDeck_Alive;
  ++_revision;
}

// Keeps the hit-point ratio against the previous tier's base hit points.
void MatchCard_Hero::OnTownHallUpgraded() {
  // The other states need no rescaling: in the field the value comes from the actor, and a dead
  // hero gets a new one on revival.
  if (_state != Const::HeroState_OnDeck_Alive) return;
  int32_t t = current_tier();
  // The owner's tier must already be raised when this is called, as the old row is looked up one
  // tier below it. Tier 1 has none.
  if (t - 1 < 1 || _ref_card == nullptr) return;
  const RefActorBasePower* old = RefActorBasePower::Get(*_ref_card, t - 1, level(), match_sides::IsChallengeMode());
  IntFloat old_hp = old != nullptr ? old->hp : IntFloat::zero;
  // At 100 hit points on an old base of 200, a new maximum of 300 gives 150.
  _hp = CalcHp() * (_hp / old_hp);
  if (_hp < IntFloat::one) _hp = IntFloat::one;
  ++_revision;
}

void MatchCard_Hero::SetArousal(const RefActorBasePower* row, const BaseActor* actor) {
  // Must be read before the row changes, because the maximum depends on it. At 50 of 100, a bonus
  // of 40 gives 70 of 140. A null row takes the bonus away again.
  IntFloat r(hp_ratio());
  _arousal_power = row;
  _arousal_actor = actor;
  _hp = CalcHp() * r;
  if (_hp < IntFloat::one) _hp = IntFloat::one;
  ++_revision;
}

void MatchCard_Hero::StepWaiting() {
  if (_refill_hp_frame <= 0) return;
  --_refill_hp_frame;
  // A refill comes only on the frame the countdown reaches zero, and then the countdown starts
  // over. Without a hero row it stays at zero and refilling stops.
  if (_refill_hp_frame != 0) return;
  const RefHero* row = ref_hero();
  if (row == nullptr) return;
  IntFloat max = CalcHp();
  IntFloat before = _hp;
  _hp = _hp + max * row->refill_hp_ratio_on_deck;
  if (_hp > max) _hp = max;
  _refill_hp_frame = FrameTime::TimeToFrameRound(row->refill_time_on_deck);
  // At full health the refill changes nothing, so the revision stays as it is.
  if (_hp != before) ++_revision;
}

void MatchCard_Hero::StepDead() {
  if (_revive_remain_frame <= 0) return;
  --_revive_remain_frame;
  // With 3 frames left, the third call revives the hero with a share of the maximum and starts the
  // refill countdown.
  if (_revive_remain_frame == 0) {
    const RefHero* row = ref_hero();
    _state = Const::HeroState_OnDeck_Alive;
    _refill_hp_frame = FrameTime::TimeToFrameRound(row != nullptr ? row->refill_time_on_deck : 0.0f);
    _hp = CalcHp() * (row != nullptr ? row->revive_hp_ratio : IntFloat::zero);
    MatchBrain* brain = owner_brain();
    if (brain != nullptr && brain->isPlayerBrain()) MatchPresentation::current().PlayHeroRespawn(*brain);
  }
  // Raised on each frame of the countdown, not just on revival, since the remaining time has
  // changed.
  ++_revision;
}

void MatchCard_Hero::doStep() {
  switch (_state) {
    case Const::HeroState_InField: {
      MatchBrain* brain = owner_brain();
      IntFloat actor_hp;
      // The card keeps its last value when there is no brain or it reports no hero hit points.
      if (brain != nullptr && brain->hero_actor_hp(actor_hp) && actor_hp != _hp) {
        _hp = actor_hp;
        ++_revision;
      }
      break;
    }
    case Const::HeroState_OnDeck_Alive:
      StepWaiting();
      break;
    case Const::HeroState_OnDeck_Dead:
      StepDead();
      break;
    default:
      break;
  }
  // Skills advance in every state, also while the hero is dead or waiting.
  for (auto& s : _skills) {
    if (s) s->doStep();
  }
}
