#pragma once
// The base of everything on the battlefield: units, heroes, buildings and
// spell actors. It gives an actor its identity (id, team, reference row,
// card, owner), its fixed-point stats from the reference rows, the player's
// bonuses and its buffs, the order of work in its simulation step, its
// command and state, the end of its life, and the hit shapes and distances
// the area queries and attacks use.
//
// Actors are pooled clones of templates: CreateActor takes a clone, resolves
// its class through the fixed actor class table and sets it up; the field
// spawns, steps, despawns and finally releases it with DestroyActor.
// Everything that decides the match is set again in SetupData, Init and
// Spawn, so a reused clone carries nothing from its last life.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "actors/buffs/BuffManager.h"
#include "actors/Command.h"
#include "actors/HitDelayTimes.h"
#include "actors/targeting/PickActorDataList.h"
#include "engine/NameHash.h"
#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"
#include "match/fog/MatchFog_Reveal.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActorBasePower.h"

class ActorContext;
class ActorData;
class DelayedDamage;
class Field;
class MatchBrain;
class MatchCard;
class NavMesh2D;
class RefActor;
class RefActorBasePower;
class AuraField;

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
struct AnimationEvent;
class Texture;
class GameObject;
class SpriteRenderer;
struct RendererOrder;
class Transform;
}  // namespace engine

// Aligned to a cache line, so the fields each frame's step reads (from the
// command to the buff manager's first line) and those a stats
// recalculation reads span as few lines as they can in every actor.
class alignas(64) BaseActor : public Pathfind::NavMesh2D_Agent {
 public:
  // A callback bound to one actor and one of its operations, run once per
  // frame while it is the current command or state. A plain member pointer:
  // binding allocates nothing.
  class Handle {
   public:
    Handle() = default;
    template <class T>
    static Handle Bind(T* self, void (T::*fn)()) {
      static_assert(std::is_base_of_v<BaseActor, T>, "handles bind actor operations");
      Handle h;
      h.self_ = self;
      h.fn_ = static_cast<void (BaseActor::*)()>(fn);
      return h;
    }
    explicit operator bool() const { return self_ != nullptr && fn_ != nullptr; }
    void operator()() const { (self_->*fn_)(); }
    bool operator==(const Handle& other) const { return self_ == other.self_ && fn_ == other.fn_; }

   private:
    BaseActor* self_ = nullptr;
    void (BaseActor::*fn_)() = nullptr;
  };
  using CommandHandle = Handle;
  using StateHandle = Handle;

  // The cell size of the field being played: x is the width that scales
  // ranges, y the height distances are divided by. Set by the field set-up.
  static inline RVO::Vector2 _grid_size = RVO::Vector2(1, 1);
  // The target search's shared candidates, valid within one call.
  static PickActorDataList list_pickenemyactors;
  // cos, sin, -sin, cos of the seven outline search angles, built on first use.
  static inline std::array<IntFloat, 28> closest_outline_check_list{};
  static inline bool closest_outline_check_list_built = false;
  static inline int _config_ai_counter_attack_type = 0;
  // The buff id of the dark-fog spell (its range cap is read here).
  static constexpr int32_t darkfog_buff_id = engine::NameHash("spell.darkfog.buff_id");

  // ---- What the step reads, first and together ----
  // An actor's own step reads the first group and the head of its buff
  // manager every frame, and its stats recalculation the group after the
  // manager, so each group shares a few cache lines; the manager holds its
  // effects' slots in place. A battlefield of many actors then keeps its
  // working set small.
 protected:
  Command* _cur_command = nullptr;
  MatchBrain* _owner_brain = nullptr;
  int _revision = 0;
  int _team_type = 0;
  int _id = 0;
  bool _inform_when_revealed = false;
  bool _is_stunned = false;
  bool _is_invisible = false;
  IntFloat _hp;
  IntFloat _predicted_damage;
  std::vector<DelayedDamage*> _reserved_damage_list;
  engine::GameObject* _team_marker = nullptr;
  engine::GameObject* _shadow = nullptr;

 public:
  // Simulation fields the commands and states of subclasses drive (more below).
  StateHandle cur_state_handle;
  CommandHandle cur_command_handle;
  BaseActor* last_attacked_actor = nullptr;
  int last_attacked_actor_team_type = -1;
  int last_attacked_actor_id = -1;
  int deploy_end_frame = 0;

