#pragma once
// The times after an attack starts at which its hits land, scaled by the
// attack speed each time the stats are recalculated. A reference row gives
// one or two, so two live inside the actor; a longer list (set up by code
// that splits an attack into more hits) moves into a vector.

#include <cstddef>
#include <vector>

#include "foundation/maths/IntFloat.h"

class HitDelayTimes {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  IntFloat& operator[](size_t i) { return data()[i]; }
  const IntFloat& operator[](size_t i) const { return data()[i]; }
  IntFloat& back() { return data()[size_ - 1]; }
  const IntFloat& back() const { return data()[size_ - 1]; }
  const IntFloat* begin() const { return data(); }
  const IntFloat* end() const { return data() + size_; }

  void clear() {
    size_ = 0;
    more_.clear();
  }
  void push_back(IntFloat v) {
    if (size_ < kInline) {
      inline_[size_++] = v;
      return;
    }
    if (size_ == kInline) more_.assign(inline_, inline_ + kInline);
    more_.push_back(v);
    ++size_;
  }
  void assign(size_t n, IntFloat v) {
    clear();
    for (size_t i = 0; i < n; ++i) push_back(v);
  }

 private:
  static constexpr size_t kInline = 2;
  IntFloat* data() { return size_ <= kInline ? inline_ : more_.data(); }
  const IntFloat* data() const { return size_ <= kInline ? inline_ : more_.data(); }

  IntFloat inline_[kInline];
  size_t size_ = 0;
  std::vector<IntFloat> more_;
};
