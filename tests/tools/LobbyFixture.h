#pragma once
// The assembled client on the sample server, logged in and in its lobby on
// the battle tab. The tests' lobby hooks capture their locals, so they are
// cleared before the client's last frames; a frozen clock goes back too.

#include "tools/ClientFixture.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"

namespace clienttest {

class LobbyClientTest : public ClientTest {
 protected:
  void TearDown() override {
    LobbyHooks::Clear();
    Util::SetUtcClock(nullptr);
    ClientTest::TearDown();
  }
  // In the lobby, then `settle` frames more (the calls after the login).
  void EnterLobby(int settle) {
    Start();
    FramesUntil([&] { return Showing("lobby") && UIMenu::instance()->CurrentSelectedMenu() == 3; }, 900);
    Frames(settle);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

}  // namespace clienttest
