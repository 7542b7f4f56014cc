// The player data manager: the login, the dispatch of sync trees to their
// owners, and the push of local changes.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/SyncTestTree.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"

namespace {

using synctest::Add;
using synctest::Node;

// Records what the manager sends and answers when the test says.
struct FakeServer : UserDataServer {
  std::vector<int32_t> heroes;
  // One entry per request, so the tests can tell three slots in one request from three requests.
  std::vector<std::vector<int32_t>> quest_slots;
  // The callbacks wait here until Answer, which lets a test run frames, or log in again, while a
  // request is still open.
  std::vector<ResultCallback> pending;
  // RecordingProgression writes into this same list, so the order between server calls and upward
  // calls can be checked.
  std::vector<std::string> calls;
  std::string excluded = R"({"c":["id"],"r":[[110],[120]]})";
  int32_t grade = 0;

  void ChangeHero(int32_t hero, ResultCallback done) override {
    heroes.push_back(hero);
    pending.push_back(std::move(done));
  }
  void Quest_UpdateMulti(const std::vector<int32_t>& slots, const std::vector<int32_t>&, ResultCallback done) override {
    quest_slots.push_back(slots);
    pending.push_back(std::move(done));
  }
  // Unlike the two requests above, this one answers inside the call, so the excluded cards are in
  // place by the time the login returns.
  void QueryExcludedCardList(ReplyCallback done) override {
    calls.push_back("QueryExcludedCardList");
    MsgPackMessage reply;
    reply.put("result", MsgPackValue(1));
    reply.put("list_result", MsgPackValue(excluded));
    done(reply);
  }
  int32_t user_grade() const override { return grade; }
  // Answers every request sent so far.
  void Answer(int32_t result) {
    // The list is moved out before the callbacks run: a callback may send a new request, which
    // would add to the list while it is being walked. Such a request waits for the next Answer.
    auto answers = std::move(pending);
    pending.clear();
    for (auto& done : answers) done(result);
  }
};

// The upward calls of the login, into the same list as the server's.
struct RecordingProgression : PlayerProgression {
  std::vector<std::string>& calls;
  explicit RecordingProgression(std::vector<std::string>& c) : calls(c) {}
  void AddQuestEvent(int32_t type, int32_t parameter) override {
    calls.push_back("quest_event " + std::to_string(type) + " " + std::to_string(parameter));
  }
  void RefreshGuildAfterLogin() override { calls.push_back("guild"); }
  void RefreshDerived() override { calls.push_back("derived"); }
  void InitClientServices() override { calls.push_back("services"); }
  // The id is left out of the record; the login test checks when the call comes, not with what.
  void SetMatchLogServerID(int32_t) override { calls.push_back("match_log_server"); }
};

class UserDataManagerTest : public ::testing::Test {
 protected:
  UserDataManagerTest() {
    // Besides the quest and trophy rows, the tables need the single-mode config rows, whose ids
    // come from the constants. The normal and special stages both begin at level 1, the special
    // ones at id 101.
    reftest::LoadFresh({{"RefQuestGroup", R"({"c":["id"],"r":[[1]]})"},
                        {"RefQuest", R"({"c":["id","group_id","goal"],"r":[[501,1,5]]})"},
                        {"RefTrophy", R"({"c":["id","trophy_type","trophy_ref_id","trophy_count","require_count"],)"
                                      R"("r":[[11,6,0,1,10],[12,6,0,2,20]]})"},
                        {"RefSingleModeConfig",
                         fmt::format(R"({{"c":["id","value"],"r":[[{},1],[{},1],[{},101]]}})",
                                     GameConst::SingleMode::Config::normal_stage_begin_level,
                                     GameConst::SingleMode::Config::special_stage_begin_level,
                                     GameConst::SingleMode::Config::special_stage_begin_id)}});
    UserDataManager::DestroyInstance();
    // The server and the hooks are set before the manager is first used, so Init and the login
    // already reach the fakes.
    UserDataManager::SetServer(&server_);
    PlayerProgression::Install(&progression_);
    manager().Init();
  }
  ~UserDataManagerTest() override {
    PlayerProgression::Install(nullptr);
    // The manager is destroyed while server_ is still registered; after that the pointer is
    // cleared, because server_ ends with this fixture.
    UserDataManager::DestroyInstance();
    UserDataManager::SetServer(nullptr);
    RefDataManager::Clear();
  }
  static UserDataManager& manager() { return UserDataManager::instance(); }
  void Login() { manager().SetUserData(*logintest::Pack(logintest::ReadFixture("login_reply.json"))); }

