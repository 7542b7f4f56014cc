// The guild data store: the sync walk and its rules, the two sides, the
// queries, and chat rows sent again.

#include <gtest/gtest.h>

#include <chrono>

#include "social/SocialFixture.h"
#include "social/SocialTime.h"

namespace socialtest {
namespace {

using namespace std::chrono_literals;

class GuildDataManagerTest : public SocialFixture {
 protected:
  // The player's store after a login and the sample trees.
  GuildDataManager& Filled() {
    // Logs in first, then sends both sides in one tree: "/guild" for the guild itself and
    // "/user/guild" for the player's part. The result is the installed store, not a copy, so later
    // updates change what other callers see.
    Login();
    Sync(json{{"/guild", Sample("guild_tree.json")}, {"/user", {{"/guild", Sample("user_guild_tree.json")}}}});
    return Mine();
  }
};

TEST_F(GuildDataManagerTest, ABranchRaisesTheRevisionPerNodeAndCreatesTheWholeGuildSideFirst) {
  GuildDataManager data;
  // A new store already has the card support object, while the membership and the guild side stay
  // null until data or a reset creates them. Callers have to check those two.
  EXPECT_TRUE(data.User_Guild_CardSupport());
  EXPECT_FALSE(data.User_Guild());
  EXPECT_FALSE(data.join_guild());

  json branch;
  branch[""] = Table({"guild_id", "name"}, json::array({{77, "Owls"}}));
  branch["/member"][""] = Table({"slot_id", "user_id", "grade"}, json::array({{1, 5, 1}}));
  data.Update("/guild", *Tree(branch));
  // The branch has two nodes, its own table and "/member", and the revision stands at 2.
  EXPECT_EQ(data.revision(), 2);
  EXPECT_EQ(data.join_guild()->name, "Owls");
  EXPECT_EQ(data.GetGuildMember_Representation()->user_id, 5);
  // Parts the branch did not carry exist, empty.
  EXPECT_TRUE(data.join_guild_desc() && data.join_guild_setting() && data.GetGuildBlacklist() &&
              data.list_chatitem() && data.Guild_CardSupport_Request());

  // A lone "/desc" on an absent side creates the side too.
  GuildDataManager other;
  // This branch has no table of its own, just the child, so the guild object checked below can't
  // have come from a row.
  other.Update("/guild", *Tree(json{{"/desc", {{"", Table({"tag"}, json::array({{"OWL"}}))}}}}));
  EXPECT_EQ(other.join_guild_desc()->tag, "OWL");
  EXPECT_TRUE(other.join_guild() && other.GetGuildMember());
}

TEST_F(GuildDataManagerTest, TheSamplesFillEveryTableAndKeepTextsAsTheyCame) {
  // Opened before the sync, so that the search for tokens at the end covers the lines logged while
  // the tables were read.
  engine::LogCapture log;
  GuildDataManager& data = Filled();
  // Markup and the brace placeholder must survive unchanged: the store neither strips nor formats
  // texts.
  EXPECT_EQ(data.join_guild()->name, "Night <b>Owls</b> {0}");
  EXPECT_EQ(data.join_guild()->back_key(), 20005);
  EXPECT_EQ(data.join_guild()->icon_key(), 10002);
  // A text that looks like JSON must not be parsed on its way through the tree.
  EXPECT_EQ(data.join_guild_desc()->slogan, R"({"type":"chat"} stays text)");
  EXPECT_EQ(data.join_guild_setting()->next_cc_change_remain_time(), 24h);
  EXPECT_EQ(data.GetGuildMember()->size(), 3u);
  EXPECT_TRUE(data.CheckMemeberRequest(90, 7));
  EXPECT_EQ(data.GetGuildMemberInvite()->size(), 1u);
  EXPECT_EQ(data.GetMemberStatistics(6)->cardsupport_point, 12);
  EXPECT_EQ(data.Guild_CardSupport_Request()->size(), 1u);
  EXPECT_EQ(data.list_chatitem()->size(), 1u);
  EXPECT_EQ(data.list_banneritem()->size(), 1u);
  EXPECT_TRUE(data.User_Guild()->IsGuildMember());
  EXPECT_EQ(data.User_Guild()->checked_name, "Night Owls");
  EXPECT_EQ(data.request_count(), 2);
  EXPECT_TRUE(data.CheckUserGuildMemberRequest(79));
  EXPECT_FALSE(data.CheckUserGuildMemberRequest(77));
  // The count depends on both arguments: the pair 5 and 3 has two responses, and a pair without
  // any gives 0.
  EXPECT_EQ(data.Response_Count(5, 3), 2);
  EXPECT_EQ(data.Response_Count(5, 4), 0);
  // The current period only: slot 1001, not type 1 of period 2 nor type 2.
  EXPECT_EQ(data.GetCurrentSequenceStatic(1)->statistics_point, 550);
  EXPECT_FALSE(data.GetCurrentSequenceStatic(3));
  // Members' push tokens are carried, never written to the log.
  EXPECT_EQ(data.GetGuildMember(5)->firebase_token, "token-of-ann-secret");
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
}

TEST_F(GuildDataManagerTest, AMergeReplacesEveryFieldOfTheHeldRow) {
  GuildDataManager& data = Filled();
  // Keeps the pointer from before the update, to tell a row changed in place from a row replaced
  // by a new object.
  std::shared_ptr<GuildMember> ann = data.GetGuildMember(5);
  const int32_t revision = ann->revision();
  // No "point" column: the held row's points go back to the initial 0.
  data.Update("/guild", *Tree(json{{"/member", {{"", Table({"slot_id", "user_id", "name"},
                                                           json::array({{2, 5, "Ann II"}}))}}}}));
  // The same object must still be held: code that kept a pointer to a member sees the new values
  // and can notice them by the raised revision.
  EXPECT_EQ(data.GetGuildMember(5), ann);
  EXPECT_EQ(ann->name, "Ann II");
  EXPECT_EQ(ann->point, 0);
  // The token was not sent either and is emptied. A table that leaves out a column loses what was
  // held there, so partial rows can't be used to change single fields.
  EXPECT_EQ(ann->firebase_token, "");
  EXPECT_EQ(ann->revision(), revision + 1);
}

TEST_F(GuildDataManagerTest, OnlyAPermanentEntryBlocks) {
  engine::LogCapture log;
  GuildDataManager& data = Filled();
  EXPECT_FALSE(data.CheckBlackList(70));  // temporary: noted, not blocked
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "registered_time : 1622400000000"));
  EXPECT_TRUE(data.CheckBlackList(71));
  EXPECT_FALSE(data.CheckBlackList(72));
  // A store without a guild side has no blacklist at all and still answers false, even for the id
  // that was blocked above.
  EXPECT_FALSE(GuildDataManager().CheckBlackList(71));
}

