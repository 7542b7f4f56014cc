/*
 * Owns the auras and delays the removal of ended ones. Unregister can be called from inside the
 * aura's own doStep, so it just notes the pointer, and the object stays alive until the next
 * doStep moves it to the pool. That clearing comes before the walk, so no erase shifts the indexes
 * while auras are stepping.
 */
#include "actors/spells/AuraFieldManager.h"

#include <algorithm>

#include "actors/BaseActor.h"

AuraFieldManager::AuraFieldManager() {
  _aura_list.reserve(64);
  _del_list.reserve(64);
  _free_list.reserve(64);
}

void AuraFieldManager::Recycle(std::unique_ptr<AuraField> aura) {
  if (aura == nullptr) return;
  // The capacity reserved in the constructor is the limit, so this list never reallocates; an aura
  // that finds no room is destroyed on return.
  if (_free_list.size() < _free_list.capacity()) _free_list.push_back(std::move(aura));
}

AuraFieldManager& AuraFieldManager::instance() {
  static AuraFieldManager manager;
  return manager;
}

void AuraFieldManager::Unregister(AuraField* aura) {
  AuraFieldManager& m = instance();
  if (aura == nullptr) return;
  if (std::find(m._del_list.begin(), m._del_list.end(), aura) != m._del_list.end()) return;
  if (BaseActor* owner = aura->owner()) owner->OnAuraEnd(aura);
  m._del_list.push_back(aura);
}

void AuraFieldManager::doStep() {
  if (!_del_list.empty()) {
    for (AuraField* ended : _del_list) {
      auto it = std::find_if(_aura_list.begin(), _aura_list.end(),
                             [ended](const std::unique_ptr<AuraField>& a) { return a.get() == ended; });
      if (it != _aura_list.end()) {
        Recycle(std::move(*it));
        _aura_list.erase(it);
      }
    }
    _del_list.clear();
  }
  // By index, re-reading the length: auras made by an owner now step too.
  // One ended earlier in this walk is not stepped again.
  for (size_t i = 0; i < _aura_list.size(); ++i) {
    // The list may grow and move its slots during the step; the raw pointer stays good because the
    // aura itself does not move.
    AuraField* aura = _aura_list[i].get();
    if (std::find(_del_list.begin(), _del_list.end(), aura) != _del_list.end()) continue;
    aura->doStep();
  }
}

void AuraFieldManager::Reset() {
  for (std::unique_ptr<AuraField>& aura : _aura_list) Recycle(std::move(aura));
  _aura_list.clear();
  _del_list.clear();
  _aura_id = 1;
}
