// The research tree: the level in force for the player's league points, the
// upgrade states, the shown values and rates, and the upgrade request.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/http/MsgPackMessage.h"
#include "refdata/RefTablesFixture.h"
#include "foundation/util/Util.h"
#include "refdata/research/RefSkillLevel.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/managers/skills/SkillExtensionClass.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

constexpr const char* kSkillRows = R"({"c":["id","view_sequence"],"r":[[1,1],[2,2],[3,3],[4,4],[11,5]]})";
// Skill 1: 0/100/200 points; skill 2: 0/300/200; skill 3 needs 50 points and
// 20 skill points; skill 4 has no level 1; skill 11 gives 5 % off.
constexpr const char* kLevelRows = R"({"c":["id","level","league_point","skill_point","value","relative"],"r":[
  [1,1,0,2,0.1,false],[1,2,100,4,0.2,false],[1,3,200,10,0.3,false],
  [2,3,200,10,4.0,false],[2,1,0,2,2.5,false],[2,2,300,4,3.5,false],
  [3,1,50,20,5,false],[4,2,0,1,1,false],[11,1,0,1,-0.05,true]]})";

// Stands in for the server by recording each request and holding its reply until the test runs
// pending. There is room for one reply, so a second request overwrites an unanswered one.
class FakeSkillServer : public SkillServer {
 public:
  void Upgrade_Skill(int32_t id, Reply done) override {
    sent.push_back(id);
    pending = std::move(done);
  }
  void Reset_Skill(Reply done) override {
    ++resets;
    pending = std::move(done);
  }
  int resets = 0;
  std::vector<int32_t> sent;
  Reply pending;
};

class Skills : public ::testing::Test {
 protected:
  Skills() {
    // The player data is a singleton shared by the tests, so it is destroyed and set up anew to
    // start without learned skills.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    reftest::LoadFresh({{"RefSkill", kSkillRows}, {"RefSkillLevel", kLevelRows}});
    // The source returns the member as it is at the time of the question, so a test changes points
    // by assigning to standing, with no rebuild.
    skills.standing_source = [this] { return standing; };
    SkillManager_Client::SetServer(&server);
  }
  ~Skills() override {
    // The server pointer is static and points at a member of this fixture, so it must be taken
    // back before that member goes away.
    SkillManager_Client::SetServer(nullptr);
    skills.standing_source = nullptr;
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  // Rows of "slot_id,ref_id,level"; the views are rebuilt.
  void Learned(const std::string& rows) {
    // The records go in before Init, because the views are built from them. Tests fetch a skill
    // after this call for the same reason.
    UserDataManager::instance().skill_manager().Update(
        "/user/skill", *synctest::Node(R"({"c":["slot_id","ref_id","level"],"r":[)" + rows + "]}"));
    skills.Init();
  }
  std::shared_ptr<SkillData> Skill(int32_t id) { return skills.GetSkillData(id); }
  SkillManager_Client skills;
  SkillStanding standing;
  FakeSkillServer server;
};

TEST_F(Skills, AFallInLeaguePointsPutsALowerLevelInForce) {
  // Level 3 is learned, but its need of 200 points is not met at 150. Level 2, needing 100, is the
  // highest that holds.
  Learned("[1,1,3]");
  standing.cur_point = 150;
  auto skill = Skill(1);
  EXPECT_TRUE(skill->isPenalty(standing));
  EXPECT_EQ(skill->penalty_level(standing), 2);
  EXPECT_EQ(skills.GetCurrent_SKillLevel(1), 2);
  // The flag asks for the level in force, 0.2 at level 2. Without it the learned level 3 answers
  // with 0.3. The rate adds 1 to the value, hence 1.2.
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_OriValue(1, true), 0.2f);
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_OriValue(1, false), 0.3f);
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(1, true), 1.2f);
  EXPECT_EQ(skill->upgrade_state(standing), 1);
  // Under a penalty the view shows the step back to the learned level: from the 100 points of
  // level 2 to the 200 of level 3.
  EXPECT_EQ(skill->view_current_league_point(standing), 100);
  EXPECT_EQ(skill->view_need_league_point(standing), 200);

  standing.cur_point = 250;  // points are read at each question
  EXPECT_FALSE(skill->isPenalty(standing));
  // State 2 is the learned top level with its points met. No further level exists, so both needs
  // answer -1.
  EXPECT_EQ(skill->upgrade_state(standing), 2);
  EXPECT_EQ(skill->need_league_point(), -1);
  EXPECT_EQ(skill->need_skill_point(), -1);
  EXPECT_TRUE(skills.CheckPossibleUpgrade(1));
  EXPECT_EQ(skills.GetCurrent_SKillLevel(1), 3);
}

// Levels needing 0, 300 and 200 points at 250: the walk stops at level 2, so
// level 1 is in force, yet the learned level's own need is met.
TEST_F(Skills, TheWalkStopsAtTheFirstLevelThatFails) {
  Learned("[1,2,3]");
  standing.cur_point = 250;
  auto skill = Skill(2);
  EXPECT_EQ(skill->apply_skill_level(standing)->level, 1);
  EXPECT_FALSE(skill->isPenalty(standing));
  // Without a penalty this gives the learned level, while apply_skill_level above gives 1. The two
  // are not interchangeable when the needs do not rise with the level.
  EXPECT_EQ(skills.GetCurrent_SKillLevel(2), 3);
}

