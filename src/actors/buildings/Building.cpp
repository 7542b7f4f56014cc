/*
 * Takes a building from placement through timed activation and optional self-destruction to its
 * death, and keeps its look and reveal bounds in step with the fog. The spawn calls end in
 * StartActivate, which sets a frame countdown; doStep then runs that countdown down and, once it
 * stands at zero, handles self-destruction instead. The count is the shared state: zero means
 * active, and the paths that complete a building zero it before they announce the activation. The
 * fog bounds are cached behind a dirty flag and rebuilt on the next read. Materials go one way,
 * from fogged to unfogged, until Init sets them back.
 */
#include "actors/buildings/Building.h"

#include <cmath>
#include <string>

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/effects/Effect_ConstructBuilding.h"
#include "actors/effects/Effect_Single.h"
#include "actors/effects/gauges/Effect_UnitDelay_Building.h"
#include "actors/spells/UpgradeTypeActor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/MaterialLibrary.h"
#include "field/Field.h"
#include "field/FieldViews.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/FrameTime.h"
#include "foundation/pools/ListCache.h"
#include "foundation/random/PresentationRandom.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/singlemode/RefSingleModeConfig.h"

namespace {

constexpr int kMatchTutorial = 3;
constexpr int kMatchChallenge = 8;
constexpr int kMatchSingle = 9;

// Hashed at compile time, so looking up a link by one of these hashes no string at run time.
constexpr int32_t kLinkActivateSound = engine::NameHash("activate_sound");
constexpr int32_t kSoundCrashBuilding = engine::NameHash("crash_building_sound");
constexpr int32_t kLinkCrashEffect = engine::NameHash("crash_effect");
constexpr int kArtifactBlessOfForest = 600;

// The shared materials a building's renderers switch between.
constexpr const char* kMatSpriteWithFog = "SpriteWithFog";
constexpr const char* kMatSpriteNoFog = "SpriteNoFog";
constexpr const char* kMatTeam = "Team";
constexpr const char* kMatTeamNoFog = "TeamNoFog";

// Without a match manager the type is 0, which equals none of the constants above, so the callers
// take their ordinary path.
int MatchType() { return MatchManager::instance() != nullptr ? MatchManager::instance()->match_type() : 0; }

}  // namespace

// --- Properties ---

IntFloat Building::attack_power() const { return _single_mode ? _single_mode_attack_power : BaseActor::attack_power(); }

bool Building::IsLocalSide() const { return isMyTeam(); }

// With no match or no viewing team there is nobody to hide the building from, so it counts as
// revealed.
bool Building::RevealedForLocalPlayer() const {
  MatchManager* match = MatchManager::instance();
  const std::optional<int> viewer = BattleServices::instance().viewer_team();
  if (match == nullptr || !viewer) return true;
  return match->match_fog().IsRevealed(*viewer, Position());
}

// --- Set-up ---

void Building::Init() {
  BaseActor::Init();
  // Reset together with _is_revealed: doStep asks the fog about an enemy building only while it is
  // unrevealed and the fog's revision differs from this one.
  _fog_revision = -1;
  _is_revealed = false;
  const Vector3f scale = transform().localScale();
  const float cx = _actor_data != nullptr ? _actor_data->col_size_x : 0.0f;
  const float cy = _actor_data != nullptr ? _actor_data->col_size_y : 0.0f;
  // Multiplied as doubles and turned into IntFloat once at the end. Without actor data both sizes
  // are zero.
  _col_size_x = IntFloat(static_cast<double>(cx) * static_cast<double>(scale.x));
  _col_size_y = IntFloat(static_cast<double>(cy) * static_cast<double>(scale.y));
  _stepable_cell_list.clear();
  // Must come before changeSpriteMaterial, which walks the lists built here. The lists are kept
  // for later Inits: a renderer whose material is then named SpriteNoFog would match neither name
  // the sorting looks for and would drop out of them.
  if (!_sprite_renderers_sorted) buildSpriteRenderers_For_Building();
  changeSpriteMaterial(true);
  if (activate_sound == nullptr && _actor_data != nullptr) {
    activate_sound = _actor_data->FindLink<engine::AudioClip>(kLinkActivateSound);
  }
  ClearExtraEffect();
  _challenge_domination_range = IntFloat::zero;
  _challenge_unit_spawn_range = IntFloat::zero;
  if (MatchType() == kMatchChallenge) {
    _challenge_domination_range = RefMatchConfig::GetValueIntFloat(GameConst::ChallengeMode::Config::challenge_domination_range);
    _challenge_unit_spawn_range = RefMatchConfig::GetValueIntFloat(GameConst::ChallengeMode::Config::challenge_spawn_range);
  }
  _single_mode = false;
  _self_destruction_next_frame = 0;
  _remain_activate_frame = 0;
  _hp_activate_frame = IntFloat::zero;
  _need_update_fog_reveal_data = true;
}