  FakeServer server_;
  // Bound to server_.calls, so server_ must stay declared above it: members are built in order of
  // declaration.
  RecordingProgression progression_{server_.calls};
};

TEST_F(UserDataManagerTest, LoginBuildsTheRecordsAndLogsWhatItCannotPlace) {
  using Step = UserDataManager::LoginStep;
  // The steps are registered in another order than they run. ABResults comes first here and last
  // in the expected list, so the login's own order decides, not the order of registration.
  for (auto [step, name] : {std::pair{Step::ABResults, "ab step"}, {Step::AfterSync, "after_sync step"},
                            {Step::InitServices, "services step"}, {Step::RefreshDerived, "derived step"},
                            {Step::Catalogues, "catalogues step"}}) {
    // The closure keeps its own copy of the name, since it runs later, inside Login.
    manager().RegisterLoginStep(step, [this, name = std::string(name)](const MsgPackMessage&) {
      server_.calls.push_back(name);
    });
  }
  // Drops what Init may have recorded, so the list below starts with the login.
  server_.calls = {};

  engine::LogCapture log;
  Login();
  UserDataManager& m = manager();
  // The registered steps come after the manager's own work of the same stage: "derived" before
  // "derived step", "services" before "services step". The A/B step comes after the excluded cards
  // have been asked for.
  EXPECT_EQ(server_.calls,
            // The single-mode table sends its event, then the login its own.
            (std::vector<std::string>{"match_log_server", "quest_event 14 0", "quest_event 14 0", "guild",
                                      "after_sync step",
                                      "catalogues step", "derived", "derived step", "services", "services step",
                                      "QueryExcludedCardList", "ab step"}));

  ASSERT_TRUE(m.game_data());
  // Twelve billion is beyond 32 bits, so the gold must stay 64-bit all the way from the reply.
  EXPECT_EQ(m.game_data()->gold, 12000000000);
  EXPECT_EQ(m.player_name(), "GMaker");
  // A name is no proof of being an operator: only the server's grade is.
  EXPECT_FALSE(m.is_gm());
  EXPECT_TRUE(m.IsReviewServer());
  EXPECT_EQ(m.tutorial()->step_seq, 4);
  EXPECT_TRUE(m.flag_manager().flag()->brenlow_acacount_link_reward);
  EXPECT_EQ(m.ab_manager().dic_ab_test().size(), 1u);
  EXPECT_EQ(m.quest_list().size(), 3u);
  // More than a thousand years. Counted in nanoseconds, 64 bits end at about 292 years, so this
  // span would overflow in a finer unit than the ticks.
  EXPECT_GT(m.quest_manager().quest_renew()->next_refill_remain_time(), std::chrono::hours(24 * 365 * 1000));
  ASSERT_EQ(m.notify_map().size(), 1u);
  EXPECT_EQ(m.notify_map().at(1)->data, R"({"type":"guild"})");
  EXPECT_EQ(m.shared_data_manager().dic_client_skin.size(), 2u);
  EXPECT_EQ(m.shared_data_manager().dic_client_match_schedule.at(12)->array_next_schedule_remain_time_tick,
            (std::vector<int64_t>{1000, 2000}));
  EXPECT_EQ(m.refresh_interval()->UserNotify(), 30);
  // The reply has no such interval, and a missing one reads as -1, not 0.
  EXPECT_EQ(m.refresh_interval()->GuildSupportInfo(), -1);
  EXPECT_TRUE(m.CheckExceptionActors(120));
  EXPECT_FALSE(m.CheckExceptionActors(130));
  EXPECT_EQ(m.revision(), 1);
  EXPECT_EQ(m.league()->cur_season_max_point, 1500);  // raised to the current points

  // League: a different number than the player's; shop: no player row.
  EXPECT_TRUE(m.IsChangeSeason(UserDataManager::kLeague));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "-- Season Change !! -- Login"));
  EXPECT_FALSE(m.IsChangeSeason(UserDataManager::kShop));
  // Ticks are milliseconds, so this is one hour. It is the stored number, which doesn't run down;
  // the league times below do, and therefore are checked between 23 and 24 hours.
  EXPECT_EQ(m.RamainTickToChangeSeason(UserDataManager::kShop), 3600000);
  EXPECT_GT(m.RemainNextSeasonTime(UserDataManager::kLeague), std::chrono::hours(23));
  EXPECT_LT(m.RemainNextSeasonTimeHour(UserDataManager::kLeague), std::chrono::hours(24));
  // Challenge: the same season; skin: another number.
  EXPECT_FALSE(m.IsChangeSeason(UserDataManager::kChallenge));
  EXPECT_TRUE(m.IsChangeSeason(UserDataManager::kSkin));

  // Every owner's rows arrived.
  bool clear = true;
  EXPECT_TRUE(m.single_mode_data_manager().GetSinlgeModeState(1, 1, 2, clear));
  EXPECT_FALSE(clear);
  EXPECT_EQ(m.event_manager().EventTreasure().at(3)->prev_ticket_count(), 4);  // the login's count
  EXPECT_EQ(m.coin_manager().pre_card_pack_point(), 25);
  EXPECT_EQ(m.honor_system_manager().GetHeroEdgeId(1101), 2);
  EXPECT_EQ(m.season_info_manager().dic_season_profile().at(42).size(), 1u);
  EXPECT_GT(m.roulette_manager().dic_roulette().at(1)->available_remain_time(), std::chrono::minutes(59));
  EXPECT_EQ(m.attendance_manager().dic_attendance().size(), 1u);
  EXPECT_EQ(m.buff_manager().getUserBuff(9)->slot_id, 1);
  EXPECT_EQ(m.buff_manager().dic_global_buff_card_pack().at(4)->card_packs, (std::vector<int32_t>{10, 11}));
  EXPECT_EQ(m.skill_manager().dic_skill().at(1)->level, 2);
  EXPECT_LE(m.GetAd(1)->remain_time(), Util::Ticks::zero());
  EXPECT_EQ(m.email_manager().dic_email().size(), 1u);
  auto trophy = m.trophy_data_manager().TrophyMap().at(60000);
  trophy->UpdateState();
  EXPECT_EQ(trophy->CurState(), 1);
  // Unknown elements are reported at two levels, inside /user and at the root, and neither stops
  // the owners above from getting their rows.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "unknown user sync element!! : /mail"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "unknown sync element!! : /elsewhere"));
}