TEST_F(Skills, ShownValuesRoundHalvesToEvenAndAppliedValuesTruncate) {
  Learned("[1,2,1]");
  standing.cur_point = 500;
  auto skill = Skill(2);
  // Going from 2.5 to 2 looks the same under both rules. The next level's 3.5 tells them apart: it
  // is shown as 4 and applied as 3.
  EXPECT_EQ(skill->current_level_value(), 2);  // 2.5
  EXPECT_EQ(skill->next_level_value(), 4);     // 3.5
  EXPECT_EQ(skill->current_apply_level_value(standing), 2);
  EXPECT_EQ(skill->next_apply_level_value(standing), 3);
}

TEST_F(Skills, AnUnlearnedSkillIsJudgedByItsFirstLevel) {
  Learned("");
  // A skill without a learned record still gets a view, built on its first level. Its current
  // level is 0 and no level is in force, which does not count as a penalty.
  auto skill = Skill(3);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->current_level(), 0);
  EXPECT_EQ(skill->apply_skill_level(standing), nullptr);
  EXPECT_FALSE(skill->isPenalty(standing));
  struct Case {
    int32_t cur, best, skill_point, state;
    bool locked;
  };
  // Skill 3 needs 50 points and 20 skill points. At 40 points the state is 3 however many skill
  // points there are, and at 60 with only 10 skill points it is 4. The last case meets both needs
  // and gives 0, yet is locked, because the lock looks at the best points, 40, and not at the
  // current ones.
  for (const Case& c : std::vector<Case>{{40, 40, 99, 3, true}, {60, 60, 10, 4, false}, {60, 40, 20, 0, true}}) {
    standing = {c.cur, c.best, c.skill_point};
    EXPECT_EQ(skill->upgrade_state(standing), c.state) << c.cur << "/" << c.skill_point;
    EXPECT_EQ(skill->lock_state(standing), c.locked) << c.best;
  }
  EXPECT_FALSE(skills.CheckLearnedSkill());
}

TEST_F(Skills, RatesOfAddingAndMultiplyingSkills) {
  Learned("");
  // The static helper answers 1 for level 0. The manager instead tells unlearned skills apart: 0
  // for skill 3, whose row is not relative, and the neutral factor 1 for skill 11, whose row is.
  // An unknown id gives 0.
  EXPECT_FLOAT_EQ(SkillExtensionClass::getSkillLevel_ValueRate(3, 0), 1.0f);
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(3, true), 0.0f);
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(11, true), 1.0f);
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(99, true), 0.0f);
  Learned("[1,11,1]");
  // A relative value is shown in percent, so -0.05 becomes -5. The rate is 1 - 0.05 = 0.95.
  EXPECT_FLOAT_EQ(SkillExtensionClass::GetSkillLevelValue(11, 1), -5.0f);
  EXPECT_EQ(Skill(11)->current_level_value(), -5);
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(11, true), 0.95f);
}

TEST_F(Skills, SkillsWithoutAFirstLevelOrUnknownAreLeftOut) {
  Learned("[1,4,2]");
  EXPECT_EQ(skills.list_skill_data().size(), 5u);  // the learned level 2 of skill 4 has its row
  Learned("[1,0,0]");  // the slot emptied
  // Once unlearned, skill 4 would have to be shown by its first level, which has no row, so it
  // drops out and four entries remain.
  EXPECT_EQ(Skill(4), nullptr);
  EXPECT_EQ(skills.list_skill_data().size(), 4u);
  // The top level comes from the level table and not from the views, so it is known even for the
  // skill left out. An unknown id gives -1 here but 0 as a current level.
  EXPECT_EQ(skills.GetSkillMaxLevel(4), 2);
  EXPECT_EQ(skills.GetSkillMaxLevel(99), -1);
  EXPECT_EQ(skills.GetCurrent_SKillLevel(99), 0);
  EXPECT_FALSE(skills.CheckPossibleUpgrade(99));
}

std::shared_ptr<MsgPackMessage> SkillSync(const std::string& rows) {
  // Builds a reply with code 1 whose sync_data holds user and then skill, the same place Learned
  // writes to directly. The root is moved into the reply last, as the variable is empty
  // afterwards.
  auto root = synctest::Node();
  auto user = synctest::Add(*root, "user", synctest::Node());
  synctest::Add(*user, "skill", synctest::Node(R"({"c":["slot_id","ref_id","level"],"r":[)" + rows + "]}"));
  auto reply = MsgPackMessage::createFail(1, std::nullopt);
  reply->put("sync_data", MsgPackValue::Record(std::move(root)));
  return reply;
}

