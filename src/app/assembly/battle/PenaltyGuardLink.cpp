/*
 * Registers the penalty-guard panel with the lobby's hook table; the panel is looked up on each
 * call, so without one the shown query answers 0 and opening or closing does nothing.
 */
#include "app/assembly/battle/PenaltyGuardLink.h"

#include "engine/scene/GameObject.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/match/battlepage/UIPenaltyGuardInfo.h"

namespace PenaltyGuardLink {

void Install() {
  LobbyHooks::SetAction("UIPenaltyGuardInfo.ShowPenaltyGuard", [] {
    if (UIPenaltyGuardInfo* info = UIPenaltyGuardInfo::instance()) info->ShowPenaltyGuard();
  });
  LobbyHooks::SetScreen(
      "UIPenaltyGuardInfo",
      [] {
        UIPenaltyGuardInfo* info = UIPenaltyGuardInfo::instance();
        return info != nullptr && info->gameObject()->activeSelf() ? 1 : 0;
      },
      [] {
        if (UIPenaltyGuardInfo* info = UIPenaltyGuardInfo::instance()) info->ShowPenaltyGuard();
      },
      [] {
        UIPenaltyGuardInfo* info = UIPenaltyGuardInfo::instance();
        // The active check keeps a close request from starting HideNLockAni on a panel already
        // hidden.
        if (info != nullptr && info->gameObject()->activeSelf()) info->HideNLockAni();
      });
}

}  // namespace PenaltyGuardLink
