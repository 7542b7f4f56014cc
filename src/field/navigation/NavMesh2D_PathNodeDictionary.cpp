/*
 * Keeps nodes in numbered slots and threads the slots of each edge index into a chain, so a lookup
 * compares positions along one chain only. An addition replaces an equal node in its slot or links
 * a new slot at the chain's head. With lowest tracking on, an addition also pushes a heap entry,
 * which a removal leaves behind for Lowest() to discard later.
 */
#include "field/navigation/NavMesh2D_PathNodeDictionary.h"

#include <algorithm>

namespace Pathfind {

void NavMesh2D_PathNodeDictionary::Clear() {
  // Only heads of chains that still hold a node need resetting, since Remove has already unlinked
  // the vacated slots. The work therefore grows with the slots used, not with the mesh. The
  // generations are kept, so their counts run on across clearings.
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i] != nullptr) edge_head_[static_cast<size_t>(slot_edges_[i])] = -1;
  }
  slots_.clear();
  slot_edges_.clear();
  slot_positions_.clear();
  costs_.clear();
  heap_.clear();
  next_.clear();
  vacated_.clear();
  count_ = 0;
}

void NavMesh2D_PathNodeDictionary::Reserve(size_t nodes, size_t edge_count) {
  if (slots_.capacity() < nodes) {
    slots_.reserve(nodes);
    costs_.reserve(nodes);
    next_.reserve(nodes);
    slot_edges_.reserve(nodes);
    slot_positions_.reserve(nodes);
    generations_.reserve(nodes);
    vacated_.reserve(nodes);
    if (track_lowest_) heap_.reserve(nodes);
  }
  if (edge_head_.size() < edge_count) edge_head_.resize(edge_count, -1);
}

int& NavMesh2D_PathNodeDictionary::headOf(int edge_index) {
  auto i = static_cast<size_t>(edge_index);
  // Grows by half again to keep resizes rare: index 10 past the end gives 10 + 1 + 5 = 16 heads. A
  // later growth invalidates the returned reference.
  if (i >= edge_head_.size()) edge_head_.resize(i + 1 + i / 2, -1);
  return edge_head_[i];
}

int NavMesh2D_PathNodeDictionary::findSlot(const NavMesh2D_PathNode& key) const {
  auto i = static_cast<size_t>(key.edge->index);
  if (i >= edge_head_.size()) return -1;
  for (int s = edge_head_[i]; s >= 0; s = next_[static_cast<size_t>(s)]) {
    if (slot_positions_[static_cast<size_t>(s)] == key.position) return s;
  }
  return -1;
}

NavMesh2D_PathNode* NavMesh2D_PathNodeDictionary::Find(const NavMesh2D_PathNode& key) const {
  int s = findSlot(key);
  return s < 0 ? nullptr : slots_[static_cast<size_t>(s)];
}

void NavMesh2D_PathNodeDictionary::Add(NavMesh2D_PathNode* node) {
  if (int s = findSlot(*node); s >= 0) {
    // The slot keeps its chain link and number; the bumped generation makes its earlier heap entry
    // stale.
    occupy(s, node);
    return;
  }
  AddAbsent(node);
}

void NavMesh2D_PathNodeDictionary::AddAbsent(NavMesh2D_PathNode* node) {
  int slot = 0;
  if (!vacated_.empty()) {
    slot = vacated_.back();
    vacated_.pop_back();
  } else {
    slot = static_cast<int>(slots_.size());
    slots_.push_back(nullptr);
    costs_.push_back(0);
    next_.push_back(-1);
    slot_edges_.push_back(0);
    slot_positions_.emplace_back();
    if (generations_.size() < slots_.size()) generations_.push_back(0);
  }
  occupy(slot, node);
  slot_edges_[static_cast<size_t>(slot)] = node->edge->index;
  int& head = headOf(node->edge->index);
  next_[static_cast<size_t>(slot)] = head;
  head = slot;
  ++count_;
}

void NavMesh2D_PathNodeDictionary::occupy(int slot, NavMesh2D_PathNode* node) {
  auto i = static_cast<size_t>(slot);
  slots_[i] = node;
  slot_positions_[i] = node->position;
  costs_[i] = node->cost.value;
  ++generations_[i];
  if (track_lowest_) {
    heap_.push_back({costs_[i], slot, generations_[i]});
    std::push_heap(heap_.begin(), heap_.end(), HeapOrder());
  }
}

NavMesh2D_PathNode* NavMesh2D_PathNodeDictionary::Lowest() {
  while (!heap_.empty()) {
    const HeapEntry& top = heap_.front();
    auto i = static_cast<size_t>(top.slot);
    // An entry counts only while its slot is filled by the same occupation. If slot 3 is filled at
    // generation 1, emptied and refilled at generation 2, the entry of generation 1 is dropped
    // here.
    if (slots_[i] != nullptr && generations_[i] == top.generation) return slots_[i];
    std::pop_heap(heap_.begin(), heap_.end(), HeapOrder());  // left by a removal
    heap_.pop_back();
  }
  return nullptr;
}

bool NavMesh2D_PathNodeDictionary::Remove(const NavMesh2D_PathNode& key) {
  auto i = static_cast<size_t>(key.edge->index);
  if (i >= edge_head_.size()) return false;
  // `link` points at the head or at the previous slot's next, so unlinking is the same write for
  // the first slot and for a later one.
  for (int* link = &edge_head_[i]; *link >= 0; link = &next_[static_cast<size_t>(*link)]) {
    int s = *link;
    if (!(slot_positions_[static_cast<size_t>(s)] == key.position)) continue;
    *link = next_[static_cast<size_t>(s)];
    slots_[static_cast<size_t>(s)] = nullptr;
    vacated_.push_back(s);
    --count_;
    return true;
  }
  return false;
}

}  // namespace Pathfind
