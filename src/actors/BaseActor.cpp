#include "actors/BaseActor.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "actors/ActorContext.h"
#include "actors/ReservedDamageRoom.h"
#include "actors/templates/ActorClassTable.h"
#include "actors/templates/ActorData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "field/Field.h"
#include "field/ShownField.h"
#include "field/desync/SyncDebugger.h"
#include "field/navigation/NavMesh2D.h"
#include "field/navigation/query/NavMesh2D_PathNode.h"
#include "field/navigation/query/NavMesh2D_Raycaster.h"
#include "field/navigation/crowd/NavMesh2D_Simulator.h"
#include "foundation/FrameTime.h"
#include "foundation/util/Prefetch.h"
#include "foundation/random/PrivateRandom.h"
#include "foundation/maths/SimMath.h"
#include "foundation/rvo/RVOMath.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/match/RefMatchConfig.h"
#include "field/navigation/rvo/Agent.h"

namespace {

// Scene-object pool kind of actor clones.
constexpr int kCacheTypeNormal = 1;
// The random-spell card: its power row is asked with its real row's rarity.
constexpr int kRandomSpellCard = 408;
constexpr int kSinglePlayerMatch = 9;

constexpr int32_t kLinkTeamMarker = engine::NameHash("team_marker");
constexpr int32_t kLinkDeadEffect = engine::NameHash("dead_effect");
constexpr int32_t kSoundDeploy = engine::NameHash("deploy");

// The length whose two squares are each divided back to four decimals before
// they are summed (the circle and outline tests measure this way).
IntFloat LengthOfSeparateSquares(IntFloat x, IntFloat y) {
  int64_t sx = intfloat_detail::WrapMul(x.value, x.value) / IntFloat::precision;
  int64_t sy = intfloat_detail::WrapMul(y.value, y.value) / IntFloat::precision;
  return IntFloat::makeNew(RVO::vector2_detail::SqrtRaw(intfloat_detail::WrapAdd(sx, sy)));
}

int CurrentFrame() { return FrameTime::frame; }

int TraceFrame(const BaseActor& actor) {
  return actor.owner_brain() != nullptr ? actor.owner_brain()->frame() : FrameTime::frame;
}
int TraceMember(const BaseActor& actor) {
  return actor.owner_brain() != nullptr ? actor.owner_brain()->member_id() : -1;
}

void TraceRelease(const BaseActor& actor, const char* text) {
  if (!SyncDebugger::IsEnabled()) return;
  SyncWriter& writer = SyncDebugger::GetWriter();
  writer.write(TraceFrame(actor), TraceMember(actor), actor.id(), actor.ref_id(), text);
  writer.writeLine();
}

}  // namespace

PickActorDataList BaseActor::list_pickenemyactors;

// The room of a life's lists is made when the actor is made: a pooled actor
// may first take the field long after (a castle's actor, say), in a frame.
BaseActor::BaseActor() { _reserved_damage_list.reserve(kReservedDamageRoom); }

// A clone is a new actor: only its settings come along, never the state of a
// life (commands, buffs) of the actor it was copied from.
BaseActor::BaseActor(const BaseActor& other) : Pathfind::NavMesh2D_Agent(other) {
  _hp_max = other._hp_max;
  _reserved_damage_list.reserve(kReservedDamageRoom);
}

BaseActor::~BaseActor() {
  ReleaseCommand(_cur_command);
  // Hits still on their way go back to their pool with the object.
  ClearReservedDamage();
}

BaseActor* BaseActor::CreateActor(ActorData* data, MatchCard* card, engine::Transform* parent, int team_type,
                                  int id) {
  return CreateActor(data, card, parent, team_type, id, nullptr);
}

BaseActor* BaseActor::CreateActor(ActorData* data, MatchCard* card, engine::Transform* parent, int team_type,
                                  int id, ActorContext* context) {
  if (data == nullptr) {
    engine::LogError("actor data is null");
    return nullptr;
  }
  ActorData* clone =
      context != nullptr ? context->MakeClone(*data, parent) : GameObjectCache::Make(*data, parent, kCacheTypeNormal);
  if (clone == nullptr) return nullptr;
  clone->OnClonedFrom(*data);
  BaseActor* actor = PrepareActorClass(clone);
  if (actor == nullptr) {
    // Nothing may keep a clone that no class runs: it goes back at once.
    if (context != nullptr) {
      clone->gameObject()->SetActive(false);
      engine::GameObject::Destroy(clone->gameObject());
    } else {
      GameObjectCache::Delete(engine::Ref<engine::Transform>(&clone->transform()));
    }
    return nullptr;
  }
  // Set before anything takes a command or a seed; a context's clones never
  // enter the shared pool, so a match's actor always has none.
  actor->_context = context;
  if (!actor->SetupData(clone, card, team_type, id, data)) {
    DestroyActor(actor);
    return nullptr;
  }
  return actor;
}

