/*
 * Raises an aura around a hero and buffs the units in it. UseActiveSkill sizes the range circle,
 * creates the aura field and summons units; ApplyAuraEffect then passes each listed unit that is
 * no building to the class's AddAuraBuffs, and OnAuraEnd hides the circles. The numbers come from
 * the active skill's row, and without one neither the cast nor the buffing does anything. Zozazo
 * also rolls for a double hit at each attack start and passes the result to CalcAttackPower
 * through _double_hit.
 */
#include "actors/heroes/Hero_Aura.h"

#include "actors/templates/ActorData.h"
#include "actors/buffs/BuffEffect.h"
#include "actors/spells/AuraFieldManager.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/AttackEffectLook.h"
#include "engine/scene/GameObject.h"
#include "foundation/FrameTime.h"
#include "foundation/random/PrivateRandom.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

constexpr int32_t kLinkRangeBlue = engine::NameHash("aura_range_blue");
constexpr int32_t kLinkRangeRed = engine::NameHash("aura_range_red");
constexpr int32_t kLinkBuffBlue = engine::NameHash("buff_effect_blue");
constexpr int32_t kLinkBuffRed = engine::NameHash("buff_effect_red");
constexpr int32_t kLinkAttackEffect2 = engine::NameHash("attack_effect2");
constexpr int32_t kActiveSkillSound = engine::NameHash("active_skill_sound");

}  // namespace

void AuraHero::Init() {
  Hero::Init();
  if (_actor_data != nullptr) {
    aura_range_effect[0].Set(_actor_data->FindLink<engine::GameObject>(kLinkRangeBlue));
    aura_range_effect[1].Set(_actor_data->FindLink<engine::GameObject>(kLinkRangeRed));
    if (_buff_effect_source[0] == nullptr) _buff_effect_source[0] = _actor_data->FindLinkActorData(kLinkBuffBlue);
    if (_buff_effect_source[1] == nullptr) _buff_effect_source[1] = _actor_data->FindLinkActorData(kLinkBuffRed);
  }
  // Both circles start hidden; a cast or a running aura shows the one for the hero's side.
  for (const RangeCircle& circle : aura_range_effect) circle.Show(false);
}

void AuraHero::ShowRangeCircle(bool show) { aura_range_effect[static_cast<size_t>(getMyTeamEffectIndex())].Show(show); }

void AuraHero::UseActiveSkill(RVO::Vector2 position) {
  (void)position;
  const RefHeroSkill* row = active_skill_row();
  if (row == nullptr) return;
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  const int duration = FrameTime::TimeToFrameRound(static_cast<float>(row->param2));
  // Type 0 leaves returning units out.
  // The circle of the hero's side shows the aura's radius.
  aura_range_effect[static_cast<size_t>(getMyTeamEffectIndex())].ScaleTo(_actor_data, static_cast<float>(row->param1));
  AuraFieldManager::CreateAuraField(this, AuraType::Normal, duration, row->param1, _team_type);
  // A hero hidden by fog at the cast shows no circle yet. ApplyAuraEffect asks again, so the
  // circle appears once the hero is revealed while the aura runs.
  if (IsFogRevealed()) ShowRangeCircle(true);
  SummonAround(*row);
  PlayLinkSound(kActiveSkillSound);
}

void AuraHero::SummonAround(const RefHeroSkill& row) {
  const int32_t id = WholePart(row.param5);
  // A whole part of 0 in param5 means the skill summons nothing.
  if (id == 0 || _owner_brain == nullptr || _random == nullptr) return;
  const RefActor* summon = RefActor::GetActor(id, false);
  const int32_t count = WholePart(row.param6);
  if (summon == nullptr || count < 1) return;
  // Summons take the level of the hero's card, or the hero's own level where there is no card.
  const int level = _hero_card != nullptr ? _hero_card->level() : _level;
  // The summon's radius is in grid cells and is converted before it is added: an aura of 6, a
  // radius of 0.5 and cells 2 wide give 7, so the unit's near edge touches the aura's rim from
  // outside.
  const IntFloat reach = row.param1 + summon->radius * _grid_size.x;
  for (int32_t k = 0; k < count; ++k) {
    const RVO::Vector2 offset = _random->Direction() * reach;
    MatchCard& card = _owner_brain->MakeExtraCard(id, level);
    // The spawn may yield no unit. The direction has been drawn from the hero's generator by then,
    // so a failed spawn still uses up its draw.
    if (BaseActor* unit = _owner_brain->SpawnCard(card, Position() + offset)) unit->set_no_population(true);
  }
}

