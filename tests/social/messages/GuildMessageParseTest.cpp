// One chat or banner row into one message: the JSON of each kind, what a
// row makes obsolete, and rows that cannot be read.

#include <gtest/gtest.h>

#include "refdata/RefDataManager.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildTableRecords.h"
#include "social/messages/GuildRowsFixture.h"

namespace socialtest {
namespace {

namespace ChatType = GameConst::Guild::ChatType;


// Rows become messages here in two ways. FromChat and FromBanner hand one row straight to
// GetMessage and look at what comes back: a message, null for a row that is dropped, or the error
// message that IsError recognises. The tests about what a row makes obsolete go through the store
// instead: Chat, Banners or Requests write rows, Pass builds the lists, and At, Count and Support
// read them, so new rows need a Pass before the checks. The constructor puts the player into guild
// 77 before a test body runs.
class GuildParseTest : public GuildRowsFixture {
 protected:
  GuildParseTest() { InGuild(); }

  // The protocol date 7 differs from kProtocol, so a test can tell that a message took it from its
  // row.
  static std::shared_ptr<GuildMessage> FromChat(const std::string& data) {
    GuildChat row;
    row.slot_id = 1;
    row.protocol_date = 7;
    row.data = data;
    return Messages().GetMessage(row);
  }
  // The banner JSON names no kind of its own, so the type has to come with it: it decides how
  // "data_lv2" is read.
  static std::shared_ptr<GuildMessage> FromBanner(int32_t type, const std::string& data) {
    GuildBanner row;
    row.slot_id = 1;
    row.banner_id = 3;
    row.banner_type = type;
    row.banner_status = 1;
    row.protocol_date = kProtocol;
    row.event_time = Util::UtcNow();
    row.data = data;
    return Messages().GetMessage(row);
  }
  // Null is not an error message. A dropped row fails this check, so EXPECT_TRUE(IsError(...))
  // also proves that something was returned.
  static bool IsError(const std::shared_ptr<GuildMessage>& message) {
    return message && message->chat_type == -1 && message->ack_user.user_id == -1 &&
           message->ack_user.user_name.empty();
  }
};

TEST_F(GuildParseTest, LinesAndNotices) {
  auto line = FromChat(ChatLine(5, "<color=red>{0}</color> %s"));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->chat_type, ChatType::Message);
  EXPECT_EQ(line->msg, "<color=red>{0}</color> %s");  // other players' words, as they are
  EXPECT_EQ(line->ack_user.user_name, "user5");
  EXPECT_EQ(line->ack_user.user_league, 1);  // not sent: the initial value

  // The cast gives null for any other message class, so the assertion below checks the class as
  // well as the presence.
  auto emoticon = std::dynamic_pointer_cast<GuildMessageEmoticon>(FromChat(
      json{{"type", "chat"}, {"data_lv1", {{"type", "emoticon"}, {"common_user_info", User(6)}, {"emoticon_id", 12}}}}
          .dump()));
  ASSERT_TRUE(emoticon);
  EXPECT_EQ(emoticon->emoticon_id, 12);
  EXPECT_EQ(emoticon->chat_type, ChatType::Emoticon);

  EXPECT_EQ(FromChat(JoinNotice(5))->chat_type, ChatType::Join);
  // Any other notice needs "data_lv2".
  auto member = FromChat(
      json{{"type", "notify"}, {"data_lv1", {{"type", "member"}, {"common_user_info", User(5)}}}}.dump());
  EXPECT_TRUE(IsError(member));
  // Even the error message keeps the protocol date of its row, the 7 set by FromChat.
  EXPECT_EQ(member->protocol_date, 7);

  // User 5 stands in "data_lv1" and user 6 in "data_lv2". The second becomes obj_user; without it,
  // as in the demotion below, obj_user is null.
  auto promote = std::dynamic_pointer_cast<GuildMessageBasicNotify>(FromChat(Notice("promote", 5, 6)));
  ASSERT_TRUE(promote && promote->obj_user);
  EXPECT_EQ(promote->chat_type, ChatType::Promote);
  EXPECT_EQ(promote->obj_user->user_id, 6);
  auto demote = std::dynamic_pointer_cast<GuildMessageBasicNotify>(FromChat(Notice("demote", 5)));
  EXPECT_FALSE(demote->obj_user);