TEST_F(UserDataManagerTest, SecondLoginKeepsOnlyTheRowsUpdatedInPlace) {
  Login();
  // Held across the second login to compare the object itself, not just its values.
  std::shared_ptr<UserGameData> game = manager().game_data();
  // Leaves an unsent change behind, which the new login must drop and not send for the next
  // session.
  manager().quest_manager().dic_quest().at(1)->AddProgress(1);
  ASSERT_EQ(manager().dirty_count(), 1u);

  server_.excluded = R"({"c":["id"],"r":[[130]]})";
  // This reply has no sync data at all, so whatever is empty afterwards was emptied by the login
  // itself and not by a row.
  manager().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(R"({"server_config":2})")));
  UserDataManager& m = manager();
  // The game row is the exception: the same object stays, so a pointer taken before the login
  // still shows the current player.
  EXPECT_EQ(m.game_data(), game);
  EXPECT_FALSE(m.tutorial());
  EXPECT_FALSE(m.flag_manager().flag());
  EXPECT_TRUE(m.ab_manager().dic_ab_test().empty());
  EXPECT_TRUE(m.quest_list().empty());
  EXPECT_TRUE(m.notify_map().empty());
  EXPECT_TRUE(m.shared_data_manager().dic_client_skin.empty());
  EXPECT_FALSE(m.refresh_interval());
  EXPECT_FALSE(m.IsReviewServer());
  EXPECT_EQ(m.dirty_count(), 0u);
  // The excluded list is replaced, not merged: 120 was on the old list and is gone, 130 is new.
  EXPECT_FALSE(m.CheckExceptionActors(120));
  EXPECT_TRUE(m.CheckExceptionActors(130));
  EXPECT_FALSE(m.IsChangeSeason(UserDataManager::kLeague));
  EXPECT_TRUE(m.single_mode_data_manager().SingleModeMap().empty());
  EXPECT_FALSE(m.challenge_mode_data_manager().ChallengeModeData());
  EXPECT_TRUE(m.event_manager().EventTreasure().empty());
  EXPECT_FALSE(m.coin_manager().coin());
  EXPECT_TRUE(m.honor_system_manager().HeroEdgeMap().empty());
  EXPECT_TRUE(m.trophy_data_manager().TrophyMap().empty());
  EXPECT_TRUE(m.season_info_manager().dic_season_profile().empty());
  EXPECT_TRUE(m.roulette_manager().dic_roulette().empty());
  EXPECT_TRUE(m.buff_manager().dic_global_buff_card_pack().empty());
  EXPECT_FALSE(m.skin_manager().skin_system());
  EXPECT_TRUE(m.GetAd(1) == nullptr && m.email_manager().dic_email().empty());
}