TEST_F(Skills, AnUpgradeIsCheckedSentAndRebuiltFromTheSync) {
  Learned("[1,1,1]");
  std::vector<int32_t> results;
  auto record = [&](int32_t r) { results.push_back(r); };
  standing.skill_point = 3;
  // Level 2 costs 4 skill points. With 3 the callback gets 1 at once and no request goes out.
  skills.CallProtocol_Update(1, record);
  EXPECT_TRUE(server.sent.empty());
  standing.skill_point = 4;
  skills.CallProtocol_Update(1, record);
  ASSERT_EQ(server.sent, std::vector<int32_t>{1});
  // The new level comes from the records in the reply. Learned is not called here, so the manager
  // itself must rebuild its views before Skill(1) is read.
  server.pending(*SkillSync("[1,1,2]"));
  EXPECT_EQ(Skill(1)->ref_skill_level->level, 2);
  standing.skill_point = 10;  // level 3's cost
  skills.CallProtocol_Update(1, record);
  // A refusal reports 2 and leaves the learned level as it was. The three results are therefore
  // too few points, done and refused.
  server.pending(*MsgPackMessage::createFail(7, "refused"));
  EXPECT_EQ(Skill(1)->current_level(), 2);
  EXPECT_EQ(results, (std::vector<int32_t>{1, 0, 2}));
}

// The reset costs 2,000 gold; the player has 1,000.
TEST_F(Skills, AResetShortOfGoldOffersTheGoldAndSendsNothing) {
  // LoadTables is used here instead of LoadFresh, so the skill tables from the constructor stay in
  // place. The config rows are keyed by the hash of their names, and the shop row is needed to
  // price the missing gold.
  reftest::LoadTables({{"RefSkillConfig", "{\"c\":[\"id\",\"value\"],\"r\":[[" +
                                              std::to_string(Util::MakeHashCode("skill_reset_payment_type")) + ",10],[" +
                                              std::to_string(Util::MakeHashCode("skill_reset_payment_amount")) +
                                              ",2000]]}"},
                       {"RefShop", R"({"c":["id","type","amount","price"],"r":[[1,2,1000,10]]})"}});
  Learned("[1,1,2]");
  // The reset pays through the shared instance, so the test has to set up that one and not a local
  // manager.
  PartialBuyItemManager_Client& partial = PartialBuyItemManager_Client::instance();
  PartialBuyItemManager_Client::Wallet wallet{1000, 0};
  partial.wallet_source = [&] { return wallet; };
  int offers = 0;
  PartialBuyHooks hooks;
  hooks.spawn_partial_buy = [&](int64_t, int32_t, auto, auto) { ++offers; };
  PartialBuyItemManager_Client::SetHooks(std::move(hooks));
  std::vector<bool> results;
  // The callback gets false right away even though an offer is opened, which is the first of the
  // three results compared below.
  skills.CallProtocol_Reset([&](bool reset) { results.push_back(reset); });
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(server.resets, 0);

  wallet.gold = 2000;
  skills.CallProtocol_Reset([&](bool reset) { results.push_back(reset); });
  ASSERT_EQ(server.resets, 1);
  // The reply empties the slot, so after the rebuild no skill counts as learned.
  server.pending(*SkillSync("[1,0,0]"));
  EXPECT_FALSE(skills.CheckLearnedSkill());
  skills.CallProtocol_Reset([&](bool reset) { results.push_back(reset); });
  // The test's wallet is not charged and still holds 2,000, so this reset is sent as well and
  // fails only through the refused reply.
  server.pending(*MsgPackMessage::createFail(7, "refused"));
  EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
  // The source and the hook refer to locals of this test, and the instance outlives them, so both
  // are taken back here.
  partial.wallet_source = nullptr;
  PartialBuyItemManager_Client::SetHooks({});
}

// Without a points source the rate reads the league points from the player
// data at each question; the answer kept per skill follows a new sync of
// the points and a new learned level.
TEST_F(Skills, TheRateFromThePlayerDataFollowsTheLeaguePointsAndTheLevel) {
  // Clearing the source makes the manager read the points from the player data, which the lambda
  // below fills through a normal sync.
  skills.standing_source = nullptr;
  auto points = [](int32_t cur) {
    SyncData root;
    auto user = synctest::Node();
    synctest::Add(*user, "league", synctest::Node(R"({"c":["cur_point","total_season_max_point"],"r":[[)" +
                                                  std::to_string(cur) + ",300]]}"));
    root.map_data.emplace("/user", MsgPackValue::Record(user));
    UserDataManager::instance().SyncData(&root);
  };
  points(150);
  Learned("[1,1,3]");
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(1, true), 1.2f);  // level 2 in force
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(1, false), 1.3f);
  // Only the points change here and Init is not run, so an answer kept from 150 points must be
  // recognised as out of date. At 250 level 3 is in force and gives 1.3.
  points(250);
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(1, true), 1.3f);
  // Now the points stay and the level drops to 2, so the kept 1.3 has to give way to 1 + 0.2.
  Learned("[1,1,2]");
  EXPECT_FLOAT_EQ(skills.getCurrentSkillLevel_ValueRate(1, true), 1.2f);
}

}  // namespace
