#include "app/assembly/battle/BattleHudLink.h"

#include "ui/battle/BattleHudHooks.h"
#include "ui/screens/lobby/LobbyHooks.h"

namespace BattleHudLink {

void Install() {
  BattleHudHooks::tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
}

void Uninstall() { BattleHudHooks::tutorial_remains = nullptr; }

}  // namespace BattleHudLink
