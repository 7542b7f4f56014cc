#pragma once
// The free list of a pool: a last-in-first-out growable array. Not locked;
// the pool that owns it locks around every use.

#include <memory>
#include <utility>

template <class T>
class ObjectStack {
 public:
  int Count() const { return count; }
  int Capacity() const { return capacity_; }

  // Room for `n` objects, so that pushing that many never grows the stack.
  void Reserve(int n) {
    if (capacity_ < n) Grow(n);
  }

  void Push(T o) {
    if (count == capacity_) Grow();
    array[count++] = std::move(o);
  }

  // The top object, or T{} (none) when empty.
  T Pop() {
    if (count == 0) return T{};
    T o = std::move(array[--count]);
    array[count] = T{};
    return o;
  }

  // Searched from the top down, as a just-returned object is likeliest there.
  bool Contains(const T& o) const {
    for (int i = count - 1; i >= 0; --i) {
      if (array[i] == o) return true;
    }
    return false;
  }

  // Every object on the stack, bottom first.
  template <class F>
  void ForEach(F&& f) const {
    for (int i = 0; i < count; ++i) f(array[i]);
  }

 private:
  // 4 at first, then twice the capacity (at least `at_least`); never shrinks.
  void Grow(int at_least = 0) {
    int capacity = capacity_ == 0 ? 4 : capacity_ * 2;
    if (capacity < at_least) capacity = at_least;
    auto grown = std::make_unique<T[]>(static_cast<size_t>(capacity));
    for (int i = 0; i < count; ++i) grown[i] = std::move(array[i]);
    array = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<T[]> array;
  int capacity_ = 0;
  int count = 0;
};
