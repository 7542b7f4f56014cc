/*
 * Drives a tower that is raised at full hit points and then strikes a fixed spot. StartActivate
 * picks the path: a positive training time outside single mode sets a frame countdown that
 * doStep_Activate runs down to FinishActivation, while a zero time activates the tower on the
 * spot. The animator, sounds and effects are looked up in Init, may be null, and are tested before
 * use. Start_AttackAnimation does no damage itself; it fills a projectile context and reserves the
 * strike for a later frame.
 */
#include "actors/buildings/TowerofDoom.h"

#include "actors/templates/ActorData.h"
#include "actors/presentation/ActorSounds.h"
#include "actors/effects/Effect_Single.h"
#include "actors/projectiles/DelayedProjectileData.h"
#include "actors/projectiles/ProjectileContext.h"
#include "actors/projectiles/ProjectileManager.h"
#include "engine/scene/GameObject.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "foundation/FrameTime.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr int kMatchSingle = 9;
// Everyone sees the tower within this radius while it is raised.
constexpr double kRaisingRevealRadius = 2.0;
constexpr int32_t kTriggerConstruction = engine::NameHash("construction");
constexpr int32_t kTriggerAttack = engine::NameHash("attack");

int MatchType() { return MatchManager::instance() != nullptr ? MatchManager::instance()->match_type() : 0; }

}  // namespace

void TowerofDoom::Init() {
  DefenseTower::Init();
  // The links are looked up once per object; a later Init keeps the pointers already found. The
  // flag is set even when a link is absent, so a missing one is not searched for again.
  if (_actor_data != nullptr && !_links_found) {
    _links_found = true;
    if (auto* doom = _actor_data->FindLink<engine::GameObject>(engine::NameHash("attack_doom"))) {
      _attack_doom_animator = doom->GetComponent<engine::Animator>();
    }
    _activate_sound_both = PickSharedClip(*_actor_data, engine::NameHash("activate_sound_both"));
    _build_start_sound = PickSharedClip(*_actor_data, engine::NameHash("build_start_sound"));
    _attack_start_effect = _actor_data->FindLinkActorData("attack_start_effect");
    _build_complete_effect = _actor_data->FindLinkActorData("build_complete");
    _build_start_effect = _actor_data->FindLinkActorData("build_start_effect");
  }
}

// A clip that was not found is null and stays silent.
void TowerofDoom::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip != nullptr) PlaySoundForce(clip.get());
}

// --- Activation: full hit points at once, no growth ---

void TowerofDoom::StartActivate() {
  // Without a reference row the time counts as zero, so the tower takes the immediate branch
  // below.
  const IntFloat t = _ref_data != nullptr ? _ref_data->total_training_time() : IntFloat::zero;
  if (t > IntFloat::zero) {
    if (MatchType() == kMatchSingle) {
      // Single mode activates once, in SetSingleMode: no countdown after it.
      SetSingleMode();
    } else {
      _remain_activate_frame = FrameTime::TimeToFrame(t);
      _hp = hp_max();
      // The countdown must start at 1 or more, because doStep_Activate finishes only on the step
      // from 1 to 0. A short time that converts to 0 frames would step to -1 and the tower would
      // never activate.
      if (_remain_activate_frame == 0) _remain_activate_frame = 1;
      _hp_activate_frame = IntFloat::zero;
      // A preview (id 0) is the local client's alone and reveals nothing.
      MatchManager* match = MatchManager::instance();
      if (match != nullptr && _id != 0) {
        match->match_fog().createInstanceReveal(_team_type, _id, 0, Position(), IntFloat(kRaisingRevealRadius),
                                                static_cast<float>(t), false, -1);
      }
      // The first step is taken here and not one frame later: a countdown of 30 stands at 29 when
      // this method returns, and one of 1 finishes activation before the construction trigger
      // below is set.
      doStep_Activate();
      spawnConstructEffect_n_Gauge();
    }
  } else {
    _remain_activate_frame = 0;
    // The match hears of the activation first; the tower's own completion effect and sound follow
    // in OnBuildingActivated.
    if (MatchManager* match = MatchManager::instance()) match->OnBuildingActivated(this);
    OnBuildingActivated();
  }
  if (_build_start_effect != nullptr) Effect_Single::Spawn(_build_start_effect, VisualPosition(), nullptr);
  PlayClip(_build_start_sound);
}

