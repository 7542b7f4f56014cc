// The real-time notice poller and strip against the loopback game server:
// its intervals, the lines one every 5 seconds once a notice's end time has
// come, the queue kept across a poll and the time filter it sends.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/http/MessageID.h"
#include "social/notices/NoticeFixture.h"
#include "social/notices/RealTimeNotice_Client.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace socialtest {
namespace {

using namespace std::chrono_literals;

class RealTimeNoticeTest : public SocialServerFixture {
 protected:
  RealTimeNoticeTest() {
    RealTimeNotice_Client::SetShowLine([this](int32_t type, const std::string& text) {
      shown_.push_back(text);
      types_.push_back(type);
      shown_at_.push_back(Time());
    });
  }
  ~RealTimeNoticeTest() override { RealTimeNotice_Client::SetShowLine(nullptr); }

  static RealTimeNotice_Client& Client() { return RealTimeNotice_Client::instance(); }
  float Time() { return engine_.time().time(); }
  // A login whose reply carries these refresh intervals (none: no table).
  void LoginWith(const json& intervals) {
    json reply;
    reply["sync_data"]["/user"]["/game"][""] = Table({"user_id", "name"}, json::array({{42, "me"}}));
    if (!intervals.is_null()) reply["refresh_interval"] = intervals;
    UserDataManager::instance().SetUserData(*logintest::Pack(reply));
  }
  size_t Polls() const { return Sent(MessageID::Notice_Query); }
  // Frames until the n-th poll was answered and taken in.
  void UntilPolled(size_t n) {
    ASSERT_TRUE(RunUntil([&] { return Polls() >= n && !NoticeManager::instance().call_refresh_realtime_notice(); }));
    Tick();
  }
  // Frames of 0.1 s for that long.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) engine_.Tick(0.1);
  }
  void Tick() { engine_.Tick(1.0 / 60.0); }

  std::vector<std::string> shown_;
  std::vector<int32_t> types_;
  std::vector<float> shown_at_;
};

TEST_F(RealTimeNoticeTest, PollsAtTheServersIntervalOrEvery300SecondsAndRetriesAfter5) {
  struct Case {
    json intervals;
    float interval;
  };
  for (const Case& c : {Case{json(), 300.0f}, Case{json{{"_user_mail", 60}}, 300.0f},
                        Case{json{{"_real_time_notice", 45}}, 45.0f}, Case{json{{"_real_time_notice", 0}}, 300.0f}}) {
    game_.SetReply(MessageID::Notice_Query, NoticesReply({}));
    const size_t before = Polls();
    // The next poll is timed from the frame this one went out on, somewhere
    // between the login and the answer: however long the answer took.
    const float from = Time();
    LoginWith(c.intervals);
    UntilPolled(before + 1);
    EXPECT_GE(Client().next_update_time(), from + c.interval - 0.01f) << c.intervals.dump();
    EXPECT_LE(Client().next_update_time(), Time() + c.interval) << c.intervals.dump();
    EXPECT_EQ(Request(MessageID::Notice_Query)->getLong("type"), 3);
  }
  game_.SetReply(MessageID::Notice_Query, Reply(json(), 30));
  const size_t before = Polls();
  const float from = Time();
  Client().RefreshData();
  UntilPolled(before + 1);
  // A failed poll is tried again 5 s after its answer.
  EXPECT_GE(Client().next_update_time(), from + 5.0f - 0.01f);
  EXPECT_LE(Client().next_update_time(), Time() + 5.0f);
  Run(3.0f);
  EXPECT_EQ(Polls(), before + 1);
  UntilPolled(before + 2);
}

