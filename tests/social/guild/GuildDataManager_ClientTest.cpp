// The guild client service against the loopback game server: shared
// fetches, the cache, failures and replies without guild data, the own
// guild's refresh, and the player's rights and donation limits.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/http/MessageID.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/SocialServerFixture.h"
#include "social/guild/GuildDataManager_Client.h"
#include "userdata/PlayerProgression.h"

namespace socialtest {
namespace {

using namespace std::chrono_literals;

struct Research : PlayerProgression {
  float rate = 1.0f;
  float ResearchValueRate(int32_t id) const override { return id == 9 ? rate : 1.0f; }
};

// In these trees the empty key holds a node's own table and the keys with a slash are its
// children. The member row carries a push token so that a test can search the log for it.
json ProfileBranch(int32_t guild_id) {
  json guild;
  guild[""] = Table({"guild_id", "name"}, json::array({{guild_id, "Far Away"}}));
  guild["/member"][""] =
      Table({"slot_id", "user_id", "grade", "firebase_token"}, json::array({{1, 500, 1, "push-secret"}}));
  return json{{"/guild", guild}};
}

// The 64 points are what the tests read back to see that the second reply was merged into the same
// guild data.
json StatisticsBranch() {
  json stats;
  stats["/statistics"][""] = Table({"statistics_type", "statistics_point", "view_sequence"}, json::array({{1, 64, 1}}));
  return json{{"/guild", stats}};
}

class GuildClientTest : public SocialServerFixture {
 protected:
  // The interval is a fraction, 60.9, to show that the lifetime counts whole seconds. Grade 2 has
  // right 1, an explicit false for right 6 and no row for right 7, which belongs to grade 1, so
  // granted, refused and foreign rights can be told apart.
  GuildClientTest() {
    reftest::LoadFresh(
        {{"RefGuildConfig", Table({"id", "value"}, json::array({{Const::Retry_Interval_Receive_Call_Guild_Data, 60.9}}))
                                .dump()},
         {"RefGuildMemberAuthority",
          Table({"grade", "authority_id", "authority"},
                json::array({{2, 1, true}, {2, 6, false}, {2, 1000, true}, {1, 7, true}}))
              .dump()},
         {"RefGuildCardSupportLeague",
          Table({"league_id", "normal_response", "rare_response", "unique_response", "legend_response",
                 "hero_response", "daily_max_response"},
                json::array({{8, 2, 3, 3, 1, 1, 20}}))
              .dump()}});
    // Installed by address: a test that changes `research_.rate` later changes what the service
    // reads from then on.
    PlayerProgression::Install(&research_);
  }

  GuildDataManager_Client& Client() { return GuildDataManager_Client::instance(); }

  struct Answer {
    std::string who;
    std::shared_ptr<GuildDataManager> data;
  };
  // Asks for a guild; the answer lands in `answers_` under `who`.
  void Ask(int32_t guild_id, std::string who) {
    // The callback may run before this call returns, when the guild is cached, or later while the
    // test runs its loop. Answers are therefore appended in the order they arrive, not the order
    // of asking.
    Client().GetGuildData(guild_id, [this, who](std::shared_ptr<GuildDataManager> data) {
      answers_.push_back({who, data});
    });
  }
  bool UntilAnswers(size_t n) {
    return RunUntil([&] { return answers_.size() >= n; });
  }
  // The player in guild 77 with the sample membership tree.
  void JoinGuild77() {
    // The login has to come first, because a login drops the guild the player held; synced before
    // it, the membership would be lost.
    Login();
    Sync(json{{"/user", {{"/guild", Sample("user_guild_tree.json")}}}});
  }

  Research research_;
  std::vector<Answer> answers_;
};

TEST_F(GuildClientTest, AsksForOneGuildShareOneFetchAndHearInCallOrder) {
  engine::LogCapture log;
  game_.SetReply(MessageID::Guild_Info_Profile, Reply(ProfileBranch(300)));
  game_.SetReply(MessageID::Guild_Info_Statistics, Reply(StatisticsBranch()));
  Ask(300, "first");
  // Nothing has run since the first ask, so its fetch is still open and this one joins it.
  Ask(300, "second");
  ASSERT_TRUE(UntilAnswers(2));
  EXPECT_EQ(Sent(MessageID::Guild_Info_Profile), 1u);
  EXPECT_EQ(Sent(MessageID::Guild_Info_Statistics), 1u);
  EXPECT_EQ(Request(MessageID::Guild_Info_Profile)->getLong("guild_id"), 300);
  EXPECT_EQ(answers_[0].who, "first");
  EXPECT_EQ(answers_[1].who, "second");
  ASSERT_TRUE(answers_[0].data);
  // Pointer equality: both waiters get the same object, not two equal ones.
  EXPECT_EQ(answers_[0].data, answers_[1].data);
  EXPECT_EQ(answers_[0].data->join_guild()->name, "Far Away");
  // Points come from the statistics reply and the name from the profile reply. Finding both shows
  // that the answer waited for the two of them.
  EXPECT_EQ(answers_[0].data->GetCurrentSequenceStatic(1)->statistics_point, 64);
  EXPECT_FALSE(Client().IsFetching(300));
  EXPECT_EQ(answers_[0].data->GetGuildMember(500)->firebase_token, "push-secret");
  // The token must be readable in the data, as just checked, yet appear in no captured log line.
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("push-secret"), std::string::npos) << line.text;