TEST_F(GuildDataManagerTest, ACopyIsTooOldUntilGivenAnExpiry) {
  GuildDataManager data;
  // Without an expiry the time is the minimum date, which lies before any current time and so
  // counts as too old.
  EXPECT_EQ(data.make_time(), SocialTime::kMinDateTime);
  EXPECT_TRUE(data.is_too_old());
  // The make time works as an expiry, not as a time of creation. One second ahead is still fresh;
  // when the clock reaches it exactly, the copy is already too old.
  data.set_make_time(Util::UtcNow() + 1s);
  EXPECT_FALSE(data.is_too_old());
  Advance(1s);
  EXPECT_TRUE(data.is_too_old());
}

TEST_F(GuildDataManagerTest, LeavingDropsTheGuildSideAndKeepsCardSupport) {
  GuildDataManager& data = Filled();
  data.LeaveGuild();
  // The membership object outlives leaving and just stops reporting a guild, so it can be read
  // without a null check here, unlike the guild side below.
  EXPECT_FALSE(data.User_Guild()->IsGuildMember());
  EXPECT_FALSE(data.join_guild() || data.join_guild_desc() || data.join_guild_setting() || data.GetGuildMember() ||
               data.GetGuildStatics() || data.list_chatitem() || data.list_banneritem() ||
               data.Guild_CardSupport_Request());
  // A lookup by user id has to cope with the dropped member table and gives null.
  EXPECT_FALSE(data.GetGuildMember(5));
  EXPECT_EQ(data.User_Guild_CardSupport()->response_card_amount, 7);
  EXPECT_EQ(data.User_Guild_CardSupport_Response().size(), 2u);

  // The login reset: a new membership and request table, support kept.
  data.Reset();
  // The membership is not null after a reset: it is a fresh object with guild id 0.
  EXPECT_EQ(data.User_Guild()->guild_id, 0);
  EXPECT_EQ(data.User_Guild()->revision(), 1);
  EXPECT_EQ(data.request_count(), 0);
  EXPECT_EQ(data.User_Guild_CardSupport()->response_card_limit_ref_id, 8);
}

TEST_F(GuildDataManagerTest, TheCardSupportTicksCountFromTheReply) {
  GuildDataManager& data = Filled();
  const auto& support = data.User_Guild_CardSupport();
  // The exact comparison holds because the clock stands still between the sync and this check.
  EXPECT_EQ(support->request_remain_time(), 1min);
  EXPECT_EQ(support->daily_reset_remain_time(), 1h);
  Advance(61s);
  // One minute less 61 seconds is minus one second: the remaining time runs below zero and is not
  // clamped, so callers should test for zero or less.
  EXPECT_LT(support->request_remain_time(), Util::Ticks::zero());
}