 protected:
  BuffManager _buff_manager;
  const RefActor* _ref_data = nullptr;
  MatchCard* _match_card = nullptr;
  const RefActorBasePower* _ref_base_power = nullptr;
  // Keeps that row while what chose it stays the same (RecalcStats runs often).
  BasePowerLookup _base_power_lookup;
  IntFloat _hp_max;
  IntFloat _attack_power;
  IntFloat _attack_speed = IntFloat::one;
  IntFloat _attack_duration;
  IntFloat _attack_cool_time;
  IntFloat _replaced_attack_range;
  BuffEffect* _buff_provocation = nullptr;
  engine::Animator* _animator = nullptr;
  HitDelayTimes _hit_delay_times;
  // The crowd agent and the mass this actor last gave it: a recalculation
  // that leaves the mass as it was does not touch the agent. Any other
  // writer of the agent's mass (its registration) clears the agent here.
  RVO::Agent* _mass_written_agent = nullptr;
  int _mass_written = 0;
  // ---- end of the step's fields ----

 public:
  BaseActor();
  BaseActor(const BaseActor& other);
  ~BaseActor() override;

  // --- Creation (static) ---
  // A clone of data's template under parent, run by the class the data names
  // and set up for the card. None when the data is missing, names no class
  // the program knows, or the card gives the actor no reference row; the
  // clone then goes back to its pool at once.
  static BaseActor* CreateActor(ActorData* data, MatchCard* card, engine::Transform* parent,
                                int team_type, int id);
  // The same in a context of its own (the lobby castle): its clone, commands,
  // seeds and sound pauses come from the context, which it asks instead of
  // the battlefield to find actors and to leave (ActorContext.h).
  static BaseActor* CreateActor(ActorData* data, MatchCard* card, engine::Transform* parent,
                                int team_type, int id, ActorContext* context);
  // Disables the actor and returns its scene object to the pool (its
  // context's, for an actor made in one).
  static void DestroyActor(BaseActor* actor);
  ActorContext* context() const { return _context; }
  // The actor component of the class `data` names on data's object: the one
  // already there, enabled, or a new one. None (with an error) for a name the
  // class table does not hold.
  static BaseActor* PrepareActorClass(ActorData* data);
  // Reads "unit.ai.counter_attack_type" when a match is reset.
  static void ResetMatchConfig();

  // --- Read-only properties (virtual) ---
  virtual bool can_pick() const { return !is_dead() && !_is_invisible; }
  virtual IntFloat hp_max() const { return _hp_max; }
  virtual IntFloat shield() const { return _shield; }
  // An actor counts as dead as soon as the damage on its way covers its hit points.
  virtual bool is_dead() const { return _hp <= _predicted_damage; }
  virtual IntFloat attack_power() const { return _attack_power; }
  virtual IntFloat domination_range() const;
  virtual IntFloat unit_spawn_range() const;
  virtual bool can_return() const { return false; }
  virtual bool can_cancel_return() const { return false; }
  virtual bool can_gather() const { return false; }
  virtual bool is_returning() const {
    return _cur_command != nullptr && _cur_command->type == Const::CommandType::Return;
  }