void AuraHero::ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) {
  (void)aura;
  const RefHeroSkill* row = active_skill_row();
  if (row == nullptr) return;
  if (IsFogRevealed()) ShowRangeCircle(true);
  for (BaseActor* actor : list) {
    if (!actor->is_building()) AddAuraBuffs(*actor, *row);
  }
}

void AuraHero::OnAuraEnd(AuraField* aura) {
  (void)aura;
  // Hiding both makes it unimportant which circle was shown.
  for (const RangeCircle& circle : aura_range_effect) circle.Show(false);
}

// --- Zozazo ---

void Hero_Zozazo::AddAuraBuffs(BaseActor& actor, const RefHeroSkill& row) {
  // The two buffs share one id and differ by type: param4 goes to attack speed, param3 to
  // movement. The visual is attached to the movement buff alone, so that a unit doesn't carry it
  // twice.
  actor.AddBuffEffect(_team_type, _id, aura_buff_id, Const::BuffType_AttackSpeed, kAuraBuffFrames, row.param4,
                      IntFloat::zero);
  BuffEffect* move = actor.AddBuffEffect(_team_type, _id, aura_buff_id, Const::BuffType_MoveSpeed, kAuraBuffFrames,
                                         row.param3, IntFloat::zero);
  if (move != nullptr) move->AttachEffect(buff_visual());
}

void Hero_Zozazo::Start_AttackAnimation() {
  const float chance = _ref_base_power != nullptr ? static_cast<float>(_ref_base_power->param1) : 0.0f;
  // The flag holds just for the base call below: powers worked out within it are doubled, say 40
  // to 80, and any asked for later are plain. Without a base-power row the chance is 0, and
  // without a generator there is no roll.
  _double_hit = _random != nullptr && _random->BoolRandom(chance);
  AuraHero::Start_AttackAnimation();
  _double_hit = false;
}

IntFloat Hero_Zozazo::CalcAttackPower(BaseActor* target) {
  (void)target;
  return _double_hit ? attack_power() * IntFloat(2) : attack_power();
}

void Hero_Zozazo::Start_AttackEffect(float hit_delay_time) {
  // Her second strike look while her own aura buffs her (presentation).
  if (_actor_data != nullptr && _buff_manager.HasBuff(aura_buff_id, Const::BuffType_AttackSpeed)) {
    // If the template has no second effect, control falls through to the usual attack effect at
    // the end.
    if (ActorData* effect = _actor_data->FindLinkActorData(kLinkAttackEffect2)) {
      if (attack_effect_rotate) {
        attack_effect_look::SpawnTurned(effect, *this, _attack_target, hit_delay_time);
      } else {
        Effect_Single::SpawnDelayed(effect, VisualPosition(), hit_delay_time, Effect_Param::Pop(this, _attack_target));
      }
      return;
    }
  }
  AuraHero::Start_AttackEffect(hit_delay_time);
}

// --- Zoro ---

void Hero_Zoro::AddAuraBuffs(BaseActor& actor, const RefHeroSkill& row) {
  // Zoro's aura gives a single damage buff, with param3 as its value, and the visual hangs on that
  // one.
  BuffEffect* damage = actor.AddBuffEffect(_team_type, _id, aura_buff_id, Const::BuffType_Damage, kAuraBuffFrames,
                                           row.param3, IntFloat::zero);
  if (damage != nullptr) damage->AttachEffect(buff_visual());
}
