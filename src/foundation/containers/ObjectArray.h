#pragma once
// A growable array that shows its storage and count, for polygon point
// lists and the vertices, edges and triangles of the navigation mesh. It is
// kept in pools, and its storage never shrinks, so a reused array keeps the
// capacity it reached. One owner at a time; not locked.
//
// `Contains`, `AddIfNotExists` and `Remove` compare with ==, which for the
// pointer elements they are used on is object identity.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

template <class T>
class ObjectArray {
 public:
  ObjectArray() = default;
  explicit ObjectArray(int capacity) { Reallocate(capacity); }

  int Count() const { return count; }
  int Capacity() const { return capacity_; }
  // The storage; elements 0 .. Count()-1 are in use. Null until the first
  // Add or EnsureCapacity.
  T* array() { return array_.get(); }
  const T* array() const { return array_.get(); }

  // Checked against the capacity only, as the storage is what is shown;
  // callers keep to 0 .. Count()-1.
  T& operator[](int index) { return array_[Checked(index)]; }
  const T& operator[](int index) const { return array_[Checked(index)]; }

  // Storage of at least `capacity`, exactly that much when it grows.
  void EnsureCapacity(int capacity) {
    if (!array_) Reallocate(std::max(capacity, 0));
    if (capacity_ < capacity) Reallocate(capacity);
  }

  void Add(T o) {
    if (count == capacity_) Reallocate(capacity_ == 0 ? 4 : capacity_ * 2);
    array_[count++] = std::move(o);
  }

  void AddIfNotExists(const T& o) {
    if (!Contains(o)) Add(o);
  }

  bool Contains(const T& o) const {
    for (int i = 0; i < count; ++i) {
      if (array_[i] == o) return true;
    }
    return false;
  }

  // Removes one occurrence: the last element when it is o (the common case
  // of undoing an Add), else the first one from the front.
  void Remove(const T& o) {
    if (count == 0) return;
    if (array_[count - 1] == o) {
      --count;
      return;
    }
    for (int i = 0; i < count - 1; ++i) {
      if (array_[i] == o) {
        RemoveAt(i);
        return;
      }
    }
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= count) throw std::out_of_range("ObjectArray index");
    for (int i = index; i < count - 1; ++i) array_[i] = std::move(array_[i + 1]);
    --count;
  }

  void Reverse() {
    for (int i = 0; i < count / 2; ++i) std::swap(array_[i], array_[count - 1 - i]);
  }

  void Clear() { count = 0; }

 private:
  size_t Checked(int index) const {
    if (index < 0 || index >= capacity_) throw std::out_of_range("ObjectArray index");
    return static_cast<size_t>(index);
  }

  void Reallocate(int capacity) {
    auto grown = std::make_unique<T[]>(static_cast<size_t>(capacity));
    for (int i = 0; i < count; ++i) grown[i] = std::move(array_[i]);
    array_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<T[]> array_;
  int capacity_ = 0;
  int count = 0;
};
