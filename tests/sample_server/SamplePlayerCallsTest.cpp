// The player's own calls the sample server answers from the player's state:
// research skills learned level by level and reset for their price, skins
// and emoticons equipped from what the player owns, the records of the
// season before, when an account last logged in, the account-link reward
// given once, the replay lists refused without a league to search in, and
// the player-icon missions claimed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "sample_server/SampleReplyTables.h"
#include "social/profiles/Profile.h"
#include "tools/sample_server/SampleAnswers.h"
#include "userdata/battlelog/ReplaySearchConditions.h"

namespace {

using samplereply::Cell;
using samplereply::Table;
using Error = NetConst::ErrorCode;
using Field = std::pair<const char*, MsgPackValue>;
using json = nlohmann::json;

// Builds a list value for a request. The kind is set from a sample int32_t, so the list is marked
// as integers independently of its items.
MsgPackValue Ints(std::vector<int32_t> values) {
  auto list = std::make_shared<MsgPackArray>();
  list->kind = MsgPackValue(int32_t{}).storage().index();
  for (int32_t v : values) list->items.emplace_back(v);
  return MsgPackValue(std::move(list));
}

// The test framework builds a new fixture for each test, so every test starts with its own server
// object and may spend, equip or claim without disturbing the others. Within one test the calls
// share that object and their order matters.
class SamplePlayerCallsTest : public ::testing::Test {
 protected:
  SamplePlayerCallsTest() : answers(PROJECT_DATA_DIR) { answers.SetBaseUrl("https://127.0.0.1:4443"); }

  // Sends the id and the given fields only, with no client or session id, and so speaks for the
  // seeded player. Tests that act for another account build their own request with both ids.
  std::shared_ptr<MsgPackMessage> Call(int32_t id, const std::vector<Field>& fields = {}) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    for (const auto& [name, value] : fields) request.put(std::string_view(name), value);
    return answers.Call(request);
  }
  // Replaces the seeded player's stored `part` with `state` (a fixture).
  void SetPart(const std::string& part, const json& state) {
    // Takes all parts, replaces one and puts all of them back, so whatever the test did to the
    // other parts is kept. Parts are stored as JSON text, hence the dump.
    auto parts = answers.Snapshot();
    parts[part] = state.dump();
    answers.Restore(parts);
  }
  // Returns a parsed copy: a change to it takes effect only through SetPart. A part that does not
  // exist throws and so fails the test.
  json Part(const std::string& part) { return json::parse(answers.Snapshot().at(part)); }

  // Holds the state that the calls of one test build on.
  SampleAnswers answers;
};