  engine::LogCapture log;
  // An unknown kind ends differently by level: an unknown notice in "data_lv2" still gives a
  // message, with chat_type -1, while an unknown top type or an unknown chat type gives null.
  EXPECT_EQ(FromChat(Notice("crowned", 5))->chat_type, -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "notify : j_node_lv2 - type default"));
  EXPECT_FALSE(FromChat(json{{"type", "shout"}, {"data_lv1", {{"common_user_info", User(5)}}}}.dump()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "j_node - type default"));
  EXPECT_FALSE(FromChat(
      json{{"type", "chat"}, {"data_lv1", {{"type", "whisper"}, {"common_user_info", User(5)}}}}.dump()));
}

TEST_F(GuildParseTest, ALeaveAtLoginIsHistoryAndLaterDropsTheMembersRequests) {
  GuildDataManager_Client::instance().UpdateMyGuildInfo();  // the own guild cached
  Requests(json::array({RequestRow(1, 5, T(30), 1, 5, 1)}));
  Chat(json::array({ChatRow(1, T(20), Notice("quit_member", 5))}));
  Pass();
  // In the first pass the leave of user 5 counts as history: the card request stays and the own
  // guild stays cached.
  EXPECT_EQ(Support(), 1);
  EXPECT_FALSE(Messages().change_my_guild_info());
  EXPECT_TRUE(GuildDataManager_Client::instance().IsCached(77));

  // The same leave in a later pass is news. It takes user 5's request out of the support list,
  // raises change_my_guild_info and drops guild 77 from the cache.
  Chat(json::array({ChatRow(2, T(10), Notice("quit_member", 5))}));
  Pass();
  EXPECT_EQ(Support(), 0);
  EXPECT_TRUE(Messages().change_my_guild_info());
  EXPECT_FALSE(GuildDataManager_Client::instance().IsCached(77));
}

TEST_F(GuildParseTest, AnAnswerReplacesTheJoinRequest) {
  auto request = [](int32_t owner, bool accept) {
    return BannerData(owner, json{{"slot_id", 4}, {"request_type", 1}, {"accept", accept}, {"ack_user_name", "Ann"}});
  };
  // Both requests carry accept as true and still show as open requests, so the flag alone does not
  // make a row an answer.
  Banners(json::array({BannerRow(1, T(30), 1, 3, 1, 90, request(90, true)),
                       BannerRow(2, T(29), 2, 3, 1, 91, request(91, true))}));
  Pass();
  ASSERT_EQ(Count(ChatType::JoinRequest), 2);
  // The 4 is the slot_id inside "data_lv2"; the row's own slot is 1.
  EXPECT_EQ(std::dynamic_pointer_cast<GuildMessageJoinRequest>(At(T(30)))->slot_id, 4);

  // The answers come under new banner ids, 3 and 4 against 1 and 2; what ties them to the requests
  // is the owner.
  Banners(json::array({BannerRow(3, T(20), 3, 3, 1, 90, request(90, false)),
                       BannerRow(4, T(19), 4, 3, 1, 91, request(91, true))}));
  Pass();
  EXPECT_EQ(Count(ChatType::JoinRequest), 0);
  // The refusal leaves a message at its own time, T(20), while the acceptance for owner 91 removes
  // the request and leaves nothing at T(19).
  auto refused = std::dynamic_pointer_cast<GuildMessageJoinRequest>(At(T(20)));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->chat_type, ChatType::JoinRequest_Refuse);
  EXPECT_EQ(refused->ack_user_name, "Ann");
  EXPECT_FALSE(At(T(19)));
}

