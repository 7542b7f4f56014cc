#pragma once
// The nodes one path finder made since its last reset, in creation order.
// The list runs through the nodes themselves, so recording a node never
// allocates and handing the whole list back to the pool is one splice.

#include <cstddef>

namespace Pathfind {

class NavMesh2D_PathNode;

class NavMesh2D_PathNodeList {
 public:
  NavMesh2D_PathNodeList() = default;
  NavMesh2D_PathNodeList(const NavMesh2D_PathNodeList&) = delete;
  NavMesh2D_PathNodeList& operator=(const NavMesh2D_PathNodeList&) = delete;

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  NavMesh2D_PathNode* front() const { return head_; }
  NavMesh2D_PathNode* back() const { return tail_; }

  void push_back(NavMesh2D_PathNode* node);
  // Forgets the nodes without touching them (the pool took them).
  void release() {
    head_ = tail_ = nullptr;
    count_ = 0;
  }

  class iterator {
   public:
    explicit iterator(NavMesh2D_PathNode* node) : node_(node) {}
    NavMesh2D_PathNode* operator*() const { return node_; }
    iterator& operator++();
    bool operator!=(const iterator& other) const { return node_ != other.node_; }
    bool operator==(const iterator& other) const { return node_ == other.node_; }

   private:
    NavMesh2D_PathNode* node_;
  };
  iterator begin() const { return iterator(head_); }
  iterator end() const { return iterator(nullptr); }

 private:
  NavMesh2D_PathNode* head_ = nullptr;
  NavMesh2D_PathNode* tail_ = nullptr;
  size_t count_ = 0;
};

}  // namespace Pathfind