void BaseActor::DestroyActor(BaseActor* actor) {
  if (actor == nullptr) return;
  actor->set_enabled(false);
  // Its command goes back now, not with its next life: a pooled actor
  // holding one keeps it from the command pool, so a later match of more
  // pooled actors would find the pool short and make new commands.
  actor->CancelCommand();
  if (ActorContext* context = actor->_context) {
    context->ReleaseClone(*actor);
    return;
  }
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&actor->transform()));
}

Command* BaseActor::CreateCommand(Const::CommandType type, int param) {
  return _context != nullptr ? _context->CreateCommand(type, param) : Command::Create(type, param);
}

void BaseActor::ReleaseCommand(Command* command) {
  // Nothing to give back (the context may be gone by the actor's end).
  if (command == nullptr) return;
  if (_context != nullptr) {
    _context->ReleaseCommand(command);
  } else {
    Command::Release(command);
  }
}

BaseActor* BaseActor::PrepareActorClass(ActorData* data) {
  if (data == nullptr) return nullptr;
  const ActorClassEntry* entry = ActorClassTable::Find(data->actor_class());
  if (entry == nullptr) {
    engine::LogError("can't find actor class : {}", data->actor_class());
    return nullptr;
  }
  engine::GameObject& object = *data->gameObject();
  if (BaseActor* existing = entry->find(object)) {
    existing->set_enabled(true);
    return existing;
  }
  return entry->add(object);
}

void BaseActor::ResetMatchConfig() {
  _config_ai_counter_attack_type = static_cast<int>(RefMatchConfig::GetValue("unit.ai.counter_attack_type"));
}

const RefActor* BaseActor::CardRefData(const MatchCard* card) const {
  return card != nullptr ? card->ref_card() : nullptr;
}

// --- Set-up ---

void BaseActor::FindPresentationParts() {
  if (_presentation_found) return;
  _presentation_found = true;
  _audio_source = gameObject()->GetComponentInChildren<engine::AudioSource>(true);
  _team_marker = _actor_data->FindLink<engine::GameObject>(kLinkTeamMarker);
  _dead_effect = _actor_data->FindLinkActorData(kLinkDeadEffect);
  _hit_effect = _actor_data->FindLinkActorData(Const::LinkData_HitEffect);
}

bool BaseActor::SetupData(ActorData* data, MatchCard* card, int team_type, int id, ActorData* source_data) {
  _actor_data = data;
  _sort_base_known = false;
  const RefActor* ref = data != nullptr ? CardRefData(card) : nullptr;
  if (ref == nullptr) {
    engine::LogError("actor set-up needs a card with a reference row : {}",
                     data != nullptr ? data->actor_class() : std::string("(no data)"));
    return false;
  }
  _match_card = card;
  _actor_data = data;
  _level = card != nullptr ? card->level() : 1;
  _ref_data = ref;
  _base_power_lookup.Clear();

  _animator = data->animator;
  if (_animator != nullptr && _animator->gameObject()->activeInHierarchy()) {
    _animator->set_speed(1.0f);
    _animator->Rebind();
    _animator->Play("Color_Normal");
  }
  _hit_delay_times.clear();
  _hit_delay_times.push_back(ref->hit_time);
  if (ref->hit_time2 > IntFloat::zero) _hit_delay_times.push_back(ref->hit_time2);
  FindPresentationParts();

  _is_obstacle = data->is_obstacle;
  _team_type = team_type;
  _id = id;
  _can_attack_air_unit = ref->can_attack_air_unit;
  _can_attack_ground_unit = ref->can_attack_ground_unit;
  _wall_mask = 1 << (team_type & 31);
  radius = ref->radius * _grid_size.x;
  agent_mass = ref->mass;

  if (source_data != nullptr && source_data != data) {
    const float scale = static_cast<float>(ref->scale);
    Vector3f s = source_data->transform().localScale();
    transform().SetLocalScale({s.x * scale, s.y * scale, s.z * scale});
    data->status_position = {source_data->status_position.x * scale, source_data->status_position.y * scale};
    data->base_position = {source_data->base_position.x * scale, source_data->base_position.y * scale};
    _sort_base_known = false;
  }
  _owner_brain = card != nullptr && card->owner() != nullptr ? card->owner()->owner() : nullptr;
  SetupTeamColor();

  _buff_manager.Reset(this);
  _buff_provocation = nullptr;
  RecalcStats();
  _hp = hp_max();
  ++_revision;
  Init();
  return true;
}

