// Hero control: the skill input, its application (return, cancel-return,
// gather, active skills, the map marker) with their costs, the hand-back of
// returned units, the hero's spawn, and the destinations units ask for.

#include <cmath>
#include <limits>

#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "actors/buildings/TownHall.h"
#include "actors/buildings/TownHall_3v3_Sub.h"
#include "actors/units/air/CarrierShip.h"
#include "actors/units/Character.h"
#include "actors/effects/gauges/Effect_GatherFlag.h"
#include "actors/units/Hero.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/navigation/NavMesh2D.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "match/session/Session.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/log/MatchPlayerLog.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/MatchPresentation.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

// Null both for a null actor and for one of another kind, so callers need a single test.
Hero* AsHero(BaseActor* a) { return dynamic_cast<Hero*>(a); }

// With this setting on, OnReturnCompleted pays a returned unit back in mana, and both cost
// calculations below end at 0.
bool ReturnUnitToMana() { return Session() != nullptr && Session()->config_return_unit_to_mana(); }

// Without a field or a position found, p comes back unchanged and found is false. The attack
// destination uses the point either way; the return destination looks at found.
RVO::Vector2 ClosestSafe(RVO::Vector2 p, bool& found) {
  found = false;
  Field* field = Field::instance();
  if (field == nullptr) return p;
  NavMesh2D_Triangle* tri = nullptr;
  RVO::Vector2 closest;
  found = field->nav_mesh().FindClosestSafePosition(p, tri, closest);
  return found ? closest : p;
}

}  // namespace

// ---- costs ----

namespace {

// Sums the return-skill factors over the brain's own units that pass `can`.
template <class Can>
IntFloat SumReturnCost(const MatchBrain& brain, const RefHeroSkill& row, Can can, int32_t& count) {
  IntFloat total;
  count = 0;
  Field* field = Field::instance();
  if (field == nullptr) return total;
  for (BaseActor* a : field->GetActorList(brain.team_type())) {
    // The list holds the whole team's units, so the owner test is what keeps other members' units
    // out of this member's sum.
    if (a == nullptr || a->is_building() || !can(*a) || a->owner_brain() != &brain) continue;
    if (a->is_hero()) {
      total = total + row.param3;
    } else if (a->ref_data() != nullptr) {
      // A hero adds the flat param3, other units a share of their training cost: with param2 at
      // 0.5, a unit costing 40 adds 20.
      total = total + row.param2 * IntFloat(a->ref_data()->single_training_cost());
    }
    // Counts a unit even when it has no data row and added nothing to the sum.
    ++count;
  }
  return total;
}

// Null when the hero card, its return skill or the skill's row is missing; the callers then report
// a cost and count of 0. Cancelling a return is priced from this same row, not from one of its
// own.
const RefHeroSkill* ReturnRow(const MatchBrain& brain) {
  MatchCard_Hero* h = brain.hero();
  MatchHeroSkill* s = h != nullptr ? h->skill(Const::HeroSkillType_Return) : nullptr;
  return s != nullptr ? s->ref_skill() : nullptr;
}

}  // namespace

// Prices calling back the member's units that can return now. The count is separate because the
// cost alone does not tell whether a unit qualifies: the minimum applies to an empty sum too, and
// the mana setting makes the cost 0 for a full one.
void MatchBrain::CalcReturnCost(int32_t& cost, int32_t& count) const {
  cost = count = 0;
  const RefHeroSkill* row = ReturnRow(*this);
  if (row == nullptr) return;
  IntFloat total = SumReturnCost(*this, *row, [](const BaseActor& a) { return a.can_return(); }, count);
  // param4 is the minimum: with param4 at 50, a sum of 30 costs 50 and a sum of 80 stays 80.
  if (total < row->param4) total = row->param4;
  if (ReturnUnitToMana()) total = IntFloat::zero;
  cost = static_cast<int>(total);
}

