// The notice store against the loopback game server: the list fetched once
// per run, the unread count against the last viewed time, the real-time
// list a poll replaces, and the payload's contents and link targets.

#include <gtest/gtest.h>

#include <chrono>

#include "net/http/MessageID.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialTime.h"
#include "social/notices/NoticeFixture.h"

namespace socialtest {
namespace {

using namespace std::chrono_literals;

// NoticeManager is driven through the game server held in game_: a test sets the reply first, then
// asks for notices, and waits until the callback has run before it reads the lists and the unread
// count. A full query puts notices of type 3 into the real-time list and the others into the
// notice list, while a real-time poll fills the real-time list alone. The payload tests further
// down need no server; they build notices locally and read contents and link targets from their
// bytes.
class NoticeTest : public SocialServerFixture {
 protected:
  static NoticeManager& Notices() { return NoticeManager::instance(); }
  // answered is kept apart from ok, so a call that fails is not mistaken for one that never came
  // back. The callback writes to locals of this function, which is why it waits here before
  // returning.
  bool Fetch() {
    bool answered = false;
    bool ok = false;
    Notices().getNotices([&](bool r) { ok = r, answered = true; });
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    return ok;
  }
  // List queries (type 0); the real-time poller a login starts sends type 3.
  size_t ListQueries() const {
    size_t n = 0;
    for (const auto& r : game_.requests()) {
      // Without the test on type, polls sent by the login would be counted and the numbers would
      // depend on timing.
      n += r->getLong(NetConst::Message_ID) == MessageID::Notice_Query && r->getLong("type") == 0 ? 1 : 0;
    }
    return n;
  }
};

TEST_F(NoticeTest, TheListIsFetchedOnceAndSplitByType) {
  // The last two arguments are start and end. Notices 1, 2 and 4 start at 0, 2000 and 1000, which
  // gives 2, 4, 1; the type 3 notices 3 and 5 end at 5000 and 1000, which gives 5, 3.
  game_.SetReply(MessageID::Notice_Query,
                 NoticesReply({MakeNotice(1, 1, 0, 0), MakeNotice(2, 2, 2000, 0), MakeNotice(3, 3, 0, 5000),
                               MakeNotice(4, 4, 1000, 0), MakeNotice(5, 3, 0, 1000)}));
  EXPECT_TRUE(Fetch());
  std::shared_ptr<MsgPackMessage> sent = Request(MessageID::Notice_Query);
  EXPECT_EQ(sent->getLong("type"), 0);
  EXPECT_EQ(sent->getLong("time_filter"), 0);
  std::vector<int32_t> ids;
  for (const auto& n : Notices().notice_list()) ids.push_back(n->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 1}));  // newest start first
  ids.clear();
  for (const auto& n : Notices().realtime_notice_list()) ids.push_back(n->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{5, 3}));  // earliest end first
  // No last viewed time was stored in this test, so the three listed notices are unread; the two
  // real-time ones are not counted.
  EXPECT_EQ(Notices().unread_notice_count(), 3);
  EXPECT_EQ(Notices().notice_list().front()->filter, "f");

  // Even with news on the server, and after another login.
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(9, 1, 9000, 0)}));
  Login();
  EXPECT_TRUE(Fetch());
  // Gives a second query time to reach the server, so that the count of 1 below means something.
  Settle();
  EXPECT_EQ(ListQueries(), 1u);
  EXPECT_EQ(Notices().notice_list().size(), 3u);
}

TEST_F(NoticeTest, OnlyRealTimeNoticesLeaveTheListEmptyAndTheNextCallAsks) {
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(3, 3, 0, 5000)}));
  EXPECT_TRUE(Fetch());
  EXPECT_TRUE(Notices().notice_list().empty());
  EXPECT_EQ(Notices().unread_notice_count(), 0);
  EXPECT_EQ(Notices().realtime_notice_list().size(), 1u);
  EXPECT_TRUE(Fetch());
  // An empty notice list is what makes the next call ask again; the real-time notice already held
  // does not count as a fetched list.
  EXPECT_EQ(ListQueries(), 2u);
}