TEST_F(UserDataManagerTest, OperatorOnlyByGrade) {
  // Set before the login. With the default grade of 0 the same reply, and the same name, give no
  // operator.
  server_.grade = 100;
  Login();
  EXPECT_TRUE(manager().is_gm());
}

TEST_F(UserDataManagerTest, MalformedPartsAreLoggedAndTheRestApplies) {
  Login();
  auto root = Node();
  auto user = Add(*root, "user", Node());
  // Three parts are broken, each in its own way: a number in place of a node, text that isn't
  // JSON, and a table with a 7 where a row should be. They account for the three errors counted
  // below.
  user->map_data.emplace("/game", MsgPackValue(5));  // not a node
  Add(*user, "tutorial", Node("{not json"));
  Add(*user, "notify", Node(R"({"c":["slot_id","data"],"r":[[2,"{}"],7]})"));
  // The largest 64-bit value, sent as text; it must arrive exactly, with no rounding through a
  // double and no overflow.
  Add(*user, "quest", Node(R"({"c":["slot_id","renew_remain_tick"],"r":[[2,"9223372036854775807"]]})"));
  Add(*user, "flag", Node(R"({"c":["brenlow_acacount_link_reward"],"r":[[false]]})"));

  engine::LogCapture log;
  manager().SyncData(root.get());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "invalid sync_data type!! - element[/game], type["));
  EXPECT_EQ(log.texts(engine::LogLevel::kError).size(), 3u);
  EXPECT_EQ(manager().tutorial()->step_seq, 4);
  // The new table also had a good row for slot 2, and it was not taken: one bad row rejects its
  // whole table, and what was held before stays.
  ASSERT_EQ(manager().notify_map().size(), 1u);  // the held row stays
  EXPECT_TRUE(manager().notify_map().contains(1));
  EXPECT_EQ(manager().quest_manager().dic_quest().at(2)->renew_remain_tick, INT64_MAX);
  EXPECT_FALSE(manager().flag_manager().flag()->brenlow_acacount_link_reward);
  // A null tree is accepted and ends in a warning.
  manager().SyncData(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "sync_data is null!!"));
}

TEST_F(UserDataManagerTest, HeroChangesWithinASecondGoAsOneRequest) {
  manager().ChangeHero(1102);  // before login: no row, nothing to change
  Login();
  // OnFrame takes the current time, not the time since the last frame; this call sets the start
  // from which the second is counted.
  manager().OnFrame(0.0f);
  std::shared_ptr<UserGameData> game = manager().game_data();
  int32_t revision = game->revision();
  // Choosing the same hero again leaves no mark, so nothing would be sent.
  manager().ChangeHero(1101);  // the hero already chosen
  EXPECT_EQ(manager().dirty_count(), 0u);
  manager().ChangeHero(1102);
  manager().ChangeHero(1103);
  // Both changes show locally at once, one revision each, although a single request will carry the
  // last of them.
  EXPECT_EQ(game->revision(), revision + 2);
  manager().OnFrame(0.5f);
  EXPECT_TRUE(server_.heroes.empty());
  manager().OnFrame(1.0f);
  EXPECT_EQ(server_.heroes, (std::vector<int32_t>{1103}));
  // Sending doesn't clear the mark; the answer does. Until then the change still counts as unsent.
  EXPECT_TRUE(game->is_dirty());
  server_.Answer(1);
  EXPECT_FALSE(game->is_dirty());
  // A further second passes without a second request, since the answer cleared the mark.
  manager().OnFrame(2.0f);
  EXPECT_EQ(server_.heroes.size(), 1u);
}

