// The guild message list: the pass over the player's rows, the unseen
// counts, removals, and what a login clears.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "refdata/RefDataManager.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/messages/GuildRowsFixture.h"
#include "userdata/LocalPref.h"

namespace socialtest {
namespace {

using namespace std::chrono_literals;
namespace ChatType = GameConst::Guild::ChatType;


// The fixture enters the guild before each test, so a test's first pass is the one after a login.
class GuildMessagesTest : public GuildRowsFixture {
 protected:
  GuildMessagesTest() { InGuild(); }
};

TEST(GuildMessageKeyTest, KeysCountTicksFromYearOne) {
  // A tick is 100 nanoseconds. The constant is the number of ticks from the start of year 1 to the
  // Unix epoch, so time 0 maps exactly to it.
  EXPECT_EQ(Key(0), 621'355'968'000'000'000);
  // One millisecond is 10,000 ticks, which leaves free keys between two neighbouring milliseconds.
  EXPECT_EQ(Key(1'622'505'600'123), 1'622'505'600'123 * 10'000 + 621'355'968'000'000'000);
  EXPECT_EQ(SocialTime::MessageKey(SocialTime::kMinDateTime), 0);
}

// The Part's cases, each from a fresh login into guild 77.
TEST_F(GuildMessagesTest, ThePassCases) {
  // T(n) lies n minutes back, so the larger number is the older row: T(30) comes before T(5).
  const struct {
    const char* name;
    std::function<void()> run;
  } cases[] = {
      {"the same row twice adds one message, a second pass none",
       [] {
         Chat(json::array({ChatRow(1, T(5), ChatLine(5, "a")), ChatRow(1, T(5), ChatLine(5, "a"))}));
         Pass();
         EXPECT_EQ(Count(ChatType::Message), 1);
         // Lowered by hand so that the check after the second pass shows whether that pass changed
         // anything.
         Messages().set_update_message(false);
         Chat(json::array({ChatRow(1, T(5), ChatLine(5, "a"))}));
         Pass();
         EXPECT_EQ(Count(ChatType::Message), 1);
         EXPECT_FALSE(Messages().update_message());
       }},
      {"a leave and a later join in one pass keep the support message; a leave alone drops it and the request",
       [] {
         // After the time come the request's sequence, the cards asked for and the cards given:
         // here sequence 1 with 3 of 5.
         Requests(json::array({RequestRow(1, 5, T(30), 1, 5, 3)}));
         Pass();
         ASSERT_EQ(Support(), 1);
         // The leave at T(20) is older than the join at T(19), so the member is back by the end of
         // the pass and the request stands.
         Chat(json::array({ChatRow(1, T(20), Notice("quit_member", 5)), ChatRow(2, T(19), JoinNotice(5))}));
         Pass();
         EXPECT_EQ(Support(), 1);
         // The join of the pass before does not cancel this leave.
         Chat(json::array({ChatRow(3, T(10), Notice("quit_member", 5))}));
         Pass();
         EXPECT_EQ(Support(), 0);
         // The leave removes the request from the player's data as well. If it stayed there, a
         // later pass could turn it into a message again.
         EXPECT_TRUE(Mine().Guild_CardSupport_Request()->empty());
       }},
      {"at login a filled request gives nothing, an open one a message seen if older than the last look",
       [] {
         SupportSeenAt(T(10));
         // The first request has 5 of 5 cards and is filled, the second 3 of 5. The open one at
         // T(20) is older than the last look at T(10), so it counts as seen.
         Requests(json::array({RequestRow(1, 5, T(30), 1, 5, 5), RequestRow(2, 6, T(20), 1, 5, 3)}));
         Pass();
         ASSERT_EQ(Support(), 1);
         auto message = Messages().GetSupportMessage(6);
         ASSERT_TRUE(message);
         EXPECT_TRUE(message->show_message);
         EXPECT_EQ(Messages().new_support_count(), 0);
         EXPECT_FALSE(Messages().GetSupportMessage(5));
       }},
      {"asking again replaces the support message, a stale lower sequence changes nothing",
       [] {
         Requests(json::array({RequestRow(1, 5, T(30), 2, 5, 1)}));
         Pass();
         Requests(json::array({RequestRow(2, 5, T(20), 3, 4, 0)}));
         Pass();
         ASSERT_EQ(Support(), 1);
         EXPECT_EQ(Messages().GetSupportMessage(5)->request_sequence, 3);
         // This row is newer by time, T(15) against T(20), but its sequence 1 is below the held 3.
         // The sequence decides, so the amount stays 4 and does not become 9.
         Requests(json::array({RequestRow(3, 5, T(15), 1, 9, 0)}));
         Pass();
         EXPECT_EQ(Messages().GetSupportMessage(5)->request_sequence, 3);
         EXPECT_EQ(Messages().GetSupportMessage(5)->request_card_amount, 4);
         // The same sequence with more cards given updates the message.
         Requests(json::array({RequestRow(2, 5, T(20), 3, 4, 2)}));
         Pass();
         EXPECT_EQ(Messages().GetSupportMessage(5)->response_card_amount, 2);
         // The update keeps the count from before it, so the step from 0 to 2 given cards can
         // still be told.
         EXPECT_EQ(Messages().GetSupportMessage(5)->prev_response_card_amount, 0);
       }},
      {"a deleted guild-ship banner at K drops its owner's guild-ship and support messages up to K",
       [] {
         auto open = [](int32_t owner) { return BannerData(owner, json{{"status", 1}}); };
         // The second request is one millisecond later than the first, which gives the two
         // messages different keys.
         Requests(json::array({RequestRow(1, 5, T(40), 1, 5, 0), RequestRow(2, 6, T(40) + 1, 1, 5, 0)}));
         Banners(json::array({BannerRow(1, T(30), 1, 4, 1, 5, open(5)), BannerRow(2, T(25), 2, 4, 1, 6, open(6)),
                              BannerRow(3, T(5), 3, 4, 1, 5, open(5))}));
         Pass();
         ASSERT_EQ(Count(ChatType::GuildShipMatch), 3);
         // The 0 after the type marks the banner as deleted, with K at T(20) and owner 5. The
         // owner's banner at T(30) and request at T(40) are older and go. The banner at T(5) is
         // newer than K, and the one at T(25) belongs to owner 6, so both stay.
         Banners(json::array({BannerRow(4, T(20), 1, 4, 0, 5, open(5))}));
         Pass();
         EXPECT_FALSE(At(T(30)));
         EXPECT_TRUE(At(T(25)) && At(T(5)));
         EXPECT_FALSE(Messages().GetSupportMessage(5));
         EXPECT_TRUE(Messages().GetSupportMessage(6));
       }},
      {"with no stored seen-time older lines are seen; after ClearChat every line is unseen",
       [] {
         Chat(json::array({ChatRow(1, T(5), ChatLine(5, "a")), ChatRow(2, T(4), ChatLine(6, "b"))}));
         Pass();
         EXPECT_EQ(Messages().new_chat_count(), 0);
         Messages().ClearChat();
         EXPECT_EQ(Messages().dic_guild_message().Count(), 0);
         // ClearChat empties the message list but not the player's rows, so this pass builds both
         // lines again.
         Pass();
         EXPECT_EQ(Messages().new_chat_count(), 2);
       }},
      {"a room of 5, 0, 7 is not full; 5, 6, 7 is",
       [] {
         // A member with id 0 is an empty place: three entries with one 0 among them do not make a
         // full room.
         auto room = [](int32_t second) {
           return json{{"id", "9000"}, {"match_type", 12}, {"server_addr", "10.0.0.1"}, {"server_port", 7000},
                       {"client_code_version", 30}, {"status", 1},
                       {"refdata_revision", RefDataManager::current_revision()},
                       {"members", json::array({{{"id", 5}}, {{"id", second}}, {{"id", 7}}})}};
         };
         Banners(json::array({BannerRow(1, T(2), 1, 6, 1, 5, BannerData(5, room(0)))}));
         Pass();
         auto first = std::dynamic_pointer_cast<GuildMessageWaitingRoom>(At(T(2)));
         ASSERT_TRUE(first);
         EXPECT_FALSE(first->is_full_room());
         EXPECT_EQ(first->match_id(), 9000);
         // The room's next banner replaces the held one.
         Banners(json::array({BannerRow(2, T(1), 1, 6, 1, 5, BannerData(5, room(6)))}));
         Pass();
         EXPECT_FALSE(At(T(2)));
         auto full = std::dynamic_pointer_cast<GuildMessageWaitingRoom>(At(T(1)));
         ASSERT_TRUE(full);
         EXPECT_TRUE(full->is_full_room());
       }},
      {"a waiting room 61 minutes old is not added, one of 59 is",
       [] {
         // The two rows lie on either side of one hour, the age at which a waiting room is no
         // longer taken in.
         const std::string room = BannerData(5, json{{"id", "1"}, {"match_type", 12}, {"client_code_version", 30},
                                                    {"status", 1},
                                                    {"refdata_revision", RefDataManager::current_revision()}});
         Banners(json::array({BannerRow(1, T(61), 1, 6, 1, 5, room), BannerRow(2, T(59), 2, 6, 1, 5, room)}));
         Pass();
         EXPECT_FALSE(At(T(61)));
         EXPECT_TRUE(At(T(59)));
       }},
      {"two rows of one millisecond both stay, the later a tick on; the same row still once",
       [] {
         Chat(json::array({ChatRow(1, T(3), ChatLine(5, "first")), ChatRow(2, T(3), ChatLine(6, "second"))}));
         Pass();
         // The second pass must recognise both rows, including the one moved to the next tick;
         // otherwise it would be added again under yet another key.
         Pass();
         ASSERT_EQ(Count(ChatType::Message), 2);
         EXPECT_EQ(At(T(3))->msg, "first");
         const auto* next = Messages().dic_guild_message().Find(Key(T(3)) + 1);
         ASSERT_NE(next, nullptr);
         EXPECT_EQ((*next)->msg, "second");
         // Only the key moves by a tick. The message still shows the true time of its row.
         EXPECT_EQ((*next)->event_time, Util::DateTimeFromUnixTimestamp(T(3)));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InGuild();
    // The seen-times are stored locally and outlive a login, so a case that sets one would decide
    // what counts as seen in the next.
    LocalPref::removePrivate(Const::PrefID_GuildLastChatTime);
    LocalPref::removePrivate(Const::PrefID_GuildLastChatTime_Support);
    c.run();
  }
}

TEST_F(GuildMessagesTest, NewLinesAreUnseenUntilThePlayerLooks) {
  SeenAt(T(10));
  // With the last look at T(10), the line at T(20) is seen and the one at T(5) unseen. The join
  // notice at T(4) is newer still but is not counted, hence a count of 1.
  Chat(json::array({ChatRow(1, T(20), ChatLine(5, "old")), ChatRow(2, T(5), ChatLine(5, "new")),
                    ChatRow(3, T(4), JoinNotice(6))}));
  Pass();
  EXPECT_FALSE(At(T(5))->new_message);  // the login pass is history
  EXPECT_EQ(Messages().new_chat_count(), 1);
  EXPECT_FALSE(Messages().login());

  Chat(json::array({ChatRow(4, T(2), ChatLine(6, "later"))}));
  Requests(json::array({RequestRow(1, 7, T(1), 1, 5, 0)}));
  Pass();
  // Only rows taken in after the login pass are marked as new; being unseen is kept apart from
  // that.
  EXPECT_TRUE(At(T(2))->new_message);
  EXPECT_EQ(Messages().new_support_count(), 1);
  // The unseen line at T(5), the one at T(2) and the request: 1 + 1 + 1.
  EXPECT_EQ(Messages().new_chat_count(), 3);  // two lines and the request

  // Looking at the chat marks the lines as seen but not the request, which has its own look and
  // leaves a count of 1.
  Messages().ShowChat();
  EXPECT_EQ(Messages().new_chat_count(), 1);
  EXPECT_TRUE(At(T(5))->show_message);
  Messages().ShowChat_Support();
  EXPECT_EQ(Messages().new_chat_count(), 0);
}

TEST_F(GuildMessagesTest, AnUnseenMessageRemovedIsNoLongerCounted) {
  engine::LogCapture log;
  SeenAt(T(10));
  Chat(json::array({ChatRow(1, T(5), ChatLine(5, "a")), ChatRow(2, T(4), ChatLine(5, "b"))}));
  Pass();
  ASSERT_EQ(Messages().new_chat_count(), 2);
  Messages().RemoveMessage(Key(T(5)));
  // Counts again after the removal, so that the total follows the list.
  Messages().CheckNoti();
  EXPECT_EQ(Messages().new_chat_count(), 1);
  Messages().ShowChat();
  // ShowChat goes through what is unseen. A removed key left among it would be looked up in vain
  // and logged as this error.
  EXPECT_FALSE(log.Contains(engine::LogLevel::kError, "!_dic_guild_message.ContainsKey(tick)"));
}

TEST_F(GuildMessagesTest, TrimmingKeepsTheNewestUpToTheCaps) {
  SeenAt(T(1000));
  json rows = json::array();
  // Row 0 is the oldest at T(500) and row 159 the newest at T(341). All are newer than the last
  // look at T(1000), so being unseen does not protect a line from trimming.
  for (int i = 0; i < 160; ++i) rows.push_back(ChatRow(i + 1, T(500 - i), ChatLine(5, std::to_string(i))));
  Chat(rows);
  Pass();
  ASSERT_EQ(Messages().dic_guild_message().Count(), 160);  // the pass itself never trims
  Messages().RemoveMessage();
  // 160 lines less the 10 oldest.
  EXPECT_EQ(Messages().dic_guild_message().Count(), 150);
  EXPECT_FALSE(At(T(500)));
  EXPECT_TRUE(At(T(500 - 159)));
}

TEST_F(GuildMessagesTest, ADismissedRequestStaysAway) {
  Requests(json::array({RequestRow(1, 5, T(30), 1, 5, 5)}));
  Pass();  // login: filled, dropped
  Requests(json::array({RequestRow(2, 6, T(20), 1, 5, 5)}));
  Pass();  // after login a filled request is still shown
  ASSERT_TRUE(Messages().GetSupportMessage(6));
  // The request still lies in the player's data, so removing the message alone would let the next
  // pass add it again. The stored tick makes the pass leave it out.
  Messages().SetSupprotExceptTick(Key(T(20)));
  Messages().RemoveSupportMessage(Key(T(20)));
  Pass();
  EXPECT_EQ(Support(), 0);
}

// Another account logs in on the same device: none of the first one's
// guild chat shows, and the first pass is history again.
TEST_F(GuildMessagesTest, ALoginShowsNoMessageOfBefore) {
  Chat(json::array({ChatRow(1, T(5), ChatLine(5, "theirs"))}));
  Requests(json::array({RequestRow(1, 5, T(30), 1, 5, 3)}));
  Pass();
  ASSERT_EQ(Messages().dic_guild_message().Count(), 1);
  ASSERT_EQ(Support(), 1);
  // Stored under the first account, shortly before the other one logs in.
  SeenAt(T(2));

  Login(43);
  EXPECT_EQ(Messages().dic_guild_message().Count(), 0);
  EXPECT_EQ(Support(), 0);
  EXPECT_EQ(Messages().new_chat_count(), 0);
  EXPECT_TRUE(Messages().login());
  // The rows behind the messages are gone too; if they were kept, the next pass would rebuild the
  // first account's chat.
  EXPECT_FALSE(Mine().list_chatitem());
  // The same rows again, as the new guild's first reply: taken in anew.
  InGuild();
  Chat(json::array({ChatRow(1, T(5), ChatLine(5, "theirs"))}));
  Pass();
  EXPECT_EQ(Messages().dic_guild_message().Count(), 1);
  // The first pass after a login takes its rows as history, so the line is not marked as new even
  // for an account that has not held it before.
  EXPECT_FALSE(At(T(5))->new_message);
}

TEST_F(GuildMessagesTest, NothingHeldMeansNoPass) {
  Messages().set_login(true);
  Pass();
  // A pass without any rows must not use up the login flag, or the first real rows would be marked
  // as new instead of being taken as history.
  EXPECT_TRUE(Messages().login());
}

}  // namespace
}  // namespace socialtest
