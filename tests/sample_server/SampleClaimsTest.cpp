// The sample server's claims and social answers, in process: a claim pays
// its reward into the reply's sync data once and is refused with the code
// a game server gives before and after; the guild chat poll brings the rows
// past the client's cursor; an invitation answered takes its mail and, when
// accepted, the player into the guild; friends known by their social ids.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http/MessageID.h"
#include "sample_server/SampleReplyTables.h"
#include "social/friends/FriendRecords.h"
#include "social/ReplyRecords.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"

namespace {

using samplereply::Cell;
using samplereply::Table;
using Error = NetConst::ErrorCode;

// gtest builds a new fixture for each test, and with it a new SampleAnswers, while calls within
// one test share its state. That makes the order of calls matter: a claim, a joined guild or an
// answered mail changes what later calls of the same test get back.
class SampleClaimsTest : public ::testing::Test {
 protected:
  SampleClaimsTest() : answers(PROJECT_DATA_DIR) {
    answers.SetBaseUrl("https://127.0.0.1:4443");
    // The claim tests need the sample quests; the test of a claim without them switches them off
    // again.
    answers.SetQuestSamples(true);
  }
  // Builds the request with its message id first, then lets Put add the fields, and runs it in
  // process. The C++ type of an argument decides the kind of value sent, so texts are passed as
  // std::string and times as int64_t.
  template <class... Fields>
  std::shared_ptr<MsgPackMessage> Call(int32_t id, Fields... fields) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    Put(request, fields...);
    return answers.Call(request);
  }
  // Ends the recursion of the template below once no fields are left.
  static void Put(MsgPackMessage&) {}
  // Takes one name and one value from the front and passes on the rest: "slot_id", 13, "accept",
  // true takes two steps and then the empty case. A name without a value does not compile.
  template <class V, class... Rest>
  static void Put(MsgPackMessage& request, const char* name, V value, Rest... rest) {
    request.put(std::string_view(name), MsgPackValue(value));
    Put(request, rest...);
  }
  // The gold travels as text in the synced row, so it is read as a string and then converted. A
  // reply without that row fails here, so use it on replies that sync the wallet.
  static int64_t Gold(const MsgPackMessage& reply) {
    return std::stoll(Cell(Table(reply, "/user/game"), "gold").get<std::string>());
  }
  SampleAnswers answers;
};