  // Within the lifetime (60 whole seconds): answered before the call
  // returns, nothing sent.
  Advance(59s);
  // No loop runs between this ask and the next check, so a third answer can only have come from
  // inside the call.
  Ask(300, "cached");
  ASSERT_EQ(answers_.size(), 3u);
  EXPECT_EQ(answers_[2].data, answers_[0].data);
  EXPECT_EQ(Sent(MessageID::Guild_Info_Profile) + Sent(MessageID::Guild_Info_Statistics), 2u);

  // 59 + 1 = 60 seconds: the entry is stale at exactly 60, not at 60.9, as the fraction of the
  // configured interval is dropped.
  Advance(1s);
  Ask(300, "stale");
  ASSERT_TRUE(UntilAnswers(4));
  EXPECT_EQ(Sent(MessageID::Guild_Info_Profile), 2u);
  // The refetch builds a new object, and whoever still holds the old one keeps the old data.
  EXPECT_NE(answers_[3].data, answers_[0].data);
}

// Each way a fetch can fail answers every waiter with none, leaves the
// guild uncached and lets the next ask fetch again.
TEST_F(GuildClientTest, AFetchThatFailsAnswersEveryWaiterWithNone) {
  // Each case pairs one bad reply with one good one, so the expected log text names the half that
  // failed. The number given to Reply is the result code, and 30 counts as a refusal.
  const struct {
    const char* name;
    std::shared_ptr<MsgPackMessage> profile;
    std::shared_ptr<MsgPackMessage> statistics;
    const char* log;
  } cases[] = {
      {"profile refused", Reply(json(), 30), Reply(StatisticsBranch()), "Guild_Profile failed : 30"},
      {"statistics refused", Reply(ProfileBranch(300)), Reply(json(), 30), "Statistics failed   code : 30"},
      {"profile without /guild", Reply(json{{"/user", json::object()}}), Reply(StatisticsBranch()),
       "Guild_Profile failed : no guild data"},
      {"statistics without /guild", Reply(ProfileBranch(300)), Reply(json()), "Statistics failed : no guild data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    // Without clearing, the two answers of the case before would satisfy the wait below at once.
    answers_.clear();
    game_.SetReply(MessageID::Guild_Info_Profile, c.profile);
    game_.SetReply(MessageID::Guild_Info_Statistics, c.statistics);
    // The server's count runs on through the cases, so each one compares with the count at its own
    // start.
    const size_t sent = Sent(MessageID::Guild_Info_Profile);
    Ask(300, "a");
    Ask(300, "b");
    ASSERT_TRUE(UntilAnswers(2));
    EXPECT_FALSE(answers_[0].data || answers_[1].data);
    EXPECT_EQ(answers_[0].who, "a");
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.log));
    EXPECT_FALSE(Client().IsFetching(300));
    EXPECT_FALSE(Client().IsCached(300));
    // Fetching some other guild must leave the own guild's refresh flag down.
    EXPECT_FALSE(Client().call_my_guild_info());
    // Two asks but one more request: the waiters shared the failed fetch as they would a good one.
    EXPECT_EQ(Sent(MessageID::Guild_Info_Profile), sent + 1);
  }
  answers_.clear();
  // Both replies are good again. An answer with data now shows that none of the four failures left
  // a mark on guild 300.
  game_.SetReply(MessageID::Guild_Info_Statistics, Reply(StatisticsBranch()));
  game_.SetReply(MessageID::Guild_Info_Profile, Reply(ProfileBranch(300)));
  Ask(300, "again");
  ASSERT_TRUE(UntilAnswers(1));
  EXPECT_TRUE(answers_[0].data);
}