TEST_F(UserDataManagerTest, QuestsGoTogetherAndLostAnswersAreResentLater) {
  Login();
  manager().OnFrame(0.0f);
  // All three are marked before the next frame, so they fall into the same push.
  for (const auto& quest : manager().quest_list()) quest->AddProgress(1);
  manager().OnFrame(1.0f);
  ASSERT_EQ(server_.quest_slots, (std::vector<std::vector<int32_t>>{{1, 2, 3}}));

  // Lost answers: sent again after 1 s, then after 2 s.
  server_.Answer(71);
  // Result 71, like 72 below, counts as a lost answer: the marks stay and a new try is planned.
  // Lost at 1.0, the request is not repeated at 1.5 but at 2.0; lost again at 2.0, it waits until
  // 4.0, so 3.5 is still too early.
  EXPECT_EQ(manager().dirty_count(), 3u);
  manager().OnFrame(1.5f);
  EXPECT_EQ(server_.quest_slots.size(), 1u);
  manager().OnFrame(2.0f);
  EXPECT_EQ(server_.quest_slots.size(), 2u);
  server_.Answer(72);
  manager().OnFrame(3.5f);
  EXPECT_EQ(server_.quest_slots.size(), 2u);
  manager().OnFrame(4.0f);
  ASSERT_EQ(server_.quest_slots.size(), 3u);
  EXPECT_EQ(server_.quest_slots.back(), (std::vector<int32_t>{1, 2, 3}));

  // A refusal is the server's word: not sent again, the marks stay.
  server_.Answer(200);
  // The last of these times is more than a minute on, far past the waits of one and two seconds
  // seen above, so a retry that was merely delayed would show up.
  for (float t : {5.0f, 10.0f, 70.0f}) manager().OnFrame(t);
  EXPECT_EQ(server_.quest_slots.size(), 3u);
  EXPECT_TRUE(manager().quest_list().front()->is_dirty());
}

TEST_F(UserDataManagerTest, AnswerAfterANewLoginTouchesNothing) {
  Login();
  manager().OnFrame(0.0f);
  manager().ChangeHero(1102);
  manager().OnFrame(1.0f);
  ASSERT_EQ(server_.heroes.size(), 1u);
  Login();
  // A lost answer would normally plan a resend, but this request belongs to the login before. The
  // game row is the same object in both logins, so the row alone can't tell the late callback that
  // it is out of date.
  server_.Answer(71);
  EXPECT_EQ(manager().dirty_count(), 0u);
}

}  // namespace

#include "engine/Engine.h"
#include "userdata/UserDataBehaviour.h"

namespace {

// Runs the push through the engine's own ticks in place of hand-given times, and without the
// fixture, so it clears the shared instance itself at both ends.
TEST(UserDataBehaviourTest, FramesRunThePushOnTheGameClock) {
  UserDataManager::DestroyInstance();
  FakeServer server;
  UserDataManager::SetServer(&server);
  engine::Engine engine;
  UserDataBehaviour::AttachToScene(engine);
  UserDataManager& m = UserDataManager::instance();
  m.SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(
      R"({"sync_data":{"/user":{"/game":{"":{"c":["hero"],"r":[[1101]]}}}}})")));
  m.ChangeHero(1102);
  // At most 120 ticks of 1/60 s, two seconds of game time for a push that is due after one. The
  // loop ends as soon as the request is out, and the limit keeps a missing push from hanging the
  // test.
  for (int i = 0; i < 120 && server.heroes.empty(); ++i) engine.Tick(1.0 / 60.0);
  EXPECT_EQ(server.heroes, (std::vector<int32_t>{1102}));
  // The server is a local of this test, so the manager must lose the pointer before it goes out of
  // scope.
  UserDataManager::SetServer(nullptr);
  UserDataManager::DestroyInstance();
}

}  // namespace
