// The catch-up overlay in the sample match: it follows the match's
// sync-wait flag at the next drawn frame, as the match sets it while the
// frames granted after a reconnection are played at four times the speed,
// and a new match starts without it. The game clock is held still, or the
// offline match's own step would clear the flag at once.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "ui/battle/screen/BattleFixture.h"
#include "ui/battle/status/UIWaitSync.h"

namespace battle_test {
namespace {

struct SyncWaitAccess : MatchManager {
  using MatchManager::setSyncWait;
};
constexpr void (MatchManager::*kSetSyncWait)(bool) = &SyncWaitAccess::setSyncWait;

class WaitSyncTest : public BattleFixture {
 protected:
  void SetSyncWait(bool on) { (match->match().*kSetSyncWait)(on); }
  bool Shown() const { return screen.wait_sync->gameObject()->activeSelf(); }
};

TEST_F(WaitSyncTest, TheOverlayFollowsTheMatchsCatchUpAndANewMatchStartsWithout) {
  ASSERT_NE(screen.wait_sync, nullptr);
  EXPECT_FALSE(Shown());
  match->engine().time().setTimeScale(0.0f);
  const int32_t frame = match->frame();
  SetSyncWait(true);
  ui->Step();
  EXPECT_TRUE(Shown());
  ui->Screenshot("battle_wait_sync");
  // Shown again by the same flag, nothing changes; the match's frame stands.
  ui->Step(3);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(match->frame(), frame);
  SetSyncWait(false);
  ui->Step();
  EXPECT_FALSE(Shown());
  SetSyncWait(true);
  ui->Step();
  ASSERT_TRUE(Shown());
  presentation.PrepareBattle();
  EXPECT_FALSE(Shown());
  match->engine().time().setTimeScale(1.0f);
}

}  // namespace
}  // namespace battle_test
