/*
 * Walks the hero to a target point and brings down a series of meteors there. UseActiveSkill
 * starts a command whose updates go through StepCommand: step 0 walks and casts through
 * Spawn_Meteo, later steps fight on. Spawn_Meteo reserves the whole series in one go with growing
 * delays, so points and power are fixed at the cast. CountTargets gathers who stands under the
 * points at that moment, for the count of the skill's use.
 */
#include "actors/heroes/Hero_Dudare.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/RangeHitData.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/ProjectileManager.h"
#include "actors/effects/Effect_Single.h"
#include "actors/effects/Effect_Spell.h"
#include "engine/animation/Animator.h"
#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/random/PrivateRandom.h"
#include "match/fog/MatchFog.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefHeroSkill.h"

namespace {

constexpr int32_t kActiveSkillSound = engine::NameHash("active_skill_sound");
// Seconds from the cast to its sound at the target.
constexpr float kCastSoundDelay = 0.3f;

ActorData* Link(ActorData* data, std::string_view name) {
  return data != nullptr ? data->FindLinkActorData(name) : nullptr;
}

}  // namespace

void Hero_Dudare::Init() {
  SkillWalkHero::Init();
  if (active_skill_hit_effect == nullptr) active_skill_hit_effect = Link(_actor_data, "active_skill_hit_effect");
  if (active_skill_range_effect_blue == nullptr) {
    active_skill_range_effect_blue = Link(_actor_data, "active_skill_range_effect_blue");
  }
  if (active_skill_range_effect_red == nullptr) {
    active_skill_range_effect_red = Link(_actor_data, "active_skill_range_effect_red");
  }
}

IntFloat Hero_Dudare::getActiveSkillRange() const {
  const RefHeroSkill* row = active_skill_row();
  // param5 has three uses: it is this range, the scatter radius of the meteors in grid cells, and
  // the size of the area marker. Changing it moves all three.
  return row != nullptr ? row->param5 : Hero_Archer::getActiveSkillRange();
}

void Hero_Dudare::UseActiveSkill(RVO::Vector2 position) {
  PlayAudio(Const::ActorSound_Hero_Skill, 1.0f);
  StartCommand_Meteo(position);
}

void Hero_Dudare::StartCommand_Meteo(RVO::Vector2 position) {
  // The revision goes up only if the walk was really begun.
  if (BeginSkillWalk(position, &RefHeroSkill::param9, CommandHandle::Bind(this, &Hero_Dudare::UpdateCommand_Meteo))) {
    ++_revision;
  }
}

void Hero_Dudare::UpdateCommand_Meteo() { RecordSkillStep(StepCommand()); }

int Hero_Dudare::StepCommand() {
  // The cast is handed over as a callback, so WalkToCast decides when Spawn_Meteo runs.
  if (active_skill_step == 0) return WalkToCast(active_skill_range, 3, [this] { Spawn_Meteo(); });
  return FightOnWhenReady();
}