void BaseActor::Init() {
  Stop();
  help_requester = nullptr;
  help_requester_attacker = nullptr;
  help_reserved_time_out_frame = 0;
  next_ask_for_help_frame = 0;
  ReleaseCommand(_cur_command);
  _cur_command = nullptr;
  _actor_state = Const::ActorState_Normal;
  cur_state_handle = {};
  // The timers of the last life's state and command go too: a pooled clone
  // must not bring its end frames into a new match.
  state_end_frame = 0;
  command_end_frame = 0;
  attack_target_stress = 0;
  _attack_target = nullptr;
  // The point it last attacked from, too: the path check to a target reads it.
  _attack_pos = RVO::Vector2();
  last_attacked_actor = nullptr;
  last_attacked_actor_team_type = -1;
  last_attacked_actor_id = -1;
  _no_population = false;
  visual_pos_update_speed = 1.0f;
  visual_pos_update_max_speed = 10000.0f;
  _predicted_damage = IntFloat::zero;
  // The audio pause of the last life is of another clock when the clone comes
  // from an earlier match on the same engine: a life starts without it, as a
  // new clone does (the pause draws from the shared random source).
  _next_update_audio_state = 0.0f;

  // Every client seeds the actor's generator alike.
  // An actor in a context (the castle) takes its seed there, apart from
  // every match.
  const int64_t match_id = MatchManager::instance() != nullptr ? MatchManager::instance()->match_id() : 0;
  const int32_t seed = _context != nullptr ? _context->ActorSeed(_id)
                                           : static_cast<int32_t>(static_cast<uint32_t>(match_id) + static_cast<uint32_t>(_id));
  if (_random != nullptr) {
    *_random = PrivateRandom(seed);
  } else {
    _random = std::make_unique<PrivateRandom>(seed);
  }

  deploy_end_frame = _ref_data != nullptr ? FrameTime::FutureFrameRound(_ref_data->deploy_time) : 0;
  _look_dir = opponentTeamDirection();
  _last_calc_sort_order_position = std::numeric_limits<int64_t>::max();

  if (!_shadow_searched && gameObject() != nullptr) {
    _shadow_searched = true;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
      if (gameObject()->GetChild(i)->name() == "shadow") {
        _shadow = gameObject()->GetChild(i);
        _shadow_offset = _shadow->transform().localPosition().y;
        break;
      }
    }
  }
  _shield = _shield_max;
  _replaced_attack_range = IntFloat::zero;
  _is_invisible = false;
  _buff_provocation = nullptr;
  setupTeamMarkerColor();
}

void BaseActor::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  Pathfind::NavMesh2D_Agent::Spawn(field_nav_mesh, pos);
  _cell_position = cell_position;
  if (rvo_agent != nullptr) rvo_agent->agent_id = _team_type + _id * 10;
  cur_command_handle = {};
  cur_state_handle = {};
  next_attackable_frame = 0;
  ClearReservedDamage();
  UpdateSortOrder();
  UpdateAudioState();

  // Presentation: the deploy sound (heroes only for the local side).
  if (!is_in_castle() && _audio_source != nullptr && _actor_data != nullptr) {
    if (const engine::AudioClip* clip = _actor_data->PickAudioClip(kSoundDeploy)) {
      if (!is_hero()) {
        _audio_source->PlayOneShot(*clip, isMyTeam() ? 1.0f : 0.7f);
      } else if (isMyTeam()) {
        _audio_source->PlayOneShot(*clip, 1.0f);
      }
    }
  }
  if (_shadow != nullptr) _shadow->SetActive(IsFogRevealed());
  if (_owner_brain != nullptr) _owner_brain->OnCompleteSpawnActor(this);
}

void BaseActor::Despawn() {
  Pathfind::NavMesh2D_Agent::Despawn();
  // Its own hits still waiting to land die with it (the pooled clone keeps
  // no records between lives).
  ClearReservedDamage();
  _buff_manager.Reset(this);
  _buff_provocation = nullptr;
  _hp = IntFloat::zero;
  ++_revision;
  Reveal_at_Despawn();
}

// The removed actor's side keeps sight of the spot for two seconds.
void BaseActor::Reveal_at_Despawn() {
  // A preview (id 0) exists on the local client alone: it must never change
  // what a side sees.
  if (is_in_castle() || _id == 0) return;
  MatchManager* match = MatchManager::instance();
  if (match == nullptr) return;
  const IntFloat sight = _ref_data != nullptr ? _ref_data->sight_range : IntFloat::zero;
  match->match_fog().createInstanceReveal(_team_type, _id, 0, Position(), sight, 2.0f, true, _team_type);
}

