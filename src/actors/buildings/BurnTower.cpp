/*
 * Drives a tower whose guard picks a target and times the burns, while Start_Attack deals each
 * burn's damage directly. After the base step, doStep only records whether the beam should show
 * and resets the wanted effect level when it should not. The scene objects are changed by the
 * presentation methods, which read that record and the level. Init has to find the links before it
 * copies one side's effects into _state_effects and _target_effects, because the later switching
 * works on those copies by level, 0 to 3.
 */
#include "actors/buildings/BurnTower.h"

#include "actors/templates/ActorData.h"
#include "actors/presentation/ActorSounds.h"
#include "actors/effects/gauges/GaugeParts.h"
#include "engine/scene/GameObject.h"
#include "engine/NameHash.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/SpriteRenderer.h"
#include "foundation/FrameTime.h"
#include "refdata/constants/Const.h"

namespace {

constexpr int32_t kLinkBurnLine = engine::NameHash("burn_line");
constexpr int32_t kLinkBurnLineStart = engine::NameHash("burn_line_start");
constexpr int32_t kLinkJewelBlue = engine::NameHash("jewel_blue");
constexpr int32_t kLinkJewelRed = engine::NameHash("jewel_red");
// The index is the effect level: 0 is the resting state, 1 to 3 the attack states. The four tables
// share this order, so one level selects matching entries in all of them.
constexpr std::array<int32_t, 4> kStateBlue = {
    engine::NameHash("state_normal_blue"), engine::NameHash("state_attack_1_blue"),
    engine::NameHash("state_attack_2_blue"), engine::NameHash("state_attack_3_blue")};
constexpr std::array<int32_t, 4> kStateRed = {
    engine::NameHash("state_normal_red"), engine::NameHash("state_attack_1_red"),
    engine::NameHash("state_attack_2_red"), engine::NameHash("state_attack_3_red")};
// Level 0 holds a plain 0 instead of a name hash, since a resting tower marks no target.
constexpr std::array<int32_t, 4> kTargetBlue = {0, engine::NameHash("burn_target_1_blue"),
                                                engine::NameHash("burn_target_2_blue"),
                                                engine::NameHash("burn_target_3_blue")};
constexpr std::array<int32_t, 4> kTargetRed = {0, engine::NameHash("burn_target_1_red"),
                                               engine::NameHash("burn_target_2_red"),
                                               engine::NameHash("burn_target_3_red")};

using burn_beam::At;

int Frame() { return FrameTime::frame; }

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

}  // namespace

// --- Set-up ---

void BurnTower::HideAllEffects() {
  // Goes through both sides' arrays and not the chosen copies, so Init can call it before it has
  // picked a side.
  for (const EffectArray* a : {&_state_effects_blue, &_state_effects_red, &_target_effects_blue, &_target_effects_red}) {
    burn_beam::HideAll(*a);
  }
}

void BurnTower::ApplyFogForEffect(const EffectArray& effects) {
  for (engine::GameObject* o : effects) {
    if (o != nullptr) ApplyFog(o->transform());
  }
}

void BurnTower::FindLinks() {
  if (_actor_data == nullptr || _links_found) return;
  // Set before the lookups, so a link that is absent stays null and is not searched for at every
  // Init. Without actor data the flag stays false and a later call can still find the links.
  _links_found = true;
  _burn_line = _actor_data->FindLink<engine::GameObject>(kLinkBurnLine);
  if (_burn_line != nullptr) _burn_line_animator = _burn_line->GetComponent<engine::Animator>();
  if (auto* start = _actor_data->FindLink<engine::GameObject>(kLinkBurnLineStart)) _burn_line_start = &start->transform();
  _jewel_blue = _actor_data->FindLink<engine::GameObject>(kLinkJewelBlue);
  _jewel_red = _actor_data->FindLink<engine::GameObject>(kLinkJewelRed);
  _state_effects_blue = burn_beam::LinkedEffects(*_actor_data, kStateBlue);
  _state_effects_red = burn_beam::LinkedEffects(*_actor_data, kStateRed);
  _target_effects_blue = burn_beam::LinkedEffects(*_actor_data, kTargetBlue);
  _target_effects_red = burn_beam::LinkedEffects(*_actor_data, kTargetRed);
  _burn_sound = PickSharedClip(*_actor_data, engine::NameHash("burn"));
  if (_animator != nullptr) _body_renderer = _animator->gameObject()->GetComponent<engine::SpriteRenderer>();
  _body_sprites[0] = gauge_parts::SpriteOfLink(*_actor_data, "tower_blue");
  _body_sprites[1] = gauge_parts::SpriteOfLink(*_actor_data, "tower_red");
}

void BurnTower::ShowBody(bool mine) {
  const std::string& sprite = _body_sprites[mine ? 0 : 1];
  // A side without a linked sprite keeps the picture the renderer already has.
  if (_body_renderer != nullptr && !sprite.empty()) _body_renderer->set_sprite(sprite);
}

