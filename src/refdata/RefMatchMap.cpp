/*
 * Implements a lock-guarded memo of yes/no results by integer key, and the column record of the
 * match map table. Each memo method holds the lock for its whole body.
 */
#include "refdata/RefMatchMap.h"

// No value means the key was not stored yet, which is different from a stored false.
std::optional<bool> SightLineMemo::Find(int32_t key) const {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = lines_.find(key);
  if (it == lines_.end()) return std::nullopt;
  return it->second;
}

// The first result stays: Add(5, true) followed by Add(5, false) leaves true.
void SightLineMemo::Add(int32_t key, bool clear) {
  std::lock_guard<std::mutex> guard(lock_);
  lines_.emplace(key, clear);
}

size_t SightLineMemo::size() const {
  std::lock_guard<std::mutex> guard(lock_);
  return lines_.size();
}

void SightLineMemo::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  lines_.clear();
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
