#pragma once
// A forward walk over a list whose items are built when read: the owner's
// `at(index)` returns an item by value, so dereferencing yields a value,
// not a reference (an input iterator). For range-for over such a list.

#include <cstddef>
#include <iterator>

template <class Owner, class Value>
class ReadByIndexIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = Value;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Value;

  ReadByIndexIterator() = default;
  ReadByIndexIterator(const Owner* owner, size_t index) : owner_(owner), index_(index) {}

  Value operator*() const { return owner_->at(index_); }
  ReadByIndexIterator& operator++() {
    ++index_;
    return *this;
  }
  ReadByIndexIterator operator++(int) {
    ReadByIndexIterator before = *this;
    ++index_;
    return before;
  }
  friend bool operator==(const ReadByIndexIterator& a, const ReadByIndexIterator& b) {
    return a.index_ == b.index_;
  }

 private:
  const Owner* owner_ = nullptr;
  size_t index_ = 0;
};