void Building::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  SpawnBuildingCommon(field_nav_mesh, pos, cell_position, true);
}

void Building::SpawnNoBuilder(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  SpawnBuildingCommon(field_nav_mesh, pos, cell_position, false);
}

void Building::SpawnBuildingCommon(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position,
                                   bool builder) {
  // The base spawn runs first and StartActivate last but one, because a building without training
  // time activates inside that call and by then needs its cells picked and its fog data marked
  // stale.
  BaseActor::Spawn(field_nav_mesh, pos, cell_position);
  if (MatchManager* match = MatchManager::instance()) {
    const int type = _ref_data != nullptr ? _ref_data->domination_type : 0;
    match->domination().PickStepableCells(cell_position, type, _stepable_cell_list);
  }
  _need_update_fog_reveal_data = true;
  StartActivate();
  if (builder) SpawnBuilder();
}

void Building::SpawnBuilder() {
  // A building that takes no time to train is already active here and gets no builder.
  if (_ref_data == nullptr || _ref_data->training_time <= IntFloat::zero) return;
  if (_owner_brain != nullptr) _owner_brain->SpawnBuilder(this);
}

// --- Activation ---

void Building::StartActivate() {
  // Three ways lead out of here: no training time activates at once, single mode activates with
  // its own values, and the rest start a countdown. For example, with 1000 maximum hit points, a
  // start-up ratio of 0.2 and 100 frames, the building starts at 200 and gains 8 a frame.
  const IntFloat t = _ref_data != nullptr ? _ref_data->training_time : IntFloat::zero;
  if (t <= IntFloat::zero) {
    _remain_activate_frame = 0;
    FinishActivation(true);
    return;
  }
  const int match_type = MatchType();
  const bool tutorial = match_type == kMatchTutorial;
  if (tutorial) {
    _remain_activate_frame = FrameTime::TimeToFrame(2.0f);
  } else if (match_type == kMatchSingle) {
    // Single mode activates once, here: no start-up hit points and no
    // second activation step after it (the activation already ran).
    SetSingleMode();
    return;
  } else {
    _remain_activate_frame = FrameTime::TimeToFrame(static_cast<float>(t));
  }
  // A tutorial building keeps the hit points it has, and the gain below fills whatever gap is
  // left. Without a match the ratio is one, so there is no gap and the gain is zero.
  if (!tutorial) {
    MatchManager* match = MatchManager::instance();
    const IntFloat ratio = match != nullptr ? match->config_building_startup_hp_ratio() : IntFloat::one;
    _hp = hp_max() * ratio;
  }
  // A very short training time can round to no frames. At least one is needed, both for the
  // division below and because doStep_Activate finishes only when it counts down from 1.
  if (_remain_activate_frame == 0) _remain_activate_frame = 1;
  // Divides the raw fixed-point value, so the fraction is cut off and the summed gains cannot
  // overshoot the gap.
  _hp_activate_frame = IntFloat::makeNew((hp_max() - _hp).value / static_cast<int64_t>(_remain_activate_frame));
  // Such a building skips the first step and the construction effects here, but its countdown is
  // set and doStep runs it.
  const bool preplaced_tutorial = tutorial && FrameTime::frame == 0 && ref_id() != 1;
  if (!preplaced_tutorial) {
    // The first step is taken right away, before the gauge is made, since the gauge's end is
    // worked out from the frames left. Of 60 frames 59 remain, so a gauge made at frame 100 is
    // given frame 159.
    doStep_Activate();
    spawnConstructEffect_n_Gauge();
  }
}