void BaseActor::prepareDestroy() {
  if (_actor_data != nullptr) _actor_data->destroy();
  _animator = nullptr;
  _audio_source = nullptr;
  _actor_data = nullptr;
  _team_marker = nullptr;
  _dead_effect = nullptr;
  _hit_effect = nullptr;
  _presentation_found = false;
}

// --- Stats ---

void BaseActor::RecalcStats() {
  const RefActor* ref = _ref_data;
  if (ref == nullptr) return;
  if (_match_card != nullptr) {
    const int tier = GetCurrentTier();
    const bool challenge = MatchManager::isChallengeMode();
    if (_match_card->card().ref_id == kRandomSpellCard) {
      const RefActor* real = _match_card->ref_real_card();
      const int rarity = real != nullptr ? real->rarity : ref->rarity;
      _ref_base_power = _base_power_lookup.GetCustom(*ref, tier, rarity, _match_card->level(), challenge);
      _match_card->SetExternalActorBasePower(_ref_base_power);
    } else {
      _ref_base_power = _base_power_lookup.Get(*ref, tier, _match_card->level(), challenge);
    }
    if (_owner_brain != nullptr) {
      _hp_max = _match_card->CalcHp() * (IntFloat::one + _owner_brain->hp_bonus()) +
                _buff_manager.buff_param(Const::BuffType_Tutorial_Unit_Add_Hp);
      _attack_power = _match_card->CalcAttackPower() * (IntFloat::one + _owner_brain->attack_power_bonus()) *
                      GetBuffParam(Const::BuffType_AttackPower) * GetBuffParam(Const::BuffType_Tutorial_Hero_Attack);
    } else {
      _hp_max = _match_card->CalcHp();
      _attack_power = _match_card->CalcAttackPower() * GetBuffParam(Const::BuffType_AttackPower);
    }
  }
  const IntFloat attack_speed = GetBuffParam(Const::BuffType_AttackSpeed);
  _attack_speed = attack_speed;
  move_speed = ref->move_speed * _grid_size.y * GetBuffParam(Const::BuffType_MoveSpeed);
  _is_stunned = GetBuffParam(Const::BuffType_Stun) > IntFloat::one;
  _is_invisible = GetBuffParam(Const::BuffType_Invisible) > IntFloat::one;
  if (_is_stunned) move_speed = IntFloat::zero;
  _buff_provocation = _buff_manager.effect_provocation();
  if (rvo_agent != nullptr) {
    const IntFloat mass = GetBuffParam(Const::BuffType_Mass);
    const int agent_mass_now = agent_mass + (mass > IntFloat::one ? static_cast<int>(mass) - 1 : 0);
    if (rvo_agent != _mass_written_agent || agent_mass_now != _mass_written) {
      rvo_agent->mass_ = agent_mass_now;
      _mass_written_agent = rvo_agent;
      _mass_written = agent_mass_now;
    }
  }
  _move_speed_at_stop = move_speed;
  if (!_hit_delay_times.empty()) _hit_delay_times[0] = ref->hit_time / attack_speed;
  if (_hit_delay_times.size() > 1) _hit_delay_times[1] = ref->hit_time2 / attack_speed;
  _attack_duration = ref->attack_duration / attack_speed;
  _attack_cool_time = ref->attack_cool_time / attack_speed;
  const bool single_player = MatchManager::instance() != nullptr &&
                             MatchManager::instance()->match_type() == kSinglePlayerMatch;
  if (!single_player) {
    if (_buff_manager.HasBuff(darkfog_buff_id, Const::BuffType_AttackRange)) {
      _replaced_attack_range =
          std::min(_buff_manager.buff_param(Const::BuffType_AttackRange), ref->attack_range);
    } else {
      _replaced_attack_range = IntFloat::zero;
    }
  }
  ++_revision;
}

void BaseActor::RegisterToRVO(RVO::Simulator& simulator) {
  Pathfind::NavMesh2D_Agent::RegisterToRVO(simulator);
  // The registration sets the agent's own mass; the next recalculation
  // writes the buffed one again.
  _mass_written_agent = nullptr;
}

void BaseActor::OnTownHallUpgraded() {
  if (is_dead()) return;
  const IntFloat before = hp_max();
  RecalcStats();
  const IntFloat grown = hp_max() - before;
  if (grown > IntFloat::zero) _hp = std::min(hp_max(), _hp + grown);
  ++_revision;
}