TEST_F(RealTimeNoticeTest, LinesShowOneEveryFiveSecondsAndEmptyPiecesAreDropped) {
  game_.SetReply(MessageID::Notice_Query,
                 NoticesReply({MakeNotice(1, 3, 0, -1000, EnglishBody("one\n\rtwo\r\nthree\n\nfour\n")),
                               MakeNotice(2, 3, 0, -500, EnglishBody("five")), MakeNotice(3, 3, 0, -100)}));
  LoginWith(json());
  UntilPolled(1);
  // The first line at once (the frame that took the reply in), the rest waiting.
  ASSERT_EQ(shown_, (std::vector<std::string>{"one"}));
  ASSERT_EQ(Client().queues().size(), 2u);
  EXPECT_EQ(Client().queues().begin()->second, (RealTimeNotice_Client::Queue{"two", "three", "four"}));
  Run(16.0f);
  ASSERT_EQ(shown_, (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_EQ(types_, (std::vector<int32_t>(4, 1)));
  for (size_t i = 1; i < shown_at_.size(); ++i) EXPECT_NEAR(shown_at_[i] - shown_at_[i - 1], 5.0f, 0.15f);
  // After one more pause the empty queue goes and the next one follows.
  Run(6.0f);
  ASSERT_EQ(shown_.size(), 5u);
  EXPECT_EQ(shown_.back(), "five");
  EXPECT_GT(shown_at_[4] - shown_at_[3], 5.0f);
  EXPECT_LT(shown_at_[4] - shown_at_[3], 5.5f);
  EXPECT_EQ(Client().queues().size(), 1u);
}

TEST_F(RealTimeNoticeTest, ANoticeWhoseEndIsToComeWaitsAndSoDoThoseBehindIt) {
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(1, 3, 0, 60'000, EnglishBody("later")),
                                                        MakeNotice(2, 3, 0, 120'000, EnglishBody("after"))}));
  LoginWith(json());
  UntilPolled(1);
  Run(20.0f);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(Client().queues().size(), 2u);
  Advance(60s);
  Run(1.0f);
  EXPECT_EQ(shown_, (std::vector<std::string>{"later"}));
  Run(20.0f);
  EXPECT_EQ(shown_.size(), 1u);  // "after" ends a minute later still
}

TEST_F(RealTimeNoticeTest, APollKeepsTheShownQueueAppendsRepeatsAndSendsTheMillisecondFilter) {
  // The end time's millisecond component is 234.
  auto notice = MakeNotice(1, 3, 0, -8766, EnglishBody("a\nb\nc"));
  game_.SetReply(MessageID::Notice_Query, NoticesReply({notice}));
  LoginWith(json());
  UntilPolled(1);
  EXPECT_EQ(Request(MessageID::Notice_Query)->getLong("time_filter"), 0);  // nothing shown yet
  Run(1.0f);
  ASSERT_EQ(shown_, (std::vector<std::string>{"a"}));

  Client().RefreshData();
  UntilPolled(2);
  EXPECT_EQ(game_.requests().back()->getLong("time_filter"), 234);
  ASSERT_EQ(Client().queues().size(), 1u);
  EXPECT_EQ(Client().queues().begin()->second, (RealTimeNotice_Client::Queue{"b", "c", "a", "b", "c"}));

  // A poll without that notice keeps what is left of it.
  game_.SetReply(MessageID::Notice_Query, NoticesReply({}));
  Client().RefreshData();
  UntilPolled(3);
  EXPECT_EQ(Client().queues().begin()->second.size(), 5u);
}

TEST_F(RealTimeNoticeTest, NothingIsShownOrPolledWhileAPollIsInFlight) {
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(1, 3, 0, -1000, EnglishBody("a\nb"))}));
  LoginWith(json());
  UntilPolled(1);
  Run(1.0f);
  ASSERT_EQ(shown_.size(), 1u);
  game_.SetDelay(MessageID::Notice_Query, 1500ms);
  Client().RefreshData();
  Tick();
  ASSERT_TRUE(RunUntil([&] { return Polls() == 2; }));
  ASSERT_TRUE(NoticeManager::instance().call_refresh_realtime_notice());
  Run(12.0f);  // game time only: the reply is still out
  ASSERT_TRUE(NoticeManager::instance().call_refresh_realtime_notice());
  EXPECT_EQ(shown_.size(), 1u);
  UntilPolled(2);
  EXPECT_EQ(Polls(), 2u);
  Run(1.0f);
  EXPECT_EQ(shown_.size(), 2u);
}

}  // namespace
}  // namespace socialtest