void Building::doStep_Activate() {
  _hp = _hp + _hp_activate_frame;
  // Hit points may have changed from elsewhere during the countdown, so the sum is capped.
  if (_hp >= hp_max()) _hp = hp_max();
  ++_revision;
  const int before = _remain_activate_frame;
  _remain_activate_frame -= 1;
  // Tested on the count before the decrement, so the activation is announced just on the step from
  // 1 to 0.
  if (before == 1) FinishActivation(true);
}

void Building::FinishActivation(bool check_single_mode) {
  if (MatchManager* match = MatchManager::instance()) match->OnBuildingActivated(this);
  OnBuildingActivated();
  SetupSelfDestruction(check_single_mode);
}

// Spreads the maximum hit points over the lifetime in half-second ticks. With 1000 hit points and
// 40 seconds there are 80 ticks of 12.5 damage, the first half a second from now. A next frame of
// 0 means no self-destruction, and without a duration the field is left as it was.
void Building::SetupSelfDestruction(bool check_single_mode) {
  if (check_single_mode && _single_mode) {
    _self_destruction_next_frame = 0;
    return;
  }
  const IntFloat duration = _ref_data != nullptr ? _ref_data->duration_time : IntFloat::zero;
  if (duration > IntFloat::zero) {
    _self_destruction_damage = hp_max() / (duration / IntFloat::half);
    _self_destruction_next_frame = FrameTime::FutureFrameRound(0.5f);
  }
}

// Ends the countdown early. Only one frame's gain is added: the hit points of the skipped frames
// are not made up. Passing false lets self-destruction be set up without looking at the
// single-mode flag.
void Building::CompleteBuild() {
  _hp = _hp + _hp_activate_frame;
  if (_hp >= hp_max()) _hp = hp_max();
  _remain_activate_frame = 0;
  ++_revision;
  FinishActivation(false);
}

// Announces the activation in the same order as FinishActivation, but leaves hit points and
// self-destruction alone; SetSingleMode sets those itself afterwards.
void Building::SetCompleteActivateFrame() {
  _remain_activate_frame = 0;
  if (MatchManager* match = MatchManager::instance()) match->OnBuildingActivated(this);
  OnBuildingActivated();
  // Its own gauge only: the first gauge beside it may be another building's.
  if (engine::GameObject* parent = gameObject() != nullptr ? gameObject()->parent() : nullptr) {
    for (int i = 0; i < parent->transform().childCount(); ++i) {
      auto* gauge = parent->transform().GetChild(i)->gameObject()->GetComponent<Effect_UnitDelay_Building>();
      if (gauge != nullptr && gauge->owner() == this) {
        gauge->SetRemainTime(0.0f);
        break;
      }
    }
  }
}

void Building::SetSingleMode() {
  SetCompleteActivateFrame();
  // Set after the announcement, so whatever reads attack_power during it still gets the base
  // value.
  _single_mode = true;
  _hp = _hp_max = IntFloat(RefSingleModeConfig::GetValue(GameConst::SingleMode::Config::single_mode_health_enemy));
  _single_mode_attack_power = IntFloat(RefSingleModeConfig::GetValue(GameConst::SingleMode::Config::single_mode_attack_enemy));
  SetReplacedAttackRange(8);
  _self_destruction_next_frame = 0;
}

