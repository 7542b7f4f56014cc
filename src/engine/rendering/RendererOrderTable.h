#pragma once
// The sorting layer and order of every renderer, side by side in one table
// rather than inside each renderer. A battle re-sorts the renderers of
// hundreds of actors a frame and reads each one's layer first: packed, those
// reads share cache lines; in place, each costs a line of its own.
//
// A renderer holds a `RendererOrderSlot`. Slots sit in blocks that never
// move, so a slot's entry stays where it is while others are taken; a freed
// slot is the next one handed out. Taking and freeing are locked (objects
// may be built on any thread); reading and writing an entry are not, like
// any other field of the renderer.

#include <cstddef>
#include <cstdint>

namespace engine {

struct RendererOrder {
  int32_t layer_id = 0;
  int32_t order = 0;
};

class RendererOrderTable {
 public:
  static constexpr uint32_t kBlockBits = 10;
  static constexpr uint32_t kBlockSize = 1u << kBlockBits;
  static constexpr size_t kMaxBlocks = size_t{1} << 14;

  // A slot whose entry is layer 0, order 0. Throws std::length_error past
  // the table's room (sixteen million renderers).
  static uint32_t Take();
  static void Give(uint32_t slot);
  static RendererOrder& At(uint32_t slot) { return blocks_[slot >> kBlockBits][slot & (kBlockSize - 1)]; }
  // Slots handed out and not given back.
  static size_t InUse();

 private:
  static inline RendererOrder* blocks_[kMaxBlocks] = {};
};

// A renderer's entry: taken with the renderer, given back with it; a copy
// takes an entry of its own with the same values.
class RendererOrderSlot {
 public:
  RendererOrderSlot() : slot_(RendererOrderTable::Take()) {}
  RendererOrderSlot(const RendererOrderSlot& other) : RendererOrderSlot() { get() = other.get(); }
  RendererOrderSlot& operator=(const RendererOrderSlot& other) {
    get() = other.get();
    return *this;
  }
  ~RendererOrderSlot() { RendererOrderTable::Give(slot_); }

  RendererOrder& get() const { return RendererOrderTable::At(slot_); }

 private:
  uint32_t slot_;
};

}  // namespace engine