void Hero_Dudare::Spawn_Meteo() {
  const RefHeroSkill* row = active_skill_row();
  // Read before Stop, so that the target doesn't depend on the command outliving that call.
  // Without a command the meteors fall around the hero.
  const RVO::Vector2 target = _cur_command != nullptr ? _cur_command->target_position : Position();
  Stop();
  SetLookDir(target);
  if (MatchHeroSkill* skill = skill_active()) skill->UseSkill();
  if (row == nullptr) return;
  const int count = WholePart(row->param2);
  const float gap = static_cast<float>(row->param3);
  if (_animator != nullptr) _animator->SetTrigger(Const::Trigger_Attack);
  // The hero holds its next attack until the series is over: 5 meteors 0.4 seconds apart make 2
  // seconds. The reveal below lasts 2.5 seconds longer, 4.5 in all.
  next_attackable_frame = FrameTime::frame + FrameTime::TimeToFrame(gap * static_cast<float>(count));
  if (MatchManager* match = MatchManager::instance()) {
    match->match_fog().createInstanceReveal(_team_type, _id, 1, target, row->param6,
                                            gap * static_cast<float>(count) + 2.5f, false, _team_type);
  }
  PlayCastSoundAt(target);
  // Emptied once per cast and not per meteor, as the list gathers targets over the whole series.
  _use_skill_targets.clear();
  int delay = 0;
  // The gap is rounded to whole frames once and then added up: a step of 12 gives delays of 0, 12
  // and 24, so the first meteor doesn't wait.
  const int step = FrameTime::TimeToFrameRound(row->param3);
  for (int k = 0; k < count; ++k) {
    // Each meteor has its own random point around the target. Without a generator they all fall on
    // the target itself.
    const RVO::Vector2 point = target + (_random != nullptr ? _random->Circle(row->param5 * _grid_size.x) : RVO::Vector2());
    ProjectileContext* ctx = ProjectileContext::Create(this, nullptr);
    // Start and end are the same point, so the meteor has no way to travel across the field.
    ctx->start = point;
    ctx->end = point;
    ctx->attack_power = attack_power() * row->param1;
    ctx->damage_effect_range = row->param6;
    ctx->range_hit_type = WholePart(row->param7);
    ctx->range_hit_max = WholePart(row->param8);
    ctx->param1 = row->param4;
    // Needs the range and hit limits set above, and has to come before the context is handed on or
    // deleted.
    CountTargets(*ctx, point);
    if (active_skill_hit_effect != nullptr) {
      ProjectileManager::Reserve(DelayedProjectileData::createDelayedProjectileData(delay, active_skill_hit_effect, ctx));
    } else {
      // Without an effect template nothing is reserved to take the context, so it is given back
      // here.
      ctx->Delete();
    }
    delay += step;
  }
  CountSkillUse(&_use_skill_targets);
  // The area marker (presentation).
  if (ActorData* marker = isMyTeam() ? active_skill_range_effect_blue : active_skill_range_effect_red) {
    if (auto* e = Effect_Single::Spawn<Effect_Spell>(marker, ShownFieldPosition(target), nullptr)) {
      e->SetRange(static_cast<float>(getActiveSkillRange()));
    }
  }
}

void Hero_Dudare::CountTargets(const ProjectileContext& ctx, RVO::Vector2 point) {
  Field* field = Field::instance();
  if (field == nullptr) return;
  PooledList<RangeHitData> hits;
  field->PickRangeHitActors(point, ctx.damage_effect_range, ctx.range_hit_type, ctx.range_hit_mass, ctx.team_type,
                            ctx.can_attack_air_unit, ctx.can_attack_ground_unit, *hits);
  // The limit is raised to 0 before the cast, as a negative one would turn into a huge size_t.
  // With 5 hits and a maximum of 3, the first 3 count.
  const size_t limit = std::min(hits->size(), static_cast<size_t>(std::max(0, ctx.range_hit_max)));
  for (size_t i = 0; i < limit; ++i) {
    const int id = (*hits)[i].actor->ref_id();
    // Ids are kept once per cast: two actors with the same ref_id, or one under two meteors, add a
    // single entry.
    if (std::find(_use_skill_targets.begin(), _use_skill_targets.end(), id) == _use_skill_targets.end()) {
      _use_skill_targets.push_back(id);
    }
  }
}

// Presentation: the cast is heard where the meteors fall, a moment later,
// by a player who sees the hero.
void Hero_Dudare::PlayCastSoundAt(RVO::Vector2 target) const {
  const LinkData* link = _actor_data != nullptr ? _actor_data->FindLinkData(kActiveSkillSound) : nullptr;
  if (link == nullptr || link->clip == nullptr || !IsFogRevealed()) return;
  BattleServices::instance().PlayEffectSound_Delayed(link->clip, ShownFieldPosition(target), kCastSoundDelay);
}
