// Every headless run of the lockstep checks makes the local player's views
// beside its battlefield, as the host does: the pinned hashes and the twin
// runs are those of matches that are shown.

#include "ui/battle/views/BattleViews.h"

namespace {

[[maybe_unused]] const bool kLockstepRunsMakeViews = (BattleViews::InstallForHeadlessRuns(), true);

}  // namespace
