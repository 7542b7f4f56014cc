#pragma once
// A hash map that iterates in slot order, with the slot rules of the
// dictionary the game's simulation was designed around: entries fill slots
// in insertion order, a removal frees its slot, and the next addition takes
// the most recently freed slot before any never-used one. Code whose result
// depends on the order it meets entries (the last provocation buff wins)
// then sees the same order on every client, whatever the hashes.
//
// Storage grows by doubling and is kept by Clear, so a map that reached its
// size allocates nothing more. Growing keeps every entry in its slot.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class Key, class Value, class Hash = std::hash<Key>>
class Dictionary {
 public:
  Dictionary() = default;
  explicit Dictionary(int capacity) { Reserve(capacity); }

  int Count() const { return count_ - free_count_; }
  bool empty() const { return Count() == 0; }

  // Room for capacity entries without growing.
  void Reserve(int capacity) {
    if (capacity > static_cast<int>(entries_.size())) Grow(capacity);
  }

  // The value under key, or null.
  Value* Find(const Key& key) {
    const int i = FindSlot(key);
    return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].value;
  }
  const Value* Find(const Key& key) const { return const_cast<Dictionary*>(this)->Find(key); }
  bool ContainsKey(const Key& key) const { return FindSlot(key) >= 0; }

  // Adds the pair; false (and no change) when key is present already.
  bool TryAdd(const Key& key, Value value) {
    if (FindSlot(key) >= 0) return false;
    if (free_count_ == 0 && count_ == static_cast<int>(entries_.size())) {
      Grow(entries_.empty() ? 4 : static_cast<int>(entries_.size()) * 2);
    }
    int slot;
    if (free_count_ > 0) {
      slot = free_list_;
      free_list_ = entries_[static_cast<size_t>(slot)].next;
      --free_count_;
    } else {
      slot = count_++;
    }
    const size_t bucket = BucketOf(key);
    Entry& e = entries_[static_cast<size_t>(slot)];
    e.key = key;
    e.value = std::move(value);
    e.used = true;
    e.next = buckets_[bucket];
    buckets_[bucket] = slot;
    return true;
  }

  // Removes key; false when absent. The freed slot is the next one filled.
  bool Remove(const Key& key) {
    if (buckets_.empty()) return false;
    const size_t bucket = BucketOf(key);
    int prev = -1;
    for (int i = buckets_[bucket]; i >= 0; prev = i, i = entries_[static_cast<size_t>(i)].next) {
      Entry& e = entries_[static_cast<size_t>(i)];
      if (!(e.key == key)) continue;
      if (prev < 0) {
        buckets_[bucket] = e.next;
      } else {
        entries_[static_cast<size_t>(prev)].next = e.next;
      }
      e.used = false;
      e.key = Key{};
      e.value = Value{};
      e.next = free_list_;
      free_list_ = i;
      ++free_count_;
      return true;
    }
    return false;
  }

  // Empties the map; slots are numbered from the first again.
  void Clear() {
    for (int i = 0; i < count_; ++i) {
      Entry& e = entries_[static_cast<size_t>(i)];
      e.used = false;
      e.key = Key{};
      e.value = Value{};
    }
    std::fill(buckets_.begin(), buckets_.end(), -1);
    count_ = 0;
    free_count_ = 0;
    free_list_ = -1;
  }

  // Visits (key, value) in slot order; f must not change the map.
  template <class F>
  void ForEach(F&& f) const {
    for (int i = 0; i < count_; ++i) {
      const Entry& e = entries_[static_cast<size_t>(i)];
      if (e.used) f(e.key, e.value);
    }
  }

 private:
  // Small entries, so a walk over the slots reads few cache lines; the
  // hash is worked out again where it is needed.
  struct Entry {
    Key key{};
    Value value{};
    int next = -1;  // chain in a bucket, or the free list
    bool used = false;
  };

  // Buckets come in powers of two and a bucket is the top bits of the hash
  // times a large odd constant (so keys that differ only in their high bits,
  // as identity hashes of packed keys do, still spread). Buckets decide only
  // where a lookup starts: every order the map shows is slot order.
  size_t BucketOf(const Key& key) const {
    const uint64_t mixed = static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
    return bucket_shift_ >= 64 ? 0 : static_cast<size_t>(mixed >> bucket_shift_);
  }

  int FindSlot(const Key& key) const {
    if (buckets_.empty()) return -1;
    for (int i = buckets_[BucketOf(key)]; i >= 0; i = entries_[static_cast<size_t>(i)].next) {
      const Entry& e = entries_[static_cast<size_t>(i)];
      if (e.key == key) return i;
    }
    return -1;
  }

  void Grow(int capacity) {
    entries_.resize(static_cast<size_t>(capacity));
    size_t buckets = 1;
    bucket_shift_ = 64;
    while (buckets < static_cast<size_t>(capacity)) {
      buckets *= 2;
      --bucket_shift_;
    }
    buckets_.assign(buckets, -1);
    // Re-chain the used slots; free slots keep their free-list links.
    for (int i = 0; i < count_; ++i) {
      Entry& e = entries_[static_cast<size_t>(i)];
      if (!e.used) continue;
      const size_t bucket = BucketOf(e.key);
      e.next = buckets_[bucket];
      buckets_[bucket] = i;
    }
  }

  std::vector<int> buckets_;
  std::vector<Entry> entries_;
  int count_ = 0;  // slots ever filled since the last Clear
  int free_count_ = 0;
  int free_list_ = -1;
  int bucket_shift_ = 64;  // 64 less log2 of the bucket count
};
