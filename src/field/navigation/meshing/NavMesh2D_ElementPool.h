#pragma once
// The elements of one navigation mesh. A rebuild hands every element back and
// takes them again in creation order, so after the first build of a field a
// rebuild reuses the same objects instead of allocating. Callers must reset
// what they take: a reused element still holds its last build's values.

#include <memory>
#include <vector>

template <class T>
class NavMesh2D_ElementPool {
 public:
  T* Take() {
    if (used_ == items_.size()) items_.push_back(std::make_unique<T>());
    return items_[used_++].get();
  }

  // Returns every element taken since the last call.
  void ReleaseAll() { used_ = 0; }

  size_t Used() const { return used_; }

 private:
  std::vector<std::unique_ptr<T>> items_;
  size_t used_ = 0;
};
