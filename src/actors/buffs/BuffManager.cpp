#include "actors/buffs/BuffManager.h"

#include "actors/BaseActor.h"
#include "foundation/pools/ListCache.h"
#include "foundation/util/Prefetch.h"

BuffManager::~BuffManager() {
  ReleaseRetired();
  _effect_map.ForEach([](int64_t, BuffEffect* e) { e->release_(e); });
  _effect_map.Clear();
}

BuffEffect* BuffManager::Find(int id, int type) const {
  BuffEffect* const* found = _effect_map.Find(BuffEffect::MakeKey(id, type));
  return found != nullptr ? *found : nullptr;
}

void BuffManager::Remove(int id, int type) {
  const int64_t key = BuffEffect::MakeKey(id, type);
  const int at = _effect_map.IndexOf(key);
  if (at < 0) return;
  BuffEffect* effect = _effect_map.slot(at).effect;
  _effect_map.Remove(key);
  effect->EndNow();
  Retire(effect);
  _dirty_params = true;
}

void BuffManager::ReleaseRetired() {
  if (_retired_count == 0) return;
  ForEachRetired([](const Retired& r) {
    // The pool hands the effect out next: its set-up will write these lines.
    __builtin_prefetch(r.effect, 1);
    __builtin_prefetch(reinterpret_cast<const char*>(r.effect) + 64, 1);
    r.release(r.effect);
  });
  _retired_count = 0;
  _retired_more.clear();
}

void BuffManager::Refresh(int slot) {
  BuffSlotTable::Slot& s = _effect_map.slot(slot);
  const BuffEffect& e = *s.effect;
  s.param1 = e._param1;
  const int64_t first = e._list_buff_info.FirstEnd(BuffSlotTable::kNoTimer);
  if (first == BuffSlotTable::kNoTimer) {
    s.set_no_timer();
    return;
  }
  s.set_end(first, EndsPlain(e) && e._list_buff_info.EndsTogether());
  _clock.Note(first);
}

void BuffManager::FetchForStep() const {
  const BuffSlotTable::Slot* slots = &_effect_map.slot(0);
  prefetch::Range(slots, slots + _effect_map.used_slots());
  prefetch::Range<true>(&_buff_params, &_effect_provocation + 1);
}

void BuffManager::Reset(BaseActor* owner) {
  _effect_map.ForEach([](int64_t, BuffEffect* e) { e->EndNow(); });
  _effect_map.ForEach([this](int64_t, BuffEffect* e) { Retire(e); });
  // The carrier drops its provocation with the reset, so nothing is left
  // holding an ended effect.
  ReleaseRetired();
  _owner = owner;
  _effect_map.Clear();
  _clock.next_end = INT64_MAX;
  _effect_provocation = nullptr;
  _dirty_params = true;
  _buff_params.fill(IntFloat::zero);
  _heal_param = IntFloat::zero;
}

bool BuffManager::doStep() {
  ReleaseRetired();
  ++_clock.steps;
  // Until the first timer's end step nothing runs out: the effects are not
  // touched at all.
  if (!_effect_map.empty() && _clock.steps >= _clock.next_end) {
    // The walk notes the ends of the timers that stay.
    _clock.next_end = INT64_MAX;
    const int64_t now = _clock.steps;
    // Only effects with a timer that has run out are aged: for the others
    // aging drops nothing, so their slot's earliest end stands. An effect
    // that ends whole is retired unread: aging it would drop every timer
    // and end it with nothing more to do. The retired list was just
    // emptied: what ends now is retired straight away, then leaves the table.
    for (int i = 0, n = _effect_map.used_slots(); i < n; ++i) {
      const BuffSlotTable::Slot& s = _effect_map.slot(i);
      if (s.effect == nullptr) continue;
      if (s.first_end() > now) {
        _clock.Note(s.first_end());
      } else if (s.ends_whole()) {
        Retire(s.effect, s.key, &ReleaseTo<BuffEffect>);
      } else if (s.effect->doStep()) {
        Retire(s.effect, s.key, s.effect->release_);
      } else {
        Refresh(i);
      }
    }
    if (HasRetired()) {
      ForEachRetired([this](const Retired& r) { _effect_map.Remove(r.key); });
      _dirty_params = true;
    }
  }
  if (!_dirty_params) return false;
  _dirty_params = false;
  RecalcBuffParams();
  return true;
}

void BuffManager::RecalcBuffParams() {
  _buff_params.fill(IntFloat::zero);
  _buff_counts.fill(0);
  _effect_provocation = nullptr;
  for (int i = 0, n = _effect_map.used_slots(); i < n; ++i) {
    const BuffSlotTable::Slot& s = _effect_map.slot(i);
    const int type = BuffSlotTable::TypeOf(s.key);
    if (s.effect == nullptr || !InRange(type)) continue;
    const size_t t = static_cast<size_t>(type);
    _buff_params[t] += s.param1;
    ++_buff_counts[t];
    if (type == Const::BuffType_Provocation) _effect_provocation = s.effect;
  }
  _heal_param = _buff_params[Const::BuffType_Heal];
}

void BuffManager::getEffectMapAttacker(int type, int attaker_ref_id, std::vector<BaseActor*>& list) const {
  auto* attackers = ListCache<BaseActor*>::Pop();
  _effect_map.ForEach([&](int64_t key, BuffEffect* e) {
    if (BuffSlotTable::TypeOf(key) != type) return;
    attackers->clear();
    e->list_attacker(*attackers);
    if (attackers->empty()) return;
    if (attaker_ref_id != 0 && attackers->front()->ref_id() != attaker_ref_id) return;
    list.insert(list.end(), attackers->begin(), attackers->end());
  });
  ListCache<BaseActor*>::Push(attackers);
}
