// The profile cache against the loopback game server: five minutes for a
// profile and for a failure, replies that hold no single profile, what a
// login and a guild notice forget, and the profile's lookups.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "net/http/MessageID.h"
#include "social/SocialServerFixture.h"
#include "social/guild/GuildTableRecords.h"
#include "social/messages/GuildRowsFixture.h"
#include "social/profiles/ProfileManager.h"
#include "userdata/LoginReplyFixture.h"

namespace socialtest {
namespace {

using namespace std::chrono_literals;

// The cells stand in the column order that ProfileReply names, so cell 0 is league_id and cell 1
// is user_game_data; adding a column means changing both functions. The skin slots hold actor 1101
// twice and the only match log row has match_type 2, which the lookup checks below depend on.
json ProfileRow(int32_t user_id, const std::string& name) {
  return {8,
          Table({"user_id", "name"}, json::array({{user_id, name}})),
          Table({"slot_id", "target_actor", "skin_id"}, json::array({{1, 1101, 7}, {2, 1101, 9}, {3, 1102, 4}})),
          Table({"match_type", "wins", "lose"}, json::array({{2, 10, 4}})),
          Table({"guild_id", "checked_name"}, json::array({{77, "Owls"}}))};
}

// Takes an array of rows, not one row, so a test can send none or two. A single profile has to be
// wrapped, as in json::array({ProfileRow(5, "Ann")}).
std::shared_ptr<MsgPackMessage> ProfileReply(json rows) {
  return logintest::Pack(json{
      {"profile", Table({"league_id", "user_game_data", "list_skin_slot", "list_match_log_wins", "user_guild"},
                        std::move(rows))}});
}

class ProfileTest : public SocialServerFixture {
 protected:
  ProfileManager& Profiles() { return ProfileManager::instance(); }
  // Asks and waits for the answer.
  std::shared_ptr<Profile> Get(int32_t user_id) {
    // Null is a legal answer, so the wait is on this flag and not on the pointer. It works the
    // same whether the callback runs inside getProfile or frames later.
    bool answered = false;
    std::shared_ptr<Profile> got;
    Profiles().getProfile(user_id, [&](std::shared_ptr<Profile> p) {
      answered = true;
      got = std::move(p);
    });
    // An ASSERT can't be used here because the function returns a value. On a timeout the test
    // goes on with a null profile.
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    return got;
  }
  size_t Views() const { return Sent(MessageID::Profile_View); }
};

TEST_F(ProfileTest, AProfileIsServedForFiveMinutes) {
  game_.SetReply(MessageID::Profile_View, ProfileReply(json::array({ProfileRow(5, "Ann <i>{0}</i>")})));
  std::shared_ptr<Profile> ann = Get(5);
  ASSERT_TRUE(ann);
  EXPECT_EQ(Request(MessageID::Profile_View)->getLong("user_id"), 5);
  EXPECT_EQ(ann->user_game_data->name, "Ann <i>{0}</i>");
  EXPECT_EQ(ann->user_guild->guild_id, 77);
  // This is an exact match, so it holds only while the test clock stands still between the arrival
  // of the reply and this line.
  EXPECT_EQ(ann->make_time, Util::UtcNow());
  EXPECT_EQ(ann->GetSkinID(1101), 7);  // the first slot of the actor
  EXPECT_EQ(ann->GetSkinID(1103), 0);
  // The one log row has match_type 2 with 10 wins: the casual lookup finds it and the ranked
  // lookup finds nothing.
  EXPECT_FALSE(ann->RankedWins());
  EXPECT_EQ(ann->CasualWins()->wins, 10);

  // Five minutes exactly still counts as fresh, and one millisecond more does not. Both replies
  // have the same content, so the pointers are compared to tell the cached object from a newly
  // read one.
  Advance(5min);
  EXPECT_EQ(Get(5), ann);
  EXPECT_EQ(Views(), 1u);
  Advance(1ms);
  EXPECT_NE(Get(5), ann);
  EXPECT_EQ(Views(), 2u);
}

TEST_F(ProfileTest, AFailureIsRememberedForFiveMinutes) {
  game_.SetReply(MessageID::Profile_View, Reply(json(), 30));
  EXPECT_FALSE(Get(5));
  Advance(5min);
  EXPECT_FALSE(Get(5));
  EXPECT_EQ(Views(), 1u);
  // The good reply is in place before the clock passes the limit, so the next ask is the first
  // that can see it. Views goes from 1 to 2 and the remembered failure is replaced.
  game_.SetReply(MessageID::Profile_View, ProfileReply(json::array({ProfileRow(5, "Ann")})));
  Advance(1ms);
  EXPECT_TRUE(Get(5));
  EXPECT_EQ(Views(), 2u);
  Profiles().DeleteProfile(5);
  EXPECT_FALSE(Profiles().Contains(5));
}

// None of these is one profile: each answers null, remembered like a
// failure.
TEST_F(ProfileTest, RepliesWithoutOneReadableProfile) {
  // Cell 1 is user_game_data, a nested table in a good row. With text there the outer table still
  // has one row, so the failure comes from reading the record and not from the row count.
  json cell_not_table = ProfileRow(5, "Ann");
  cell_not_table[1] = "Ann";
  const struct {
    const char* name;
    std::shared_ptr<MsgPackMessage> reply;
    const char* log;
  } cases[] = {
      {"two rows", ProfileReply(json::array({ProfileRow(5, "Ann"), ProfileRow(5, "Ann")})),
       "not single data - class[Profile], count[2]"},
      {"no rows", ProfileReply(json::array()), "not single data - class[Profile], count[0]"},
      {"no profile", logintest::Pack(json::object()), "profile is not in the reply"},
      {"a number", logintest::Pack(json{{"profile", 5}}), "profile is not in the reply"},
      {"a record cell that is text", ProfileReply(json::array({cell_not_table})), "profile not read"},
      {"not JSON", logintest::Pack(json{{"profile", "{\"c\":"}}), "profile not read"},
  };
  // Each case asks for a new user, 101 to 106. With one id, the first failure would be remembered
  // and the later cases would be answered without a request or a log line.
  int32_t user = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A capture per case matters because some cases expect the same text: a line from an earlier
    // case must not satisfy a later one.
    engine::LogCapture log;
    game_.SetReply(MessageID::Profile_View, c.reply);
    EXPECT_FALSE(Get(++user));
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.log));
    // A null answer still leaves an entry, so Contains tells that an answer is held, not that a
    // profile is.
    EXPECT_TRUE(Profiles().Contains(user));
  }
}