TEST_F(SamplePlayerCallsTest, SkillsAreLearnedLevelByLevelAndAResetGivesThePointsBackForItsPrice) {
  const auto points = [](const MsgPackMessage& reply) { return Cell(Table(reply, "/user/coin"), "skill_point"); };
  // Six points are exactly 1 + 2 + 3, the price of the three levels learned next, so the balance
  // must end at 0.
  EXPECT_EQ(points(*Call(MessageID::Login)), 6);
  // Skill 1's levels cost 1, 2 and 3 points and ask 50, 150 and 250 league
  // points; the player holds 320.
  for (int level = 1; level <= 3; ++level) {
    auto reply = Call(MessageID::Upgrade_Skill, {{"id", MsgPackValue(int32_t{1})}});
    ASSERT_TRUE(reply->succeeded()) << level << ": " << reply->error_message().value_or("");
    const json skill = Table(*reply, "/user/skill");
    EXPECT_EQ(Cell(skill, "ref_id"), 1);
    EXPECT_EQ(Cell(skill, "slot_id"), 1) << "one slot for the skill";
    EXPECT_EQ(Cell(skill, "level"), level);
  }
  EXPECT_EQ(points(*Call(MessageID::Login)), 0);
  struct Case {
    const char* what;
    int32_t id;
    int32_t code;
  };
  // The player has no points at this stage, yet the unknown skill 99 is refused as a bad reference
  // and not for lack of points: the skill is looked up before its price is weighed.
  const Case refusals[] = {{"no points left", 2, Error::INVALID_CONDITION}, {"no such skill", 99, Error::INVALID_REFERENCES}};
  for (const Case& c : refusals) {
    EXPECT_EQ(Call(MessageID::Upgrade_Skill, {{"id", MsgPackValue(c.id)}})->error_code(), c.code) << c.what;
  }
  // The reset costs 100 rubies.
  EXPECT_EQ(Call(MessageID::Reset_Skill)->error_code(), Error::NOT_ENOUGH_CASH);
  // Gives the player rubies by editing the stored state. The game table keeps its column names
  // under "c" and its rows under "r", so the column's position has to be found before the cell can
  // be set.
  json cards = Part("cards");
  // A reference, so that writing through it changes the cards object that is stored afterwards.
  json& game = cards["game"];
  size_t rubies = 0;
  while (game["c"][rubies] != "cash_system") ++rubies;
  // 130 and not 100, so that the 30 left over shows a price was taken and the balance was not just
  // cleared.
  game["r"][0][rubies] = 130;
  SetPart("cards", cards);
  auto reset = Call(MessageID::Reset_Skill);
  ASSERT_TRUE(reset->succeeded()) << reset->error_message().value_or("");
  EXPECT_EQ(points(*reset), 6);
  // The emptied slot is still sent as a row, with skill 0 in it.
  EXPECT_EQ(Cell(Table(*reset, "/user/skill"), "ref_id"), 0) << "the slot is emptied";
  EXPECT_EQ(Cell(Table(*reset, "/user/game"), "cash_system"), 30);
  // Only 30 rubies are left, too few for another reset, but the refusal is not about cash: having
  // nothing to reset is checked before the price.
  EXPECT_EQ(Call(MessageID::Reset_Skill)->error_code(), Error::INVALID_CONDITION) << "nothing learned to reset";
  // League points short of the level asked, and a skill at its last level.
  SetPart("skills", {{"skill_point", 20}, {"learned", {{1, 1, 3}, {2, 2, 5}}}});
  // With 20 points in hand the price is no obstacle, so this refusal can only come from the league
  // points asked for the level after 3.
  EXPECT_EQ(Call(MessageID::Upgrade_Skill, {{"id", MsgPackValue(int32_t{1})}})->error_code(), Error::INVALID_CONDITION);
  EXPECT_EQ(Call(MessageID::Upgrade_Skill, {{"id", MsgPackValue(int32_t{2})}})->error_code(), Error::ALREADY_COMPLETED);
  // Read from the stored state, not from a reply, so a silent deduction would show.
  EXPECT_EQ(Part("skills")["skill_point"], 20) << "refusals spend nothing";
}

