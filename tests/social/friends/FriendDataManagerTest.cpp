// The friends who play against the loopback game server: the shard pages
// of ten ids, one after another, the game records shard by shard, the
// cached answer and the fresh start after a failure.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/http/MessageID.h"
#include "social/RecordReplies.h"
#include "social/friends/FriendDataManager.h"
#include "social/signin/SignInFixture.h"

namespace socialtest {
namespace {

// The push token is filled in on purpose, so that a test can search the log for it.
std::shared_ptr<FriendShardData> Shard(int32_t user_id, const std::string& facebook_id, const std::string& region,
                                       int32_t shard_id) {
  auto shard = std::make_shared<FriendShardData>();
  shard->facebook_id = facebook_id;
  shard->user_id = user_id;
  shard->region = region;
  shard->shard_id = shard_id;
  shard->firebase_token = "push-token-" + std::to_string(user_id);
  return shard;
}

// The name is built from the id with angle brackets around it, so user 105 is "Player <105>" and a
// changed text would show.
std::shared_ptr<FriendGameData> Game(int32_t user_id, int64_t idle_ms = 0) {
  auto game = std::make_shared<FriendGameData>();
  game->user_id = user_id;
  game->name = "Player <" + std::to_string(user_id) + ">";
  game->passed_time_from_last_activity = idle_ms;
  return game;
}

// The ids of a request's "friends" list, as texts.
std::vector<std::string> SentIds(const MsgPackMessage& request) {
  std::vector<std::string> ids;
  const MsgPackArray* list = request.get("friends")->AsArray();
  for (const MsgPackValue& v : list->items) {
    // Texts and 32-bit numbers are both taken, so one helper serves the shard query and the record
    // query. An entry of another type is skipped and would show as a short list.
    if (const auto* s = v.Get<std::string>()) ids.push_back(*s);
    if (const auto* i = v.Get<int32_t>()) ids.push_back(std::to_string(*i));
  }
  return ids;
}

// Scripts both steps of the friend lookup on the loopback server. The answers read missing_shard_
// and extra_game_ when a request arrives, so a test can set them after construction but before it
// asks.
class FriendsTest : public SignInFixtureOf<SocialServerFixture> {
 protected:
  FriendsTest() {
    FriendDataManager::RegisterTypes();
    // Every friend "fb<i>" lives on user 100 + i, region "eu", shard 1;
    // the game records answer the ids asked for.
    game_.SetAnswer(MessageID::Friend_QueryShard, [this](const MsgPackMessage& request) {
      // Notes how many answers the server had given when this page arrived; pages sent in turn
      // note 0, 1 and 2.
      shard_calls_at_.push_back(game_.answered());
      std::vector<std::shared_ptr<FriendShardData>> shards;
      for (const std::string& id : SentIds(request)) {
        // Drops the "fb" prefix: "fb7" gives 7, which becomes user 107.
        const int i = std::stoi(id.substr(2));
        if (i != missing_shard_) shards.push_back(Shard(100 + i, id, "eu", 1));
      }
      return RecordReply({{"friend_shard_datas", RecordList(shards)}});
    });
    game_.SetAnswer(MessageID::Friend_Query, [this](const MsgPackMessage& request) {
      std::vector<std::shared_ptr<FriendGameData>> games;
      for (const std::string& id : SentIds(request)) games.push_back(Game(std::stoi(id)));
      // The extra record follows the asked ones on each record page, so a test that counts records
      // should stay within one page.
      if (extra_game_ != 0) games.push_back(Game(extra_game_));
      return RecordReply({{"friends", RecordList(games)}});
    });
  }
  static FriendDataManager& Friends() { return FriendDataManager::instance(); }

  // One call of the getFriends callback, copied out because the list is only a pointer there.
  // null_list tells a null list from an empty one, as user_ids is empty for both.
  struct Delivery {
    bool is_end;
    std::vector<int32_t> user_ids;
    bool null_list;
  };
  // Collects deliveries until one is marked as the end, then runs ten more frames, so that a
  // delivery or request coming after the end still shows in the counts.
  std::vector<Delivery> GetFriends() {
    std::vector<Delivery> got;
    Friends().getFriends([&](bool is_end, const FriendDataManager::FriendList* list) {
      Delivery d{is_end, {}, list == nullptr};
      if (list != nullptr) {
        for (const auto& f : *list) d.user_ids.push_back(f->user_id);
      }
      got.push_back(std::move(d));
    });
    EXPECT_TRUE(RunUntil([&] { return !got.empty() && got.back().is_end; }));
    Settle(10);
    return got;
  }
  // Unlike Request, gives all requests of the id in the order the server lists them, so pages can
  // be compared by position.
  std::vector<std::shared_ptr<MsgPackMessage>> Requests(int32_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game_.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) out.push_back(r);
    }
    return out;
  }