TEST_F(NoticeTest, AFailureOrAReplyWithoutNoticesChangesWhatItShould) {
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(3, 3, 0, 5000)}));
  EXPECT_TRUE(Fetch());
  // This reply makes the call report failure, and a failure must leave the lists as they were.
  game_.SetReply(MessageID::Notice_Query, Reply(json(), 30));
  EXPECT_FALSE(Fetch());
  EXPECT_EQ(Notices().realtime_notice_list().size(), 1u);  // kept
  // No "notices", a "notices" that is no list, or one of other values:
  // nothing, both lists emptied.
  auto numbers = std::make_shared<MsgPackArray>();
  // The kind is the variant index of an int32 value, so the array declares its items to be plain
  // numbers and not notice records.
  numbers->kind = MsgPackValue(int32_t{0}).storage().index();
  numbers->items = {MsgPackValue(1), MsgPackValue(2)};
  // The notice list stays empty through the loop, so each Fetch really goes to the server. The
  // first reply finds one real-time notice still held and has to clear it.
  for (auto reply : {Reply(json()), RecordReply({{"notices", MsgPackValue(7)}}),
                     RecordReply({{"notices", MsgPackValue(numbers)}})}) {
    game_.SetReply(MessageID::Notice_Query, reply);
    EXPECT_TRUE(Fetch());
    EXPECT_TRUE(Notices().realtime_notice_list().empty());
    EXPECT_TRUE(Notices().notice_list().empty());
  }
}

TEST_F(NoticeTest, UnreadCountsAgainstTheLastViewedStart) {
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(1, 1, 0, 0), MakeNotice(2, 1, 2000, 0)}));
  // Stored before the fetch, because the fetch itself works out the unread count.
  LocalPref::setDateTimePrivate(Const::PrefID_LastView_Notice, Util::DateTimeFromUnixTimestamp(kStartMs + 2000));
  EXPECT_TRUE(Fetch());
  EXPECT_EQ(Notices().unread_notice_count(), 0);  // the newest is the one last viewed
  // One millisecond earlier, the notice starting at 2000 is unread again, while the one starting
  // at 0 stays read: a start must lie strictly after the viewed time.
  LocalPref::setDateTimePrivate(Const::PrefID_LastView_Notice, Util::DateTimeFromUnixTimestamp(kStartMs + 1999));
  // Writing the preference does not change the count by itself; it has to be worked out again.
  Notices().CheckUnreadNoticeCount();
  EXPECT_EQ(Notices().unread_notice_count(), 1);
  // Stores the newest start in the list, kStartMs + 2000, and not the current time, and brings the
  // count to 0 without a further call.
  Notices().MarkAllRead();
  EXPECT_EQ(Notices().unread_notice_count(), 0);
  EXPECT_EQ(LocalPref::getDateTimePrivate(Const::PrefID_LastView_Notice, {}),
            Util::DateTimeFromUnixTimestamp(kStartMs + 2000));
}

TEST_F(NoticeTest, MarkAllReadOnAnEmptyListStoresTheMinimum) {
  NoticeManager::instance().MarkAllRead();
  // The fallback passed here is the current time, so getting the minimum back proves that a value
  // was really stored.
  EXPECT_EQ(LocalPref::getDateTimePrivate(Const::PrefID_LastView_Notice, Util::UtcNow()), SocialTime::kMinDateTime);
}

TEST_F(NoticeTest, ARealTimePollReplacesTheRealTimeListWhateverTheTypes) {
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(1, 1, 0, 0), MakeNotice(3, 3, 0, 5000)}));
  EXPECT_TRUE(Fetch());
  // Notice 7 is of type 1 and would go to the notice list in a full query; in a poll it joins the
  // real-time list and, ending at 100, comes before notice 8, which ends at 9000.
  game_.SetReply(MessageID::Notice_Query, NoticesReply({MakeNotice(8, 3, 0, 9000), MakeNotice(7, 1, 0, 100)}));
  bool answered = false;
  bool ok = false;
  Notices().callRealTimeNotice(321, [&](bool r) { ok = r, answered = true; });
  // The flag is up while the poll is on its way and down once it has been answered.
  EXPECT_TRUE(Notices().call_refresh_realtime_notice());
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_TRUE(ok);
  EXPECT_FALSE(Notices().call_refresh_realtime_notice());
  std::shared_ptr<MsgPackMessage> sent = game_.requests().back();
  EXPECT_EQ(sent->getLong("type"), 3);
  // The first argument of callRealTimeNotice travels unchanged as the time filter.
  EXPECT_EQ(sent->getLong("time_filter"), 321);
  ASSERT_EQ(Notices().realtime_notice_list().size(), 2u);
  EXPECT_EQ(Notices().realtime_notice_list().front()->id, 7);
  // The poll leaves the notice list alone: notice 1 from the full query is still its one entry.
  EXPECT_EQ(Notices().notice_list().size(), 1u);

  engine::LogCapture log;
  game_.SetReply(MessageID::Notice_Query, Reply(json(), 30));
  // Must be cleared first, or RunUntil would return at once on the answer of the earlier poll.
  answered = false;
  Notices().callRealTimeNotice(0, [&](bool r) { ok = r, answered = true; });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "call notice failed type real"));
  // The failed poll keeps the two notices of the one before.
  EXPECT_EQ(Notices().realtime_notice_list().size(), 2u);
  Notices().RemoveRealTimeNotice(*Notices().realtime_notice_list().front());
  EXPECT_EQ(Notices().realtime_notice_list().size(), 1u);
}