TEST_F(ProfileTest, AskBeforeTheReplyAsksAgainAndTheLaterReplyStays) {
  // The counter lives in the lambda and names the replies "reply1" and "reply2", so each request
  // gets a profile of its own.
  game_.SetAnswer(MessageID::Profile_View, [n = 0](const MsgPackMessage&) mutable {
    return ProfileReply(json::array({ProfileRow(5, "reply" + std::to_string(++n))}));
  });
  std::vector<std::shared_ptr<Profile>> got;
  Profiles().getProfile(5, [&](std::shared_ptr<Profile> p) { got.push_back(p); });
  // Asked before any frame has run, so nothing is cached yet. Requests in flight are not merged:
  // both go out, and each callback gets its own answer.
  Profiles().getProfile(5, [&](std::shared_ptr<Profile> p) { got.push_back(p); });
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(Views(), 2u);
  // A third request would build a new object, so pointer equality shows that the cache answered,
  // and with the profile of the second callback.
  EXPECT_EQ(Get(5), got[1]);
}

TEST_F(ProfileTest, ALoginAndAGuildNoticeForgetProfiles) {
  game_.SetReply(MessageID::Profile_View, ProfileReply(json::array({ProfileRow(5, "Ann")})));
  ASSERT_TRUE(Get(5));
  // The reply row still says user 5, yet the entry is found under 6 below: the cache is keyed by
  // the id asked for, not by the one in the reply.
  ASSERT_TRUE(Get(6));
  // The notice's second user when it has one, else its first.
  GuildChat notice;
  notice.data = Notice("promote", 6, 5);
  // Called for its side effect: turning a notice into text also drops the cached profile of the
  // user it concerns.
  Messages().GetMessage(notice);
  EXPECT_FALSE(Profiles().Contains(5));
  EXPECT_TRUE(Profiles().Contains(6));
  notice.data = Notice("demote", 6);
  Messages().GetMessage(notice);
  EXPECT_FALSE(Profiles().Contains(6));

  // User 5 was dropped by the promote notice and has to be fetched again, or the check after the
  // login would pass without the login doing anything.
  ASSERT_TRUE(Get(5));
  Login();
  EXPECT_FALSE(Profiles().Contains(5));
  game_.SetReply(MessageID::Profile_View, ProfileReply(json::array({ProfileRow(42, "me")})));
  // This call takes neither an id nor a callback, so the test can only watch for the entry of user
  // 42 to appear.
  Profiles().RefreshMyProfile();
  ASSERT_TRUE(RunUntil([&] { return Profiles().Contains(42); }));
}

TEST_F(ProfileTest, SeparatePartsTravelAsRecordsAndAttach) {
  Profile::RegisterTypes();
  auto part = std::make_shared<Profile_ChallengeMode>();
  part->list_user_challenge_mode_score.push_back(std::make_shared<UserChallengeModeScore>());
  part->list_user_challenge_mode_score[0]->hero_ref_id = 1101;
  MsgPackMessage reply;
  reply.put("result", MsgPackValue(1));
  reply.put("profile_challengeMode", MsgPackValue::Record(part));
  // Written to bytes and read back, so the part below is rebuilt from the wire form and is not the
  // object made above.
  auto read = MsgPackMessage::Read(reply.Write());

  Profile profile;
  engine::LogCapture log;
  // A null part is logged and ignored, and the flag stays false. The flag therefore turns true
  // only once a part has been attached.
  profile.UpdateChallengeData(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "profile_challenge == null"));
  EXPECT_FALSE(profile.is_update_challenge);
  profile.UpdateChallengeData(read->get("profile_challengeMode")->AsRecord<Profile_ChallengeMode>());
  ASSERT_TRUE(profile.is_update_challenge);
  EXPECT_EQ(profile.list_user_challenge_mode_score.at(0)->hero_ref_id, 1101);
  profile.UpdateIconList(std::make_shared<Profile_IconList>());
  EXPECT_TRUE(profile.is_update_icon_list);
  // No hero edge list was attached, so the lookup logs a warning and answers null instead of
  // reading through a null list.
  EXPECT_FALSE(profile.GetHeroEdge(1101));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "list_hero_edge == null"));
}

}  // namespace
}  // namespace socialtest
