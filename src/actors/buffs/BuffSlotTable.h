#pragma once
// An actor's effects by key, kept inside the buff manager. Slots follow the
// dictionary rules the simulation's order depends on: entries fill slots in
// insertion order, a removal frees its slot, and the next addition takes the
// most recently freed slot before any never-used one. Growing keeps every
// entry in its slot, and Clear numbers slots from the first again.
//
// Next to each effect a slot keeps copies of what the manager reads every
// recomputation and every expiry check (the first parameter and the step at
// which the effect's earliest timer ends; the type is the key's low half),
// so those passes read the slots alone and touch an effect only when it
// changes. The manager refreshes the copies whenever it sets up, refreshes
// or ages an effect, which are the only places those values change.
//
// A slot also tells whether its effect ends whole at that step: every timer
// ends then, and ending asks nothing of the effect itself (see the manager).
// Such an effect leaves the table without being read.
//
// The first kInline slots live in the table itself; a table that needs more
// moves them all into a vector, which it keeps for the rest of its life.

#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"

class BuffEffect;

class BuffSlotTable {
 public:
  // An empty timer list: an effect that ends at the next expiry walk, but
  // does not bring that walk forward.
  static constexpr int64_t kNoTimer = INT64_MIN;

  // Four words, two slots to a cache line. A free slot's key is the index
  // of the next free slot (-1 for none): its other fields are unused.
  struct Slot {
    int64_t key = 0;
    BuffEffect* effect = nullptr;  // none: the slot is free
    IntFloat param1;
    // Twice the earliest end, plus one when the effect ends whole then;
    // kNoTimer for no timer. Ends stay far below 2^62 (one step a frame).
    int64_t end_mark = kNoTimer;

    // The earliest end; below every step for no timer.
    int64_t first_end() const { return end_mark >> 1; }
    bool has_timer() const { return end_mark != kNoTimer; }
    bool ends_whole() const { return (end_mark & 1) != 0; }
    void set_end(int64_t end, bool whole) { end_mark = end * 2 + (whole ? 1 : 0); }
    void set_no_timer() { end_mark = kNoTimer; }
  };
  static_assert(sizeof(Slot) == 32);
  // The buff type a key was made from (its low 32 bits).
  static int32_t TypeOf(int64_t key) { return static_cast<int32_t>(static_cast<uint32_t>(key)); }

  BuffSlotTable() = default;
  BuffSlotTable(const BuffSlotTable&) = delete;
  BuffSlotTable& operator=(const BuffSlotTable&) = delete;

  int Count() const { return count_ - free_count_; }
  bool empty() const { return Count() == 0; }
  // Slots ever filled since the last Clear: the walks visit these.
  int used_slots() const { return count_; }
  Slot& slot(int i) { return Slots()[i]; }
  const Slot& slot(int i) const { return Slots()[i]; }

  // The slot holding key, or -1.
  int IndexOf(int64_t key) const {
    const Slot* s = Slots();
    for (int i = 0; i < count_; ++i) {
      if (s[i].effect != nullptr && s[i].key == key) return i;
    }
    return -1;
  }
  BuffEffect* const* Find(int64_t key) const {
    const int i = IndexOf(key);
    return i < 0 ? nullptr : &Slots()[i].effect;
  }
  bool ContainsKey(int64_t key) const { return IndexOf(key) >= 0; }

  // The slot the new entry takes (the caller fills in the copies); key must
  // not be present and effect must not be null.
  int Add(int64_t key, BuffEffect* effect) {
    int i;
    if (free_count_ > 0) {
      i = free_list_;
      free_list_ = static_cast<int>(Slots()[i].key);
      --free_count_;
    } else {
      if (count_ == Capacity()) Grow();
      i = count_++;
    }
    Slot& s = Slots()[i];
    s = Slot{};
    s.key = key;
    s.effect = effect;
    return i;
  }

  // Frees key's slot; false when absent. The freed slot is the next one filled.
  bool Remove(int64_t key) {
    const int i = IndexOf(key);
    if (i < 0) return false;
    Slot& s = Slots()[i];
    s = Slot{};
    s.key = free_list_;
    free_list_ = i;
    ++free_count_;
    return true;
  }

  void Clear() {
    Slot* s = Slots();
    for (int i = 0; i < count_; ++i) s[i] = Slot{};
    count_ = 0;
    free_count_ = 0;
    free_list_ = -1;
  }

  // Visits (key, effect) in slot order; f must not change the table.
  template <class F>
  void ForEach(F&& f) const {
    const Slot* s = Slots();
    for (int i = 0; i < count_; ++i) {
      if (s[i].effect != nullptr) f(s[i].key, s[i].effect);
    }
  }

 private:
  static constexpr int kInline = 8;

  Slot* Slots() { return spilled_ ? more_.data() : inline_; }
  const Slot* Slots() const { return spilled_ ? more_.data() : inline_; }
  int Capacity() const { return spilled_ ? static_cast<int>(more_.size()) : kInline; }
  void Grow() {
    if (!spilled_) {
      more_.assign(inline_, inline_ + kInline);
      spilled_ = true;
    }
    more_.resize(more_.size() * 2);
  }

  int count_ = 0;
  int free_count_ = 0;
  int free_list_ = -1;
  bool spilled_ = false;
  Slot inline_[kInline];
  std::vector<Slot> more_;
};
