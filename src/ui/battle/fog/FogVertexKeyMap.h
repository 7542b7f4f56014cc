#pragma once
// The map from vertex key to vertex index of one fog mesh build: open
// addressing over arrays that only grow, so a warm build inserts without
// allocating.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

class FogVertexKeyMap {
 public:
  static constexpr int kNone = -1;

  void clear() {
    if (count_ == 0) return;
    std::fill(keys_.begin(), keys_.end(), kEmpty);
    count_ = 0;
  }
  // The index filed under the key, or kNone.
  int find(int key) const {
    if (keys_.empty()) return kNone;
    for (size_t i = Slot(key);; i = (i + 1) & (keys_.size() - 1)) {
      if (keys_[i] == kEmpty) return kNone;
      if (keys_[i] == key) return values_[i];
    }
  }
  // Files the index under a key not yet filed.
  void insert(int key, int value) {
    if ((count_ + 1) * 2 > keys_.size()) Grow();
    size_t i = Slot(key);
    while (keys_[i] != kEmpty) i = (i + 1) & (keys_.size() - 1);
    keys_[i] = key;
    values_[i] = value;
    ++count_;
  }
  size_t size() const { return count_; }

 private:
  static constexpr int kEmpty = INT_MIN;  // no vertex key: (int)(x / 100) * 10000 stays far above

  size_t Slot(int key) const {
    return static_cast<size_t>(static_cast<uint32_t>(key) * 2654435761u) & (keys_.size() - 1);
  }
  void Grow() {
    std::vector<int> old_keys = std::move(keys_), old_values = std::move(values_);
    const size_t n = old_keys.empty() ? 256 : old_keys.size() * 2;
    keys_.assign(n, kEmpty);
    values_.assign(n, 0);
    count_ = 0;
    for (size_t i = 0; i < old_keys.size(); ++i) {
      if (old_keys[i] != kEmpty) insert(old_keys[i], old_values[i]);
    }
  }

  std::vector<int> keys_;
  std::vector<int> values_;
  size_t count_ = 0;
};
