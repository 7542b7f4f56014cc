/*
 * Runs a delayed teleport as a command that counts frames down to a jump, and gives her strikes
 * two looks. UseActiveSkill checks the point's cell, and StartCommand_Teleport stores the point
 * and the countdown; UpdateCommand_Teleport then waits, jumps once and hands over to the attack
 * move. next_teleport_frame carries the state between calls: positive while waiting, zero on the
 * jump and negative afterwards. LandingPoint can still refuse at the jump, and both refusals go
 * through GiveChargeBack.
 */
#include "actors/heroes/Hero_Rora.h"

#include "actors/templates/ActorData.h"
#include "actors/targeting/DecoyTarget.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/units/AttackEffectLook.h"
#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "field/navigation/NavMesh2D.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"
#include "field/navigation/rvo/Agent.h"

namespace {

constexpr int32_t kActiveSkillSound = engine::NameHash("active_skill_sound");
constexpr int32_t kTriggerSkillEnd = engine::NameHash("skill_end");
constexpr int32_t kLinkAttackEffect2 = engine::NameHash("attack_effect2");
// She fights on this many frames after the teleport.
constexpr int kRecoveryFrames = 5;

ActorData* Link(ActorData* data, std::string_view name) {
  return data != nullptr ? data->FindLinkActorData(name) : nullptr;
}

}  // namespace

void Hero_Rora::Init() {
  Hero::Init();
  attack_effect_rotate = false;
  if (active_skill_effect_start == nullptr) active_skill_effect_start = Link(_actor_data, "active_skill_effect_start");
  if (active_skill_effect_end == nullptr) active_skill_effect_end = Link(_actor_data, "active_skill_effect_end");
  if (_actor_data != nullptr) {
    active_skill_range_effect.Set(_actor_data->FindLink<engine::GameObject>("active_skill_range_effect"));
  }
  active_skill_range_effect.Show(false);
  next_teleport_frame = -1;
  attack_index = 0;
}

void Hero_Rora::OnHeroSpawn(MatchCard_Hero* card, IntFloat hp) {
  Hero::OnHeroSpawn(card, hp);
  if (const RefHeroSkill* row = active_skill_row()) {
    active_skill_range_effect.ScaleTo(_actor_data, static_cast<float>(row->param1));
  }
}

bool Hero_Rora::CheckCanUseSkill(RVO::Vector2 position) const {
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return false;
  int32_t x = 0;
  int32_t y = 0;
  if (!match->domination().MakeCellPos(position, x, y)) return false;
  const DominationCell* cell = match->domination().GetCell(x, y);
  return cell != nullptr && cell->can_step;
}

void Hero_Rora::GiveChargeBack() {
  // Does nothing for a skill of another kind or for no skill at all, since the cast then gives
  // null.
  if (auto* charges = dynamic_cast<MatchHeroSkill_Stackable*>(skill_active())) charges->SetCanUse();
}

void Hero_Rora::UseActiveSkill(RVO::Vector2 position) {
  if (!CheckCanUseSkill(position)) {
    AlertInvalidTarget();
    GiveChargeBack();
    return;
  }
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  StartCommand_Teleport(position);
  PlayLinkSound(kActiveSkillSound);
}

void Hero_Rora::StartCommand_Teleport(RVO::Vector2 position) {
  const RefHeroSkill* row = active_skill_row();
  if (row == nullptr || is_returning() || rvo_agent == nullptr) return;
  CancelState();
  const int frames = FrameTime::TimeToFrameRound(static_cast<float>(row->param3));
  next_teleport_frame = frames;
  _target_teleport_pos = position;
  // With a delay of 10 frames begun at frame 100, she fights on from frame 115: the wait covers
  // the delay as well as the recovery.
  next_attackable_frame = FrameTime::frame + frames + kRecoveryFrames;
  // The order she was following stays; only its update is replaced.
  cur_command_handle = CommandHandle::Bind(this, &Hero_Rora::UpdateCommand_Teleport);
  CountSkillUse(nullptr);
  ++_revision;
}

