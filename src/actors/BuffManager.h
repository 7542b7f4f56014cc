#pragma once
// An actor's buffs: effects by (id, type) in a dictionary whose order every
// client shares, aged once per frame at the start of the actor's step, with
// the sum of the first parameters and the count of effects per buff type,
// recomputed only when an effect was added, removed or ended.

#include <array>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "actors/ActorData.h"
#include "actors/BuffEffect.h"
#include "engine/Log.h"
#include "foundation/Dictionary.h"
#include "foundation/IntFloat.h"
#include "foundation/ObjectFactory.h"
#include "refdata/ConstCodes.h"

class BaseActor;

class BuffManager {
 public:
  using EffectMap = Dictionary<int64_t, BuffEffect*>;

  // Room for the few effects an actor usually carries, so that buffing in
  // play takes no heap.
  BuffManager() : _effect_map(8) { _retired.reserve(8); }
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
  // The steps this manager has taken; its effects' timers end at one of them.
  BuffClock& clock() { return _clock; }
  void RecalcBuffParams();
  void SetDirtyParams() { _dirty_params = true; }

  int GetBuffCounts(int type) const { return InRange(type) ? _buff_counts[static_cast<size_t>(type)] : 0; }
  IntFloat buff_param(int type) const { return InRange(type) ? _buff_params[static_cast<size_t>(type)] : IntFloat::zero; }
  const std::array<IntFloat, Const::BuffType_Count>& buff_params() const { return _buff_params; }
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
  static bool InRange(int type) { return type >= 0 && type < Const::BuffType_Count; }
  // Ended effects wait here until the carrier's next step, so that nothing
  // still holding one (the provocation the carrier read) sees it reused.
  void Retire(BuffEffect* effect) { _retired.push_back(effect); }
  void ReleaseRetired();

  EffectMap _effect_map;
  BaseActor* _owner = nullptr;
  bool _dirty_params = false;
  std::array<IntFloat, Const::BuffType_Count> _buff_params{};
  std::array<int, Const::BuffType_Count> _buff_counts{};
  BuffEffect* _effect_provocation = nullptr;
  std::vector<BuffEffect*> _retired;
  BuffClock _clock;
};

template <class T>
T* BuffManager::Add(int attacker_team_type, int attacker_id, int id, int type, int duration, IntFloat param1,
                    IntFloat param2) {
  static_assert(std::is_base_of_v<BuffEffect, T>, "a buff derives from BuffEffect");
  const int64_t key = BuffEffect::MakeKey(id, type);
  if (BuffEffect** found = _effect_map.Find(key)) {
    // Only the very class refreshes (the exact type, so the cast is sound).
    if (typeid(**found) != typeid(T)) {
      engine::LogError("reset buff : type different {0} <> {1}", (*found)->class_name_, ActorData::PlainName(typeid(T)));
      return nullptr;
    }
    T* same = static_cast<T*>(*found);
    same->ResetDuration(duration, attacker_id, param1, param2);
    return same;
  }
  T* effect = Pool<T>().Pop();
  effect->release_ = [](BuffEffect* e) { Pool<T>().Push(static_cast<T*>(e)); };
  effect->class_name_ = ActorData::PlainName(typeid(T));
  effect->Setup(this, _owner, attacker_team_type, attacker_id, id, type, duration, param1, param2);
  _effect_map.TryAdd(key, effect);
  _dirty_params = true;
  return effect;
}