  std::vector<int> shard_calls_at_;
  // A friend index, not a user id: 1 leaves out "fb1". The initial -1 matches no friend.
  int missing_shard_ = -1;
  // A user id, not an index; 0 adds nothing.
  int32_t extra_game_ = 0;
};

// A loaded but empty list is a normal case: one final delivery with a null list and no traffic.
TEST_F(FriendsTest, NoFriendsOnFacebookSendNothing) {
  LoadFriends(0);
  std::vector<Delivery> got = GetFriends();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].is_end);
  EXPECT_TRUE(got[0].null_list);
  EXPECT_TRUE(game_.requests().empty());
}

// LoadFriends is not called here, which differs from loading zero friends: the caller gets the
// same single null answer, but an error is logged.
TEST_F(FriendsTest, AnUnloadedFriendListAnswersAtOnce) {
  engine::LogCapture log;
  std::vector<Delivery> got = GetFriends();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].null_list);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "facebook friends is not loaded"));
}

TEST_F(FriendsTest, TwentyFiveIdsAskInPagesOfTenOneAfterAnother) {
  LoadFriends(25);
  std::vector<Delivery> got = GetFriends();
  std::vector<std::shared_ptr<MsgPackMessage>> shards = Requests(MessageID::Friend_QueryShard);
  ASSERT_EQ(shards.size(), 3u);
  EXPECT_EQ(SentIds(*shards[0]).size(), 10u);
  EXPECT_EQ(SentIds(*shards[1]).size(), 10u);
  EXPECT_EQ(SentIds(*shards[2]), (std::vector<std::string>{"fb20", "fb21", "fb22", "fb23", "fb24"}));
  // Each page went out after the answer to the one before.
  EXPECT_EQ(shard_calls_at_, (std::vector<int>{0, 1, 2}));
  // One shard of 25: game records in pages of 10, 10 and 5; the last ends.
  std::vector<std::shared_ptr<MsgPackMessage>> games = Requests(MessageID::Friend_Query);
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(*games[0]->get("region")->Get<std::string>(), "eu");
  EXPECT_EQ(games[0]->getLong("shard_id"), 1);
  // Each record page is delivered by itself as it comes in, so a caller has to gather the lists
  // until is_end. Index 20 is user 120, which is why the last page holds 120 to 124.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].user_ids.size(), 10u);
  EXPECT_FALSE(got[0].is_end);
  EXPECT_FALSE(got[1].is_end);
  EXPECT_TRUE(got[2].is_end);
  EXPECT_EQ(got[2].user_ids, (std::vector<int32_t>{120, 121, 122, 123, 124}));
}

TEST_F(FriendsTest, AShardOfTwelveGivesTwoRecordPagesAndTheCacheAnswersAfter) {
  LoadFriends(12);
  std::vector<Delivery> got = GetFriends();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].user_ids.size(), 10u);
  EXPECT_FALSE(got[0].is_end);
  EXPECT_EQ(got[1].user_ids, (std::vector<int32_t>{110, 111}));
  EXPECT_TRUE(got[1].is_end);
  std::shared_ptr<FriendGameData> friend_5 = Friends().getFriendGameData(105);
  ASSERT_TRUE(friend_5);
  EXPECT_EQ(friend_5->name, "Player <105>");
  // The delivered record is joined with the two other sources: its shard record and the Facebook
  // friend that the shard record's id leads to.
  EXPECT_EQ(friend_5->shard_data->facebook_id, "fb5");
  ASSERT_TRUE(friend_5->fb_data);
  EXPECT_EQ(friend_5->fb_data->name, "Friend 5");
  EXPECT_EQ(Friends().getFriendShardData(105)->region, "eu");

  // GetFriends has settled by now, so an unchanged count after the second ask shows that it was
  // answered from memory, in one delivery of all 12 instead of pages of 10 and 2.
  const size_t sent = game_.requests().size();
  got = GetFriends();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].is_end);
  EXPECT_EQ(got[0].user_ids.size(), 12u);
  EXPECT_EQ(game_.requests().size(), sent);
}