void BurnTower::Init() {
  DefenseTower::Init();
  FindLinks();
  // Presentation: the local side's colour or the other's. The other side's
  // beam and red effects show only where the local player sees.
  const bool mine = isMyTeam();
  if (!mine) {
    if (_burn_line != nullptr) ApplyFog(_burn_line->transform());
    ApplyFogForEffect(_state_effects_red);
    ApplyFogForEffect(_target_effects_red);
  }
  // Everything goes dark first, so nothing lit for an earlier side remains when the new side's
  // parts are switched on below.
  SetActive(_burn_line, false);
  HideAllEffects();
  _state_effects = mine ? _state_effects_blue : _state_effects_red;
  _target_effects = mine ? _target_effects_blue : _target_effects_red;
  SetActive(_jewel_blue, mine);
  SetActive(_jewel_red, false);
  ShowBody(mine);
  // Only the local side's tower lights its resting effect here. The other side's waits for
  // OnBuildingRevealed, as does its red jewel.
  SetActive(_state_effects[0], mine);
  ResetBurn();
  if (_audio_source != nullptr) _audio_source->set_clip(nullptr);
}

void BurnTower::Despawn() {
  BaseActor::Despawn();
  HideAllEffects();
  SetActive(_jewel_blue, false);
  SetActive(_jewel_red, false);
  SetActive(_burn_line, false);
}

// Sets _is_revealed itself because the base version is not called. The burn may have changed level
// while the tower was unseen, so the effect of the current level is lit: with _cur_state_effect at
// 2 that is the second attack effect, not the resting one.
void BurnTower::OnBuildingRevealed() {
  _is_revealed = true;
  changeSpriteMaterial(false);
  SetActive(_jewel_red, true);
  SetActive(At(_state_effects, _cur_state_effect), true);
}

void BurnTower::SetupRelics(BaseActor* source) {
  DefenseTower::SetupRelics(source);
  auto* tower = dynamic_cast<BurnTower*>(source);
  // A null source or another kind of building ends here, and the relic keeps what the base has set
  // up.
  if (tower == nullptr) return;
  SetActive(_jewel_red, tower->_jewel_red != nullptr && tower->_jewel_red->activeSelf());
  _target_state_effect = tower->_target_state_effect;
  SetActive(_state_effects_red[0], true);
}

// --- The guard ---

int BurnTower::GuardCommand_SetAttackTarget(BaseActor* actor, int indent) {
  // The base may burn the actor at once and so record it as the factor's.
  const int code = DefenseTower::GuardCommand_SetAttackTarget(actor, indent);
  _burn.OnTargetChosen(actor);
  return code;
}

int BurnTower::GuardCommand_TargetIsDead() {
  const int code = DefenseTower::GuardCommand_TargetIsDead();
  // Written after the base call, so the end of the pause replaces whatever frame the base may have
  // left there.
  next_attackable_frame = AmplifiedBurn::PauseEndFrame(*this);
  return code;
}

int BurnTower::GuardCommand_AttackTargetIsNull() {
  // Returning before the base call holds back its handling of a missing target until the pause is
  // over.
  if (Pausing()) return 5;
  return DefenseTower::GuardCommand_AttackTargetIsNull();
}

// --- The burn ---

// No projectile, no attack animation and no cool-down of its own: the guard
// runs before the state handler, so a burn of n frames repeats every n + 1.
int BurnTower::Start_Attack(BaseActor* target) {
  // Stored even when null, so calling this without a target also clears the current one, and no
  // damage or waiting time follows.
  _attack_target = target;
  if (target == nullptr) return 0;
  target->AddDamage(this, CalcAttackPower(target), Const::DamageType_Range, false);
  const int n = AmplifiedBurn::FramesOf(_attack_duration);
  StartBurnState(n);
  // With n = 6 at frame 100 this gives 106, and by the rule above the next burn falls on frame
  // 107.
  next_attackable_frame = Frame() + n;
  return 0;
}

// --- The beam ---

void BurnTower::doStep() {
  // The base step runs first because it may change or drop the target; the beam is then decided
  // from the target that is left.
  DefenseTower::doStep();
  if (_burn_line != nullptr && _attack_target != nullptr && CheckAttackableDistance(*_attack_target) == 0) {
    _show_burn_line = true;
    return;
  }
  _show_burn_line = false;
  _target_state_effect = 0;
}

void BurnTower::SwitchStateEffects() {
  // Without a resting state effect the whole switch is skipped, target marks included, and the
  // current level stays as it was.
  if (_state_effects[0] == nullptr || _cur_state_effect == _target_state_effect) return;
  SetActive(At(_state_effects, _cur_state_effect), false);
  SetActive(At(_state_effects, _target_state_effect), true);
  SetActive(At(_target_effects, _cur_state_effect), false);
  SetActive(At(_target_effects, _target_state_effect), true);
  // Updated last, because the calls above need the old level to switch its effects off. Going from
  // 1 to 2 turns off both entries at 1, then turns on both at 2.
  _cur_state_effect = _target_state_effect;
}

// Presentation only: it reads the step's decision and the factor's level.
void BurnTower::ShowBurnLine(BaseActor* target) {
  // The sound starts only when the line goes from off to on, so repeated calls do not restart it.
  // _burn_line must not be null here or in HideBurnLine.
  if (!_burn_line->activeSelf()) {
    _burn_line->SetActive(true);
    burn_beam::StartSound(_audio_source, _burn_sound);
  }
  const Vector3f to = PlaceBeam(*target);
  // The mark is moved on every call, so it stays at the beam's end while the target walks.
  if (engine::GameObject* mark = At(_target_effects, _cur_state_effect)) mark->transform().SetPosition(to);
}

void BurnTower::HideBurnLine() {
  if (_burn_line->activeSelf()) {
    _burn_line->SetActive(false);
    burn_beam::StopSound(_audio_source);
  }
  // Reset even if the line was already off, so the effects return to the resting level in either
  // case.
  _target_state_effect = 0;
}