TEST_F(GuildDataManagerTest, EarliestTimesAndTheirAbsence) {
  engine::LogCapture log;
  GuildDataManager& data = Filled();
  EXPECT_EQ(data.GetMinChatTime(), Util::DateTimeFromUnixTimestamp(1622504000000));
  EXPECT_EQ(data.GetMinBannerTime(), Util::DateTimeFromUnixTimestamp(1622503000000));
  // Has to come before the empty store is asked, since both share this capture and the empty one
  // logs the error.
  EXPECT_FALSE(log.Contains(engine::LogLevel::kError, "min_time"));
  GuildDataManager empty;
  // With no rows the answer is the minimum date, not the maximum named in the log line, so callers
  // can recognise a missing time by it.
  EXPECT_EQ(empty.GetMinChatTime(), SocialTime::kMinDateTime);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "min_time == DateTime.MaxValue"));
}

TEST_F(GuildDataManagerTest, UnknownAndUnreadablePathsAreLoggedAndTheRestApplies) {
  engine::LogCapture log;
  GuildDataManager data;
  json branch;
  branch["/novel"][""] = Table({"x"}, json::array({{1}}));
  branch["/desc"][""] = "{not a table";
  // One bad row spoils the whole table's reading: the node is reported as not read although its
  // first row is well formed.
  branch["/member"][""] = Table({"slot_id", "user_id"}, json::array({{1, 5}, 7}));  // a row that is no list
  branch["/setting"][""] = Table({"join_min_cp"}, json::array({{500}}));
  data.Update("/guild", *Tree(branch));
  // The logged path is the prefix passed to Update joined with the name of the node.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "unknown guild sync_data element!! : /guild/novel"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "guild sync_data not read : /guild/desc"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "guild sync_data not read : /guild/member"));
  // "/setting" is written after the three bad nodes, and its value arrives all the same.
  EXPECT_EQ(data.join_guild_setting()->join_min_cp, 500);
  // The branch and its four children make five nodes. The unknown and the unreadable ones count
  // too, so a raised revision doesn't prove that data changed.
  EXPECT_EQ(data.revision(), 5);
}

// Every poll brings the newest rows again: a row already held (slot id and
// event time) is updated in place, so the lists grow only with new rows.
TEST_F(GuildDataManagerTest, ARowSentAgainIsHeldOnce) {
  GuildDataManager data;
  auto chat = [](json rows) {
    return json{{"/chat", {{"", Table({"slot_id", "event_time", "data"}, std::move(rows))}}}};
  };
  // Slot 1 at time 1000 comes twice within one table and is held once, so three rows sent give two
  // held.
  data.Update("/guild", *Tree(chat(json::array({{1, 1000, "a"}, {1, 1000, "a"}, {2, 1000, "b"}}))));
  ASSERT_EQ(data.list_chatitem()->size(), 2u);
  std::shared_ptr<GuildChat> first = data.list_chatitem()->front();
  // The key stays the same while the text changes, so fifty polls must leave two rows and the same
  // first object, now with the new text.
  for (int poll = 0; poll < 50; ++poll) data.Update("/guild", *Tree(chat(json::array({{1, 1000, "a2"}}))));
  EXPECT_EQ(data.list_chatitem()->size(), 2u);
  EXPECT_EQ(data.list_chatitem()->front(), first);
  EXPECT_EQ(first->data, "a2");
  // The same slot at another time is another row.
  data.Update("/guild", *Tree(chat(json::array({{1, 2000, "c"}}))));
  EXPECT_EQ(data.list_chatitem()->size(), 3u);

  // An older page goes in front, without the rows held already.
  GuildDataManager page;
  // The page is a store of its own, filled by the same sync path. Its row for slot 2 at time 1000
  // is already held by the other store.
  page.Update("/guild", *Tree(chat(json::array({{0, 500, "old"}, {2, 1000, "b"}}))));
  data.PrependRows(page);
  // Three rows held plus the one new row of the page make four.
  ASSERT_EQ(data.list_chatitem()->size(), 4u);
  EXPECT_EQ(data.list_chatitem()->front()->data, "old");
  // The earliest time moves from 1000 to 500 with the row put in front.
  EXPECT_EQ(data.GetMinChatTime(), Util::DateTimeFromUnixTimestamp(500));
}

}  // namespace
}  // namespace socialtest
