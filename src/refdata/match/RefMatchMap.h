#pragma once
// A battlefield map: its layout name, pictures, and, once linked, its
// obstacles, mines and 3v3 castle positions. The map also keeps the memos
// of sight lines that the fog computes on it, across matches.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"
#include "refdata/match/RefMatchCastlePos.h"
#include "refdata/match/RefMatchMine.h"
#include "refdata/match/RefMatchObstacle.h"

// Whether sight lines between the cells of a map are clear, by cell pair:
// one byte for each ordered pair of the map's cells, so a look-up is an
// index. The simulation reads and writes it on its own thread only, during a
// frame, so it takes no lock. Sized once for the map's grid (at the fog's
// set-up, outside any frame); a frame never allocates in it.
class SightLineMemo {
 public:
  // Room for every pair of cells of a grid of count_x by count_y cells. A
  // table of another grid is dropped (its indices named other cells); one of
  // this grid is kept, answers and all.
  void Size(int32_t count_x, int32_t count_y);
  size_t cells() const { return cells_; }
  // Cells are indices x + y * grid_count_x; a pair the table has no room for
  // is never known.
  std::optional<bool> Find(size_t begin_cell, size_t end_cell) const {
    if (begin_cell >= cells_ || end_cell >= cells_) return std::nullopt;
    const uint8_t answer = answers_[begin_cell * cells_ + end_cell];
    if (answer == kUnknown) return std::nullopt;
    return answer == kClear;
  }
  // A pair already known keeps its first answer.
  void Add(size_t begin_cell, size_t end_cell, bool clear);
  size_t size() const { return count_; }
  void Clear();

 private:
  static constexpr uint8_t kUnknown = 0;
  static constexpr uint8_t kBlocked = 1;
  static constexpr uint8_t kClear = 2;

  int32_t count_x_ = 0;
  int32_t count_y_ = 0;
  size_t cells_ = 0;
  std::vector<uint8_t> answers_;
  size_t count_ = 0;
};

// Whether sight lines of a map are clear, by line of pixel cells. Fog builds
// run on the job workers, so every read and write takes the memo's own lock.
class PixelSightLineMemo {
 public:
  // The key of the line from (begin_x, begin_y) to (end_x, end_y), cells
  // 0..99.
  static constexpr int32_t MakeKey(int32_t begin_x, int32_t begin_y, int32_t end_x, int32_t end_y) {
    return KeyAdd(KeyAdd(KeyAdd(KeyMul(begin_x, 1000000), KeyMul(begin_y, 10000)), KeyMul(end_x, 100)), end_y);
  }
  std::optional<bool> Find(int32_t key) const;
  void Add(int32_t key, bool clear);
  size_t size() const;
  void Clear();

 private:
  // An open-addressed table (keys are never negative, so -1 marks a free
  // slot): a new line costs no heap block of its own, and the table only
  // reallocates when it doubles, so warm frames that meet new lines stay
  // free of allocations.
  static constexpr int32_t kFree = -1;
  size_t SlotOf(int32_t key) const;
  void Grow();

  mutable std::mutex lock_;
  std::vector<int32_t> keys_;
  std::vector<uint8_t> clear_;
  size_t count_ = 0;
};

class RefMatchMap : public RefDataItem {
 public:
  int32_t id = 0;
  std::string map_data;
  std::string minimap;
  std::string icon;

  // Filled by the linking of the obstacle, mine and castle tables.
  std::vector<std::shared_ptr<const RefMatchObstacle>> obstacles;
  std::vector<std::shared_ptr<const RefMatchMine>> mines;
  std::vector<std::shared_ptr<const RefMatchCastlePos>> castle_pos_3v3;
  std::vector<std::shared_ptr<const RefMatchCastlePos>> noteam_camp;

  mutable SightLineMemo fog_obstacle_visible_cache;
  mutable SightLineMemo fog_obstacle_visible_cache_for_pick_unit;
  mutable PixelSightLineMemo fog_obstacle_visible_cache_for_pixel;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};