TEST_F(GuildParseTest, GuildShipBannersFollowTheirStatus) {
  // The status that matters is the one in "data_lv2"; the row's banner_status stays 1 throughout.
  // extra is merged over the defaults, here to add a replay.
  auto ship = [](int32_t status, json extra = json::object()) {
    json lv2{{"status", status}, {"user_hero", 1101}, {"map_id", 3}, {"join_user_name", "Bo"}};
    lv2.update(extra);
    return BannerData(5, lv2, "come <b>on</b>");
  };
  Banners(json::array({BannerRow(1, T(30), 8, 4, 1, 5, ship(1))}));
  Pass();
  auto open = std::dynamic_pointer_cast<GuildMessageGuildshipMatch>(At(T(30)));
  ASSERT_TRUE(open);
  EXPECT_EQ(open->msg, "come <b>on</b>");
  // join_user_hero is not sent, although join_user_name is, and the field then keeps -1.
  EXPECT_EQ(open->join_user_hero, -1);

  // Closed with a log that cannot be used: an error message, the open one stays.
  Banners(json::array({BannerRow(2, T(25), 8, 4, 1, 5, ship(4, {{"replay", Replay("x1")}}))}));
  // "x1" is no number, so the log is unreadable. The row shares banner id 8 with the open match
  // and still does not remove it.
  Pass();
  EXPECT_TRUE(At(T(30)));
  EXPECT_TRUE(IsError(At(T(25))));

  // Cancelled: the banner's message goes, nothing comes.
  Banners(json::array({BannerRow(3, T(20), 8, 4, 1, 5, ship(2))}));
  Pass();
  // Row 3 has banner id 8 too, so T(30) is now empty. T(20) is empty as well, since a cancellation
  // makes no message of its own.
  EXPECT_FALSE(At(T(30)) || At(T(20)));
  EXPECT_EQ(Count(ChatType::GuildShipMatch), 0);

  // Closed with its replay.
  Banners(json::array({BannerRow(4, T(10), 9, 4, 1, 5, ship(4, {{"replay", Replay("77")}}))}));
  Pass();
  auto closed = std::dynamic_pointer_cast<GuildMessageGuildshipMatch>(At(T(10)));
  // Banner 9 had no open message before; closing with a readable log is enough to make one.
  ASSERT_TRUE(closed && closed->user_match_log);
  EXPECT_EQ(closed->user_match_log->match_id, 77);
}

TEST_F(GuildParseTest, SharedReplaysReadTheirMatchIdAsText) {
  auto shared =
      FromBanner(5, BannerData(5, json{{"cp", 1500}, {"ranking", 3}, {"replay", Replay("4294967297")}}, "gg"));
  auto replay = std::dynamic_pointer_cast<GuildMessageReplay>(shared);
  ASSERT_TRUE(replay && replay->user_match_log);
  // 4294967297 is 2^32 + 1, so an id cut to 32 bits would come out as 1.
  EXPECT_EQ(replay->user_match_log->match_id, (int64_t{1} << 32) + 1);
  EXPECT_EQ(replay->cp, 1500);
  EXPECT_EQ(replay->msg, "gg");
  // The member is sent as a JSON object and held as compact text, so the comparison is with the
  // exact string.
  EXPECT_EQ(replay->user_match_log->member_0, R"({"user_id":5,"user_name":"Ann"})");

  // The leading 12 is not taken on its own: text with letters after the digits is unreadable.
  EXPECT_TRUE(IsError(FromBanner(5, BannerData(5, json{{"replay", Replay("12ab")}}))));
  EXPECT_TRUE(IsError(FromBanner(5, BannerData(5, json{{"replay", Replay(77)}}))));  // a number, not text
  EXPECT_TRUE(IsError(FromBanner(5, BannerData(5, json{{"cp", 1}}))));               // no replay
  // A log without its owner, or a newer protocol, is not shown at all.
  EXPECT_FALSE(FromBanner(5, BannerData(5, json{{"replay", Replay("1", 0)}})));
  // The replay in this row reads well; the protocol date lies far past kProtocol, and the result
  // is null, not the error message.
  GuildBanner newer;
  newer.banner_type = 5;
  newer.protocol_date = 20991231;
  newer.data = BannerData(5, json{{"replay", Replay("1")}});
  EXPECT_FALSE(Messages().GetMessage(newer));
}

