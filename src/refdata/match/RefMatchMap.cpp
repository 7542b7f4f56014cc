#include "refdata/match/RefMatchMap.h"

#include <algorithm>

namespace {
constexpr size_t kFirstSlots = size_t{1} << 16;
}  // namespace

// The slot holding `key`, or the free slot where it belongs; the table is
// never more than half full, so a free slot is always reached.
size_t PixelSightLineMemo::SlotOf(int32_t key) const {
  const size_t mask = keys_.size() - 1;
  size_t slot = (static_cast<uint32_t>(key) * 2654435761u) & mask;
  while (keys_[slot] != kFree && keys_[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

void PixelSightLineMemo::Grow() {
  std::vector<int32_t> old_keys = std::move(keys_);
  std::vector<uint8_t> old_clear = std::move(clear_);
  const size_t slots = old_keys.empty() ? kFirstSlots : old_keys.size() * 2;
  keys_.assign(slots, kFree);
  clear_.assign(slots, 0);
  for (size_t i = 0; i < old_keys.size(); ++i) {
    if (old_keys[i] == kFree) continue;
    const size_t slot = SlotOf(old_keys[i]);
    keys_[slot] = old_keys[i];
    clear_[slot] = old_clear[i];
  }
}

std::optional<bool> PixelSightLineMemo::Find(int32_t key) const {
  std::lock_guard<std::mutex> guard(lock_);
  if (keys_.empty()) return std::nullopt;
  const size_t slot = SlotOf(key);
  if (keys_[slot] == kFree) return std::nullopt;
  return clear_[slot] != 0;
}

// A line already known keeps its first answer.
void PixelSightLineMemo::Add(int32_t key, bool clear) {
  std::lock_guard<std::mutex> guard(lock_);
  if ((count_ + 1) * 2 > keys_.size()) Grow();
  const size_t slot = SlotOf(key);
  if (keys_[slot] != kFree) return;
  keys_[slot] = key;
  clear_[slot] = clear ? 1 : 0;
  ++count_;
}

size_t PixelSightLineMemo::size() const {
  std::lock_guard<std::mutex> guard(lock_);
  return count_;
}

// Capacity is kept: the memo is refilled by the next match on the map.
void PixelSightLineMemo::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  std::fill(keys_.begin(), keys_.end(), kFree);
  count_ = 0;
}

void SightLineMemo::Size(int32_t count_x, int32_t count_y) {
  if (count_x == count_x_ && count_y == count_y_) return;
  count_x_ = std::max(count_x, 0);
  count_y_ = std::max(count_y, 0);
  const size_t cells = static_cast<size_t>(count_x_) * static_cast<size_t>(count_y_);
  cells_ = cells;
  answers_.assign(cells * cells, kUnknown);
  count_ = 0;
}

void SightLineMemo::Add(size_t begin_cell, size_t end_cell, bool clear) {
  if (begin_cell >= cells_ || end_cell >= cells_) return;
  uint8_t& answer = answers_[begin_cell * cells_ + end_cell];
  if (answer != kUnknown) return;
  answer = clear ? kClear : kBlocked;
  ++count_;
}

// Size is kept: the memo is refilled by the next match on the map.
void SightLineMemo::Clear() {
  std::fill(answers_.begin(), answers_.end(), kUnknown);
  count_ = 0;
}

const RecordType& RefMatchMap::Type() {
  using Self = RefMatchMap;
  static const RecordType type = RecordType::Of<Self>("RefMatchMap", {
      RECORD_FIELD(id),
      RECORD_FIELD(map_data),
      RECORD_FIELD(minimap),
      RECORD_FIELD(icon),
  });
  return type;
}
