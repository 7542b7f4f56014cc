#pragma once
// Connects the penalty-guard information to the battle page: its guard
// button opens it, and the lobby's other actions (a ranked start, the
// ranking) close it.

namespace PenaltyGuardLink {

void Install();

}  // namespace PenaltyGuardLink
