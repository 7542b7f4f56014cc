/*
 * Hands out slot numbers under one lock, taking the latest freed slot before a new one. Blocks are
 * added but not released, so a freed slot's entry stays allocated for its next owner.
 */
#include "engine/rendering/RendererOrderTable.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

struct TableState {
  std::mutex lock;
  uint32_t blocks = 0;
  uint32_t next = 0;  // slots below have been handed out at least once
  std::vector<uint32_t> free;
  std::vector<std::unique_ptr<RendererOrder[]>> owned;
};

TableState& State() {
  static TableState* state = new TableState();  // outlives every static renderer
  return *state;
}

}  // namespace

uint32_t RendererOrderTable::Take() {
  TableState& s = State();
  std::lock_guard<std::mutex> hold(s.lock);
  uint32_t slot = 0;
  if (!s.free.empty()) {
    slot = s.free.back();
    s.free.pop_back();
  } else {
    // Reached with no freed slot left: with 2 blocks, slot 2047 is the last that fits, and slot
    // 2048 needs block 2, entry 0.
    if (s.next == s.blocks * kBlockSize) {
      if (s.blocks == kMaxBlocks) throw std::length_error("renderer order table is full");
      s.owned.push_back(std::make_unique<RendererOrder[]>(kBlockSize));
      blocks_[s.blocks++] = s.owned.back().get();
    }
    slot = s.next++;
  }
  // A reused slot still holds its last owner's values.
  At(slot) = RendererOrder{};
  return slot;
}

void RendererOrderTable::Give(uint32_t slot) {
  TableState& s = State();
  std::lock_guard<std::mutex> hold(s.lock);
  s.free.push_back(slot);
}

size_t RendererOrderTable::InUse() {
  TableState& s = State();
  std::lock_guard<std::mutex> hold(s.lock);
  return s.next - s.free.size();
}

}  // namespace engine
