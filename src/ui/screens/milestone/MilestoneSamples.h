#pragma once
// The code-built layouts of the milestone road: the road panel with its
// list viewport and page template (four line patterns, five node slots, six
// pieces per line kind, three world-map sprites) and the reward choice
// popup with its three items. For tests and the sample client.

#include <vector>

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}
class MainBattle_Milestone;
class UIMilestonePopup;

namespace MilestoneSamples {

struct Screens {
  MainBattle_Milestone* road = nullptr;
  UIMilestonePopup* popup = nullptr;
};

// The four line patterns' polylines, node to next node (163 high).
const std::vector<Vector2f>& Pattern(int index);

// The road goes under `battle_page` (centred at `at`); the popup under the
// ui root, below its overlays. Both are registered by their users.
MainBattle_Milestone* BuildRoad(engine::GameObject& battle_page, Vector2f at);
UIMilestonePopup* BuildPopup(engine::GameObject& ui_root);

}  // namespace MilestoneSamples
