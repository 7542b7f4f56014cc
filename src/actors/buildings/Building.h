#pragma once
// The base of the buildings and the town hall. The battlefield reads whether
// a building is still being built, whether the opponent has seen it, and the
// cells around it where units may stand; the building rules fill them in.

#include <vector>

#include "actors/BaseActor.h"
#include "foundation/rvo/Vector2.h"

// A territory cell next to a building: walkable when its weight is 0.
struct StepableCell {
  int weight = 0;
  RVO::Vector2 field_pos;
};

class Building : public BaseActor {
 public:
  virtual bool is_activating() const { return false; }
  virtual bool is_revealed() const { return false; }
  const std::vector<StepableCell>& stepable_cell_list() const { return _stepable_cell_list; }

 protected:
  std::vector<StepableCell> _stepable_cell_list;
};