// Presentation: the site and the gauge only read the building.
void Building::spawnConstructEffect_n_Gauge() {
  if (_actor_data == nullptr) return;
  if (ActorData* site = _actor_data->FindLinkActorData_ApplyFog("construct_effect")) {
    if (Effect_ConstructBuilding* effect = Effect_ConstructBuilding::Spawn(site, this)) ApplyFog(effect->transform());
  }
  ActorData* gauge = _actor_data->FindLinkActorData("construct_gauge");
  // The shared gauge stands in only while frames remain. The first step may already have finished
  // a one-frame activation, and then there is nothing to count.
  if (gauge == nullptr && _remain_activate_frame >= 1) gauge = BattleServices::instance().effect_unit_delay_building();
  Effect_UnitDelay_Building::SpawnFor(gauge, this, _remain_activate_frame + FrameTime::frame);
}

void Building::ApplyFog(engine::Transform& effect) {
  Field* field = Field::instance();
  if (field != nullptr) field->views().ApplyFog(effect);
}

// --- The step ---

void Building::doStep() {
  // The base step may leave the building dead, so death is checked after it. Activation and
  // self-destruction exclude each other within a step: the step that finishes the countdown does
  // not look at the damage tick.
  BaseActor::doStep();
  if (!is_dead()) {
    if (_remain_activate_frame >= 1) {
      doStep_Activate();
    } else if (_self_destruction_next_frame != 0) {
      doStep_SelfDestruction();
    }
  }
  // Presentation: what the local player has seen of an enemy building.
  MatchManager* match = MatchManager::instance();
  // The fog is asked only when its revision has changed since the last look. The revision is
  // stored before the answer is known, so a building still hidden is not tested again until the
  // fog moves on.
  if (match != nullptr && !IsLocalSide() && !_is_revealed && match->match_fog().revision != _fog_revision) {
    _fog_revision = match->match_fog().revision;
    if (RevealedForLocalPlayer()) OnBuildingRevealed();
  }
}

void Building::doStep_SelfDestruction() {
  // Compares for the exact frame, so doStep has to run on that very frame for the ticks to go on.
  if (FrameTime::frame != _self_destruction_next_frame) return;
  _self_destruction_next_frame = FrameTime::FutureFrameRound(0.5f);
  // The building is its own attacker, which keeps Show_HitEffect_Color from flashing it, and the
  // damage type keeps AddDamage from revealing it.
  AddDamage(this, _self_destruction_damage, Const::DamageType_SelfDestruction, false);
}

void Building::OnBuildingActivated() {
  // The callers have already brought the countdown to zero, so the next read of the fog data
  // switches from the construction bound to the full set.
  _need_update_fog_reveal_data = true;
  if (SyncDebugger::IsEnabled() && _id != 0) {
    SyncWriter& writer = SyncDebugger::GetWriter();
    const int frame = _owner_brain != nullptr ? _owner_brain->frame() : FrameTime::frame;
    const int member = _owner_brain != nullptr ? _owner_brain->member_id() : -1;
    writer.write(frame, member, _id, _ref_data != nullptr ? _ref_data->type : 0, "activated");
    writer.writeLine();
  }
  // Upgrade-card actors hear of every activation on their team.
  UpgradeTypeActor::InformActivated(*this);
}

// --- Damage and death ---

bool Building::AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion) {
  const bool killed = BaseActor::AddDamage(attacker, damage, damage_type, is_dispersion);
  // A hit from the local player's team gives an enemy building away even if the fog has not yet
  // revealed it.
  if (damage_type != Const::DamageType_SelfDestruction && !IsLocalSide() && attacker != nullptr &&
      attacker->isMyTeam() && !_is_revealed) {
    OnBuildingRevealed();
  }
  return killed;
}

void Building::Show_HitEffect_Color(BaseActor* attacker) {
  if (attacker == this || !IsFogRevealed()) return;
  BaseActor::Show_HitEffect_Color(attacker);
}