void BaseActor::ProcessBuffEffect() {
  if (_buff_manager.ChangesNextStep()) {
    // The stats recalculation follows: its lines are asked for together
    // with the manager's.
    _buff_manager.FetchForStep();
    prefetch::Range<true>(&_ref_data, &_mass_written + 1);
    __builtin_prefetch(&move_speed, 1);
  }
  if (_buff_manager.doStep()) {
    RecalcStats();
    UpdateBuffEffect();
  }
  const IntFloat heal = _buff_manager.heal_param();
  if (heal != IntFloat::zero) Heal(heal);
}

void BaseActor::Heal(IntFloat amount) {
  if (_hp <= IntFloat::zero) return;
  _hp = std::min(hp_max(), _hp + amount);
  ++_revision;
}

void BaseActor::UpdateBuffEffect() {
  if (_animator != nullptr && _animator->gameObject()->activeInHierarchy()) {
    _animator->SetFloat(Const::Param_AttackSpeedRatio, static_cast<float>(GetBuffParam(Const::BuffType_AttackSpeed)));
    _animator->SetFloat(Const::Param_MoveSpeedRatio, static_cast<float>(GetBuffParam(Const::BuffType_MoveSpeed)));
  }
  updateAnimatorForStun();
}

void BaseActor::updateAnimatorForStun() {
  if (_animator == nullptr) return;
  const float speed = _is_stunned ? 0.0f : 1.0f;
  if (_animator->speed() != speed) _animator->set_speed(speed);
}

void BaseActor::ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list) {
  (void)aura;
  (void)list;
  engine::LogWarning("no impl : ApplyAuraEffect");
}

void BaseActor::DoStepAuraEffect(AuraField* aura) {
  (void)aura;
  engine::LogWarning("no impl : DoStepAuraEffect");
}

// --- The step ---

void BaseActor::doStep() {
  // Every frame the step reads the fields from the command to the buff
  // manager's first line; with many actors they have left the cache since
  // the last frame. Asked for at once, their misses overlap instead of
  // following one another.
  prefetch::Range(&_cur_command, reinterpret_cast<const char*>(&_buff_manager) + 48);
  // So are, for the other side, the marker's and the shadow's objects that
  // the fog shows or hides at the end.
  if (!isMyTeam()) {
    if (_team_marker != nullptr) _team_marker->PrefetchActiveState();
    if (_shadow != nullptr) _shadow->PrefetchActiveState();
  }
  ProcessBuffEffect();
  ProcessDelayedDamage();
  ProcessDelayedAbility();
  ProcessCommand();
  ProcessState();
  ProcessEtc();
  // Presentation: markers and shadows of the other side follow the fog.
  if (!isMyTeam()) {
    const bool revealed = IsFogRevealed();
    if (_team_marker != nullptr && _hp > IntFloat::zero) _team_marker->SetActive(revealed);
    if (_shadow != nullptr) _shadow->SetActive(revealed);
  }
}

void BaseActor::ProcessCommand() {
  if (deploy_end_frame != 0) {
    if (CurrentFrame() < deploy_end_frame) return;
    deploy_end_frame = 0;
    if (_match_card != nullptr) _match_card->set_revision(_match_card->revision() + 1);
    onDeployEnd();
  }
  ProcessReservedCommand();
  UpdateCommand();
}

void BaseActor::UpdateCommand() {
  if (last_attacked_actor != nullptr) {
    // The registry is asked first: a pooled object now serving another
    // actor (other team or id), or one gone from the field, is forgotten
    // without being touched.
    Field* field = _context != nullptr ? nullptr : Field::instance();
    const BaseActor* listed =
        _context != nullptr ? _context->FindActor(last_attacked_actor_team_type, last_attacked_actor_id)
        : field != nullptr  ? field->FindActor(last_attacked_actor_team_type, last_attacked_actor_id)
                            : nullptr;
    const bool registered = listed != nullptr && listed == last_attacked_actor;
    if (!registered || last_attacked_actor->is_dead() ||
        last_attacked_actor->team_type() != last_attacked_actor_team_type ||
        last_attacked_actor->id() != last_attacked_actor_id) {
      last_attacked_actor = nullptr;
      last_attacked_actor_team_type = -1;
      last_attacked_actor_id = -1;
    }
  }
  if (cur_command_handle && _cur_command != nullptr) cur_command_handle();
}

void BaseActor::ProcessState() {
  if (cur_state_handle) cur_state_handle();
}

void BaseActor::ProcessEtc() {
  // Presentation: the opponent's deck display learns of the card once.
  if (!_inform_when_revealed || !IsFogRevealed()) return;
  _inform_when_revealed = false;
  if (MatchManager* match = MatchManager::instance()) match->OnActorRevealed(this);
}

// --- Commands and states ---

void BaseActor::SetCommand(Command* command, CommandHandle handle) {
  if (command != _cur_command) ReleaseCommand(_cur_command);
  _cur_command = command;
  cur_command_handle = handle;
}

