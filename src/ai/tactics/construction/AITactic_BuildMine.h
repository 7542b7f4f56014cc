#pragma once
// Build-order mode's mines. Every AI step it looks for the best free mine
// position the computer can build on now (the one furthest towards its
// side); with none it names the free position a camp should open up first.
// The brain reads the result and asks for the mine command or hands the
// position to the camp tactic. It serves the build order's mine steps and
// answers the graphs' two mine counts.

#include <cstdint>

#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class AITactic_BuildMine : public AITactic {
 public:
  void Init(MatchBrain_AI* owner) override;
  void Analyze() override;
  bool AnalyzeCustom() override;
  // Clears the rating and both flags; the target position stays.
  void Reset() override;
  AICommand* MakeCommand() override;

  // A free mine position was found by the last analysis.
  virtual bool has_valid_mine_position() const { return _has_valid_mine_position; }
  // The mine position needs a camp of the computer near it first.
  virtual bool need_camp() const { return _need_camp; }
  IntVector2 target_mine_position() const { return _target_mine_position; }
  int32_t mine_cost() const { return _mine_cost; }

  // Free positions the computer can build a mine on now; a buildable
  // enhanced position counts twice (it is in both lists).
  int32_t GetImmediatelyBuildMineCount();
  // As above, each enhanced position counted once, and also when it lies
  // within a camp's reach of the town hall or one of the computer's mines.
  int32_t GetOptimumBuildMineCount();

 protected:
  virtual void CheckNeedCamp();
  virtual void FindBestMinePosition_Normal();
  virtual void FindBestMinePosition_Enhanced();
  // An armed enemy stands within 15 grid cells of the target.
  bool checkNearByEnemy();
  bool CanBuildMine(IntVector2 p);

  bool _has_valid_mine_position = false;
  bool _need_camp = false;
  IntVector2 _target_mine_position;
  int32_t _mine_cost = 0;
  int32_t _camp_domination_range = 0;
};
