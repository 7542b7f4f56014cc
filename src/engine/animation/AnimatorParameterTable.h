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
      if (ids_[i] == id) return &values_[i];
    }
    auto it = spilled_.find(id);
    return it != spilled_.end() ? &it->second : nullptr;
  }

  // The parameter's value, made as V{} when it is new.
  V& operator[](int32_t id) {
    if (const V* found = find(id)) return const_cast<V&>(*found);
    if (count_ == kInPlace) return spilled_[id];
    ids_[count_] = id;
    values_[count_] = V{};
    return values_[count_++];
  }

  // Every parameter keeps its entry with `value`: it is set again by name in
  // the next life of a pooled actor.
  void ResetAll(V value) {
    for (size_t i = 0; i < count_; ++i) values_[i] = value;
    for (auto& [id, v] : spilled_) v = value;
  }

 private:
  std::array<int32_t, kInPlace> ids_{};
  std::array<V, kInPlace> values_{};
  size_t count_ = 0;
  std::map<int32_t, V> spilled_;
};

}  // namespace engine
