// The lobby's start-up on the sample server completes the sample player's
// player-icon mission that stands at its target, and its banner drops in.

#include "net/http/MessageID.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "engine/scene/GameObject.h"

namespace clienttest {
namespace {

bool BannerShown() {
  UIPopupRoot* popups = UIPopupRoot::instance();
  for (int i = 0; i < popups->gameObject()->childCount(); ++i) {
    auto* banner = popups->gameObject()->GetChild(i)->GetComponent<UINotiBanner>();
    if (banner != nullptr && banner->gameObject()->activeSelf() && !banner->kind().empty()) return true;
  }
  return false;
}

TEST_F(LobbyClientTest, TheStartupCompletesTheIconMissionAtItsTargetAndItsBannerShows) {
  EnterLobby(0);
  FramesUntil([&] { return Requests(MessageID::Honor_Icon_MissionComplete) == 1; }, 300);
  FramesUntil(BannerShown, 600);
  EXPECT_EQ(Requests(MessageID::Honor_Icon_MissionComplete), 1);
}

}  // namespace
}  // namespace clienttest