// The lifetime starts with the activation's end (maximum ÷ (2 × duration)
// every half second); single mode never wears.
void TowerofDoom::doStep_Activate() {
  ++_revision;
  const int before = _remain_activate_frame;
  _remain_activate_frame -= 1;
  // The test uses the value before the decrement, so activation ends exactly once. Further steps
  // see 0 or less and do not match.
  if (before == 1) FinishActivation(true);
}

void TowerofDoom::spawnConstructEffect_n_Gauge() {
  DefenseTower::spawnConstructEffect_n_Gauge();
  if (_attack_doom_animator != nullptr) _attack_doom_animator->SetTrigger(kTriggerConstruction);
}

void TowerofDoom::OnBuildingActivated() {
  DefenseTower::OnBuildingActivated();
  // The completion effect would give away an enemy tower the local player cannot see, so it is
  // left out for one. The sound below is played in either case.
  const bool unseen_enemy = !isMyTeam() && !RevealedForLocalPlayer();
  if (!unseen_enemy && _build_complete_effect != nullptr) {
    Effect_Single::Spawn(_build_complete_effect, VisualPosition(), nullptr);
  }
  PlayClip(_activate_sound_both);
}

// --- Fog ---

void TowerofDoom::updateFogRevealData() {
  DefenseTower::updateFogRevealData();
  // Set after the base has updated the data, so that the base cannot overwrite it.
  _fog_reveal_data.check_obstacle_visible = false;
}

// Only a tower still being raised leaves sight of its spot behind.
void TowerofDoom::Reveal_at_Despawn() {
  // Towers that are already active, in the castle, or previews with id 0 leave no reveal.
  if (!is_activating() || is_in_castle() || _id == 0) return;
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return;
  match->match_fog().createInstanceReveal(_team_type, _id, 0, Position(),
                                          match->config_building_reveal_fog_at_activating(), 2.0f, true, _team_type);
}

// --- The strike ---

// The strike is aimed at the spot, not the actor: it falls where the target
// stood when the attack began.
void TowerofDoom::Start_AttackAnimation() {
  // The first hit delay sets when the strike lands; an empty list gives 0 frames.
  const int delay = _hit_delay_times.empty() ? 0 : FrameTime::TimeToFrameRound(_hit_delay_times[0]);
  if (_attack_doom_animator != nullptr) _attack_doom_animator->SetTrigger(kTriggerAttack);
  ProjectileContext* ctx = ProjectileContext::Create(this, _attack_target);
  // Start and end are both the target's present position, so the strike has no flight path and
  // does not follow a target that walks away during the delay.
  if (_attack_target != nullptr) ctx->start = ctx->end = _attack_target->Position();
  // The qualified call takes Building's own value, passing over an override in any class below it.
  ctx->attack_power = Building::attack_power();
  if (_ref_data != nullptr) {
    ctx->damage_effect_range = _ref_data->hit_effect_range;
    ctx->range_hit_max = _ref_data->range_hit_max;
    ctx->range_hit_type = _ref_data->range_hit_type;
  }
  ctx->team_type = _team_type;
  ctx->param1 = IntFloat(0.25);
  // The context must be complete by now, since this hands it over together with the delay.
  ProjectileManager::Reserve(DelayedProjectileData::createDelayedProjectileData(delay, actor_data_projectile, ctx));
  if (_attack_start_effect != nullptr) {
    const Vector2f muzzle = GetMuzzlePosition(0);
    Effect_Single::Spawn(_attack_start_effect, muzzle, nullptr);
  }
}