// Computes what cancelling gives back, so here cost holds a refund. The sum runs over the units
// that can still cancel and is raised to param4 as in CalcReturnCost; then a part is kept and the
// rest is refunded.
void MatchBrain::CalcCancelReturnCost(int32_t& cost, int32_t& count) const {
  cost = count = 0;
  const RefHeroSkill* row = ReturnRow(*this);
  if (row == nullptr) return;
  IntFloat total = SumReturnCost(*this, *row, [](const BaseActor& a) { return a.can_cancel_return(); }, count);
  if (total < row->param4) total = row->param4;
  // The part kept is half the sum, but at most param4. With param4 at 50, a sum of 80 keeps 40 and
  // refunds 40, while a sum of 300 would keep 150, is held to 50 and refunds 250.
  IntFloat kept = total * IntFloat::half;
  if (kept > row->param4) kept = row->param4;
  if (total > kept) total = total - kept;
  if (ReturnUnitToMana()) total = IntFloat::zero;
  cost = static_cast<int>(total);
}

// Asks the same question as a count above 0 from CalcCancelReturnCost, but stops at the first unit
// found and sums nothing.
bool MatchBrain::HasUnitsToCancelReturn() const {
  if (ReturnRow(*this) == nullptr) return false;
  const Field* field = Field::instance();
  if (field == nullptr) return false;
  for (const BaseActor* a : field->GetActorList(team_type())) {
    if (a != nullptr && a->owner_brain() == this && !a->is_building() && a->can_cancel_return()) return true;
  }
  return false;
}

// ---- input ----

void MatchBrain::ControlHero(int32_t type, Vector2f position, int32_t extra_value) {
  // An input made during a sync wait is dropped, not kept for later.
  if (isWaitSync()) {
    engine::Log("[ControlHero] wait sync : {0}", Session()->wait_sync_remain_frame());
    return;
  }
  MatchCard_Hero* h = hero();
  MatchHeroSkill* skill = h != nullptr ? h->skill(type) : nullptr;
  if (skill == nullptr) {
    engine::LogError("hero don't have skill : {0}", type);
    return;
  }
  MatchPresentation& show = MatchPresentation::current();
  // Only the player's own brain shows a notice; for other brains a refusal is silent.
  auto notice = [&](std::string_view code) {
    if (isPlayerBrain()) show.ShowNotice(code);
  };
  // The map marker skips the cool time and mana checks here; they run when the event is applied.
  // One float carries flag and team: flag 7 from team 1 travels as 10007, and FocusFlag takes the
  // 7 back out. The flag must stay below 10000 for that.
  if (type == Const::HeroSkillType_FocusMap) {
    Add_PlayEvent(SyncConst::Event_ControlHero,
                  {type, position, static_cast<float>(extra_value + _team_type * 10000)});
    return;
  }
  Hero* hero_actor = AsHero(_hero_actor);
  // Covers a missing actor as well as a dead one, so past the returns on dead below hero_actor can
  // be dereferenced.
  const bool dead = hero_actor == nullptr || hero_actor->is_dead();
  int32_t cost = 0;
  // Comes before the cool time test so that a hero outside the field gets its own notice even
  // while the skill is cooling down.
  if ((type == Const::HeroSkillType_Active || type == Const::HeroSkillType_CancelActive) &&
      h->state() != Const::HeroState_InField) {
    return notice("ALARM_BATTLE_HERO_NOT_IN_FIELD");
  }
  if (!skill->CanUse()) return notice("ALARM_BATTLE_COOLTIME");
  if (type == Const::HeroSkillType_Return) {
    // A missing hero actor does not stop a return, since the other units can still be called back.
    if (hero_actor != nullptr && !hero_actor->can_return()) return notice("ALARM_BATTLE_COOLTIME");
    int32_t count = 0;
    CalcReturnCost(cost, count);
    if (count == 0) return notice("ALARM_BATTLE_NO_UNIT_TO_RETURN");
  } else if (type == Const::HeroSkillType_CancelReturn) {
    int32_t count = 0;
    CalcCancelReturnCost(cost, count);
    if (count == 0) return notice("ALARM_BATTLE_NO_UNIT_TO_CANCEL_RETURN");
  } else if (type == Const::HeroSkillType_CancelActive) {
    if (dead) return notice("ALARM_BATTLE_SKILL_HERO_IS_DEAD");
    if (!hero_actor->can_cancel_active_skill()) return notice("ALARM_BATTLE_SKILL_HERO_SKILL_NOT_ACTIVATED");
    // A stun alone does not refuse the cancel, as it does for the skills in the last branch;
    // is_not_only_self_stunned() must hold as well.
    if (hero_actor->is_stunned() && hero_actor->is_not_only_self_stunned()) {
      return notice("ALARM_BATTLE_SKILL_HERO_IS_STUNNED");
    }
    cost = skill->mana();
  } else {
    // Every type without a branch of its own ends up here, so a gather needs a living hero just as
    // the active skill does.
    if (dead) return notice("ALARM_BATTLE_SKILL_HERO_IS_DEAD");
    if (!hero_actor->CanUseActiveSkill(true)) return;
    if (hero_actor->is_deploying()) return notice("ALARM_BATTLE_COOLTIME");
    if (hero_actor->is_returning()) return notice("ALARM_BATTLE_SKILL_HERO_IS_RETURNING");
    if (hero_actor->is_stunned()) return notice("ALARM_BATTLE_SKILL_HERO_IS_STUNNED");
    cost = skill->mana();
  }
  // A cost of 0 passes without a look at the mana.
  if (cost >= 1 && cost > static_cast<int>(_mana)) return notice("ALARM_BATTLE_MANA");
  // The position is cut to a cell on the way: (3.7, 5.2) arrives as (3, 5) in param_v.
  Add_PlayEvent(SyncConst::Event_ControlHero, {type, position});
}

