// An idle frame of the real-time notice poller allocates nothing: no poll
// due, and a queue whose end time is still to come.

#include "../../../bench/CountingAllocator.h"
#include "net/http/MessageID.h"
#include "social/notices/NoticeFixture.h"
#include "social/notices/RealTimeNotice_Client.h"

namespace socialtest {
namespace {

class RealTimeNoticeIdleTest : public SocialServerFixture {};

TEST_F(RealTimeNoticeIdleTest, IdleFramesAllocateNothing) {
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(1, 3, 0, 600'000, EnglishBody("later\nstill"))}));
  Login();
  ASSERT_TRUE(RunUntil([&] {
    return Sent(MessageID::Notice_Query) == 1 && !NoticeManager::instance().call_refresh_realtime_notice();
  }));
  for (int i = 0; i < 30; ++i) engine_.Tick(1.0 / 60.0);
  ASSERT_EQ(RealTimeNotice_Client::instance().queues().size(), 1u);

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 20; ++i) RealTimeNotice_Client::instance().Update();
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);

  // The counter sees a frame that does allocate: a poll going out.
  RealTimeNotice_Client::instance().RefreshData();
  g_counting = true;
  RealTimeNotice_Client::instance().Update();
  g_counting = false;
  EXPECT_GT(g_allocations.load(), 0);
  ASSERT_TRUE(RunUntil([&] { return !NoticeManager::instance().call_refresh_realtime_notice(); }));
}

}  // namespace
}  // namespace socialtest