TEST_F(SampleClaimsTest, EachClaimPaysOnceAndIsRefusedTooEarlyOrTwice) {
  // The sample wallet holds 2500 gold; each paid claim syncs it.
  auto castle = Call(MessageID::QuestDailyCastle_Reward, "slot_id", 1);
  ASSERT_TRUE(castle->succeeded());
  // 2500 from the sample wallet and 100 for the castle slot.
  EXPECT_EQ(Gold(*castle), 2600);
  EXPECT_EQ(Cell(Table(*castle, "/user/quest/daily/castle/slot"), "state"), 3);
  auto board = Call(MessageID::AttendanceReward, "attendance_id", 1, "attendance_step", 3);
  ASSERT_TRUE(board->succeeded());
  // The board's third step adds 300 to the 2600 left by the castle claim.
  EXPECT_EQ(Gold(*board), 2900);
  EXPECT_EQ(Cell(Table(*board, "/user/attendance/slot"), "reward_status"), 2);
  // A quest at its goal pays its reference reward (10 rubies); one whose row
  // names a pack pays it as the reward output.
  auto quest = Call(MessageID::Quest_Complete, "slot_id", 2);
  ASSERT_TRUE(quest->succeeded());
  EXPECT_EQ(quest->getLong("slot_id"), 2);
  EXPECT_EQ(Cell(Table(*quest, "/user/game"), "cash_system"), 10);
  EXPECT_EQ(Cell(Table(*quest, "/user/quest"), "state"), 0);
  auto pack = Call(MessageID::Quest_Complete, "slot_id", 3);
  ASSERT_TRUE(pack->succeeded());
  EXPECT_TRUE(pack->contains("common_output"));

  struct Refused {
    std::shared_ptr<MsgPackMessage> reply;
    int32_t code;
  };
  // The calls run here, in the order of the list, because a braced list is evaluated from left to
  // right. The ALREADY_COMPLETED rows depend on the paid claims above having succeeded; the loop
  // below compares codes and prints the index of a row that differs.
  const Refused refusals[] = {
      {Call(MessageID::QuestDailyCastle_Reward, "slot_id", 1), Error::ALREADY_COMPLETED},
      {Call(MessageID::QuestDailyCastle_Reward, "slot_id", 2), Error::NOT_YET},
      {Call(MessageID::QuestDailyCastle_Reward, "slot_id", 99), Error::INVALID_PARAM},
      {Call(MessageID::AttendanceReward, "attendance_id", 1, "attendance_step", 3), Error::ALREADY_COMPLETED},
      {Call(MessageID::AttendanceReward, "attendance_id", 1, "attendance_step", 4), Error::NOT_YET},
      {Call(MessageID::AttendanceReward, "attendance_id", 2, "attendance_step", 1), Error::INVALID_PARAM},
      {Call(MessageID::Quest_Complete, "slot_id", 2), Error::ALREADY_COMPLETED},
      {Call(MessageID::Quest_Complete, "slot_id", 1), Error::NOT_YET},
  };
  for (size_t i = 0; i < std::size(refusals); ++i) EXPECT_EQ(refusals[i].reply->error_code(), refusals[i].code) << i;
  // The refusals paid nothing, and the next login reports what the claims left.
  auto login = Call(MessageID::Login);
  // Still the sum after the board claim: neither the quest claims nor the refusals moved the gold.
  EXPECT_EQ(Gold(*login), 2900);
  const auto steps = Table(*login, "/user/attendance/slot");
  // Rows count from zero, so row 2 is step 3, claimed above.
  EXPECT_EQ(Cell(steps, "reward_status", 2), 2);
}

// Slot 1 pays in the test above; with the samples off it is an unknown slot, so the code is
// INVALID_PARAM and not NOT_YET. The login then carries no quest table, which Table gives as null.
TEST_F(SampleClaimsTest, WithoutTheQuestSamplesAClaimFindsNothing) {
  answers.SetQuestSamples(false);
  EXPECT_EQ(Call(MessageID::QuestDailyCastle_Reward, "slot_id", 1)->error_code(), Error::INVALID_PARAM);
  EXPECT_TRUE(Table(*Call(MessageID::Login), "/user/quest").is_null());
}

TEST_F(SampleClaimsTest, TheChatPollBringsTheRowsPastTheCursorOfThePlayersGuild) {
  // A player without a guild gets a reply without a chat table, not an error.
  EXPECT_TRUE(Table(*Call(MessageID::Guild_Chat_Recv, "slot_id", 0), "/guild/chat").is_null());
  ASSERT_TRUE(Call(MessageID::Guild_Join_Req, "guild_id", 301)->succeeded());
  auto first = Call(MessageID::Guild_Chat_Recv, "slot_id", 0);
  const auto rows = Table(*first, "/guild/chat");
  ASSERT_EQ(rows.at("r").size(), 6u) << "the members' five lines and the player's joining";
  EXPECT_NE(Cell(rows, "data", 0).get<std::string>().find("Ann"), std::string::npos);
  // A row's "data" is itself JSON written as text, so it needs a second parse before its fields
  // can be read.
  const auto joining = nlohmann::json::parse(Cell(rows, "data", 5).get<std::string>());
  EXPECT_EQ(joining["data_lv1"]["type"], "join_guild");
  EXPECT_EQ(joining["data_lv1"]["common_user_info"]["user_id"], SamplePlayer::kSeedUserId);
  // A line sent comes back with what the sender had not seen yet.
  auto sent = Call(MessageID::Guild_Chat_Send, "slot_id", 4, "data", std::string("hello owls"));
  const auto after = Table(*sent, "/guild/chat");
  ASSERT_EQ(after.at("r").size(), 3u);
  EXPECT_NE(Cell(after, "data", 2).get<std::string>().find("hello owls"), std::string::npos);
  const int64_t newest = Cell(after, "slot_id", 2).get<int64_t>();
  // The cursor is exclusive: polling from the newest row brings nothing, so a client that passes
  // on the last slot it saw gets no row twice.
  EXPECT_TRUE(Table(*Call(MessageID::Guild_Chat_Recv, "slot_id", static_cast<int32_t>(newest)), "/guild/chat").is_null());
}

