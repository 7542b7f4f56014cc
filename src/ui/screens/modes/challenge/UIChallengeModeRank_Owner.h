#pragma once
// A cell of the challenge ranking list: a row and the description it unfolds.

#include "engine/scene/Component.h"

class UIChellengeModeRank_Desc;
class UIChellengeModeRank_Slot;

class UIChallengeModeRank_Owner : public engine::Component {
 public:
  UIChellengeModeRank_Slot* slot_item = nullptr;
  UIChellengeModeRank_Desc* desc_item = nullptr;

  // A copy of the cell template owns its own row and description.
  void Awake() override;
  // Called by the recycling list for the row it shows at `idx`.
  void ScrollCellIndex(int idx);
};