void BaseActor::StartState(int state, int frames, StateHandle handle) {
  _actor_state = state;
  state_end_frame = CurrentFrame() + frames;
  cur_state_handle = handle;
}

void BaseActor::CancelCommand() {
  cur_command_handle = {};
  ReleaseCommand(_cur_command);
  _cur_command = nullptr;
}

void BaseActor::CancelState() {
  cur_state_handle = {};
  _actor_state = Const::ActorState_Normal;
  if (_attack_target != nullptr) TraceRelease(*this, "release target (CancelState)");
  _attack_target = nullptr;
}

void BaseActor::releaseAttackTarget() {
  if (_attack_target == nullptr) return;
  TraceRelease(*this, "release target (releaseAttackTarget)");
  _attack_target = nullptr;
}

void BaseActor::RushToTargetTutorial(RVO::Vector2 target_pos) {
  SetCommand(NewCommand(Const::CommandType::DropShip_Transport, 0), {});
  SetDestination(target_pos);
}

void BaseActor::Start_Dead(BaseActor* attacker) {
  (void)attacker;
  Stop();
  CancelState();
  CancelCommand();
  if (_team_marker != nullptr) _team_marker->SetActive(false);
  _buff_manager.Reset(this);
  _buff_provocation = nullptr;
  if (nav_mesh != nullptr && nav_mesh->Owner() != nullptr) nav_mesh->Owner()->UnregisterAgent(this);
  // The one place where asset data sets simulation timing: every client
  // holds the same animation assets.
  const float dead_length = _actor_data != nullptr ? _actor_data->dead_animation_length() : 0.0f;
  StartState(Const::ActorState_Dead, FrameTime::TimeToFrameRound(dead_length), StateHandle::Bind(this, &BaseActor::Process_Dead));
  if (_animator != nullptr && dead_length > 0.0f) _animator->SetTrigger(Const::Trigger_Die);
  SpawnDeadEffect();
}

void BaseActor::Process_Dead() {
  if (CurrentFrame() >= state_end_frame) Start_Disappear();
}

void BaseActor::Start_Disappear() {
  state_end_frame = CurrentFrame() + FrameTime::TimeToFrame(1.0f);
  cur_state_handle = StateHandle::Bind(this, &BaseActor::Process_Disappear);
  if (_animator != nullptr) {
    _animator->SetFloat(Const::Param_FadeOutSpeed, 1.0f);
    _animator->SetTrigger(Const::Trigger_FadeOut);
  }
}

void BaseActor::Process_Disappear() {
  if (CurrentFrame() < state_end_frame) return;
  CancelState();
  if (_context != nullptr) {
    _context->RemoveActor(this);
  } else if (Field::instance() != nullptr) {
    Field::instance()->RemoveActor(this);
  }
}

void BaseActor::RecordSyncDebugInfo(Const::CommandType cmd_type, int step) {
  if (!SyncDebugger::IsEnabled()) return;
  SyncWriter& writer = SyncDebugger::GetWriter();
  writer.write(TraceFrame(*this), TraceMember(*this), _id, ref_id(), Position(), DestinationPosition(), "cmd",
               static_cast<int>(cmd_type), "step", step);
  // The writer separates every value with a tab, so these read as the
  // recorder's "\ttarget" and "\t" + count fields.
  if (_attack_target != nullptr) writer.write("target", _attack_target->id());
  if (const Pathfind::NavMesh2D_PathNode* end = current_path_end()) {
    int count = 0;
    for (const Pathfind::NavMesh2D_PathNode* n = end; n != nullptr; n = n->child) ++count;
    writer.write(count, end->position);
  }
  writer.writeLine();
}

// --- Team tests ---

bool BaseActor::isMyTeam() const { return _owner_brain == nullptr || _owner_brain->isMyTeam(); }
bool BaseActor::isPlayerBrain() const { return _owner_brain == nullptr || _owner_brain->isPlayerBrain(); }

RVO::Vector2 BaseActor::opponentTeamDirection() const {
  if (_owner_brain == nullptr || _owner_brain->team_type() == 0) return RVO::Vector2(0, 1);
  return RVO::Vector2(0, -1);
}

void BaseActor::changeTeamType(int target_team_type) {
  (void)target_team_type;
  engine::LogWarning("can't support change team type");
}

// IsFogRevealed lives with the rest of the presentation (BaseActor.View.cpp).

// --- Properties ---