TEST_F(SampleClaimsTest, AnInvitationAnsweredLeavesTheMailboxAndAnAcceptanceJoinsItsGuild) {
  // Mail 13 invites to guild 302, which examines requests: the invitation
  // admits the player at once.
  EXPECT_EQ(Call(MessageID::Guild_Invite_Ack, "slot_id", 11, "accept", true)->error_code(), Error::INVALID_PARAM);
  auto joined = Call(MessageID::Guild_Invite_Ack, "slot_id", 13, "accept", true);
  ASSERT_TRUE(joined->succeeded());
  EXPECT_EQ(Cell(Table(*joined, "/user/guild"), "guild_id"), 302);
  // An accepted invitation syncs its mail with state 2; a refused one gives 1, as the next test
  // shows.
  EXPECT_EQ(Cell(Table(*joined, "/user/mail"), "state"), 2);
  // The first answer used the mail up, so even a refusal of it is now an unknown slot.
  EXPECT_EQ(Call(MessageID::Guild_Invite_Ack, "slot_id", 13, "accept", false)->error_code(), Error::INVALID_PARAM);
  const auto chat = Table(*Call(MessageID::Guild_Chat_Recv, "slot_id", 0), "/guild/chat");
  // One row the guild already had, then the player's joining at index 1.
  ASSERT_EQ(chat.at("r").size(), 2u);
  EXPECT_NE(Cell(chat, "data", 1).get<std::string>().find("join_guild"), std::string::npos) << "the chat tells of the join";
}

TEST_F(SampleClaimsTest, AnInvitationRefusedOrToAPlayerInAGuildAdmitsNobody) {
  ASSERT_TRUE(Call(MessageID::Guild_Join_Req, "guild_id", 301)->succeeded());
  // The failed acceptance must not use up the mail: the refusal just below still finds it and
  // succeeds.
  EXPECT_EQ(Call(MessageID::Guild_Invite_Ack, "slot_id", 13, "accept", true)->error_code(), Error::INVALID_CONDITION);
  auto refused = Call(MessageID::Guild_Invite_Ack, "slot_id", 13, "accept", false);
  ASSERT_TRUE(refused->succeeded());
  EXPECT_EQ(Cell(Table(*refused, "/user/mail"), "state"), 1);
  // Refusing touches the mail alone, so no guild row is synced.
  EXPECT_TRUE(Table(*refused, "/user/guild").is_null());
}

