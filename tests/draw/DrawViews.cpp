// The drawn matches show the local player's views beside their battlefield,
// as the host does.

#include "ui/battle/views/BattleViews.h"

namespace {

[[maybe_unused]] const bool kDrawnRunsMakeViews = (BattleViews::InstallForHeadlessRuns(), true);

}  // namespace
