#pragma once
// An actor's buffs: effects by (id, type) in a slot table whose order every
// client shares, aged once per frame at the start of the actor's step, with
// the sum of the first parameters and the count of effects per buff type,
// recomputed only when an effect was added, removed or ended.
//
// The manager lives inside its actor and holds everything its step reads:
// the slot table with each effect's type, first parameter and earliest
// timer end, and room for the effects that end in one step. A step whose
// effects all run on touches no effect; a recomputation reads only the slots.
//
// Most effects end whole: they are of the plain class, not a provocation,
// and all their timers end at one step. Ending one drops its timers and
// does nothing else, and the pool's next set-up starts its list afresh, so
// such an effect leaves the table and goes back to its pool unread: the
// expiry and the return cost no cache miss on effects set up frames ago.

#include <array>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "actors/templates/ActorData.h"
#include "actors/buffs/BuffEffect.h"
#include "actors/buffs/BuffSlotTable.h"
#include "engine/log/Log.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/pools/ObjectFactory.h"
#include "refdata/constants/ConstCodes.h"

class BaseActor;

class BuffManager {
 public:
  using EffectMap = BuffSlotTable;

  // Room for as many ended effects again as wait in place: up to eight
  // ending in one step take no heap, and the sums stay next to the stats.
  BuffManager() { _retired_more.reserve(kRetiredInline); }
  ~BuffManager();
  BuffManager(const BuffManager&) = delete;
  BuffManager& operator=(const BuffManager&) = delete;

  // A new effect of class T under (id, type), or the existing one refreshed
  // (its timer for this attacker and its parameters; the sums stay until
  // the next recomputation). None, with an error, when the existing effect
  // is of another class.
  template <class T>
  T* Add(int attacker_team_type, int attacker_id, int id, int type, int duration, IntFloat param1, IntFloat param2);
  void Remove(int id, int type);
  bool HasBuff(int id, int type) const { return _effect_map.ContainsKey(BuffEffect::MakeKey(id, type)); }
  BuffEffect* Find(int id, int type) const;
  // Ends and drops every effect and binds the manager to owner.
  void Reset(BaseActor* owner);
  // Ages the effects; true when the sums were recomputed.
  bool doStep();
  // Whether the next step ages effects or recomputes the sums.
  bool ChangesNextStep() const {
    return _dirty_params || (!_effect_map.empty() && _clock.steps + 1 >= _clock.next_end);
  }
  // Asks for the lines such a step reads and writes (the slots in use and
  // the sums) ahead of it, so that their misses overlap.
  void FetchForStep() const;
  // The steps this manager has taken; its effects' timers end at one of them.
  BuffClock& clock() { return _clock; }
  void RecalcBuffParams();
  void SetDirtyParams() { _dirty_params = true; }

  int GetBuffCounts(int type) const { return InRange(type) ? _buff_counts[static_cast<size_t>(type)] : 0; }
  IntFloat buff_param(int type) const { return InRange(type) ? _buff_params[static_cast<size_t>(type)] : IntFloat::zero; }
  const std::array<IntFloat, Const::BuffType_Count>& buff_params() const { return _buff_params; }
  IntFloat heal_param() const { return _heal_param; }
  BuffEffect* effect_provocation() const { return _effect_provocation; }
  const EffectMap& effect_map() const { return _effect_map; }
  BaseActor* owner() const { return _owner; }
  // Appends the attackers of every effect of that type, in map order: all
  // of them with attacker_ref_id 0, else those of effects whose first
  // attacker has that reference id.
  void getEffectMapAttacker(int type, int attaker_ref_id, std::vector<BaseActor*>& list) const;