TEST_F(SampleClaimsTest, RanksChangeAndBansRemoveMembersOfThePlayersGuild) {
  // Outside a guild there is nobody to ban, even with the id of a real member.
  EXPECT_EQ(Call(MessageID::Guild_Leave_Ban, "target_user_id", 9102)->error_code(), Error::INVALID_CONDITION);
  ASSERT_TRUE(Call(MessageID::Guild_Join_Req, "guild_id", 301)->succeeded());
  // Ann leads (1), Cy is vice (2), Bo a member (4).
  auto promoted = Call(MessageID::Guild_Member_UpdateRole, "target_user_id", 9102, "data", true);
  ASSERT_TRUE(promoted->succeeded());
  const auto members = Table(*promoted, "/guild/member");
  // Row 1 is Bo, moved one step from 4 to 3; a smaller grade is a higher rank.
  EXPECT_EQ(Cell(members, "grade", 1), 3);
  auto demoted = Call(MessageID::Guild_Member_UpdateRole, "target_user_id", 9103, "data", false);
  // Row 2 is Cy, moved one step down from 2 to 3, since "data" false demotes.
  EXPECT_EQ(Cell(Table(*demoted, "/guild/member"), "grade", 2), 3);
  // Ann already holds grade 1, so there is no rank above to give her.
  EXPECT_EQ(Call(MessageID::Guild_Member_UpdateRole, "target_user_id", 9101, "data", true)->error_code(),
            Error::INVALID_CONDITION);
  // 7001 is the player, who cannot ban themselves.
  EXPECT_EQ(Call(MessageID::Guild_Leave_Ban, "target_user_id", 7001)->error_code(), Error::INVALID_CONDITION);
  auto banned = Call(MessageID::Guild_Leave_Ban, "target_user_id", 9102);
  ASSERT_TRUE(banned->succeeded());
  EXPECT_EQ(Table(*banned, "/guild/member").at("r").size(), 3u) << "Ann, Cy and the player";
  EXPECT_EQ(Cell(Table(*banned, "/guild"), "member_cur_count"), 3);
  // A member already removed is refused like a stranger to the guild.
  EXPECT_EQ(Call(MessageID::Guild_Leave_Ban, "target_user_id", 9102)->error_code(), Error::INVALID_CONDITION);
}