TEST_F(FriendsTest, AFriendWithoutShardRecordIsStillDeliveredWithNulls) {
  LoadFriends(3);
  extra_game_ = 999;  // a record the shard step never named
  // With "fb1" left out, the shard step yields users 100 and 102, so 101 is not asked for; the
  // server then adds 999 by itself.
  missing_shard_ = 1;
  engine::LogCapture log;
  std::vector<Delivery> got = GetFriends();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].user_ids, (std::vector<int32_t>{100, 102, 999}));
  std::shared_ptr<FriendGameData> stranger = Friends().getFriendGameData(999);
  ASSERT_TRUE(stranger);
  EXPECT_FALSE(stranger->shard_data);
  EXPECT_FALSE(stranger->fb_data);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't find shard data"));
  // The shard records carried "push-token-100" and "push-token-102", so a log line that printed a
  // whole record would be caught here.
  for (const std::string& line : log.texts(engine::LogLevel::kInfo)) {
    EXPECT_EQ(line.find("push-token"), std::string::npos) << line;
  }
}

TEST_F(FriendsTest, AFailureForgetsThePagesSoTheNextAskStartsOver) {
  LoadFriends(15);
  // Refuses each record query from here on, while the shard pages still succeed, so the failure
  // falls in the second step.
  game_.SetReply(MessageID::Friend_Query, Reply(json(), 30));
  std::vector<Delivery> got = GetFriends();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].null_list);
  EXPECT_TRUE(Friends().region_shard_map().empty());
  EXPECT_EQ(Requests(MessageID::Friend_Query).size(), 1u);  // the second page is not asked for

  // Replaces the refusal with working answers.
  game_.SetAnswer(MessageID::Friend_Query, [](const MsgPackMessage& request) {
    std::vector<std::shared_ptr<FriendGameData>> games;
    for (const std::string& id : SentIds(request)) games.push_back(Game(std::stoi(id)));
    return RecordReply({{"friends", RecordList(games)}});
  });
  got = GetFriends();
  // 15 ids take two shard pages, and the failed ask had already sent two. Four in total shows that
  // the shard step was run again and not resumed.
  EXPECT_EQ(Requests(MessageID::Friend_QueryShard).size(), 4u);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].user_ids.size(), 5u);

  // A failed shard page: none, and the next ask starts over too.
  game_.SetReply(MessageID::Friend_QueryShard, Reply(json(), 30));
  // The ask before succeeded and would be answered from memory; without this call the refused
  // shard query would not be reached.
  Friends().Clear();
  got = GetFriends();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].null_list);
  EXPECT_TRUE(Friends().friend_data_map().empty());
}

TEST_F(FriendsTest, RepliesWithoutOrWithWrongListsCarryNoRecords) {
  LoadFriends(2);
  // The first reply succeeds but lacks the list; the second has a text where the list belongs.
  // Both must be read as no records, not as a crash.
  for (auto reply : {Reply(json()), RecordReply({{"friend_shard_datas", MsgPackValue("x")}})}) {
    game_.SetReply(MessageID::Friend_QueryShard, reply);
    engine::LogCapture log;
    std::vector<Delivery> got = GetFriends();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].null_list);  // no shard, so no record to ask for
  }
  EXPECT_TRUE(Requests(MessageID::Friend_Query).empty());
}

TEST_F(FriendsTest, ALoginEmptiesTheFriends) {
  LoadFriends(2);
  GetFriends();
  // Makes sure there is something to lose, or the checks after the login would pass on maps that
  // were empty all along.
  ASSERT_FALSE(Friends().friend_data_map().empty());
  Login();
  EXPECT_TRUE(Friends().friend_data_map().empty());
  EXPECT_TRUE(Friends().region_shard_map().empty());
}

TEST(FriendGameDataTest, OnlineWithinTenMinutes) {
  struct Case {
    int64_t idle_ms;
    bool online;
  };
  // The limit is inclusive: 600'000 ms is exactly ten minutes and still online, one millisecond
  // more is not. A negative idle time counts as offline.
  for (const Case& c : {Case{0, true}, Case{600'000, true}, Case{600'001, false}, Case{-1, false}}) {
    EXPECT_EQ(Game(1, c.idle_ms)->is_online(), c.online) << c.idle_ms;
  }
}

}  // namespace
}  // namespace socialtest
