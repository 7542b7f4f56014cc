#pragma once
// A small int -> int count map kept in one sorted vector: lookups and
// increments without node allocations, and a clear that keeps the storage,
// so the match's statistics allocate nothing once their keys were seen.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

class FlatIntMap {
 public:
  using Entry = std::pair<int32_t, int32_t>;

  // The key's count + 1 (a new key starts at 1).
  void Increment(int32_t key) {
    auto it = Find(key);
    if (it != entries_.end() && it->first == key) {
      ++it->second;
    } else {
      entries_.insert(it, Entry{key, 1});
    }
  }
  // 0 when absent.
  int32_t Get(int32_t key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, int32_t k) { return e.first < k; });
    return it != entries_.end() && it->first == key ? it->second : 0;
  }
  bool contains(int32_t key) const { return Get(key) != 0; }
  int32_t Sum() const {
    int32_t total = 0;
    for (const auto& [key, count] : entries_) total += count;
    return total;
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  void reserve(size_t n) { entries_.reserve(n); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry>::iterator Find(int32_t key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& e, int32_t k) { return e.first < k; });
  }
  std::vector<Entry> entries_;
};