 private:
  // The pool of effects of class T. Pools live until the process ends, so
  // the registry is asked once per class.
  template <class T>
  static ObjectCache<T>& Pool() {
    static ObjectCache<T>* const pool = ObjectFactory::GetCache<T>();
    return *pool;
  }
  template <class T>
  static void ReleaseTo(BuffEffect* e) {
    Pool<T>().Push(static_cast<T*>(e));
  }
  // Whether ending e needs nothing but dropping its timers: the plain class
  // (whose end touches the carrier only for a provocation).
  static bool EndsPlain(const BuffEffect& e) {
    return typeid(e) == typeid(BuffEffect) && e.type() != Const::BuffType_Provocation;
  }
  static bool InRange(int type) { return type >= 0 && type < Const::BuffType_Count; }
  // Ended effects wait until the carrier's next step, so that nothing still
  // holding one (the provocation the carrier read) sees it reused. The
  // first few wait in place, the rest in a vector kept for later steps.
  // Each keeps its key and its pool's return, so neither reads the effect.
  struct Retired {
    BuffEffect* effect;
    int64_t key;
    void (*release)(BuffEffect*);
  };
  void Retire(BuffEffect* effect, int64_t key, void (*release)(BuffEffect*)) {
    const Retired r{effect, key, release};
    if (_retired_count < kRetiredInline) {
      _retired[_retired_count++] = r;
    } else {
      _retired_more.push_back(r);
    }
  }
  void Retire(BuffEffect* effect) { Retire(effect, effect->key(), effect->release_); }
  bool HasRetired() const { return _retired_count != 0; }
  template <class F>
  void ForEachRetired(F&& f) const {
    for (int i = 0; i < _retired_count; ++i) f(_retired[i]);
    for (const Retired& r : _retired_more) f(r);
  }
  void ReleaseRetired();
  // Copies the effect's first parameter and earliest timer end into its
  // slot, and tells the clock of that end.
  void Refresh(int slot);

  static constexpr int kRetiredInline = 4;

  // What every step reads comes first: the clock, the flags, the heal sum
  // and the table's counts share a cache line, its slots follow. The sums a
  // recomputation writes come last, next to the actor's stats.
  BuffClock _clock;
  bool _dirty_params = false;
  int _retired_count = 0;
  // A copy of the heal sum, which every step reads.
  IntFloat _heal_param;
  BaseActor* _owner = nullptr;
  EffectMap _effect_map;
  Retired _retired[kRetiredInline] = {};
  std::vector<Retired> _retired_more;
  std::array<IntFloat, Const::BuffType_Count> _buff_params{};
  std::array<int, Const::BuffType_Count> _buff_counts{};
  BuffEffect* _effect_provocation = nullptr;
};

template <class T>
T* BuffManager::Add(int attacker_team_type, int attacker_id, int id, int type, int duration, IntFloat param1,
                    IntFloat param2) {
  static_assert(std::is_base_of_v<BuffEffect, T>, "a buff derives from BuffEffect");
  const int64_t key = BuffEffect::MakeKey(id, type);
  const int at = _effect_map.IndexOf(key);
  if (at >= 0) {
    BuffEffect* found = _effect_map.slot(at).effect;
    // Only the very class refreshes (the exact type, so the cast is sound).
    if (typeid(*found) != typeid(T)) {
      // Pools make effects of their exact class, so the found effect's
      // dynamic type names the class it was added as.
      engine::LogError("reset buff : type different {0} <> {1}", ActorData::PlainName(typeid(*found)),
                       ActorData::PlainName(typeid(T)));
      return nullptr;
    }
    T* same = static_cast<T*>(found);
    same->ResetDuration(duration, attacker_id, param1, param2);
    Refresh(at);
    return same;
  }
  T* effect = Pool<T>().Pop();
  effect->release_ = &ReleaseTo<T>;
  // Pools make effects of their exact class, so the call needs no look-up.
  effect->T::Setup(this, _owner, attacker_team_type, attacker_id, id, type, duration, param1, param2);
  // The effect's start may have buffed the carrier under the same key: the
  // first entry stays, as a dictionary's add would keep it.
  if (_effect_map.IndexOf(key) < 0) {
    const int at = _effect_map.Add(key, effect);
    if constexpr (std::is_same_v<T, BuffEffect>) {
      // The plain start does nothing: the copies come from the arguments,
      // and the stores into the effect need not be waited for.
      const int64_t end = _clock.steps + duration;
      _effect_map.slot(at).param1 = param1;
      _effect_map.slot(at).set_end(end, type != Const::BuffType_Provocation);
      _clock.Note(end);
    } else {
      Refresh(at);
    }
  }
  _dirty_params = true;
  return effect;
}
