/*
 * Decides which characters stand in the castle and when they come and go, leaving the actors
 * themselves to the hooks. Update runs at most one tick per call: roster changes fill _enter_queue
 * or mark members in _removed, one queued entry may come in, then Step moves the actors, carries
 * out removals and steps the navigation. Prepare must supply the slot positions first. Members are
 * kept one per reference id, and _actor_revision rises with each entry and removal.
 */
#include "field/castle/CastleCrowd.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"

CastleCrowd::CastleCrowd(CastleCrowdHooks hooks, uint32_t seed) : _hooks(std::move(hooks)), _random(seed) {}

void CastleCrowd::Prepare(std::vector<RVO::Vector2> hero_positions, std::vector<RVO::Vector2> unit_positions) {
  Reset();
  _hero_positions = std::move(hero_positions);
  _unit_positions = std::move(unit_positions);
  // -1 differs from the 0 used when a revision hook is absent, so the first roster check goes
  // through even then.
  _card_revision = _quest_revision = -1;
  _life_unlock_time = Now() + kLifeCheckDelay;
  _prepared = true;
  Show();
}

void CastleCrowd::Show() {
  _shown = true;
  // 0 means no entry time is set yet; showing again keeps a wait that is already running.
  if (_next_spawn_time == 0.0f) _next_spawn_time = Now() + kFirstEntryDelay;
}

void CastleCrowd::Reset() {
  while (!_members.empty()) RemoveActorNow(_members.back().id);
  _removed.clear();
}

bool CastleCrowd::Update() {
  if (!_shown || !_prepared) return false;
  if (_hooks.busy && _hooks.busy()) return false;
  const float now = Now();
  if (now < _next_tick_time) return false;
  // Life comes before entries, so a character queued here can enter in the same tick.
  ProcessActorsLife();
  ProcessEnterActors();
  ++_ticks;
  // Counted from now, not from the time the tick was due, so a long frame is followed by one tick
  // rather than a burst.
  _next_tick_time = now + kTickSeconds;
  Step();
  return true;
}

void CastleCrowd::Step() {
  if (_hooks.step) _hooks.step();
  // Leavers are released after the actors' step and before the navigation's, so their release hook
  // has run when navigation steps. The index loop copes with a hook adding to _removed.
  for (size_t i = 0; i < _removed.size(); ++i) RemoveActorNow(_removed[i]);
  _removed.clear();
  if (_hooks.step_navigation) _hooks.step_navigation();
}

bool CastleCrowd::Queued(const RefActor* row) const {
  return std::any_of(_enter_queue.begin(), _enter_queue.end(),
                     [row](const CastleSpawnData& e) { return e.ref_actor == row; });
}

void CastleCrowd::ProcessActorsLife() {
  if (Now() < _life_unlock_time) return;
  const int32_t cards = _hooks.card_revision ? _hooks.card_revision() : 0;
  const int32_t quests = _hooks.quest_revision ? _hooks.quest_revision() : 0;
  if (cards == _card_revision && quests == _quest_revision) return;
  _card_revision = cards;
  _quest_revision = quests;
  CastleRosterSource source;
  if (_hooks.roster_source) _hooks.roster_source(source);
  CastleRoster::FindVisibleActors(source, _hooks.find_actor, _visible);
  for (const CastleSpawnData& entry : _visible) {
    // Both checks are needed: a revision change while a character still waits would otherwise
    // queue it twice.
    if (FindByRef(entry.ref_actor->id) == nullptr && !Queued(entry.ref_actor)) _enter_queue.push_back(entry);
  }
  for (const CastleMember& member : _members) {
    const int32_t id = member.ref_actor->id;
    // These two stay even when the roster does not list them.
    if (id == Const::ActorID_GoblinMarket || id == Const::ActorID_Soldier) continue;
    const bool visible = std::any_of(_visible.begin(), _visible.end(),
                                     [id](const CastleSpawnData& e) { return e.ref_actor->id == id; });
    // Only marked here, because erasing now would invalidate the loop over _members.
    if (!visible) RemoveActor(member.id);
  }
}

void CastleCrowd::ProcessEnterActors() {
  if (_enter_queue.empty() || Now() < _next_spawn_time) return;
  const CastleSpawnData entry = _enter_queue.front();
  _enter_queue.erase(_enter_queue.begin());
  // Already present: the entry is dropped without costing the gap, so the next one may come on the
  // next tick.
  if (FindByRef(entry.ref_actor->id) != nullptr) return;
  EnterUnit(entry.ref_actor, entry.slot_index);
  // A failed entry costs the gap too.
  _next_spawn_time = Now() + kEntryGap;
}