int BaseActor::ref_id() const { return _ref_data != nullptr ? _ref_data->id : 0; }
int BaseActor::ref_type() const { return _ref_data != nullptr ? _ref_data->type : 0; }
bool BaseActor::can_team_kill() const { return _ref_data != nullptr && _ref_data->can_team_kill; }
IntFloat BaseActor::attack_distance() const {
  if (_replaced_attack_range != IntFloat::zero) return _replaced_attack_range;
  return _ref_data != nullptr ? _ref_data->attack_range : IntFloat::zero;
}
IntFloat BaseActor::none_attack_range() const {
  return _ref_data != nullptr ? _ref_data->none_attack_range : IntFloat::zero;
}
IntFloat BaseActor::sight_range() const { return _ref_data != nullptr ? _ref_data->sight_range : IntFloat::zero; }
IntFloat BaseActor::domination_range() const {
  return _ref_data != nullptr ? _ref_data->domination_range : IntFloat::zero;
}
IntFloat BaseActor::unit_spawn_range() const {
  return _ref_data != nullptr ? _ref_data->unit_spawn_range : IntFloat::zero;
}
bool BaseActor::is_minion() const {
  const int id = ref_id();
  return id == 710 || id == 711 || id == 712;
}
bool BaseActor::is_not_owner() const {
  const int id = ref_id();
  return id == 701 || id == 702 || id == 703 || id == 704 || is_minion();
}
// An actor of a context is the castle's wherever the shown field is.
bool BaseActor::is_in_castle() const { return _context != nullptr || ShownField::is_castle(); }
bool BaseActor::is_deploying() const { return deploy_end_frame != 0 && CurrentFrame() < deploy_end_frame; }
int BaseActor::GetCurrentTier() const { return _owner_brain != nullptr ? _owner_brain->tier() : 1; }

// --- Geometry ---

IntFloat BaseActor::CellDistance(RVO::Vector2 d) {
  return RVO::Vector2(d.x / _axis_aspect, d.y).magnitude() / _grid_size.y;
}

bool BaseActor::InCircle(RVO::Vector2 center, IntFloat circle_radius, IntFloat& dist) const {
  RVO::Vector2 d = Position() - center;
  dist = LengthOfSeparateSquares(d.x / _axis_aspect, d.y) / _grid_size.y;
  return circle_radius >= dist;
}

bool BaseActor::OverlapCircle(RVO::Vector2 center, IntFloat circle_radius, IntFloat& dist) const {
  dist = CellDistance(Position() - center);
  return dist <= circle_radius + radius / _grid_size.y;
}

bool BaseActor::OverlapBox(RVO::Vector2 center, IntFloat angle, RVO::Vector2 extent, IntFloat& dist) const {
  const double a = static_cast<double>(angle);
  const IntFloat c(SimMath::Cos(a));
  const IntFloat s(SimMath::Sin(a));
  const IntFloat k = IntFloat::one / (c * c + s * s);
  const RVO::Vector2 p = Position();
  // Each product truncated on its own, summed in this order.
  const IntFloat u = (((p.x * c - p.y * s) + center.y * s) - center.x * c) * k;
  const IntFloat v = (((p.x * s + p.y * c) - center.x * s) - center.y * c) * k;
  const IntFloat du = u - RVO::RVOMath::max(-extent.x, RVO::RVOMath::min(u, extent.x));
  const IntFloat dv = v - RVO::RVOMath::max(-extent.y, RVO::RVOMath::min(v, extent.y));
  if (RVO::Vector2(du, dv).magnitude() <= radius) {
    dist = CellDistance(p - center);
    return true;
  }
  dist = IntFloat::zero;
  return false;
}

bool BaseActor::ContainsPt(RVO::Vector2 pt, IntFloat check_radius) const {
  RVO::Vector2 d = Position() - pt;
  return RVO::Vector2(d.x / _axis_aspect, d.y).magnitude() <= check_radius;
}

IntFloat BaseActor::SqrDistanceTo(const BaseActor& actor) const { return CellDistance(actor.Position() - Position()); }

bool BaseActor::CheckCollsionLine(RVO::Vector2 start, RVO::Vector2 end) const {
  if (nav_mesh == nullptr || nav_mesh_raycaster == nullptr) return false;
  return nav_mesh_raycaster->Raycast(*nav_mesh, start, end) && nav_mesh_raycaster->IsReachToEnd();
}

void BaseActor::prepareClosestOutlineCheckList() {
  if (closest_outline_check_list_built) return;
  constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
  for (int i = 0; i < 7; ++i) {
    int degrees = (45 * i) / 2;
    if (i % 2 == 1) degrees = -degrees;
    const double radians = degrees * kDegToRad;
    const IntFloat c(SimMath::Cos(radians));
    const IntFloat s(SimMath::Sin(radians));
    const size_t at = static_cast<size_t>(i) * 4;
    closest_outline_check_list[at] = c;
    closest_outline_check_list[at + 1] = s;
    closest_outline_check_list[at + 2] = -s;
    closest_outline_check_list[at + 3] = c;
  }
  closest_outline_check_list_built = true;
}