TEST_F(SamplePlayerCallsTest, SkinsAndEmoticonsAreEquippedFromWhatThePlayerOwns) {
  // The player owns skin 2 and emoticons 1 and 3 and has nothing equipped. The empty lists are
  // spelled json::array() because bare braces would not make an array.
  SetPart("wardrobe", {{"skins", {2}}, {"emoticons", {1, 3}}, {"worn", json::array()}, {"board", json::array()}});
  struct Skin {
    const char* what;
    int32_t actor;
    int32_t skin;
    int32_t code;  // 0: equipped
  };
  // Each refusal breaks one rule. Skin 2 is owned but belongs to actor 1000, so actor 1002 cannot
  // wear it; skin 3 exists for actor 1002 but is not owned. Skin 0 needs no owning.
  const Skin skins[] = {
      {"an owned skin", 1000, 2, 0},
      {"the basic look", 1002, 0, 0},
      {"no such actor", 99999, 0, Error::INVALID_REFERENCES},
      {"no such skin", 1000, 77, Error::INVALID_REFERENCES},
      {"another actor's skin", 1002, 2, Error::INVALID_PARAM},
      {"a skin not owned", 1002, 3, Error::INVALID_CONDITION},
  };
  for (const Skin& c : skins) {
    auto reply = Call(MessageID::Skin_Equip, {{"target_actor", MsgPackValue(c.actor)}, {"skin_id", MsgPackValue(c.skin)}});
    if (c.code != 0) {
      EXPECT_EQ(reply->error_code(), c.code) << c.what;
      // A refusal has no slot table to look at.
      continue;
    }
    ASSERT_TRUE(reply->succeeded()) << c.what;
    const json slot = Table(*reply, "/user/skin/skin_slot");
    EXPECT_EQ(Cell(slot, "target_actor"), c.actor) << c.what;
    EXPECT_EQ(Cell(slot, "skin_id"), c.skin) << c.what;
  }
  struct Board {
    const char* what;
    MsgPackValue ids;
    int32_t code;
  };
  // An id of 0 leaves its slot empty and may repeat, unlike a real emoticon: {1, 1} is refused
  // although emoticon 1 is owned. The list of five is refused for its length, though it names only
  // owned ones.
  const Board boards[] = {
      {"two owned in slots 1 and 3", Ints({1, 0, 3}), 0},
      {"one emoticon twice", Ints({1, 1}), Error::INVALID_PARAM},
      {"more than the four slots", Ints({1, 0, 0, 0, 3}), Error::INVALID_PARAM},
      {"not a list", MsgPackValue(int32_t{1}), Error::INVALID_PARAM},
      {"no such emoticon", Ints({9}), Error::INVALID_REFERENCES},
      {"one not owned", Ints({2}), Error::INVALID_CONDITION},
  };
  for (const Board& c : boards) {
    auto reply = Call(MessageID::Emoticon_Equip, {{"emoticon_id", c.ids}});
    // One expression serves both kinds of case: code 0 asks for success, any other for exactly
    // that code.
    EXPECT_EQ(c.code == 0 ? reply->succeeded() : reply->error_code() == c.code, true) << c.what;
  }
  // The login brings what was equipped; the refusals changed nothing.
  auto login = Call(MessageID::Login);
  const json worn = Table(*login, "/user/skin/skin_slot");
  // Two rows, one for each actor equipped above; the refused requests added none.
  ASSERT_EQ(worn["r"].size(), 2u);
  EXPECT_EQ(Cell(worn, "skin_id", 0), 2);
  const json board = Table(*login, "/user/skin/emoticon_slot");
  // Three ids were sent, yet four rows come back: the board always has its four slots.
  ASSERT_EQ(board["r"].size(), 4u);
  EXPECT_EQ(Cell(board, "emoticon_id", 0), 1);
  EXPECT_EQ(Cell(board, "emoticon_id", 1), 0);
  EXPECT_EQ(Cell(board, "emoticon_id", 2), 3);
  // This table lists the emoticons owned, not those placed on the board.
  EXPECT_EQ(Table(*login, "/user/skin/emoticon")["r"].size(), 2u);
}

// A mission claim naming one the player lacks completes none; the next
// login brings a claimed mission complete, so it is not claimed again.
TEST_F(SamplePlayerCallsTest, IconMissionsClaimedStayCompleteAtTheNextLogin) {
  const char* path = "/user/honor/player/icon/mission";
  // The mission must start out incomplete, or the checks for a completed one would prove nothing.
  EXPECT_EQ(Cell(Table(*Call(MessageID::Login), path), "complete"), false);
  // Mission 1 alone would be accepted, as the claim further down shows. Together with the unknown
  // 99 the whole list is refused, so the ids are checked before any mission is completed.
  EXPECT_EQ(Call(MessageID::Honor_Icon_MissionComplete, {{"list_mission_ref_id", Ints({1, 99})}})->error_code(), 3);
  EXPECT_EQ(Cell(Table(*Call(MessageID::Login), path), "complete"), false) << "the refused claim completed nothing";
  auto claim = Call(MessageID::Honor_Icon_MissionComplete, {{"list_mission_ref_id", Ints({1})}});
  ASSERT_TRUE(claim->succeeded());
  EXPECT_EQ(Cell(Table(*claim, path), "complete"), true);
  // The claim's own reply could be right without anything being stored; a new login shows that it
  // was.
  EXPECT_EQ(Cell(Table(*Call(MessageID::Login), path), "complete"), true);
}