// ---- applying ----

void MatchBrain::ProcessSync_Event_ControlHero(const PlayEvent& e) {
  const int32_t type = e.param_i;
  MatchCard_Hero* h = hero();
  // The type comes out of the event, so its range is tested before it selects a skill.
  MatchHeroSkill* skill = h != nullptr && type >= 0 && type < Const::HeroSkillType_Count ? h->skill(type) : nullptr;
  if (skill == nullptr) {
    engine::LogWarning("hero skill refused : {0}", type);
    return;
  }
  // Tested for every type, also for those that ignore the position, such as the return.
  if (!IsSpawnPositionSafe(e.param_v)) {
    engine::LogWarning("hero skill position outside the field : {0}", e.param_v.ToString());
    return;
  }
  if (!skill->CanUse()) {
    engine::Log("not available yet");
    return;
  }
  int32_t price = 0;
  int32_t refund = 0;
  int32_t count = 0;
  // The event carries no price. It is summed from the units as they stand in this frame, so
  // clients with equal state charge the same amount.
  if (type == Const::HeroSkillType_Return) {
    CalcReturnCost(price, count);
  } else if (type == Const::HeroSkillType_CancelReturn) {
    // Cancelling gives mana instead of taking it: the sum goes into refund and price stays 0.
    CalcCancelReturnCost(refund, count);
  } else {
    price = skill->mana();
  }
  if (price >= 1 && price > static_cast<int>(_mana)) {
    engine::Log("Not Enough Mana");
    return;
  }
  Hero* hero_actor = AsHero(_hero_actor);
  // Only the two active skill types are held to a living hero here; the others go straight on.
  if (type == Const::HeroSkillType_CancelActive || type == Const::HeroSkillType_Active) {
    if (hero_actor == nullptr || hero_actor->is_dead()) {
      engine::Log("Hero is dead");
      return;
    }
    if (!hero_actor->CanUseActiveSkill(false)) {
      engine::Log("Hero can't use active skill");
      return;
    }
  }
  // Mana moves before ApplyHeroSkill gives its orders, with amounts fixed earlier, because the
  // sums read the units' return state, which those orders are meant to change.
  if (price >= 1) ConsumeMana(Const::ManaConsumeType_Etc, price);
  if (refund >= 1) {
    AddMana(IntFloat(refund), ManaGainType::UnitReturn);
    if (isPlayerBrain()) MatchPresentation::current().ShowManaGain(*this, static_cast<float>(refund));
  }
  ApplyHeroSkill(type, *skill, e);
  MatchLog_RecordPlayEvent(e);
}

namespace {

// The flag of a focus-map event: param_f mod 10000 by a checked conversion
// (a float too large for int, or not finite, gives flag 0).
int32_t FocusFlag(float param_f) {
  // Converting a float outside the range of int32_t, or one that is not finite, is undefined in
  // C++; the bound of 2.0e9 lies below the largest int32_t, 2147483647.
  if (!std::isfinite(param_f) || std::fabs(param_f) >= 2.0e9f) return 0;
  return static_cast<int32_t>(param_f) % 10000;
}

}  // namespace