void Building::Start_Dead(BaseActor* attacker) {
  BaseActor::Start_Dead(attacker);
  if (MatchManager* match = MatchManager::instance()) match->OnBuildingDestroyed(this, attacker);
  // Read once, before the building leaves the field, and used both for the crash effects and for
  // the relics below.
  const bool visible = IsFogRevealed();
  if (visible && _actor_data != nullptr) {
    PlayLinkSound(kSoundCrashBuilding);
    if (ActorData* crash = _actor_data->FindLinkActorData(kLinkCrashEffect)) {
      Effect_Single::Spawn(crash, VisualPosition(), nullptr);
    }
  }
  CancelState();
  if (Field* field = Field::instance()) field->RemoveActor(this);
  ClearExtraEffect();
  RemoveArtifactEffect();
  // Relics are for an enemy building that the local player had seen but that fell out of sight;
  // one destroyed in view leaves none.
  if (!IsLocalSide() && !visible && _is_revealed) SpawnRelicsEffect();
}

// The forest blessing is the one upgrade card that holds a look on buildings.
void Building::RemoveArtifactEffect() {
  Field* field = Field::instance();
  if (field == nullptr) return;
  for (BaseActor* actor : field->GetActorList(_team_type)) {
    // The id is compared first, so the dynamic cast is tried only on actors that can pass it.
    if (actor->ref_id() != kArtifactBlessOfForest) continue;
    if (auto* bless = dynamic_cast<BlessOfForest*>(actor)) bless->RemoveAura(this);
  }
}

void Building::SpawnRelicsEffect() {
  if (_owner_brain != nullptr) _owner_brain->CreateRelics(this);
}

void Building::SetupRelics(BaseActor* source) {
  (void)source;
  SetupPreview();
  changeSpriteMaterial(false);
}

void Building::ClearExtraEffect() {
  if (_extra_effect == nullptr) return;
  GameObjectCache::Delete(engine::Ref<engine::Transform>(_extra_effect));
  // Cleared after the delete, so the call in Init after one in Start_Dead finds nothing to do.
  _extra_effect = nullptr;
}

// --- Presentation: materials ---

void Building::OnBuildingRevealed() {
  // Only Init takes this back: once revealed, a building keeps its unfogged materials even when
  // the fog closes over it.
  _is_revealed = true;
  changeSpriteMaterial(false);
}

void Building::changeSpriteMaterial(bool is_fog) {
  for (engine::SpriteRenderer* r : _sprite_renderers_normal_shader) {
    engine::MaterialLibrary::Swap(*r, is_fog ? kMatSpriteWithFog : kMatSpriteNoFog);
  }
  for (engine::SpriteRenderer* r : _sprite_renderers_team_shader) {
    engine::MaterialLibrary::Swap(*r, is_fog ? kMatTeam : kMatTeamNoFog);
  }
}

void Building::buildSpriteRenderers_For_Building() {
  // Set before the check for a game object, so the sorting is attempted once and the lists stay
  // empty if there was none.
  _sprite_renderers_sorted = true;
  _sprite_renderers_team_shader.clear();
  _sprite_renderers_normal_shader.clear();
  if (gameObject() == nullptr) return;
  for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    const std::string& name = r->materialName();
    if (name.empty()) continue;
    // "Team" is tested first, so a name holding both words goes to the team list. Renderers with
    // other materials are in neither list and are never swapped.
    if (name.find("Team") != std::string::npos) {
      _sprite_renderers_team_shader.push_back(r);
    } else if (name.find("SpriteWithFog") != std::string::npos) {
      _sprite_renderers_normal_shader.push_back(r);
    }
  }
}

// --- Fog reveal data ---

const MatchFog_Reveal& Building::fog_reveal_data() {
  updateFogRevealData();
  return _fog_reveal_data;
}

// Rebuilds the bounds only when flagged. A change of sight, domination or spawn range does not
// show up in them until something sets the flag.
void Building::updateFogRevealData() {
  if (!_need_update_fog_reveal_data) return;
  _need_update_fog_reveal_data = false;
  if (_remain_activate_frame < 1 && _hp > IntFloat::zero) {
    updateForRevealData_Activated();
  } else {
    updateForRevealData_InActivating();
  }
}

