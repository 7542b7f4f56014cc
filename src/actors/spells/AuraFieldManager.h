#pragma once
// Every aura of the match, stepped once per frame after the projectiles and
// before the actors. Auras live in creation order and are walked by index;
// an aura that ends is told to its owner at once and leaves the list at the
// start of the next step. Ids count from 1 after each reset.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "actors/spells/AuraField.h"

class AuraFieldManager {
 public:
  static AuraFieldManager& instance();

  template <class T = AuraField>
  static T* CreateAuraField(BaseActor* owner, AuraType aura_type, int duration, IntFloat radius,
                            int effectable_team_type) {
    static_assert(std::is_base_of_v<AuraField, T>, "an aura derives from AuraField");
    AuraFieldManager& m = instance();
    std::unique_ptr<AuraField> aura = m.Take<T>();
    T* raw = static_cast<T*>(aura.get());
    raw->Setup(m._aura_id, owner, aura_type, duration, radius, effectable_team_type);
    m.Register(std::move(aura));
    m._aura_id += 1;
    return raw;
  }
  // Ends an aura: its owner hears of it (while it can be found) and it
  // leaves the list at the next step. A second call does nothing.
  static void Unregister(AuraField* aura);

  void doStep();
  // Drops every aura without telling the owners; the next id is 1.
  void Reset();

  const std::vector<std::unique_ptr<AuraField>>& aura_list() const { return _aura_list; }
  int next_aura_id() const { return _aura_id; }

 private:
  AuraFieldManager();
  // An aura comes from the pool of ended ones of its own class (a skill or
  // a lingering spell makes one in the middle of a match), else it is made
  // new. Which object is reused never shows: `Setup` and the class's
  // `start` set every field the aura's steps read.
  template <class T>
  std::unique_ptr<AuraField> Take() {
    for (size_t i = _free_list.size(); i-- > 0;) {
      const AuraField& kind = *_free_list[i];
      if (typeid(kind) != typeid(T)) continue;
      std::unique_ptr<AuraField> aura = std::move(_free_list[i]);
      _free_list.erase(_free_list.begin() + static_cast<std::ptrdiff_t>(i));
      return aura;
    }
    return std::make_unique<T>();
  }
  // An ended aura is kept for the next of its class while the pool has room.
  void Recycle(std::unique_ptr<AuraField> aura);
  void Register(std::unique_ptr<AuraField> aura) { _aura_list.push_back(std::move(aura)); }

  std::vector<std::unique_ptr<AuraField>> _aura_list;
  std::vector<AuraField*> _del_list;
  std::vector<std::unique_ptr<AuraField>> _free_list;
  int _aura_id = 1;
};