TEST_F(GuildClientTest, TheOwnGuildAsksOnlyForFlaggedPathsThenItsStatistics) {
  JoinGuild77();
  game_.SetReply(MessageID::Guild_Info_Base, Reply(json{{"/guild", Sample("guild_tree.json")}}));
  game_.SetReply(MessageID::Guild_Info_Statistics, Reply(StatisticsBranch()));
  int updates = 0;
  Client().InitValue();
  Client().set_call_back_update([&] { ++updates; });
  Client().RefreshMyGuildData(false);
  EXPECT_TRUE(Client().call_my_guild_info());
  Client().RefreshMyGuildData(false);  // one refresh at a time
  // The flag stays up through both requests, base first and statistics after it, so waiting for it
  // to fall covers the whole refresh.
  ASSERT_TRUE(RunUntil([&] { return !Client().call_my_guild_info(); }));
  ASSERT_EQ(Sent(MessageID::Guild_Info_Base), 1u);
  const MsgPackValue* key = Request(MessageID::Guild_Info_Base)->get("key");
  ASSERT_NE(key, nullptr);
  ASSERT_NE(key->AsArray(), nullptr);
  EXPECT_EQ(key->AsArray()->items.size(), 7u);  // all but "/user/guild"

  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Client().my_guild_id(), 77);
  ASSERT_TRUE(Client().my_info());
  EXPECT_EQ(Client().my_info()->user_id, 42);
  EXPECT_TRUE(Client().GetAuthority(1));
  // Grade 2 does have a row for right 6, but its value is false: a row alone grants nothing.
  EXPECT_FALSE(Client().GetAuthority(6));
  EXPECT_FALSE(Client().GetAuthority(7));  // another grade's right
  // The statistics reply is merged into the player's own store, beside the tree of the base reply.
  EXPECT_EQ(Mine().GetCurrentSequenceStatic(1)->statistics_point, 64);
  // The own guild's cache entry is the player's live store.
  Ask(77, "own");
  // Checked without running the loop: the refresh has already cached guild 77, so the ask is
  // answered inside the call.
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].data.get(), &Mine());

  // Every flag was cleared: a forced refresh has nothing to ask.
  Client().RefreshMyGuildData(true);
  // The seven keys sent and the one left out make eight paths, so index 8 lies past the last and
  // starts no refresh.
  Client().RefreshSelect_Update_GuildData(8);
  EXPECT_FALSE(Client().call_my_guild_info());
  // Selecting one path is enough to start a request again, although the full refresh before found
  // no flag set.
  Client().RefreshSelect_Update_GuildData(GameConst::Guild::InfoBase::Index::Guild_Support_Data);
  ASSERT_TRUE(RunUntil([&] { return Sent(MessageID::Guild_Info_Base) == 2 && !Client().call_my_guild_info(); }));
  EXPECT_EQ(updates, 1);  // run once, then cleared

  // Quitting drops the id, the standing with its rights, and the cache entry together. A leftover
  // entry would go on answering asks for guild 77 with the player's store.
  Client().Quit_Guild();
  EXPECT_EQ(Client().my_guild_id(), 0);
  EXPECT_FALSE(Client().my_info() || Client().GetAuthority(1));
  EXPECT_FALSE(Client().IsCached(77));
}

TEST_F(GuildClientTest, OutsideAGuildNothingIsAskedAndTheFlagsClear) {
  Login();
  Client().InitValue();
  Client().RefreshMyGuildData(false);
  for (const auto& info : Client().update_infos()) EXPECT_FALSE(info.need_update) << info.str_full_path;
  // Gives a request that was wrongly started time to reach the server, so that the count of 0
  // below means something.
  Settle();
  EXPECT_EQ(Sent(MessageID::Guild_Info_Base), 0u);
}

TEST_F(GuildClientTest, FailedRefreshRepliesKeepWhatTheyMust) {
  JoinGuild77();
  engine::LogCapture log;
  game_.SetReply(MessageID::Guild_Info_Base, Reply(json(), 30));
  Client().InitValue();
  Client().RefreshMyGuildData(false);
  // The flag must fall on a failure too, or later refreshes would be held off.
  ASSERT_TRUE(RunUntil([&] { return !Client().call_my_guild_info(); }));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "InfoBase failed : 30"));
  for (const auto& info : Client().update_infos()) EXPECT_FALSE(info.need_update);  // not asked again

  // A base reply that lands, statistics that fail: the data is in, the
  // player's standing is not refreshed.
  game_.SetReply(MessageID::Guild_Info_Base, Reply(json{{"/guild", Sample("guild_tree.json")}}));
  game_.SetReply(MessageID::Guild_Info_Statistics, Reply(json(), 30));
  // The failed refresh left the flags clear, so they have to be raised again before another
  // refresh has anything to ask.
  Client().InitValue();
  Client().RefreshMyGuildData(false);
  // This is the first statistics request of the test, which also shows that the refused base reply
  // above was not followed by one.
  ASSERT_TRUE(RunUntil([&] { return Sent(MessageID::Guild_Info_Statistics) == 1 && !Client().call_my_guild_info(); }));
  EXPECT_EQ(Mine().join_guild()->guild_id, 77);
  // The standing is worked out only after good statistics. With those refused there is no own
  // member and so no right, although the guild's data is held.
  EXPECT_FALSE(Client().my_info());
  EXPECT_FALSE(Client().GetAuthority(1));
}

