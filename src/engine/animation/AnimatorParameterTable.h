#pragma once
// An animator's parameters by name id. The few an actor's animator sets
// stand in place, so setting one never allocates, not even the first time
// in a pooled clone's first life; more than that spill into a map.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace engine {

template <class V>
class AnimatorParameterTable {
 public:
  // Room in place: the sample actors set about ten of each kind.
  static constexpr size_t kInPlace = 16;

  const V* find(int32_t id) const {
    for (size_t i = 0; i < count_; ++i) {
      if (entries_[i].id == id) return &entries_[i].value;
    }
    if (spilled_.empty()) return nullptr;
    auto it = spilled_.find(id);
    return it != spilled_.end() ? &it->second : nullptr;
  }

  // The parameter's value, made as V{} when it is new.
  V& operator[](int32_t id) {
    if (const V* found = find(id)) return const_cast<V&>(*found);
    if (count_ == kInPlace) return spilled_[id];
    entries_[count_] = {id, V{}};
    return entries_[count_++].value;
  }

  // Every parameter keeps its entry with `value`: it is set again by name in
  // the next life of a pooled actor.
  void ResetAll(V value) {
    for (size_t i = 0; i < count_; ++i) entries_[i].value = value;
    for (auto& [id, v] : spilled_) v = value;
  }

 private:
  // Each id beside its value and the count first, so the few parameters an
  // actor sets every frame share one cache line with the count.
  struct Entry {
    int32_t id = 0;
    V value{};
  };
  size_t count_ = 0;
  std::array<Entry, kInPlace> entries_{};
  std::map<int32_t, V> spilled_;
};

}  // namespace engine
