#pragma once
// Deploys the hero on the build order's hero steps. The step's `param1`
// says where: 0 in front of the human's weakest row-0 cell (as far forward
// as the territory allows), 1 and 2 the left and right hero cells of the
// computer's side. Any other value leaves the step pending.

#include <vector>

#include "ai/commands/AICommand_Param.h"
#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class AIFieldStatus_Cell;

class AITactic_HeroSpawn : public AITactic {
 public:
  using ParamList = std::vector<AICommand_Param*>;

  void Analyze() override;
  AICommand* MakeCommand() override;

  // Of the lowest row, the cell with the fewest enemy buildings.
  AIFieldStatus_Cell* SelectTargetCell();

 protected:
  virtual void BuildSpawnHero(ParamList& list);
};