// Carries out a skill that the caller has already checked and paid for. The hero card is used
// without a null test because the skill passed in was taken from it.
void MatchBrain::ApplyHeroSkill(int32_t type, MatchHeroSkill& skill, const PlayEvent& e) {
  MatchCard_Hero* h = hero();
  const RefHeroSkill* row = skill.ref_skill();
  const RVO::Vector2 pos(IntFloat(e.param_v.x), IntFloat(e.param_v.y));
  // param1 is a time; the return and the gather take it as a number of frames, 0 when the skill
  // has no row.
  const int32_t frames = row != nullptr ? FrameTime::TimeToFrameRound(row->param1) : 0;
  switch (type) {
    case Const::HeroSkillType_Return:
      skill.UseSkill();
      UseHeroSkill_Return(frames);
      MatchPlayerData::current().AddInfo_Hero_Return(_team_type);  // local statistics only
      // A return puts its cancel skill on its startup cool time, as the active skill does with its
      // own cancel in the default case.
      if (MatchHeroSkill* cancel = h->skill(Const::HeroSkillType_CancelReturn)) cancel->ResetToStartupCoolTime();
      break;
    case Const::HeroSkillType_Gather:
      skill.UseSkill();
      UseHeroSkill_Gather(pos, frames);
      break;
    case Const::HeroSkillType_CancelReturn:
      skill.UseSkill();
      UseHeroSkill_CancelReturn();
      break;
    case Const::HeroSkillType_CancelActive:
      skill.UseSkill();
      if (Hero* a = AsHero(_hero_actor)) a->CancelActiveSkill();
      // Cancelling puts the active skill itself on its cool time, not on the shorter-lived startup
      // one that the cancel skills get.
      if (MatchHeroSkill* active = h->skill(Const::HeroSkillType_Active)) active->ResetToCoolTime();
      break;
    case Const::HeroSkillType_FocusMap: {
      skill.UseSkill();
      // The marker is always the member's own team's, whatever the event says.
      engine::Log("focus map : team {0} flag {1}", _team_type, FocusFlag(e.param_f));
      // Only the local player's team sees it; drawing it changes nothing.
      if (const MatchManager* match = Session(); match != nullptr && match->player() != nullptr &&
                                                 match->player()->team_type() == _team_type) {
        MatchPresentation::current().SpawnPing(pos, FocusFlag(e.param_f));
      }
      break;
    }
    // Takes the active skill and any type without a case above. When the hero must first move into
    // place, UseSkill is not called here; that question is asked before UseActiveSkill gives the
    // hero its order.
    default: {
      Hero* a = AsHero(_hero_actor);
      if (a == nullptr || !a->is_need_moving_for_use_active_skill()) skill.UseSkill();
      if (a != nullptr) a->UseActiveSkill(pos);
      if (MatchHeroSkill* cancel = h->skill(Const::HeroSkillType_CancelActive)) cancel->ResetToStartupCoolTime();
      break;
    }
  }
}

// Sends the member's own returnable units back. The units arrive later, one by one, through
// OnReturnCompleted, which settles what each gives back.
void MatchBrain::UseHeroSkill_Return(int32_t remain_frame) {
  if (Field* field = Field::instance()) {
    for (BaseActor* a : field->GetActorList(_team_type)) {
      if (a == nullptr || a->is_building() || !a->can_return() || a->owner_brain() != this) continue;
      // A provoked unit stays, whatever it targets now, unless a scarecrow
      // holds it.
      if (a->GetBuffCounts(Const::BuffType_Provocation) > 0 &&
          (a->attack_target() == nullptr || a->attack_target()->ref_id() != Const::ActorID_ScareCrow)) {
        continue;
      }
      if (auto* c = dynamic_cast<Character*>(a)) c->StartCommand_Return(remain_frame);
    }
  }
  if (_player_match_log != nullptr) _player_match_log->Record_ReturnCommand();  // match log summary
  _is_returning_ai_logic = false;
  // Raised here, on a cancel, at a completed return and at a unit's death, so code that keeps a
  // computed return cost can tell from the number that it is out of date.
  ++_return_cost_revision;
}

