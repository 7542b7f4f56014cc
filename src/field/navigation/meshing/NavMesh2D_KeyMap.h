#pragma once
// Open-addressing map from a 64-bit key to a pointer, for the builder's
// lookups of points by coordinate and edges by their two point indices. It
// keeps its table from build to build, so a warm rebuild does not allocate,
// and it is never iterated, so its layout cannot leak into the mesh.

#include <cstdint>
#include <vector>

template <class T>
class NavMesh2D_KeyMap {
 public:
  void Clear() {
    for (Slot& s : slots_) s.value = nullptr;
    count_ = 0;
  }

  T* Find(int64_t key) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = hash(key) & mask_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.value == nullptr) return nullptr;
      if (s.key == key) return s.value;
    }
  }

  // Stores value under key; a key already present keeps its first value.
  void Add(int64_t key, T* value) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    for (size_t i = hash(key) & mask_;; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.value == nullptr) {
        s.key = key;
        s.value = value;
        ++count_;
        return;
      }
      if (s.key == key) return;
    }
  }

 private:
  struct Slot {
    int64_t key = 0;
    T* value = nullptr;
  };

  static size_t hash(int64_t key) {
    uint64_t h = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }

  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    count_ = 0;
    for (const Slot& s : old) {
      if (s.value != nullptr) Add(s.key, s.value);
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
};