bool CastleCrowd::EnterUnit(const RefActor* row, int slot_index) {
  if (row == nullptr) return false;
  const int level = _hooks.card_level ? _hooks.card_level(row->id) : 0;
  // The residents come without a card or a quest.
  const bool resident = row->id == Const::ActorID_GoblinMarket || row->id == Const::ActorID_Soldier;
  // Without a card level, only a resident or an actor the quest hook names may enter.
  if (level <= 0 && !resident && !(_hooks.quest_names && _hooks.quest_names(row->id))) return false;
  if (row->type != CastleRoster::kTypeUnit && row->type != CastleRoster::kTypeHero) return false;
  const auto& slots = row->type == CastleRoster::kTypeHero ? _hero_positions : _unit_positions;
  // Negative slots count from the end: with 5 slots, -1 becomes 4, while -6 becomes -1 and is
  // rejected below.
  if (slot_index < 0) slot_index += static_cast<int>(slots.size());
  if (slot_index < 0 || slot_index >= static_cast<int>(slots.size())) {
    engine::LogWarning("castle: no slot marker {0} for actor {1}", slot_index, row->id);
    return false;
  }
  RVO::Vector2 entry = kGate + RVO::Vector2(_random.Range(-kEntryJitter, kEntryJitter),
                                            _random.Range(-kEntryJitter, kEntryJitter));
  RVO::Vector2 safe;
  // Without a hook, or when it finds no spot, the jittered gate point is used as it is.
  if (_hooks.closest_safe && _hooks.closest_safe(entry, safe)) entry = safe;
  CastleMember member;
  // _last_actor_id moves on only after the spawn succeeds, so a refused spawn uses up no id.
  member.id = _last_actor_id + 1;
  member.ref_actor = row;
  // Residents and quest actors without a card enter at level 1.
  member.level = level > 0 ? level : 1;
  member.slot_index = slot_index;
  member.slot_position = slots[static_cast<size_t>(slot_index)];
  member.entry_position = entry;
  if (_hooks.spawn && !_hooks.spawn(member)) return false;
  _last_actor_id = member.id;
  // One character per reference id: a twin left behind goes first.
  if (const CastleMember* twin = FindByRef(row->id)) RemoveActorNow(twin->id);
  _members.push_back(member);
  ++_actor_revision;
  return true;
}

void CastleCrowd::RemoveActor(int member_id) {
  if (std::find(_removed.begin(), _removed.end(), member_id) == _removed.end()) _removed.push_back(member_id);
}

void CastleCrowd::RemoveActorNow(int member_id) {
  auto it = std::find_if(_members.begin(), _members.end(), [member_id](const CastleMember& m) { return m.id == member_id; });
  if (it == _members.end()) return;
  // Copied before the erase, because the release hook still needs the member once the list has
  // dropped it.
  CastleMember member = *it;
  _members.erase(it);
  // A press held on a leaver is forgotten, so the later Release does nothing.
  if (_touch_down_member == member_id) _touch_down_member = 0;
  ++_actor_revision;
  if (_hooks.release) _hooks.release(member);
}

void CastleCrowd::RefreshSkin(int32_t ref_id) {
  // The old actor goes first and the new one enters at once, past the queue and its gap. If the
  // roster no longer lists the id, nobody comes back.
  if (const CastleMember* member = FindByRef(ref_id)) RemoveActorNow(member->id);
  CastleRosterSource source;
  if (_hooks.roster_source) _hooks.roster_source(source);
  CastleRoster::FindVisibleActors(source, _hooks.find_actor, _visible);
  const CastleSpawnData* last = nullptr;
  for (const CastleSpawnData& entry : _visible) {
    // The loop runs on after a match, so the last of several entries for one id wins.
    if (entry.ref_actor->id == ref_id) last = &entry;
  }
  if (last != nullptr) EnterUnit(last->ref_actor, last->slot_index);
}

bool CastleCrowd::GenerateRandomSafePosition(RVO::Vector2& safe_pos, int max_try_count, Vector2f bound_min,
                                             Vector2f bound_max) {
  safe_pos = RVO::Vector2();
  // Points are drawn from the lower half in y and 50 in from each side in x: a bound from (0,0) to
  // (400,200) gives x from 50 to 350 and y from 0 to 100.
  const float middle = bound_min.y + (bound_max.y - bound_min.y) * 0.5f;
  for (int i = 0; i < max_try_count; ++i) {
    const RVO::Vector2 pos(_random.Range(bound_min.x + 50.0f, bound_max.x - 50.0f), _random.Range(bound_min.y, middle));
    if (_hooks.closest_safe && _hooks.closest_safe(pos, safe_pos)) return true;
  }
  return false;
}

const CastleMember* CastleCrowd::FindByRef(int32_t ref_id) const {
  for (const CastleMember& member : _members) {
    if (member.ref_actor->id == ref_id) return &member;
  }
  return nullptr;
}

const CastleMember* CastleCrowd::Find(int member_id) const {
  for (const CastleMember& member : _members) {
    if (member.id == member_id) return &member;
  }
  return nullptr;
}
