#pragma once
// Builds camps: in build-order mode on the build order's camp steps, when
// the population room runs short, or where the mine tactic asks for one;
// in graph mode towards the next mine, when a camp process queues it.

#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntFloat.h"
#include "foundation/maths/IntVector2.h"

class AITactic_BuildCamp : public AITactic {
 public:
  void Init(MatchBrain_AI* owner) override;
  void Analyze() override;
  bool AnalyzeCustom() override;
  // Clears the rating and the target.
  void Reset() override;
  AICommand* MakeCommand() override;

  // The cell the next camp is to stand at; (0, 0) for none (the command then
  // searches one).
  IntVector2 target_position() const { return _target_position; }
  void set_target_position(IntVector2 v) { _target_position = v; }

  // Towards the free mine position furthest on the computer's side; the
  // fixed cell (3, 38) for the very first building; (0, 0) for none.
  IntVector2 FindBestCampPosition_For_Mine();
  IntVector2 FindBestCampPosition_For_EnhancedMine();
  // The middle column's first safe camp cell from the foremost row that
  // holds a building of the computer's, backwards.
  IntVector2 FindBestCampPosition();

 protected:
  bool checkNearByEnemy();

  IntFloat _match_max_population;
  IntFloat _match_camp_population;
  int32_t _camp_cost = 0;
  IntVector2 _target_position;
};