TEST_F(GuildParseTest, AWaitingRoomThatCannotBeJoinedStillReplacesItsRoom) {
  // The two rows' data differ in client_code_version alone. The revision is asked from
  // RefDataManager, so it matches whatever data is loaded.
  auto room = [](int32_t code_version) {
    return BannerData(5, json{{"id", "55"}, {"match_type", 12}, {"server_addr", "10.0.0.2"}, {"server_port", 9000},
                              {"client_code_version", code_version}, {"status", 1},
                              {"refdata_revision", RefDataManager::current_revision()},
                              {"members", json::array({{{"id", 5}, {"name", "Ann"}, {"role", 0}}})}});
  };
  Banners(json::array({BannerRow(1, T(5), 2, 6, 1, 5, room(30))}));
  Pass();
  // The lookup takes the banner id, the port, the room's id and its address, each as sent in the
  // row.
  auto held = Messages().GetGuildWaitingRoomMessage(2, 9000, "55", "10.0.0.2");
  ASSERT_TRUE(held);
  EXPECT_EQ(held->list_match_member.at(0).name, "Ann");
  Banners(json::array({BannerRow(2, T(4), 2, 6, 1, 5, room(29))}));
  Pass();
  // Version 29 makes no room message, yet its row has the same banner id 2, so the room held for
  // version 30 goes. Were it kept, the list would still offer a room whose banner has changed.
  EXPECT_FALSE(Messages().GetGuildWaitingRoomMessage(2, 9000, "55", "10.0.0.2"));
  EXPECT_EQ(Count(ChatType::Waiting_room), 0);
}

// Rows that cannot be read become the error message, which the chat holds
// and does not show; malformed JSON and members of the wrong kind included.
TEST_F(GuildParseTest, UnreadableRowsBecomeTheErrorMessage) {
  // The cases break the text itself, a required member, or the kind of a value. The id 1LL << 40
  // is a valid JSON number whose low 32 bits are all zero, so a truncating read would take it for
  // user 0.
  const struct {
    const char* name;
    int32_t banner_type;  // 0: a chat row
    std::string data;
  } cases[] = {
      {"not JSON", 0, "{\"type\":\"chat\",\"data_lv1\":"},
      {"a list", 0, "[1,2]"},
      {"no type", 0, json{{"data_lv1", {{"common_user_info", User(5)}}}}.dump()},
      {"no user", 0, json{{"type", "chat"}, {"data_lv1", {{"type", "normal"}}}}.dump()},
      {"a text id", 0,
       json{{"type", "chat"}, {"data_lv1", {{"type", "normal"}, {"common_user_info", {{"user_id", "5"}}}}}}.dump()},
      {"a number for text", 0,
       json{{"type", "chat"}, {"data_lv1", {{"type", "normal"}, {"common_user_info", User(5)}, {"msg", 3}}}}.dump()},
      {"an id past int32", 0,
       json{{"type", "chat"}, {"data_lv1", {{"type", "normal"}, {"common_user_info", {{"user_id", 1LL << 40}}}}}}
           .dump()},
      {"data_lv1 text", 0, json{{"type", "chat"}, {"data_lv1", "normal"}}.dump()},
      {"a type that is a number", 0, json{{"type", 1}, {"data_lv1", {{"common_user_info", User(5)}}}}.dump()},
      {"banner not JSON", 3, "{"},
      {"banner without data_lv2", 3, json{{"data_lv1", {{"common_user_info", User(5)}}}}.dump()},
      {"accept as text", 3, BannerData(5, json{{"accept", "yes"}})},
      {"status as text", 4, BannerData(5, json{{"status", "1"}})},
      {"replay as text", 5, BannerData(5, json{{"replay", "77"}})},
      {"members not a list", 6, BannerData(5, json{{"members", {{"id", 1}}}})},
      {"a seat id as text", 6, BannerData(5, json{{"members", json::array({{{"id", "5"}}})}})},
  };
  for (const auto& c : cases) {
    // The cases share one assertion, so the trace names the one that failed.
    SCOPED_TRACE(c.name);
    auto message = c.banner_type == 0 ? FromChat(c.data) : FromBanner(c.banner_type, c.data);
    EXPECT_TRUE(IsError(message));
  }
  engine::LogCapture log;
  // A readable banner of an unknown type is no error message: it gives null and a warning.
  EXPECT_FALSE(FromBanner(9, BannerData(5, json::object())));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "banner.banner_type : - type default, type : 9"));

  // In the pass they are held, unseen-neutral, and taken once.
  Chat(json::array({ChatRow(1, T(3), "{broken")}));
  Pass();
  // This pass meets the same stored row again; the count of 1 shows that it was not added twice.
  Pass();
  EXPECT_EQ(Count(-1), 1);
  // Holding an error message does not raise the count of new chats.
  EXPECT_EQ(Messages().new_chat_count(), 0);
}

}  // namespace
}  // namespace socialtest