// A lost session never reaches the caller: the next login refreshes anew,
// and what the account before held is gone.
TEST_F(GuildClientTest, ARefreshNeverAnsweredDoesNotHoldOffTheNextLogin) {
  JoinGuild77();
  // Result 6 ends the session instead of reaching the caller as a failed reply, unlike the 30 used
  // elsewhere.
  game_.SetReply(MessageID::Guild_Info_Base, Reply(json(), 6));
  Client().InitValue();
  Client().RefreshMyGuildData(false);
  ASSERT_TRUE(RunUntil([&] { return host_.session_lost == 1; }));
  Settle();
  // The caller was never answered, so nothing has lowered the flag. It is still up after the loop
  // has settled, and the next login has to clear it.
  EXPECT_TRUE(Client().call_my_guild_info());

  game_.SetReply(MessageID::Guild_Info_Base, Reply(json{{"/guild", Sample("guild_tree.json")}}));
  game_.SetReply(MessageID::Guild_Info_Statistics, Reply(StatisticsBranch()));
  HttpClient::instance().ConfirmPopup();
  Login();
  // The login emptied the guild, so the membership must be synced again before a refresh can ask
  // for it.
  Sync(json{{"/user", {{"/guild", Sample("user_guild_tree.json")}}}});
  Client().InitValue();
  Client().RefreshMyGuildData(false);  // no longer held off
  ASSERT_TRUE(RunUntil([&] { return Client().my_info() != nullptr; }));
  // One request that was never answered and one after the new login.
  EXPECT_EQ(Sent(MessageID::Guild_Info_Base), 2u);
  EXPECT_TRUE(Client().GetAuthority(1));

  // Another account: no standing from the one before.
  Login(43);
  EXPECT_FALSE(Client().my_info() || Client().GetAuthority(1) || Client().call_my_guild_info());
  EXPECT_EQ(Client().my_guild_id(), 0);
}

TEST_F(GuildClientTest, DonationLimitsFollowTheRowAndResearchNine) {
  JoinGuild77();
  research_.rate = 1.5f;
  // This getter reads the league row already held and does not load one, so the order of the next
  // calls matters. Without a row it falls back to 100.
  EXPECT_EQ(Client().GetRarityResponseCount(2), 100);  // no row held, none loaded
  EXPECT_EQ(Client().GetSupportRarityCount(2), 4);     // loads it: 3 x 1.5 = 4.5
  EXPECT_EQ(Client().GetRarityResponseCount(2), 4);
  EXPECT_EQ(Client().GetRarityResponseCount(1), 3);    // 2 x 1.5
  // Research would have made 4.5 of the 3. Rarities 1 and 2 are scaled, rarity 3 is not.
  EXPECT_EQ(Client().GetRarityResponseCount(3), 3);    // unique: unscaled
  // No column exists for rarity 9, and the two getters differ in their fallback: 0 here, 100 in
  // the next line.
  EXPECT_EQ(Client().GetSupportRarityCount(9), 0);
  EXPECT_EQ(Client().GetRarityResponseCount(9), 100);

  engine::LogCapture log;
  Sync(json{{"/user", {{"/guild", {{"/cardsupport", {{"", Table({"response_card_limit_ref_id"},
                                                                 json::array({{99}}))}}}}}}}});
  // The synced limit id 99 has no row in the table, which holds just league 8. The refresh must
  // let go of the row held before, so both getters return to their fallbacks, 0 and 100.
  Client().RefreshSupportLeague();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "support == null, id : 99"));
  EXPECT_EQ(Client().GetSupportRarityCount(2), 0);
  EXPECT_EQ(Client().GetRarityResponseCount(2), 100);
}

TEST_F(GuildClientTest, AGradeWithoutRowsHasNoRight) {
  JoinGuild77();
  // Brings in the member list, which the membership tree of JoinGuild77 does not replace; the own
  // standing is looked up there.
  Sync(json{{"/guild", Sample("guild_tree.json")}});
  // Member 42 is grade 2 in the sample; make it grade 3, which has no rows.
  Sync(json{{"/guild", {{"/member", {{"", Table({"slot_id", "user_id", "grade"}, json::array({{1, 42, 3}}))}}}}}});
  // Works the standing out again from the member list as it is after both syncs.
  Client().UpdateMyGuildInfo();
  ASSERT_TRUE(Client().my_info());
  // The ids include 1 and 1000, granted to grade 2, and 7, granted to grade 1, so a right leaking
  // over from another grade would show.
  for (int32_t id : {1, 2, 3, 4, 5, 6, 7, 8, 1000, 1001, 2000}) EXPECT_FALSE(Client().GetAuthority(id)) << id;
}

}  // namespace
}  // namespace socialtest