void MatchBrain::UseHeroSkill_CancelReturn() {
  if (Field* field = Field::instance()) {
    for (BaseActor* a : field->GetActorList(_team_type)) {
      if (a == nullptr || a->is_building() || !a->can_cancel_return() || a->owner_brain() != this) continue;
      if (auto* c = dynamic_cast<Character*>(a)) {
        c->CancelCommand_Return();
        // The cancel ends the return and the attack move gives the unit its next order, so the two
        // calls have to stay in this sequence.
        c->StartCommand_AttackMove();
      }
    }
  }
  ++_return_cost_revision;
}

// Every gatherable unit of the team goes, also the team members'.
void MatchBrain::UseHeroSkill_Gather(RVO::Vector2 pos, int32_t remain_frame) {
  Field* field = Field::instance();
  if (field == nullptr) return;
  for (BaseActor* a : field->GetActorList(_team_type)) {
    if (a == nullptr || a->is_building() || !a->can_gather()) continue;
    if (auto* c = dynamic_cast<Character*>(a)) c->StartCommand_Gather(pos, remain_frame);
  }
  // The flag is drawn for the local player's own gather only; the orders above are given on every
  // client.
  if (isPlayerBrain()) SpawnGatherPositionEffect(pos, remain_frame);
}

// Screen and sound only. For a mirrored view the flag's position is negated, (3, -5) becoming (-3,
// 5), while the units were sent to the unmirrored point. The flag gets the same duration as the
// gather order.
void MatchBrain::SpawnGatherPositionEffect(RVO::Vector2 pos, int32_t remain_frame) {
  BattleServices& screen = BattleServices::instance();
  const Vector2f shown = static_cast<Vector2f>(pos);
  const MatchManager* match = MatchManager::instance();
  const bool mirror = match != nullptr && match->mirror();
  Effect_GatherFlag::SpawnAt(screen.effect_gather_position(), mirror ? -shown : shown,
                             FrameTime::FrameToTime(remain_frame));
  screen.PlayUISound(Const::UISound_Battle_Area_Move1, 1.0f);
  screen.PlayUISound_Delayed(Const::UISound_Battle_Area_Move2, 0.3f);
}

// Settles a unit that has reached the hall, in one of three ways: a hero reports back to its card,
// another unit turns into mana when the setting asks for it, and otherwise the unit goes back to
// the deck.
void MatchBrain::OnReturnCompleted(BaseActor* actor) {
  if (actor == nullptr || _card_deck == nullptr) return;
  MatchCard* card = _card_deck->FindCard(actor->ref_id());
  // The card serves only as a check. A kind that the deck does not know ends here, with nothing
  // given back.
  if (card == nullptr) {
    engine::LogError("can't find card : {0}", actor->ref_id());
    return;
  }
  // The ship leaves both the member's list and the team's, as it does in OnCharacterDead when it
  // is lost.
  if (dynamic_cast<CarrierShip*>(actor) != nullptr) {
    auto it = std::find(_carrier_ship_list.begin(), _carrier_ship_list.end(), actor);
    if (it != _carrier_ship_list.end()) _carrier_ship_list.erase(it);
    MatchManager_Team3v3::RemoveTeamCarrierShip(_team_type, actor);
  }
  const RefActor* row = actor->ref_data();
  const float ratio = Session() != nullptr ? Session()->config_return_unit_to_mana_cost_ratio() : 0.0f;
  const int32_t unit_cost = row != nullptr ? row->single_training_cost() : 0;
  // The ratio is the share held back: at 0.25 a unit costing 200 gives 150. Without a session it
  // is 0 and the full cost returns.
  const IntFloat refund = IntFloat((1.0f - ratio) * static_cast<float>(unit_cost));
  if (row != nullptr && row->type == ActorType::Hero) {
    // The hp the hero came home with is handed to its card.
    if (hero() != nullptr) hero()->OnHeroReturn(actor->hp());
    // Without this SpawnHero would take the hero for still alive and refuse the next deployment.
    if (actor == _hero_actor) _hero_actor = nullptr;
    // A hero with a training cost pays mana back whatever the setting says.
    if (unit_cost > 0) AddMana(refund, ManaGainType::UnitReturn);
  } else if (ReturnUnitToMana()) {
    AddMana(refund, ManaGainType::UnitReturn);
    // No card comes back in this branch, so the population the unit took up is released here.
    if (row != nullptr) _card_deck->set_population(_card_deck->population() - row->population);
  } else {
    _card_deck->ReturnCard(row, 1);
  }
  ++_return_cost_revision;
}

