#pragma once
// The graphs' mine building. Among the free mine positions on the
// computer's half (y from 22), it prefers those needing the fewest camp
// steps (0: buildable now), picks one of the best at random, and builds
// the mine, or first a camp towards it and, once the camp stands, the mine.

#include <cstdint>
#include <optional>
#include <vector>

#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class AITactic_BuildMine_ForLogic : public AITactic {
 public:
  enum class EmptyMineType : int32_t { Normal = 0, Enhanced = 1 };
  struct EmptyMineInfo {
    EmptyMineType mine_type = EmptyMineType::Normal;
    int32_t priority = 0;
    int32_t distance_near_camp = 0;
    IntVector2 pos;
    IntVector2 pos_near_camp;
  };
  // Fewer camp steps first.
  static int CompareMinePos(const EmptyMineInfo& a, const EmptyMineInfo& b) {
    return a.priority < b.priority ? -1 : a.priority > b.priority ? 1 : 0;
  }
  // Mine positions nearer the computer's edge than this are not its half.
  static constexpr int32_t kFirstOwnRow = 22;

  void Init(MatchBrain_AI* owner) override;
  bool AnalyzeCustom() override;
  void Reset() override;
  AICommand* MakeCommand() override;

  bool has_valid_mine_position() const { return _has_valid_mine_position; }
  IntVector2 target_mine_position() const { return _target_mine_position; }
  const std::vector<EmptyMineInfo>& list_cur_empty_mine() const { return _list_cur_empty_mine; }
  const std::optional<EmptyMineInfo>& reserved_target_mine() const { return _reserved_target_mine; }
  float unit_spawn_range() const { return _unit_spawn_range; }
  int32_t camp_build_frame() const { return _camp_build_frame; }

 protected:
  bool checkNearByEnemy();
  // The candidate record of a free position; false without a town hall.
  bool MakeCandidate(EmptyMineType type, IntVector2 p, EmptyMineInfo& info);

  bool _has_valid_mine_position = false;
  IntVector2 _target_mine_position;
  int32_t _mine_cost = 0;
  float _unit_spawn_range = 0.0f;
  int32_t _camp_build_frame = 0;
  // Records live by value in lists that keep their room from choice to
  // choice.
  std::vector<EmptyMineInfo> _list_cur_empty_mine;
  std::vector<EmptyMineInfo> _list_top_pri;
  std::optional<EmptyMineInfo> _target_mine;
  std::optional<EmptyMineInfo> _reserved_target_mine;
};