TEST_F(SampleClaimsTest, TheGuildsMembersTalkOnTheScheduleAndAQuietServerStaysSilent) {
  int64_t now = 1'800'000'000'000;
  // The clock reads the test's own variable by reference, so adding milliseconds to it moves the
  // server's time without any sleeping. An interval of 0 keeps the members silent.
  answers.SetChatter(0, [&] { return now; });
  ASSERT_TRUE(Call(MessageID::Guild_Join_Req, "guild_id", 301)->succeeded());
  // The chat is followed by row number and the other guild tables by time, so a poll carries both
  // cursors. The time stays 64 bits wide, as milliseconds of this size do not fit an int32_t.
  auto poll = [&](int64_t slot, int64_t since) {
    return Call(MessageID::Guild_Chat_Recv, "slot_id", static_cast<int32_t>(slot), "req_time", since);
  };
  // Past the player's own joining.
  const auto joined = Table(*poll(0, 0), "/guild/chat");
  // The slot of the last row, the joining, so later polls show new rows alone.
  const int64_t seen = Cell(joined, "slot_id", joined.at("r").size() - 1).get<int64_t>();
  now += 3'600'000;
  EXPECT_TRUE(Table(*poll(seen, now - 1), "/guild").is_null()) << "a quiet guild";

  answers.SetChatter(10'000, [&] { return now; });
  const int64_t start = now;
  EXPECT_TRUE(Table(*poll(seen, start), "/guild/chat").is_null()) << "the first event waits its interval";
  now += 10'000;
  const auto first = Table(*poll(seen, start), "/guild/chat");
  ASSERT_EQ(first.at("r").size(), 1u);
  EXPECT_NE(Cell(first, "data").get<std::string>().find("Ann"), std::string::npos);
  // The round's other seven events: lines, an emoticon, a join and a leave
  // in the chat; a 3v3 room, Cy's guild room and a shared result as
  // banners; Cy's request.
  now += 70'000;
  auto round = poll(Cell(first, "slot_id").get<int64_t>(), Cell(first, "event_time").get<int64_t>());
  // Events and rows do not match one to one: the seven events give four chat rows, three banners
  // and one request.
  EXPECT_EQ(Table(*round, "/guild/chat").at("r").size(), 4u);
  const auto banners = Table(*round, "/guild/banner");
  ASSERT_EQ(banners.at("r").size(), 3u);
  // The banners stand in the order of their events: 6 is the 3v3 room, 4 the guild room and 5 the
  // shared result.
  EXPECT_EQ(Cell(banners, "banner_type", 0), 6);
  EXPECT_EQ(Cell(banners, "banner_type", 1), 4);
  EXPECT_EQ(Cell(banners, "owner_user_id", 1), 9103);
  EXPECT_EQ(Cell(banners, "banner_type", 2), 5);
  const auto requests = Table(*round, "/guild/cardsupport/request");
  ASSERT_EQ(requests.at("r").size(), 1u);
  EXPECT_EQ(Cell(requests, "user_id"), 9103);
  // A long silence brings one round, not every missed event.
  const auto last = Table(*round, "/guild/chat");
  // An hour holds 360 intervals of 10 s, yet the reply is held to nine rows.
  now += 3'600'000;
  auto later = poll(Cell(last, "slot_id", 3).get<int64_t>(), now - 3'600'000);
  // A round's rows: five in the chat, three banners and Cy's earlier room
  // taken down.
  EXPECT_LE(Table(*later, "/guild/chat").at("r").size() + Table(*later, "/guild/banner").at("r").size(), 9u);
}

// A guild room: a member's open room is joined by its host's id once; the
// player's own room replaces the player's earlier one and is taken down.
TEST_F(SampleClaimsTest, AGuildRoomIsJoinedByItsHostsIdOnceAndTheOwnIsOpenedAndTakenDown) {
  int64_t now = 1'800'000'000'000;
  answers.SetChatter(10'000, [&] { return now; });
  ASSERT_TRUE(Call(MessageID::Guild_Join_Req, "guild_id", 301)->succeeded());
  const auto poll = [&](int64_t since) { return Call(MessageID::Guild_Chat_Recv, "slot_id", 0, "req_time", since); };
  poll(now);
  now += 50'000;  // the fifth event opens Cy's room
  poll(now - 50'000);
  // The room's newest banner row of `owner`: its status and who joined.
  const auto room = [&](int64_t since, int64_t owner) {
    // Later rows overwrite earlier ones, so the last match is kept as the newest. Without a match
    // the result is a null JSON value, on which value() throws and so fails the test. The
    // is_object() check covers a reply without banners.
    const auto banners = Table(*poll(since), "/guild/banner");
    nlohmann::json lv2;
    for (size_t i = 0; banners.is_object() && i < banners.at("r").size(); ++i) {
      if (Cell(banners, "banner_type", i) == 4 && Cell(banners, "owner_user_id", i) == owner) {
        lv2 = nlohmann::json::parse(Cell(banners, "data", i).get<std::string>()).at("data_lv1").at("data_lv2");
      }
    }
    return lv2;
  };
  // A time of 0 asks for every banner. The statuses met in this test are 1 for open, 2 for taken
  // down and 3 for under way.
  ASSERT_EQ(room(0, 9103).value("status", 0), 1) << "Cy's room is open";

  const auto joined = Call(MessageID::Guild_Guildship_JoinRoom, "match_code", std::string("9103"));
  ASSERT_TRUE(joined->succeeded());
  EXPECT_EQ(joined->getLong("match_type"), 11);
  EXPECT_EQ(joined->getLong("map_id"), 1);
  EXPECT_TRUE(joined->contains("server_addr") && joined->contains("server_port") && joined->contains("match_id"));
  // One millisecond before the present clock, so that rows stamped at this very moment are still
  // included.
  const auto under_way = room(now - 1, 9103);
  EXPECT_EQ(under_way.value("status", 0), 3);
  EXPECT_EQ(under_way.value("join_user_name", std::string()), "Sample Player");
  // Cy's room exists but is already taken, which gives 32. The others lead to no room and give 30:
  // a member without one, the player before opening one, a text that is no number and an empty
  // code.
  for (const auto& [code, refusal] : std::vector<std::pair<std::string, int32_t>>{
           {"9103", 32}, {"9102", 30}, {"7001", 30}, {"not a number", 30}, {"", 30}}) {
    EXPECT_EQ(Call(MessageID::Guild_Guildship_JoinRoom, "match_code", code)->error_code(), refusal) << code;
  }

  const auto opened = Call(MessageID::Guild_Guildship_CreateRoom, "slot_id", 0, "req_time", now - 1, "data",
                           std::string("Friendly?"), "match_type", 11, "map_id", 2, "hero_id", 1000);
  ASSERT_TRUE(opened->succeeded());
  // Both pointers are checked with ASSERT because the next line dereferences them: one is null
  // without the field, the other when it holds another kind of value.
  const MsgPackValue* code = opened->get("match_code");
  ASSERT_TRUE(code != nullptr && code->Get<std::string>() != nullptr);
  EXPECT_EQ(*code->Get<std::string>(), "7001");
  EXPECT_EQ(room(now - 1, 7001).value("status", 0), 1);
  // Moving the clock keeps the first room's opening row out of the next poll, which then shows
  // just the two rows of the replacement.
  now += 1000;
  ASSERT_TRUE(Call(MessageID::Guild_Guildship_CreateRoom, "match_type", 11, "map_id", 1, "hero_id", 1000)->succeeded());
  const auto rows = Table(*poll(now - 1), "/guild/banner");
  ASSERT_EQ(rows.at("r").size(), 2u) << "the earlier room taken down, the new one open";
  EXPECT_NE(Cell(rows, "banner_id", 0), Cell(rows, "banner_id", 1));
  // The old room's closing row comes before the new room's opening row.
  EXPECT_EQ(nlohmann::json::parse(Cell(rows, "data", 0).get<std::string>())["data_lv1"]["data_lv2"]["status"], 2);
  now += 1000;
  ASSERT_TRUE(Call(MessageID::Guild_Guildship_CancelRoom, "slot_id", 0, "req_time", now - 1)->succeeded());
  EXPECT_EQ(room(now - 1, 7001).value("status", 0), 2);
  // A room taken down is refused like one that was not there.
  EXPECT_EQ(Call(MessageID::Guild_Guildship_JoinRoom, "match_code", std::string("7001"))->error_code(), 30);

  ASSERT_TRUE(Call(MessageID::Guild_Leave_Quit)->succeeded());
  // Out of the guild, opening and joining give 18, even for Cy's room, which gave 32 while the
  // player was a member; taking down still succeeds.
  EXPECT_EQ(Call(MessageID::Guild_Guildship_CreateRoom, "match_type", 11)->error_code(), 18);
  EXPECT_EQ(Call(MessageID::Guild_Guildship_JoinRoom, "match_code", std::string("9103"))->error_code(), 18);
  EXPECT_TRUE(Call(MessageID::Guild_Guildship_CancelRoom)->succeeded()) << "nothing to take down";
}

TEST_F(SampleClaimsTest, FriendsKnownByTheirSocialIdsAreFoundWithTheirGameData) {
  // Built by hand because the friend list goes in through the list form of put, while the
  // fixture's Put wraps a single value.
  MsgPackMessage shards;
  shards.put(NetConst::Message_ID, MsgPackValue(MessageID::Friend_QueryShard));
  shards.put(std::string_view("friends"), std::vector<std::string>{"sample_fb_9101", "nobody", "sample_fb_9301"});
  const auto found = ReplyRecords<FriendShardData>(*answers.Call(shards), "friend_shard_datas");
  // "nobody" matches no player and is left out without failing the query.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->user_id, 9101);
  EXPECT_EQ(found[1]->region, "local");
  MsgPackMessage query;
  query.put(NetConst::Message_ID, MsgPackValue(MessageID::Friend_Query));
  query.put(std::string_view("region"), MsgPackValue(std::string("local")));
  query.put(std::string_view("shard_id"), MsgPackValue(int32_t{1}));
  // 9301 plays on shard 2: a query of shard 1 leaves it out.
  query.put(std::string_view("friends"), std::vector<int32_t>{9101, 9301, 5});
  const auto games = ReplyRecords<FriendGameData>(*answers.Call(query), "friends");
  // Of the three ids just 9101 remains: 5 is unknown and 9301 is on the other shard.
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0]->name, "Ann");
  EXPECT_EQ(games[0]->guild_name, "Iron Owls");
}

}  // namespace