// ---- the hero's spawn ----

BaseActor* MatchBrain::SpawnHero(RVO::Vector2 spawn_pos, IntFloat hp) {
  if (_hero_actor != nullptr) {
    engine::LogError("hero is already alive ????");
    return _hero_actor;
  }
  MatchCard_Hero* h = hero();
  if (h == nullptr) return nullptr;
  BaseActor* actor = SpawnCard(*h, spawn_pos);
  if (actor == nullptr) return nullptr;
  // Set only after SpawnCard has succeeded, so a failed spawn leaves the member free to try again.
  _hero_actor = actor;
  if (Hero* a = AsHero(actor)) a->OnHeroSpawn(h, hp);
  h->OnSpawn();
  return actor;
}

// ---- destinations ----

RVO::Vector2 MatchBrain::opponentTeamDirection() const {
  return _team_type == 0 ? RVO::Vector2(0, 1) : RVO::Vector2(0, -1);
}

BaseActor* MatchBrain::getAttackMoveTargetTownHall() const {
  return TownHall::getTeamMainTownHall(MatchManager::getOpponentTeamType(_team_type));
}

// Gives the next point of an advance: straight ahead in the unit's own column, one sight range
// further, but no closer than half a cell before the hall's centre line. Within one cell of that
// line, or past it, the hall itself becomes the goal. Without an opposing hall the unit keeps its
// current point.
RVO::Vector2 MatchBrain::getAttackMoveDestination(const BaseActor& actor, RVO::Vector2 current) const {
  BaseActor* hall = getAttackMoveTargetTownHall();
  if (hall == nullptr) return current;
  const RVO::Vector2 H = hall->Position();
  const IntFloat g = BaseActor::_grid_size.y;
  // Half a cell, taken from the raw integer value so that no floating point enters the match.
  const IntFloat h = IntFloat::makeNew(g.value / 2);
  const IntFloat s = actor.sight_range() * g;
  RVO::Vector2 point;
  if (actor.team_type() == 0) {
    // For team 0 with cell size 1, sight 5 and the hall at y 20: from y 8 the unit heads for 13,
    // from 16 the sum 21 is held to 19.5, and from 19 on it heads for the hall.
    IntFloat y = current.y + s;
    if (y > H.y - h) y = H.y - h;
    point = current.y >= H.y - g ? H : RVO::Vector2(current.x, y);
  } else {
    IntFloat y = current.y - s;
    if (y < H.y + h) y = H.y + h;
    point = current.y <= H.y + g ? H : RVO::Vector2(current.x, y);
  }
  bool found = false;
  // found is not needed here, because ClosestSafe returns the point itself when it finds nothing.
  return ClosestSafe(point, found);
}

// The rule for ordinary maps: home is the member's own hall, wherever the unit stands.
BaseActor* MatchBrain::getReturnTargetTownHall(const BaseActor& actor) const {
  (void)actor;
  return _town_hall_actor;
}

// The rule for 3v3 maps: home is the closest usable hall of the team, so it can change from call
// to call as the unit moves or halls change hands.
BaseActor* MatchBrain::getReturnTargetTownHall_3v3Rule(const BaseActor& actor) const {
  Field* field = Field::instance();
  if (field == nullptr) return nullptr;
  BaseActor* best = nullptr;
  IntFloat best_d;
  for (BaseActor* a : field->GetActorList(_team_type)) {
    if (a == nullptr || a->team_type() != _team_type) continue;
    // A main castle, or a sub hall (neutral ones included) not changing team.
    const auto* sub = dynamic_cast<const TownHall_3v3_Sub*>(a);
    if (dynamic_cast<const TownHall_3v3_Main*>(a) == nullptr && (sub == nullptr || sub->IsChangingTeam())) continue;
    const IntFloat d = RVO::RVOMath::abs(a->Position() - actor.Position());
    // The strict comparison keeps the earlier hall when two are equally far, so the list's order
    // is part of the result.
    if (best == nullptr || d < best_d) {
      best = a;
      best_d = d;
    }
  }
  return best;
}