// While under construction the building uncovers a configured area but offers no ground for
// building or for spawning units, so those two bounds are empty.
void Building::updateForRevealData_InActivating() {
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return;
  _fog_reveal_data.bound = match->match_fog().makeBound(Position(), match->config_building_reveal_fog_at_activating());
  _fog_reveal_data.bound_for_build = IntVector4();
  _fog_reveal_data.bound_for_unit = IntVector4();
}

void Building::updateForRevealData_Activated() {
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return;
  const MatchFog& fog = match->match_fog();
  _fog_reveal_data.bound = fog.makeBound(Position(), sight_range());
  _fog_reveal_data.bound_for_build = fog.makeBound(Position(), domination_range());
  _fog_reveal_data.bound_for_unit = fog.makeBound(Position(), unit_spawn_range());
}

// --- Navigation obstacle ---

std::unique_ptr<NavMesh2D_Obstacle> Building::CreateObstacle() {
  const int type = _ref_data != nullptr ? _ref_data->domination_type : 0;
  // The occupied cells lie strictly between x and z, and between y and w, counted from the
  // building's own cell, whose centre is its position. With x = -2, z = 2, a cell width of 10 and
  // the position at 100, left is 100 - 10 - 5 = 85 and right is 100 + 20 - 5 = 115: three cells,
  // -1 to 1.
  const IntVector4 o = DominationData::OccupyOf(type);
  const RVO::Vector2 p = Position();
  const IntFloat gx = _grid_size.x, gy = _grid_size.y;
  const IntFloat left = p.x + gx * IntFloat(o.x + 1) - gx * IntFloat::half;
  const IntFloat right = p.x + gx * IntFloat(o.z) - gx * IntFloat::half;
  const IntFloat bottom = p.y + gy * IntFloat(o.y + 1) - gy * IntFloat::half;
  const IntFloat top = p.y + gy * IntFloat(o.w) - gy * IntFloat::half;
  auto obstacle = std::make_unique<NavMesh2D_Obstacle>();
  obstacle->team_type = _team_type;
  obstacle->is_wall = false;
  // The corners go round the rectangle in order; swapping two would make the outline cross itself.
  obstacle->paths = {RVO::Vector2(left, bottom), RVO::Vector2(right, bottom), RVO::Vector2(right, top),
                     RVO::Vector2(left, top)};
  return obstacle;
}

RVO::Vector2 Building::GenerateBuilderPosition() const {
  // 0..2 as the floor of a float up to 2.9: the right side a little rarer.
  const int side = static_cast<int>(std::floor(PresentationRandom::Range(0.0f, 2.9f)));
  const IntFloat scale(transform().localScale().x);
  const IntFloat w = _actor_data != nullptr ? IntFloat(_actor_data->col_size_x) * scale : IntFloat::zero;
  const IntFloat h = _actor_data != nullptr ? IntFloat(_actor_data->col_size_y) * scale : IntFloat::zero;
  const IntFloat m(8);
  auto range = [](IntFloat a, IntFloat b) {
    return IntFloat(PresentationRandom::Range(static_cast<float>(a), static_cast<float>(b)));
  };
  RVO::Vector2 offset;
  // The spot is left of, below or right of the building, never above it. With w = 20, h = 15 and
  // the margin of 8, side 0 gives x = -28 with y from -23 to 0, side 2 mirrors it at x = 28, and
  // side 1 gives y = -23 with x from -28 to -12, near the lower left corner only.
  switch (side) {
    case 0: offset = RVO::Vector2(-w - m, range(-h - m, IntFloat::zero)); break;
    case 1: offset = RVO::Vector2(range(-w - m, -w + m), -h - m); break;
    case 2: offset = RVO::Vector2(w + m, range(-h - m, IntFloat::zero)); break;
    default: break;
  }
  // The shown field is turned for the second player: the spot stays on the
  // same side of the picture.
  return _mirror ? Position() - offset : Position() + offset;
}
