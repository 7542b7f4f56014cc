#pragma once
// The lobby castle's cast: who is in it, who is waiting at the gate, who
// leaves. Ticks ten times a second of engine time while the castle is shown
// and no lobby screen is busy; each tick checks the player data (when its
// card or quest revision moved), lets at most one character in from the
// gate (1.5 s apart, the first no earlier than 2 s after the first showing)
// and removes the ones queued to leave. Characters walk to their slot
// markers; an entry whose slot has no marker does not enter.
//
// It is the lobby's presentation, outside every match: no match, brain or
// field step calls it, so its float times (the engine's lobby clock), its
// float positions and its stream seeded from the device never reach what
// peers compute. It keeps no match state and draws from its own random
// stream (tests seed it); the scene
// side (making, walking and releasing the visible actors) comes through
// `CastleCrowdHooks`. Removal goes by the member, never by its reference id
// alone, so a newer twin of the same id is never dropped with an older one.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "field/castle/CastleRandom.h"
#include "field/castle/CastleRoster.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/rvo/Vector2.h"

class RefActor;

// One character of the castle.
struct CastleMember {
  int id = 0;
  const RefActor* ref_actor = nullptr;
  int level = 1;
  int slot_index = 0;
  RVO::Vector2 slot_position;
  RVO::Vector2 entry_position;
  // The visible actor the scene made for it (may be null in a bare castle).
  void* actor = nullptr;
};

struct CastleCrowdHooks {
  // Engine time in seconds.
  std::function<float()> now;
  // A lobby screen is busy or tutorial steps remain: no tick, no input.
  std::function<bool()> busy;
  // The player data the roster is made from, and its two revisions.
  std::function<void(CastleRosterSource&)> roster_source;
  std::function<int32_t()> card_revision;
  std::function<int32_t()> quest_revision;
  // The level of the player's card of that id, or none (0) without a card.
  std::function<int(int32_t ref_id)> card_level;
  // Whether one of the player's quests names that id as its client actor.
  std::function<bool(int32_t ref_id)> quest_names;
  // The reference row of an id (null when missing).
  const RefActor* (*find_actor)(int32_t id) = nullptr;
  // The nearest safe point of the castle mesh, or false.
  std::function<bool(RVO::Vector2 pos, RVO::Vector2& safe)> closest_safe;
  // Makes the visible actor of a member entering at its entry point and
  // sends it to its slot; false when it cannot be made (no template, not a
  // character): the member then does not enter.
  std::function<bool(CastleMember& member)> spawn;
  // Releases a member's visible actor.
  std::function<void(CastleMember& member)> release;
  // One step of the visible actors (before the removals), and of their
  // navigation world (after them).
  std::function<void()> step;
  std::function<void()> step_navigation;

  // Touches (CastleCrowd.Touch.cpp): a member's selection shown or hidden;
  // a member sent walking to a point, with the target marker there; a
  // hero's attack show; the bot-training screen (the soldier's tap).
  std::function<void(const CastleMember& member, bool selected)> select;
  std::function<void(const CastleMember& member, RVO::Vector2 pos)> walk_to;
  std::function<void(const CastleMember& member)> show_attack;
  std::function<void()> open_bot_training;
};

// What a release did.
enum class CastleRelease { Nothing, Walk, ShowAttack, BotTraining };

class CastleCrowd {
 public:
  static constexpr float kTickSeconds = 0.1f;
  static constexpr float kEntryGap = 1.5f;
  static constexpr float kFirstEntryDelay = 2.0f;
  static constexpr float kLifeCheckDelay = 1.5f;
  static constexpr int kEntryJitter = 10;
  static inline const RVO::Vector2 kGate{0, 200};

  explicit CastleCrowd(CastleCrowdHooks hooks, uint32_t seed = std::random_device{}());

  // The field is ready (the markers' positions given): everyone goes, the
  // life check waits 1.5 s.
  void Prepare(std::vector<RVO::Vector2> hero_positions, std::vector<RVO::Vector2> unit_positions);
  void Show();
  void Hide() { _shown = false; }
  bool shown() const { return _shown; }
  // Removes every member now; the gate's queue and the ids go on.
  void Reset();

  // The castle's per-frame call: a tick when its time has come (one per
  // frame at most; lost ticks are not caught up). False when nothing ran.
  bool Update();
  int ticks() const { return _ticks; }

  // Lets one character in; false (and nothing changes) for an id that is
  // neither a card nor a quest's actor, a row that is no hero or unit, a
  // slot without a marker or a member the scene cannot make.
  bool EnterUnit(const RefActor* row, int slot_index);
  // Queues a member's leaving for the next tick; removes it at once.
  void RemoveActor(int member_id);
  void RemoveActorNow(int member_id);
  // Queues the leaving of the character of that reference id, if any.
  void DamageUnit(int32_t ref_id) {
    if (const CastleMember* member = FindByRef(ref_id)) RemoveActor(member->id);
  }
  // The character of that id walks in again from the gate (a new look).
  void RefreshSkin(int32_t ref_id);
  // A random reachable point in the lower half of `bound` (min x, min y,
  // max x, max y), or false after `max_try_count` tries.
  bool GenerateRandomSafePosition(RVO::Vector2& safe_pos, int max_try_count, Vector2f bound_min, Vector2f bound_max);

  // Touches on the castle (CastleCrowd.Touch.cpp). A press selects the
  // member (or none); the release inside the field acts on it: farther
  // than 11 field units away it walks there (not the market or the
  // soldier), else a hero shows its attack and the soldier opens the bot
  // training. Released over the interface it only unselects. A member
  // removed while pressed is no longer pressed.
  static constexpr float kDragDistance = 11.0f;
  void Press(int member_id, RVO::Vector2 pos);
  CastleRelease Release(RVO::Vector2 pos, bool over_ui);
  int pressed() const { return _touch_down_member; }

  const std::vector<CastleMember>& members() const { return _members; }
  const CastleMember* FindByRef(int32_t ref_id) const;
  const CastleMember* Find(int member_id) const;
  const std::vector<CastleSpawnData>& enter_queue() const { return _enter_queue; }
  int actor_revision() const { return _actor_revision; }
  CastleRandom& random() { return _random; }

 private:
  void ProcessActorsLife();
  void ProcessEnterActors();
  void Step();
  float Now() const { return _hooks.now ? _hooks.now() : 0.0f; }
  bool Queued(const RefActor* row) const;

  CastleCrowdHooks _hooks;
  CastleRandom _random;
  std::vector<CastleMember> _members;
  std::vector<int> _removed;
  std::vector<CastleSpawnData> _enter_queue;
  std::vector<CastleSpawnData> _visible;  // kept for its room
  std::vector<RVO::Vector2> _hero_positions;
  std::vector<RVO::Vector2> _unit_positions;
  bool _prepared = false;
  bool _shown = false;
  int _last_actor_id = 0;
  int _actor_revision = 0;
  int _ticks = 0;
  float _next_tick_time = 0.0f;
  float _next_spawn_time = 0.0f;
  float _life_unlock_time = 0.0f;
  int32_t _card_revision = -1;
  int32_t _quest_revision = -1;
  int _touch_down_member = 0;
  RVO::Vector2 _touch_down_pos;
};