// The counterpart of getAttackMoveDestination for the way home: steps of one sight range in the
// unit's column, then the hall's outline. target_castle is set on every path and is null when
// there is no hall, in which case target_pos comes back unchanged.
RVO::Vector2 MatchBrain::getReturnTownHallDestination(const BaseActor& actor, RVO::Vector2 target_pos,
                                                      BaseActor*& target_castle) const {
  MatchManager* m = Session();
  BaseActor* hall = m != nullptr && m->is_3v3_map_style() ? getReturnTargetTownHall_3v3Rule(actor)
                                                          : getReturnTargetTownHall(actor);
  target_castle = hall;
  if (hall == nullptr) return target_pos;
  const RVO::Vector2 H = hall->Position();
  const RVO::Vector2 outline = hall->GetClosestOutline(target_pos, !actor.is_air_unit());
  IntFloat dist;
  // Once the outline is in sight the unit goes straight for it, whatever the column rule says.
  const bool inside = actor.InCircle(outline, actor.sight_range(), dist);
  const IntFloat g = BaseActor::_grid_size.y;
  const IntFloat h = IntFloat::makeNew(g.value / 2);
  const IntFloat s = actor.sight_range() * g;
  RVO::Vector2 point = outline;
  if (actor.team_type() == 0) {
    // For team 0 with cell size 1, sight 5, the hall at y 2 and its outline out of sight: from y
    // 20 the unit steps to 15, from 6 the result 1 is raised to 2.5, and from 4 or less it takes
    // the outline.
    IntFloat y = target_pos.y - s;
    if (y < H.y + h) y = H.y + h;
    if (!inside && target_pos.y > H.y + g + g) point = RVO::Vector2(target_pos.x, y);
  } else {
    IntFloat y = target_pos.y + s;
    if (y > H.y - h) y = H.y - h;
    if (!inside && target_pos.y < H.y - g - g) point = RVO::Vector2(target_pos.x, y);
  }
  bool found = false;
  point = ClosestSafe(point, found);
  return found ? point : target_pos;
}

// ---- emoticons ----

namespace {
// The other side's expressions are left out while the player blocks them.
bool ShownToViewer(const MatchBrain& brain) { return brain.isMyTeam() || !MatchPlayerData::current().emotions_blocked(); }
}  // namespace

void MatchBrain::TrySendEmotion(int32_t e_type, int32_t emotion_sub_id) {
  MatchManager* m = Session();
  if (m == nullptr) return;
  // Before the simulation runs the choice is only shown here, never sent.
  if (!m->is_match_started()) {
    MatchPresentation::current().ShowEmotion(*this, emotion_sub_id);
    return;
  }
  if (isWaitSync()) {
    engine::Log("[Emotion] wait sync : {0}", m->wait_sync_remain_frame());
    return;
  }
  // Kind and id share one integer: kind 1 with id 7 travels as 107. An id has to stay below 100,
  // or it would read as the next kind.
  Add_PlayEvent(SyncConst::Event_Emotion, {emotion_sub_id + e_type * 100});
}

void MatchBrain::ProcessSync_Event_Emotion(const PlayEvent& e) {
  const int32_t id = e.param_i % 100;
  // The local statistics count unit emoticons as emotion 10.
  constexpr int32_t kUnitEmoticonCounted = 10;
  // Undoes the packing: 107 is emotion 7 and 205 is unit emoticon 5. Values outside both ranges
  // are neither shown nor counted, yet still recorded.
  if (e.param_i >= 100 && e.param_i <= 199) {
    engine::Log("emotion : {0}", id);
    // Blocking hides the expression on this screen only; the statistics and the match log take it
    // in either way.
    if (ShownToViewer(*this)) MatchPresentation::current().ShowEmotion(*this, id);
    MatchPlayerData::current().AddInfo_Emotion(_team_type, id);
  } else if (e.param_i >= 200 && e.param_i <= 299) {
    engine::Log("Unit Emoticon : {0}", id);
    if (ShownToViewer(*this)) MatchPresentation::current().ShowUnitEmoticon(*this, id);
    MatchPlayerData::current().AddInfo_Emotion(_team_type, kUnitEmoticonCounted);
  }
  MatchLog_RecordPlayEvent(e);
}
