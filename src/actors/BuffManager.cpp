#include "actors/BuffManager.h"

#include "actors/BaseActor.h"
#include "foundation/ListCache.h"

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
  BuffEffect** found = _effect_map.Find(key);
  if (found == nullptr) return;
  BuffEffect* effect = *found;
  _effect_map.Remove(key);
  effect->EndNow();
  Retire(effect);
  _dirty_params = true;
}

void BuffManager::ReleaseRetired() {
  for (BuffEffect* e : _retired) e->release_(e);
  _retired.clear();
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
}

bool BuffManager::doStep() {
  ReleaseRetired();
  ++_clock.steps;
  // Until the first timer's end step nothing runs out: the effects are not
  // touched at all.
  if (!_effect_map.empty() && _clock.steps >= _clock.next_end) {
    // The walk notes the ends of the timers that stay.
    _clock.next_end = INT64_MAX;
    // The retired list was just emptied: what ends now is retired straight
    // away (one list fewer to touch per step), then leaves the map.
    _effect_map.ForEach([this](int64_t, BuffEffect* e) {
      if (e->doStep()) Retire(e);
    });
    for (BuffEffect* e : _retired) _effect_map.Remove(e->key());
    if (!_retired.empty()) _dirty_params = true;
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
  _effect_map.ForEach([this](int64_t, BuffEffect* e) {
    if (!InRange(e->type())) return;
    const size_t t = static_cast<size_t>(e->type());
    _buff_params[t] += e->param1();
    ++_buff_counts[t];
    if (e->type() == Const::BuffType_Provocation) _effect_provocation = e;
  });
}

void BuffManager::getEffectMapAttacker(int type, int attaker_ref_id, std::vector<BaseActor*>& list) const {
  auto* attackers = ListCache<BaseActor*>::Pop();
  _effect_map.ForEach([&](int64_t, BuffEffect* e) {
    if (e->type() != type) return;
    attackers->clear();
    e->list_attacker(*attackers);
    if (attackers->empty()) return;
    if (attaker_ref_id != 0 && attackers->front()->ref_id() != attaker_ref_id) return;
    list.insert(list.end(), attackers->begin(), attackers->end());
  });
  ListCache<BaseActor*>::Push(attackers);
}