TEST_F(SamplePlayerCallsTest, APlayersPreviousSeasonHasItsGamesWinsAndCards) {
  const auto season = [&](int32_t user) -> std::shared_ptr<Profile_PrevSeason> {
    auto reply = Call(MessageID::Profile_inner_PrevSeasonRecord, {{"user_id", MsgPackValue(user)}});
    // A refusal becomes null, which keeps it apart from a record that exists but is empty.
    return reply->succeeded() ? reply->get("profile_prevSeason")->AsRecord<Profile_PrevSeason>() : nullptr;
  };
  const auto ann = season(9101);
  ASSERT_NE(ann, nullptr);
  // The sizes are asserted before the first elements are read, so a missing row ends the test
  // instead of reading past the list.
  ASSERT_EQ(ann->list_user_season_record_game.size(), 1u);
  EXPECT_EQ(ann->list_user_season_record_game[0]->play_cnt, 112);
  EXPECT_EQ(ann->list_user_season_record_game[0]->last_league_ref_id, 6);
  ASSERT_EQ(ann->list_user_season_record_win.size(), 2u);
  EXPECT_EQ(ann->list_user_season_record_win[0]->hero_ref_id, 1000);
  EXPECT_EQ(ann->list_user_season_record_card.size(), 2u);
  const auto bo = season(9102);
  ASSERT_NE(bo, nullptr) << "a listed player with no earlier season";
  EXPECT_TRUE(bo->list_user_season_record_game.empty());
  // Three outcomes are kept apart: a player with a season, a listed player with an empty record,
  // and an unknown player refused with code 5.
  EXPECT_EQ(Call(MessageID::Profile_inner_PrevSeasonRecord, {{"user_id", MsgPackValue(int32_t{5555})}})->error_code(), 5);
}

TEST_F(SamplePlayerCallsTest, AnotherAccountsProfileIsItsOwnWithNoEarlierSeason) {
  // Another device logs in first, so the account looked at below is not the only one the server
  // knows.
  ASSERT_TRUE(Call(MessageID::Login, {{"uuid", MsgPackValue(std::string("device-a"))}})->succeeded());
  auto login = Call(MessageID::Login, {{"uuid", MsgPackValue(std::string("device-b"))}});
  const auto user = static_cast<int32_t>(login->getLong("client_id"));
  // Signs the request with the client and session ids that device-b's login returned, and asks
  // about that same user.
  const auto ask = [&](int32_t id) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    request.put(NetConst::Message_ClientID, MsgPackValue(user));
    request.put(NetConst::Message_SessionID, MsgPackValue(static_cast<int32_t>(login->getLong(NetConst::Message_SessionID))));
    request.put("user_id", MsgPackValue(user));
    return answers.Call(request);
  };
  auto reply = ask(MessageID::Profile_View);
  ASSERT_TRUE(reply->succeeded()) << reply->error_message().value_or("");
  // The profile travels as JSON text inside the message and has to be parsed on its own.
  const json profile = json::parse(*reply->get("profile")->Get<std::string>());
  // The third cell of the profile's only row read here is itself a table, with the columns that
  // Cell looks up.
  const json& game = profile["r"][0][2];
  EXPECT_EQ(Cell(game, "user_id"), user);
  EXPECT_EQ(Cell(game, "name"), "Player " + std::to_string(user));
  auto season = ask(MessageID::Profile_inner_PrevSeasonRecord);
  ASSERT_TRUE(season->succeeded());
  // No earlier season is a success with an empty list, not a refusal.
  EXPECT_TRUE(season->get("profile_prevSeason")->AsRecord<Profile_PrevSeason>()->list_user_season_record_game.empty());
}