void Hero_Rora::UpdateCommand_Teleport() {
  // The counter is tested before it is lowered: a delay of 10 frames jumps on the eleventh call, a
  // delay of 0 on the first.
  if (next_teleport_frame == 0) {
    RVO::Vector2 target = _target_teleport_pos;
    if (LandingPoint(target)) {
      // The decoy is placed at Position() and so must be spawned before JumpTo moves her. The two
      // effects likewise stand on either side of the jump, one where she was shown and one where
      // she lands.
      Spawn_ScareCrow();
      if (active_skill_effect_start != nullptr) Effect_Single::Spawn(active_skill_effect_start, VisualPosition(), nullptr);
      JumpTo(target);
      if (active_skill_effect_end != nullptr) Effect_Single::Spawn(active_skill_effect_end, VisualPosition(), nullptr);
      if (_animator != nullptr) _animator->SetTrigger(kTriggerSkillEnd);
    } else {
      // Nowhere to stand near the point: refused as a point off the mesh.
      AlertInvalidTarget();
      GiveChargeBack();
    }
  } else if (next_teleport_frame < 0) {
    if (FrameTime::frame >= next_attackable_frame) StartCommand_AttackMove();
    RecordSyncDebugInfo(Const::CommandType::Skill, 0);
  }
  // Lowered on the jump call too, so 0 turns to -1 and the jump can't run twice. A refused landing
  // also ends up below zero and fights on after the same wait.
  next_teleport_frame -= 1;
}

bool Hero_Rora::LandingPoint(RVO::Vector2& target) const {
  const RefHeroSkill* row = active_skill_row();
  if (row == nullptr) return false;
  const RVO::Vector2 d = target - Position();
  // The distance in cells, with x brought to the scale of y first, less her own radius. With
  // param1 at 3 and a radius of 0.5, a point 3.4 cells off gives 2.9 and stays, while one 4 cells
  // off gives 3.5 and is pulled in.
  const IntFloat distance = RVO::RVOMath::abs(RVO::Vector2(d.x / _axis_aspect, d.y)) / _grid_size.y - radius;
  if (row->param1 < distance) target = GetClosestOutline(target, row->param1 * _grid_size.x, false);
  Field* field = Field::instance();
  if (field == nullptr) return true;
  NavMesh2D_Triangle* tri = nullptr;
  RVO::Vector2 safe;
  if (!field->nav_mesh().FindClosestSafePosition(target, tri, safe)) return false;
  target = safe;
  return true;
}

void Hero_Rora::JumpTo(RVO::Vector2 target) {
  // The avoidance agent holds a position of its own, so both must move together. The old path is
  // dropped because it belongs to the place she left, and the destination becomes the landing
  // point so she doesn't walk back.
  SetSimPosition(target);
  if (rvo_agent != nullptr) rvo_agent->position_ = target;
  _current_path_start = _current_path_end = nullptr;
  _path_expired_frame = 0;
  SetDestination(target);
  // The shown position jumps too (presentation).
  visual_cur_pos = visual_target_pos = ShownFieldPosition(target);
  if (tr != nullptr) tr->SetLocalPosition({visual_cur_pos.x, visual_cur_pos.y, 0});
}

void Hero_Rora::Spawn_ScareCrow() {
  const RefHeroSkill* row = active_skill_row();
  const int32_t id = row != nullptr ? WholePart(row->param2) : 0;
  // An id of 0, from a missing row or a zero param2, means no decoy; the teleport itself goes on.
  if (id == 0 || _owner_brain == nullptr || RefActor::GetActor(id, false) == nullptr) return;
  const int level = _hero_card != nullptr ? _hero_card->level() : _level;
  // The decoy wears her card's skin, so it looks like the hero it stands in for.
  const int32_t skin = _hero_card != nullptr ? _hero_card->card().skin_id : 0;
  MatchCard& card = _owner_brain->MakeExtraCard(BattleCardItem(id, level, skin));
  BaseActor* decoy = _owner_brain->SpawnCard(card, Position());
  if (decoy == nullptr) return;
  decoy->set_no_population(true);
  decoy->move_speed = IntFloat::zero;
  if (auto* stand_in = dynamic_cast<DecoyTarget*>(decoy)) stand_in->SetTargetMe(this);
}

void Hero_Rora::Start_AttackAnimation() {
  // Each attack begins again with the first look. Start_AttackEffect raises the index even when no
  // effect is linked, so strikes after the first take the second look.
  attack_index = 0;
  Hero::Start_AttackAnimation();
}

void Hero_Rora::Start_AttackEffect(float hit_delay_time) {
  // Her second strike has its own look (presentation).
  ActorData* effect = nullptr;
  if (_actor_data != nullptr) {
    effect = attack_index != 0 ? _actor_data->FindLinkActorData(kLinkAttackEffect2)
                               : _actor_data->FindLinkActorData(Const::LinkData_AttackEffect);
  }
  ++attack_index;
  if (effect == nullptr) return;
  // Unturned (attack_effect_rotate is off for her): mirrored to her side.
  attack_effect_look::SpawnMirrored(effect, *this, _attack_target, hit_delay_time,
                                    attack_effect_look::Mirror::kDiagonal);
}