  // --- Life cycle ---
  // Sets the actor up for the card; false (nothing set up) when the card
  // gives no reference row.
  virtual bool SetupData(ActorData* data, MatchCard* card, int team_type, int id, ActorData* source_data);
  // Resets the per-life state; subclasses call it first.
  virtual void Init();
  // The marker's colour (BaseActor.View.cpp).
  virtual void setupTeamMarkerColor();
  virtual void doStep();
  // Places the actor on `nav_mesh` (the mesh of the field that spawns it)
  // and records its cell.
  virtual void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position);
  using Pathfind::NavMesh2D_Agent::Spawn;
  // Leaves navigation and crowd; buffs end, hit points become 0.
  void Despawn() override;
  void RegisterToRVO(RVO::Simulator& simulator) override;
  // Asks the fog to keep the spot seen for the actor's side; the timed
  // reveals join with the fog rules.
  virtual void Reveal_at_Despawn();
  // The descriptor lets go of what it refers to; the actor drops its
  // presentation look-ups (resource clean-up).
  virtual void prepareDestroy();
  virtual void RecalcStats();
  virtual void OnTownHallUpgraded();

  // --- Hit tests (distances in cells) ---
  // Centre within circle_radius cells of center; the actor's radius is ignored.
  virtual bool InCircle(RVO::Vector2 center, IntFloat circle_radius, IntFloat& dist) const;
  // The actor's circle touches the circle: its radius counts in cell heights.
  virtual bool OverlapCircle(RVO::Vector2 center, IntFloat circle_radius, IntFloat& dist) const;
  // The actor's circle touches the rectangle of half extents `extent` (field
  // units) around center, turned by `angle` radians; dist is 0 on a miss.
  virtual bool OverlapBox(RVO::Vector2 center, IntFloat angle, RVO::Vector2 extent, IntFloat& dist) const;
  virtual bool ContainsPt(RVO::Vector2 pt) const { return ContainsPt(pt, radius); }
  // The aspect-scaled field distance to pt is within check_radius.
  virtual bool ContainsPt(RVO::Vector2 pt, IntFloat check_radius) const;

  // --- Step phases ---
  virtual void ProcessCommand();
  virtual void ProcessReservedCommand() {}
  virtual void onDeployEnd() {}
  virtual void UpdateCommand();
  virtual void ProcessState();
  virtual void ProcessEtc();
  virtual void ProcessDelayedDamage();
  virtual void ProcessDelayedAbility() {}
  virtual void ProcessBuffEffect();

  // --- Geometry ---
  IntFloat CalcSqrRadius(IntFloat extra) const { return (radius + extra) * (radius + extra); }
  // The cell distance between the two centres (a distance, despite the name).
  virtual IntFloat SqrDistanceTo(const BaseActor& actor) const;
  // A straight walk from start to end stays on the mesh.
  virtual bool CheckCollsionLine(RVO::Vector2 start, RVO::Vector2 end) const;
  // -1 out of range, 0 in range, 1 too close; stores the aimed outline point.
  virtual int CheckAttackableDistance(BaseActor& target);
  virtual RVO::Vector2 GetClosestOutline(RVO::Vector2 source, bool steppable_only) const {
    return GetClosestOutline(source, radius, steppable_only);
  }
  virtual RVO::Vector2 GetClosestOutline(RVO::Vector2 source, IntFloat circle_radius, bool steppable_only) const;
  virtual RVO::Vector2 GetClosestOutline_With_Raycast(RVO::Vector2 source, IntFloat circle_radius) const;
  virtual RVO::Vector2 GetClosestOutline_Steppable_With_Raycast(RVO::Vector2 source, int64_t closest_x,
                                                                int64_t closest_y) const;
  virtual RVO::Vector2 GetClosestOutline_Steppable(int64_t closest_x, int64_t closest_y) const;
  // Presentation: where hit effects show.
  virtual Vector2f GetClosestOutlineHit(RVO::Vector2 source) const;
  virtual void SetLookDir(RVO::Vector2 look_pos);
  // The nearest by squared field distance; the first of equals; none for none.
  BaseActor* FindNearestActor(const std::vector<BaseActor*>& list) const;
  static void prepareClosestOutlineCheckList();
  // The offset measured in cells: x scaled to the height of a cell first.
  static IntFloat CellDistance(RVO::Vector2 d);

  // --- Stats and buffs ---
  // 1 + the summed parameter of the buff type: 1 means no buff.
  virtual IntFloat GetBuffParam(int type) const { return IntFloat::one + _buff_manager.buff_param(type); }
  template <class T = BuffEffect>
  T* AddBuffEffect(int attacker_team_type, int attacker_id, int id, int type, int duration, IntFloat param1,
                   IntFloat param2) {
    T* buff = _buff_manager.Add<T>(attacker_team_type, attacker_id, id, type, duration, param1, param2);
    OnBuffEffectAdded(attacker_team_type, attacker_id, type);
    return buff;
  }
  // After every add (a new effect or a refreshed one): a class that reacts
  // to who buffed it (a stun from the other side) does it here.
  virtual void OnBuffEffectAdded(int attacker_team_type, int attacker_id, int type) {
    (void)attacker_team_type;
    (void)attacker_id;
    (void)type;
  }
  virtual void RemoveBuffEffect(int id, int type) { _buff_manager.Remove(id, type); }
  virtual int GetBuffCounts(int type) const { return _buff_manager.GetBuffCounts(type); }
  virtual void Heal(IntFloat amount);
  virtual void UpdateBuffEffect();
  virtual void updateAnimatorForStun();
  virtual void ApplyAuraEffect(AuraField* aura, std::vector<BaseActor*>& list);
  virtual void DoStepAuraEffect(AuraField* aura);
  virtual void OnAuraEnd(AuraField* aura) { (void)aura; }
  virtual void InformWhenRevealed() { _inform_when_revealed = true; }
  virtual void SetReplacedAttackRange(int cells) { _replaced_attack_range = IntFloat(cells); }

  // --- Commands and states ---
  virtual void CancelCommand();
  virtual void StartCommand_AttackMove() {}
  virtual IntFloat CalcAttackPower(BaseActor* target) {
    (void)target;
    return attack_power();
  }
  virtual int Start_Attack(BaseActor* target) {
    (void)target;
    return 0;
  }
  virtual void Start_AttackAnimation() {}
  virtual void Start_AttackEffect() {}
  virtual void Process_Attack() {}
  virtual void CancelState();
  virtual void Start_Dead(BaseActor* attacker);
  virtual void Process_Dead();
  virtual void Start_Disappear();
  virtual void Process_Disappear();
  // The template's "dead_effect" at the actor's visual position (presentation).
  virtual void SpawnDeadEffect();
  // The same effect as a child of the actor, at its origin: it follows a
  // falling or sinking body.
  void SpawnDeadEffectOnBody();
  virtual void releaseAttackTarget();
  // Sends a freshly spawned unit straight to a point under a command that
  // never updates (the tutorial's).
  void RushToTargetTutorial(RVO::Vector2 target_pos);
  // Writes the command trace line while the desync recorder is on.
  void RecordSyncDebugInfo(Const::CommandType cmd_type, int step);

  // --- Team tests (presentation and local records only) ---
  virtual bool isMyTeam() const;
  virtual bool isOpponentTeam() const { return !isMyTeam(); }
  virtual bool isPlayerBrain() const;
  virtual int getMyTeamEffectIndex() const { return isMyTeam() ? 0 : 1; }
  virtual RVO::Vector2 opponentTeamDirection() const;
  // Only actors that can change sides take the new team; the base warns.
  virtual void changeTeamType(int target_team_type);
  // Presentation: whether the local player's fog shows the actor.
  virtual bool IsFogRevealed() const;

  // --- Getters ---
  int id() const { return _id; }
  int team_type() const { return _team_type; }
  int level() const { return _level; }
  int revision() const { return _revision; }
  int ref_id() const;
  const RefActor* ref_data() const { return _ref_data; }
  const RefActorBasePower* ref_base_power() const { return _ref_base_power; }
  ActorData* actor_data() const { return _actor_data; }
  MatchBrain* owner_brain() const { return _owner_brain; }
  MatchCard* match_card() const { return _match_card; }
  IntVector2 CellPosition() const { return _cell_position; }
  int sort_order() const { return _sort_order; }
  IntFloat hp() const { return _hp; }
  IntFloat shield_max() const { return _shield_max; }
  void set_shield_max(IntFloat v) {
    _shield_max = v;
    _shield = v;
  }
  IntFloat attack_speed() const { return _attack_speed; }
  IntFloat attack_duration() const { return _attack_duration; }
  IntFloat attack_cool_time() const { return _attack_cool_time; }
  const HitDelayTimes& hit_delay_times() const { return _hit_delay_times; }
  IntFloat predicted_damage() const { return _predicted_damage; }
  BaseActor* attack_target() const { return _attack_target; }
  RVO::Vector2 attack_pos() const { return _attack_pos; }
  bool can_attack_air_unit() const { return _can_attack_air_unit; }
  bool can_attack_ground_unit() const { return _can_attack_ground_unit; }
  bool no_population() const { return _no_population; }
  void set_no_population(bool v) { _no_population = v; }
  Command* cur_command() const { return _cur_command; }
  int actor_state() const { return _actor_state; }
  bool is_stunned() const { return _is_stunned; }
  bool is_invisible() const { return _is_invisible; }
  BuffEffect* buff_provocation() const { return _buff_provocation; }
  const BuffManager& buff_manager() const { return _buff_manager; }
  RVO::Vector2 look_dir() const { return _look_dir; }
  engine::Animator* main_animator() const { return _animator; }
  IntFloat replaced_attack_range() const { return _replaced_attack_range; }
  bool can_team_kill() const;
  IntFloat attack_distance() const;
  IntFloat none_attack_range() const;
  IntFloat sight_range() const;
  bool is_building() const { return ref_type() == 1; }
  bool is_character() const { return ref_type() == 2; }
  bool is_hero() const { return ref_type() == 3; }
  bool is_spell() const { return ref_type() == 4; }
  bool is_actortype_obstacle() const { return ref_type() == 5; }
  bool is_artifact() const { return ref_type() == 6; }
  bool is_minion() const;
  bool is_not_owner() const;
  bool is_in_castle() const;
  bool is_deploying() const;
  int GetCurrentTier() const;

  // ==== Combat: damage, target choice and presentation ====
  // (defined in BaseActor.Damage.cpp, BaseActor.Target.cpp, BaseActor.View.cpp)
  // Damage: one hit through bonuses, buffs, shield and hit points; is_dead after.
  virtual bool AddDamage(BaseActor* attacker, IntFloat damage, int damage_type, bool is_dispersion);
  // The victim's factor for the hit: 1 - ranged reduction (+ building bonus).
  virtual IntFloat CalcDamageBonus(BaseActor* attacker, IntFloat damage, int damage_type);
  virtual void decreaseHp(IntFloat damage, BaseActor* attacker);
  virtual void HpGain(IntFloat attack_damage) { (void)attack_damage; }
  virtual void onBrokenShield() {}
  virtual void Show_HitEffect_Color(BaseActor* attacker);
  // Damage that lands in the remain_frame-th delayed-damage phase from now.
  virtual void ReserveDamage(BaseActor* attacker, IntFloat damage, int remain_frame, int damage_type);
  virtual void ReserveAbility(int remain_frame) { (void)remain_frame; }
  virtual void Add_predicted_damage(IntFloat damage, BaseActor* attacker);
  virtual void Subtract_predicted_damage(IntFloat damage, BaseActor* attacker);
  // Recalculates the stats keeping the hit-point share (whole percent, at least 1).
  void UpdateHp();
  // Presentation figures.
  float hp_ratio() const;
  float shield_ratio() const;
  virtual bool HpForShowGauge() const;
  virtual bool ShieldForShowGauge() const;
  size_t reserved_damage_count() const { return _reserved_damage_list.size(); }
  // 3v3 statistics of a hit (BaseActor.Statistics.cpp); nothing in other matches.
  static bool KeepsMatchStatistics();
  // `taken` is what the hit took of hit points and shield; the report counts
  // a hit only when it took something.
  void AddHitStatistics(BaseActor* attacker, IntFloat damage, IntFloat damage_before_buffs, IntFloat taken);
  IntFloat TakenSince(IntFloat hp_before, IntFloat shield_before) const;
  void RecordHitInReport(MatchBrain* dealer, IntFloat taken);
  virtual void SetStatistics_AttackBuff(IntFloat damage);
  virtual void SetStatistics_DefenceBuff(IntFloat damage_gap);
  // Returns every reserved record to its pool (a new life starts clean).
  void ClearReservedDamage();

  // Target choice.
  virtual bool CanAttack(BaseActor* target_actor);
  virtual BaseActor* FindAttackableActor(IntFloat range);
  virtual BaseActor* ChooseAttackableActor(PickActorDataList& actor_list);
  // True where ChooseAttackableActor is this class's own: it takes the
  // nearest pick when that can be chosen, whatever the other picks are.
  virtual bool ChoosesNearestFirst() const { return true; }
  virtual bool canChooseAttackableActor(BaseActor* target_actor);
  virtual void SetTargetOpponentTownhall(BaseActor*& target_actor);
  virtual void AskForHelp(BaseActor* attacker);
  virtual void ReserveHelp(BaseActor* requester, BaseActor* attacker);
  virtual bool checkRevealForAttack(BaseActor* attacker) const { return attacker != this; }
  virtual void RevealForAttack(float duration);
  virtual void LookOpponentTownHall();
  engine::Transform* GetMuzzle() const;
  virtual Vector2f GetMuzzlePosition(int muzzle_index) const;
  void ForgetLastAttacker() {
    last_attacked_actor = nullptr;
    last_attacked_actor_team_type = -1;
    last_attacked_actor_id = -1;
  }
  // The attack-power or category order of target candidates, then distance;
  // ties keep the order in which the candidates were picked.
  static void SortAttackableActors(BaseActor& chooser, std::vector<PickActorData*>& list);
  static int CompareAttackableActor(const BaseActor& chooser, const PickActorData& a, const PickActorData& b);
  // The choosable entry that comes last in the list's order, or none.
  BaseActor* LastChoosable(const std::vector<PickActorData*>& list);
  // The target search's pick and choice (see ChoosesNearestFirst).
  BaseActor* PickAttackableActor(Field& field, IntFloat range);
  // ChooseAttackableActor once its nearest pick has been found unchoosable.
  BaseActor* ChooseAttackableActorPastNearest(PickActorDataList& actor_list);
  BaseActor* LastChoosableOfPick(Field& field, IntFloat range, BaseActor* refused);

  // Presentation (never read by the simulation).
  static constexpr float snap_x_threshold = 0.38268343f;
  static constexpr float snap_y_threshold = 0.38268346f;
  static Vector2f SnapDirection_For_Animator(Vector2f dir);
  virtual void UpdateAnimatorState_Direction(Vector2f dir);
  virtual void UpdateAnimatorState();
  // After the crowd pass: the agent's own post-processing, then the animator.
  void RVO_PostProcess() override;
  // Stage 0 adds the actor's lines the animator, sort order and audio read;
  // stages 1 and 2 the animator's.
  void PrefetchPostProcess(int stage) const override;
  virtual int CalcSortOrder();
  virtual bool needLowerSortOrderOnDead() const { return true; }
  virtual void UpdateSortOrder();
  Vector2f animator_direction() const { return _animator_direction; }
  mutable float fog_revealed_cache_time = 0.0f;
  mutable bool fog_revealed_cache = false;

  // Sound (BaseActor.Presentation.cpp): the actor's own audio source, at
  // the sound control's effect volume, only while the local player sees it.
  // Handlers of the "PlaySound", "PlaySoundRandom", "PlayAudio_Event" and
  // "OnProcessAnimation" messages that animation relays send to the actor's object.
  static void RegisterMessages();
  virtual void UpdateAudioState();
  // The engine's clock in seconds (0 without an engine): presentation timers
  // only, never the simulation.
  static float EngineClock();
  virtual bool CanPlayEffectSound(const engine::AudioClip* clip) const;
  void PlaySound(const engine::AudioClip* clip) { PlaySound(clip, 1.0f); }
  virtual void PlaySound(const engine::AudioClip* clip, float volume);
  virtual void PlaySoundForce(const engine::AudioClip* clip);
  virtual void PlaySoundRandom(const engine::AnimationEvent& event);
  virtual void PlayLinkSound(int32_t id);
  void PlayLinkSound(std::string_view name) { PlayLinkSound(engine::NameHash(name)); }
  virtual void PlayAudio(int32_t id, float volume);
  void PlayAudio(std::string_view name) { PlayAudio(engine::NameHash(name), 1.0f); }
  virtual void PlayAudio_Event(const std::string& name);
  // The integer of an animation event the relay passed on ("OnProcessAnimation");
  // unit types that time an effect by their clips override it.
  virtual void OnProcessAnimation(int index) { (void)index; }
  void SetMute(bool mute);
  // A linked effect template spawned at the shown position; with fog_out,
  // nothing while the local player cannot see the actor.
  virtual void SpawnLinkEffect(int32_t id, bool fog_out);
  void SpawnLinkEffect(std::string_view name, bool fog_out) { SpawnLinkEffect(engine::NameHash(name), fog_out); }
  // Team colour: the mask of each sprite with the local player's or the
  // other side's colour; neutral actors get none.
  virtual void SetupTeamColor();
  virtual void setupTeamMask_n_Color();
  virtual void clearTeamMask_n_Color();
  const engine::Texture* LoadTeamMaskTexture(const std::string& sprite) const;
  // Disabling the component forgets the applied masks, so enabling it
  // again applies them anew (BaseActor.View.cpp).
  void OnDisable() override;
  // Where the HUD and effects attach: the shown position plus the
  // descriptor's status, timer and base offsets; the base offset in the
  // actor's own (unscaled) space.
  Vector2f status_position() const;
  Vector2f time_position() const;
  Vector2f base_position() const;
  Vector2f base_position_local() const;
  // An effect under the actor goes where its team marker is, else to the origin.
  void SetEffectPos(engine::Transform* tr_effect) const;
  // Preview under the finger and the actor waiting for its spawn frame.
  virtual void SetupPreview();
  virtual void SetupWaitSpawn();
  virtual void SetPreviewState_CanSpawn();
  virtual void SetPreviewState_CannotSpawn();
  virtual void UpdatePreviewPosition(RVO::Vector2 pos, IntVector2 cell_pos);
  virtual void StopPreview();
  virtual void SetupRelics(BaseActor* source) { (void)source; }

 protected:
  Vector2f _animator_direction{0.0f, 0.0f};
  std::vector<engine::SpriteRenderer*> _sprite_renderers;
  // Their entries in the packed renderer order table, in the same order:
  // re-sorting reads and writes these, not the renderers.
  std::vector<engine::RendererOrder*> _sprite_orders;
  bool _sprite_renderers_found = false;
  void FindSpriteRenderers();
  // Per renderer: the sprite and mask last applied (a sprite is a name here).
  std::vector<std::string> _sprite_cache;
  std::vector<bool> _sprite_cached;
  std::vector<const engine::Texture*> _texture_cache;
  float _next_update_audio_state = 0.0f;
  // The marker's renderer, looked up again only when the marker changes.
  engine::SpriteRenderer* _team_marker_renderer = nullptr;
  const engine::GameObject* _team_marker_renderer_of = nullptr;

 private:
  void PlaySoundMessage(const engine::AudioClip* clip) { PlaySound(clip, 1.0f); }

 public:
  // ==== end of combat block ====

  // ==== Fog reveal data (BaseActor.Fog.cpp) ====
  // What the actor reveals for its team, brought up to date on each read:
  // the sight box around its cell (line of sight tested except for air
  // units). Buildings add their building box.
  // fog reveal: virtual so the fog sees buildings' boxes.
  virtual const MatchFog_Reveal& fog_reveal_data();
  virtual void UpdateFogRevealData(MatchFog_Reveal& data) const;
  // The record as the last fog rebuild left it, without bringing it up to
  // date: for views, which must not change what the simulation computes.
  const MatchFog_Reveal& last_fog_reveal_data() const { return _fog_reveal_data; }

 protected:
  MatchFog_Reveal _fog_reveal_data;

 public:
  // ==== end of fog reveal block ====

  // --- Simulation fields the commands and states of subclasses drive ---
  int state_end_frame = 0;
  int command_end_frame = 0;
  int attack_target_stress = 0;
  int attack_target_stress_max = 6;
  int next_attackable_frame = 0;
  BaseActor* help_requester = nullptr;
  BaseActor* help_requester_attacker = nullptr;
  int help_reserved_time_out_frame = 0;
  int next_ask_for_help_frame = 0;

 protected:
  // The reference row the actor runs on: the card's current row. Test and
  // tool actors without a card name their row here.
  virtual const RefActor* CardRefData(const MatchCard* card) const;
  int ref_type() const;
  // Takes the command over (the previous one goes back to the pool) and the
  // handle that runs it.
  void SetCommand(Command* command, CommandHandle handle);
  void StartState(int state, int frames, StateHandle handle);

  engine::AudioSource* _audio_source = nullptr;
  ActorData* _actor_data = nullptr;
  int _level = 1;
  int _actor_state = Const::ActorState_Normal;
  IntFloat _shield;
  IntFloat _shield_max;
  int64_t _last_calc_sort_order_position = 0;
  // The base offset's y of `_sort_base_of`, kept here: the drawing order is
  // worked out every frame, and reading the actor data each time missed the
  // cache once per actor. Set-up forgets it.
  const ActorData* _sort_base_of = nullptr;
  float _sort_base_y = 0.0f;
  bool _sort_base_known = false;
  int _sort_order = 1;
  BaseActor* _attack_target = nullptr;
  RVO::Vector2 _attack_pos;
  bool _can_attack_air_unit = false;
  bool _can_attack_ground_unit = false;
  RVO::Vector2 _look_dir = RVO::Vector2(0, 1);
  bool _no_population = false;
  engine::Transform* _muzzle = nullptr;
  IntVector2 _cell_position;
  ActorData* _dead_effect = nullptr;
  ActorData* _hit_effect = nullptr;
  float _shadow_offset = 0.0f;

 private:
  void FindPresentationParts();
  // Commands from the context's pool in a context, else the shared pool.
  Command* CreateCommand(Const::CommandType type, int param);
  void ReleaseCommand(Command* command);
  bool _presentation_found = false;
  bool _shadow_searched = false;
  // Null for every actor of a match.
  ActorContext* _context = nullptr;

 protected:
  // For the castle's commands of the classes below.
  Command* NewCommand(Const::CommandType type, int param) { return CreateCommand(type, param); }
};