RVO::Vector2 BaseActor::GetClosestOutline(RVO::Vector2 source, IntFloat circle_radius, bool steppable_only) const {
  const RVO::Vector2 d = source - Position();
  const IntFloat len = LengthOfSeparateSquares(d.x, d.y);
  if (len == IntFloat::zero) return Position();
  const RVO::Vector2 q(Position().x + circle_radius * (d.x / len), Position().y + circle_radius * (d.y / len));
  if (steppable_only) return GetClosestOutline_Steppable(q.x.value, q.y.value);
  return q;
}

namespace {
// The offset d of Q from P turned by the i-th angle of the table.
RVO::Vector2 Rotated(RVO::Vector2 p, RVO::Vector2 d, int i) {
  const auto& t = BaseActor::closest_outline_check_list;
  const size_t at = static_cast<size_t>(i) * 4;
  return RVO::Vector2(p.x + d.x * t[at] + d.y * t[at + 1], p.y + d.x * t[at + 2] + d.y * t[at + 3]);
}
}  // namespace

RVO::Vector2 BaseActor::GetClosestOutline_Steppable(int64_t closest_x, int64_t closest_y) const {
  const RVO::Vector2 q(IntFloat::makeNew(closest_x), IntFloat::makeNew(closest_y));
  if (nav_mesh == nullptr) return Position();
  if (nav_mesh->PickTriangle(q) != nullptr) return q;
  prepareClosestOutlineCheckList();
  const RVO::Vector2 d = q - Position();
  for (int i = 0; i < 7; ++i) {
    const RVO::Vector2 candidate = Rotated(Position(), d, i);
    if (nav_mesh->PickTriangle(candidate) != nullptr) return candidate;
  }
  return Position();
}

RVO::Vector2 BaseActor::GetClosestOutline_With_Raycast(RVO::Vector2 source, IntFloat circle_radius) const {
  const RVO::Vector2 q = GetClosestOutline(source, circle_radius, false);
  return GetClosestOutline_Steppable_With_Raycast(source, q.x.value, q.y.value);
}

RVO::Vector2 BaseActor::GetClosestOutline_Steppable_With_Raycast(RVO::Vector2 source, int64_t closest_x,
                                                                 int64_t closest_y) const {
  const RVO::Vector2 q(IntFloat::makeNew(closest_x), IntFloat::makeNew(closest_y));
  if (CheckCollsionLine(source, q)) return q;
  prepareClosestOutlineCheckList();
  const RVO::Vector2 d = q - Position();
  for (int i = 0; i < 7; ++i) {
    const RVO::Vector2 candidate = Rotated(Position(), d, i);
    if (CheckCollsionLine(source, candidate)) return candidate;
  }
  return Position();
}

Vector2f BaseActor::GetClosestOutlineHit(RVO::Vector2 source) const {
  const RVO::Vector2 q = GetClosestOutline(source, false);
  Vector2f v{static_cast<float>(q.x), static_cast<float>(q.y)};
  if (_mirror) v = {-v.x, -v.y};
  return v;
}

int BaseActor::CheckAttackableDistance(BaseActor& target) {
  const bool steppable = !is_building() && !_is_air_unit;
  const RVO::Vector2 q = target.GetClosestOutline(Position(), steppable);
  _attack_pos = q;
  if (attack_distance() == IntFloat::zero) {
    const IntFloat len = (q - Position()).magnitude();
    const IntFloat reach = radius + IntFloat::makeNew(_grid_size.x.value / 2);
    return len <= reach ? 0 : -1;
  }
  const IntFloat own_radius = _ref_data != nullptr ? _ref_data->radius : IntFloat::zero;
  const IntFloat dd = CellDistance(q - Position()) - own_radius;
  if (dd > attack_distance()) return -1;
  if (none_attack_range() > IntFloat::zero && dd <= none_attack_range()) return 1;
  return 0;
}

void BaseActor::SetLookDir(RVO::Vector2 look_pos) { _look_dir = RVO::RVOMath::normalize(look_pos - Position()); }

BaseActor* BaseActor::FindNearestActor(const std::vector<BaseActor*>& list) const {
  BaseActor* nearest = nullptr;
  IntFloat best;
  for (BaseActor* actor : list) {
    const RVO::Vector2 d = actor->Position() - Position();
    const IntFloat sq = d.x * d.x + d.y * d.y;
    if (nearest == nullptr || sq < best) {
      nearest = actor;
      best = sq;
    }
  }
  return nearest;
}