TEST_F(SamplePlayerCallsTest, AnAccountsLastLoginIsFoundByUserIdAndByPlatformAccount) {
  auto login = Call(MessageID::Login, {{"uuid", MsgPackValue(std::string("device-a"))},
                                       {"pid_type", MsgPackValue(int32_t{3})},
                                       {"pid", MsgPackValue(std::string("g-123"))}});
  ASSERT_TRUE(login->succeeded());
  const int64_t user = login->getLong("client_id");
  const int32_t session = static_cast<int32_t>(login->getLong(NetConst::Message_SessionID));
  // The session belongs to the account that logged in above, so both ids go with each request.
  const auto ask = [&](int32_t id, const std::vector<Field>& fields) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    request.put(NetConst::Message_ClientID, MsgPackValue(static_cast<int32_t>(user)));
    request.put(NetConst::Message_SessionID, MsgPackValue(session));
    for (const auto& [name, value] : fields) request.put(std::string_view(name), value);
    return answers.Call(request);
  };
  auto by_id = ask(MessageID::USerLastLoginTimeByUserID, {{"user_id", MsgPackValue(static_cast<int32_t>(user))}});
  ASSERT_TRUE(by_id->succeeded());
  // The bound also tells the unit: a count in seconds would be near 1.7 billion, a thousand times
  // too small to pass.
  EXPECT_GT(by_id->getLong("latest_login_tick"), 1'700'000'000'000LL) << "Unix milliseconds";
  auto by_pid = ask(MessageID::UserLastLoginTimeByPID, {{"pid_type", MsgPackValue(int32_t{3})}, {"pid", MsgPackValue(std::string("g-123"))}});
  // Both lookups must lead to the same login, and asking must not move its time.
  EXPECT_EQ(by_pid->getLong("latest_login_tick"), by_id->getLong("latest_login_tick"));
  // The account is found by type and id together: g-123 was logged in under type 3, so type 1
  // finds nobody.
  EXPECT_EQ(ask(MessageID::UserLastLoginTimeByPID, {{"pid_type", MsgPackValue(int32_t{1})}, {"pid", MsgPackValue(std::string("g-123"))}})
                ->error_code(),
            Error::INVALID_PARAM)
      << "the same id of another platform";
  EXPECT_EQ(ask(MessageID::USerLastLoginTimeByUserID, {{"user_id", MsgPackValue(int32_t{4})}})->error_code(), Error::INVALID_PARAM);
}

TEST_F(SamplePlayerCallsTest, TheAccountLinkRewardIsGivenOnceByMail) {
  auto reward = Call(MessageID::Brenlow_Account_Link_Reward);
  ASSERT_TRUE(reward->succeeded());
  // The column name is matched letter by letter, so it has to be spelled here just as the server's
  // table spells it.
  EXPECT_EQ(Cell(Table(*reward, "/user/flag"), "brenlow_acacount_link_reward"), true);
  const json mails = Table(*Call(MessageID::Mail_Query), "/user/mail");
  int link_mails = 0;
  // Counts only the mails of type 50, as the mailbox may hold others; exactly one must be there
  // after the reward.
  for (size_t row = 0; row < mails["r"].size(); ++row) link_mails += Cell(mails, "type", row) == 50 ? 1 : 0;
  EXPECT_EQ(link_mails, 1);
  EXPECT_EQ(Call(MessageID::Brenlow_Account_Link_Reward)->error_code(), Error::ALREADY_COMPLETED);
  // The flag is part of the stored state and comes back with the login, not only in the reward's
  // own reply.
  EXPECT_EQ(Cell(Table(*Call(MessageID::Login), "/user/flag"), "brenlow_acacount_link_reward"), true);
}

TEST_F(SamplePlayerCallsTest, TheReplayListsAreRefusedWithoutALeagueToSearchIn) {
  // Wraps a search record with nothing but the league set.
  auto league = [](int32_t id) {
    auto conditions = std::make_shared<ReplaySearchConditions>();
    conditions->league_id = id;
    return MsgPackValue::Record(std::move(conditions));
  };
  // Both lists follow one rule: no conditions at all and league 0 are refused alike, and naming
  // league 2 is enough. Only success is checked here, not which replays come back.
  for (int32_t id : {MessageID::Searchable_Replay_Search, MessageID::Searchable_Replay_Recomm}) {
    EXPECT_EQ(Call(id)->error_code(), Error::REPLAY_SEARCH_CONDITION_FAILED) << id;
    EXPECT_EQ(Call(id, {{"search_conditions", league(0)}})->error_code(), Error::REPLAY_SEARCH_CONDITION_FAILED) << id;
    EXPECT_TRUE(Call(id, {{"search_conditions", league(2)}})->succeeded()) << id;
  }
}

}  // namespace