class NoticePayloadTest : public SocialFixture {
 protected:
  // The current language is shared by the whole process, so the value found before the test body
  // ran is put back for the tests that follow.
  ~NoticePayloadTest() override { StringManager::set_cur_language_type(language_); }
  StringManager::LanguageType language_ = StringManager::cur_language_type();
};

TEST_F(NoticePayloadTest, TheCurrentLanguageOrEnglish) {
  auto notice = MakeNotice(1, 1, 0, 0,
                           NoticePayloadBytes({{"en", {{"title", "News"}, {"body", "Hello <b>{0}</b>"}}},
                                               {"de", {{"title", "Neues"}}}}));
  StringManager::set_cur_language_type(StringManager::DE);
  ASSERT_NE(notice->payload_data(), nullptr);
  EXPECT_EQ(*notice->payload_data()->current_content()->get("title"), "Neues");
  // The German content is used as it is: a missing key is not filled in from English.
  EXPECT_FALSE(notice->payload_data()->current_content()->contains("body"));
  // There is no French content, so the English one is used as a whole.
  StringManager::set_cur_language_type(StringManager::FR);
  EXPECT_EQ(*notice->payload_data()->current_content()->get("body"), "Hello <b>{0}</b>");

  auto korean_only = MakeNotice(2, 1, 0, 0, NoticePayloadBytes({{"ko", {{"title", "x"}, {"detail_url", "shop"}}}}));
  // With neither the current language nor English there is no content, and the "shop" link in the
  // Korean text is not followed either.
  EXPECT_EQ(korean_only->payload_data()->current_content(), nullptr);
  EXPECT_EQ(korean_only->detail_index(), -1);
}

TEST_F(NoticePayloadTest, LinkTargetsFromTheDetailUrl) {
  StringManager::set_cur_language_type(StringManager::EN);
  struct Case {
    const char* url;
    int32_t index;
  };
  for (const Case& c : {Case{"shop", 2}, Case{"castle", 1}, Case{"social", 3}, Case{"battle", 4},
                        Case{"single", 5}, Case{"https://example.test/news?id=1", 0}, Case{"mailto:a@b.test", 0},
                        Case{"Shop", -1}, Case{"shop now", -1}, Case{"example.test/news", -1}, Case{":x", -1}}) {
    auto notice = MakeNotice(1, 1, 0, 0, NoticePayloadBytes({{"en", {{"detail_url", c.url}}}}));
    EXPECT_EQ(notice->detail_index(), c.index) << c.url;
    // The text is handed back unchanged even where the index is -1.
    EXPECT_EQ(notice->detail_url(), c.url);
  }
  auto none = MakeNotice(1, 1, 0, 0, NoticePayloadBytes({{"en", {{"detail_url", ""}}}}));
  EXPECT_EQ(none->detail_index(), -1);
  EXPECT_EQ(none->detail_url(), "");
}

TEST_F(NoticePayloadTest, UndecodablePayloadsHaveNoContentAndNoLink) {
  const std::vector<std::vector<uint8_t>> bad = {
      {0xc1},
      {0x81, 0xa2, 'e', 'n', 0x07},                    // a content that is no map
      {0x81, 0xa2, 'e', 'n', 0x81, 0xa4, 'b', 'o', 'd', 'y', 0x05},  // a text that is a number
      {0x92, 0x01, 0x02},                              // a list
      {0x85, 0xa2, 'e', 'n'},                          // cut short
  };
  for (const auto& bytes : bad) {
    // A new capture for each payload, so each one has to log an error of its own.
    engine::LogCapture log;
    auto notice = MakeNotice(1, 1, 0, 0, bytes);
    // A payload that fails part way gives null, not the part read so far, and the link index falls
    // back to -1.
    EXPECT_EQ(notice->payload_data(), nullptr);
    EXPECT_EQ(notice->detail_index(), -1);
    EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
  }
  EXPECT_EQ(MakeNotice(1, 1, 0, 0)->payload_data(), nullptr);  // no payload at all
}

}  // namespace
}  // namespace socialtest
