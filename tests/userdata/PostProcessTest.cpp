// What the player data does after particular replies, with the match-end
// member, and when it chooses a slot's next quest.

#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "foundation/random/SharedRandom.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/quests/RefQuestGroup.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/PlayerProgression.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"

namespace {

using synctest::Add;
using synctest::Node;

// Keeps the ids of quests reported through AddTutorialQuestEvent, so a test can compare them; the
// other hooks keep their base behaviour.
struct TutorialEvents : PlayerProgression {
  std::vector<int32_t> completed;
  void AddTutorialQuestEvent(const RefQuest& quest) override { completed.push_back(quest.id); }
};

// Quest groups: 1 with four quests, 2 (performable checks), 3 (owned or
// early-access cards), 4 with one quest, 5 the beginner group of two.
std::string Quests() {
  // A type 4 row names a card in cond2: 201 asks for 2001, 202 for 2009. A type 5 row asks by
  // cond3 for a kind of card: 203 (cond3 1) wants a building, 204 (cond3 4) a flying unit. In
  // group 3 it is client_id that ties a quest to a card.
  return R"({"c":["id","group_id","type","cond2","cond3","client_id","goal"],"r":[)"
         R"([101,1,0,0,0,0,5],[102,1,0,0,0,0,5],[103,1,0,0,0,0,5],[104,1,0,0,0,0,5],)"
         R"([201,2,4,2001,0,0,5],[202,2,4,2009,0,0,5],[203,2,5,0,1,0,5],[204,2,5,0,4,0,5],)"
         R"([301,3,0,0,0,2001,5],[302,3,0,0,0,2009,5],[303,3,0,0,0,2777,5],)"
         R"([401,4,0,0,0,0,5],[501,5,0,0,0,0,5],[502,5,0,0,0,0,5]]})";
}

class PostProcess : public ::testing::Test {
 protected:
  PostProcess() {
    // The config row must have the id the constant names, so it is read from the constant; its
    // value, 2009, is what makes that card early access.
    const int32_t early = Const::MatchConfig_Casual_EarlyAccessCards[0];
    reftest::LoadFresh(
        {{"RefQuestGroup", R"({"c":["id"],"r":[[1],[2],[3],[4],[5]]})"},
         {"RefQuest", Quests()},
         {"RefActor", R"({"c":["id","type","is_air_unit"],"r":[[2001,2,false],[2009,2,true],[2777,1,false]]})"},
         {"RefMatchConfig", fmt::format(R"({{"c":["id","value"],"r":[[{},2009]]}})", early)}});
    // The tables are loaded before this point, and the old instance goes before Store() is used,
    // so no row of an earlier test is left over.
    UserDataManager::DestroyInstance();
    PlayerProgression::Install(&events_);
    Store().Init();
    // This login gives the player a tutorial row with quest_complete 1 and one owned card, 2001.
    // The tests read both: without the tutorial row, Store().tutorial() would have nothing to
    // point to.
    Store().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(
        R"({"sync_data":{"/user":{"/tutorial":{"":{"c":["quest_complete"],"r":[[1]]}},)"
        R"("/card":{"":{"c":["ref_id"],"r":[[2001]]}}}}})")));
  }
  ~PostProcess() override {
    // The hook points to the member events_, so it is taken out here, while events_ still exists;
    // members are destroyed after this body.
    PlayerProgression::Install(nullptr);
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  static UserDataManager& Store() { return UserDataManager::instance(); }
  // Quest slots as (slot, ref id, renew_seq).
  static void Slots(const std::string& rows) {
    // Sends the rows straight to SyncData, with no new login, so rows the store already holds take
    // part in the test. The packed node is a temporary that lives until the end of the whole
    // statement, which keeps get() valid during the call.
    Store().SyncData(logintest::PackNode(nlohmann::ordered_json::parse(
                         R"({"/user":{"/quest":{"":{"c":["slot_id","ref_id","state","renew_seq"],"r":[)" + rows +
                         "]}}}}"))
                         .get());
  }
  // A reply with `result` whose sync data sets the gold.
  static std::shared_ptr<MsgPackMessage> Reply(int32_t result, int64_t gold) {
    // logintest::Pack puts result 1 itself, so a reply with another result is put together here
    // and then written and read back in the same way. The gold is quoted in the table, as the
    // larger numbers of the other tests are.
    MsgPackMessage reply;
    reply.put("result", MsgPackValue(result));
    reply.put("sync_data", logintest::PackValue("sync_data", nlohmann::ordered_json::parse(fmt::format(
                                                                R"({{"/user":{{"/game":{{"":{{"c":["gold"],"r":[["{}"]]}}}}}}}})", gold))));
    return MsgPackMessage::Read(reply.Write());
  }

  TutorialEvents events_;
};

TEST_F(PostProcess, RepliesApplyTheirSyncDataAsEachOperationSays) {
  using Op = void (UserDataManager::*)(const MsgPackMessage&);
  // on_success and on_failure tell whether the sync data of a reply with result 1, or with result
  // 200, must reach the store.
  struct Case {
    const char* what;
    Op op;
    bool on_success, on_failure;
  } cases[] = {
      {"query friendship", &UserDataManager::PostProcess_QueryFriendshipMatch, true, true},
      {"trophy reward", &UserDataManager::PostProcess_Trophy_Reward, true, false},
      {"ad gacha", &UserDataManager::UpdateUserAdGacha, true, true},
      {"item use", &UserDataManager::PostProcess_Item_Use, false, false},
      {"quest start", &UserDataManager::PostProcess_Quest_Start, true, false},
      {"quest renew", &UserDataManager::PostProcess_Quest_RenewNow, true, false},
      {"shop buy", &UserDataManager::PostProcess_Shop_Buy, true, false},
      {"upgrade card", &UserDataManager::PostProcess_Upgrade_Card, true, false},
  };
  // The gold goes up with each reply, so a match can come from the present reply alone. Query
  // friendship gets 101 and 102 and applies both; trophy reward gets 103 and 104 and must stop at
  // 103; item use gets 107 and 108 and must leave the 106 that ad gacha set.
  int64_t gold = 100;
  for (const Case& c : cases) {
    for (bool success : {true, false}) {
      (Store().*c.op)(*Reply(success ? 1 : 200, ++gold));
      bool applied = Store().game_data() && Store().game_data()->gold == gold;
      EXPECT_EQ(applied, success ? c.on_success : c.on_failure) << c.what << (success ? " ok" : " failed");
    }
  }
  // A failed and a successful update together move the quest revision by one, not by two.
  int32_t revision = Store().quest_revision();
  Store().PostProcess_Quest_Update(*Reply(200, 1));
  Store().PostProcess_Quest_Update(*Reply(1, 1));
  EXPECT_EQ(Store().quest_revision(), revision + 1);
}

TEST_F(PostProcess, QuestCompleteWithTheTutorialCount) {
  Slots("[1,101,1,0]");
  auto reply = Reply(1, 5);
  // The first element is spelled out as std::pair to fix the element type; the braced ones after
  // it are converted to that type.
  for (auto [key, value] : {std::pair{"slot_id", 1}, {"progress", 5}, {"renew_count", 2}, {"tutorial_quest_complete", 3}}) {
    reply->put(key, MsgPackValue(value));
  }
  // Ticks are milliseconds: 60000 is one minute. The remaining time runs down from the moment the
  // reply is applied, so the check below asks for more than 59 seconds and not for exactly 60.
  reply->put("renew_remain_tick", MsgPackValue(int64_t{60000}));
  int32_t tutorial_revision = Store().tutorial()->revision();
  int32_t quests = Store().quest_revision();
  Store().PostProcess_Quest_Complete(*reply);
  auto quest = Store().FindQuest(1);
  // The slot began in state 1 with quest 101; completing it puts the state back to 0, while the
  // event still names 101.
  EXPECT_EQ(quest->state, 0);
  EXPECT_EQ(quest->progress, 5);
  EXPECT_EQ(quest->renew_count, 2);
  EXPECT_GT(quest->renew_remain_time(), std::chrono::seconds(59));
  EXPECT_EQ(Store().tutorial()->quest_complete, 3);
  EXPECT_EQ(Store().tutorial()->revision(), tutorial_revision + 1);
  EXPECT_EQ(events_.completed, (std::vector<int32_t>{101}));
  EXPECT_EQ(Store().quest_revision(), quests + 1);

  // A slot without a quest: nothing changes.
  auto other = Reply(1, 6);
  other->put("slot_id", MsgPackValue(3));
  Store().PostProcess_Quest_Complete(*other);
  EXPECT_EQ(Store().quest_revision(), quests + 1);
  // The gold is still the 5 of the first reply. The second had result 1 and carried 6, so the
  // missing quest stops its sync data too.
  EXPECT_EQ(Store().game_data()->gold, 5);
}

TEST_F(PostProcess, RewardSlotsAndAbVariants) {
  auto rewards = [](const std::string& rows) {
    Store().SyncData(logintest::PackNode(nlohmann::ordered_json::parse(
                         R"({"/user":{"/match":{"/reward":{"/slot":{"":{"c":["slot_id","reward_ref_id"],"r":[)" +
                         rows + "]}}}}}}"))
                         .get());
  };
  rewards("[1,5],[2,6]");
  EXPECT_FALSE(Store().IsMaxRewardSlot());
  // Slot 3 now has a row, but a reward_ref_id of 0 leaves the answer false.
  rewards("[3,0]");
  EXPECT_FALSE(Store().IsMaxRewardSlot());
  rewards("[3,7]");
  EXPECT_EQ(Store().IsMaxRewardSlot(), Store().match_reward_manager().reward_slot().size() == 3);

  // Slots 1 and 2 both hold type 2 with status 1, and the later one, id 8, is the answer. Slot 3
  // is of type 2 as well, but its status 0 means expired, so its 9 is passed over.
  Store().ab_manager().Update("/user/ab/test", *Node(R"({"c":["slot_id","ab_type","ab_id","status"],)"
                                                     R"("r":[[1,2,7,1],[2,2,8,1],[3,2,9,0],[4,3,4,1]]})"));
  EXPECT_EQ(Store().Get_AB_ID(2), 8);
  EXPECT_EQ(Store().Get_AB_ID(1), 0);
  // Type 3 has a row with status 1, slot 4 with id 4, and still gives 0. A 0 therefore doesn't
  // prove that the type has no row.
  EXPECT_EQ(Store().Get_AB_ID(3), 0);
}

TEST_F(PostProcess, NormalChoiceLeavesOutHeldAndOfferedQuests) {
  Slots("[1,101,1,12],[2,102,1,12],[3,301,1,12]");
  // Slot 1 draws from group 1. It holds 101 itself, slot 2 holds 102, and this offers 103 to slot
  // 3, so 104 is the one quest left and the result needs no seed.
  Store().FindQuest(3)->next_ref_quest(RefDataManager::GetRefData<RefQuest>(103));
  auto slot = Store().FindQuest(1);
  ASSERT_TRUE(Store().ChooseNextQuest(*slot));
  EXPECT_EQ(slot->next_ref_quest()->id, 104);
  // A slot at 12 stays at 12; the beginner slots below go from 10 to 11 and from 11 to 12.
  EXPECT_EQ(slot->next_renew_seq(), 12);

  // Group 4 has one quest: it is chosen though the slot holds it.
  UserQuest single;
  // This row is a local that the store doesn't hold, and the normal choice is called directly, so
  // the group follows from slot_id 4 alone.
  single.slot_id = 4;
  single.ref_id = 401;
  ASSERT_TRUE(Store().ChooseNextQuest_Normal(single));
  EXPECT_EQ(single.next_ref_quest()->id, 401);
}

TEST_F(PostProcess, SeededDrawsPickEveryCandidate) {
  // With ref id 0 the slot holds no quest, so all four of group 1 can be drawn.
  Slots("[1,0,0,12]");
  auto slot = Store().FindQuest(1);
  // The seed makes the 200 draws repeat from run to run. With even draws, the chance of missing
  // one of four quests would be vanishingly small anyway.
  SharedRandom::Seed(7);
  std::set<int32_t> picked;
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(Store().ChooseNextQuest(*slot));
    picked.insert(slot->next_ref_quest()->id);
    // The offer is taken back so that the next round starts, like the first, from a slot with
    // nothing offered.
    slot->next_ref_quest(nullptr);
  }
  EXPECT_EQ(picked, (std::set<int32_t>{101, 102, 103, 104}));
}

TEST_F(PostProcess, SlotConditionsWithEarlyAccessCards) {
  // Owned: 2001 (ground unit). Early access: 2009 (air unit).
  auto quest = [](int32_t id) { return RefDataManager::GetRefData<RefQuest>(id); };
  EXPECT_TRUE(Store().CanPerformable(*quest(201)));   // owns 2001
  EXPECT_TRUE(Store().CanPerformable(*quest(202)));   // 2009 is early access
  EXPECT_FALSE(Store().CanPerformable(*quest(203)));  // no building owned or early
  EXPECT_TRUE(Store().CanPerformable(*quest(204)));   // the early card flies
  EXPECT_TRUE(UserDataManager::isEarlyAccessCard(2009));
  EXPECT_FALSE(UserDataManager::isEarlyAccessCard(2777));

  // At renew_seq 12 slot 3 is past the beginner quests and draws from group 3; at 10, in the next
  // test, the same slot gets a quest of group 5.
  Slots("[3,0,0,12]");
  auto slot = Store().FindQuest(3);
  std::set<int32_t> picked;
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(Store().ChooseNextQuest(*slot));
    picked.insert(slot->next_ref_quest()->id);
    slot->next_ref_quest(nullptr);
  }
  EXPECT_EQ(picked, (std::set<int32_t>{301, 302}));  // 303's card is neither owned nor early
}

TEST_F(PostProcess, BeginnerSlots) {
  Slots("[2,501,1,10],[3,0,0,10]");
  auto third = Store().FindQuest(3);
  // Slot 2 holds 501, the first of the two beginner quests, so slot 3 can get nothing but 502.
  ASSERT_TRUE(Store().ChooseNextQuest(*third));
  EXPECT_EQ(third->next_ref_quest()->id, 502);
  EXPECT_EQ(third->next_renew_seq(), 11);

  // Slot 2 on 501 after its start: the group's next quest.
  Slots("[2,501,1,11],[3,0,0,11]");
  // Slot 3 still offers 502 from the step above; it must let go of it before slot 2 can be given
  // that quest.
  third->next_ref_quest(nullptr);
  auto second = Store().FindQuest(2);
  // 501 is the highest quest of the group that a slot is on, and the choice for slot 2 goes on
  // from there to 502.
  EXPECT_EQ(Store().GetQuestMaxRefID(*RefQuestGroup::GetGroup(5)), 501);
  ASSERT_TRUE(Store().ChooseNextQuest(*second));
  EXPECT_EQ(second->next_ref_quest()->id, 502);

  // A slot past the beginner quests: -1, so the normal choice of group 2.
  Slots("[2,501,1,12],[3,0,0,11]");
  EXPECT_EQ(Store().GetQuestMaxRefID(*RefQuestGroup::GetGroup(5)), -1);
  // Slot 2 at 12 has ended the beginner run, so slot 3 at 11 now draws from its own group 3 and
  // moves on to 12.
  third->renew_seq = 11;
  ASSERT_TRUE(Store().ChooseNextQuest(*third));
  EXPECT_EQ(third->next_ref_quest()->group_id, 3);
  EXPECT_EQ(third->next_renew_seq(), 12);
}

// Builds a match-end member with one entry for each way a result key can go: read, of the wrong
// type, known but without a result, and unknown. A null `sync` leaves the member's sync_data as it
// was made.
MatchEndSecondAckMember Member(std::shared_ptr<SyncData> sync) {
  MatchEndSecondAckMember member;
  if (sync) member.sync_data = *sync;
  auto& r = member.match_result;
  r.emplace("team_0_mvp_type", MsgPackValue(2));
  r.emplace("team_1_mvp_member_id", MsgPackValue(77));
  r.emplace("rematch_code", MsgPackValue(std::string("R3X")));
  r.emplace("rematch_end_time_tick", MsgPackValue(5000));
  // 9000000000 doesn't fit in 32 bits, so this entry shows that the tick is carried at full width.
  r.emplace("rematch_remain_time_tick", MsgPackValue(int64_t{9000000000}));
  r.emplace("team_1_mvp_type", MsgPackValue(std::string("two")));  // wrong type: skipped
  r.emplace("updated_challenge_mode_rank", MsgPackValue(12));
  r.emplace("is_season_changed", MsgPackValue(true));
  r.emplace("penalty_guard_cp", MsgPackValue(1));
  r.emplace("mystery", MsgPackValue(1));
  return member;
}

TEST_F(PostProcess, MatchEndMemberReachesScoreSeasonAndScreens) {
  auto sync = Node();
  auto user = Add(*sync, "user", Node());
  auto mode = Add(*user, "challengemode", Node());
  Add(*mode, "score", Node(R"({"c":["hero_ref_id","cur_season_highest_score"],"r":[[1101,1500]]})"));
  engine::LogCapture log;
  // Sets the high score from before the match. It must outlive the apply: the row brings 1500
  // while pre_high_score stays 1200, so a screen can show the gain.
  Store().challenge_mode_data_manager().match_end_score_info.Clear(1200);
  MatchEndResults results = Store().ApplyMatchEndAckMember(Member(sync));
  const auto& score = Store().challenge_mode_data_manager().match_end_score_info;
  EXPECT_EQ(score.score_info->cur_season_highest_score, 1500);
  EXPECT_EQ(score.pre_high_score, 1200);
  EXPECT_EQ(score.updated_rank, 12);
  EXPECT_TRUE(Store().IsChangeSeason(UserDataManager::kChallenge));
  EXPECT_EQ(results.mvp_type[0], 2);
  // The text "two" was skipped, so team 1 has no type at all, while its member id, from a separate
  // key, still came through.
  EXPECT_FALSE(results.mvp_type[1]);
  EXPECT_EQ(results.mvp_member_id[1], 77);
  EXPECT_EQ(results.rematch_code, "R3X");
  EXPECT_EQ(results.rematch_end_time_tick, 5000);
  EXPECT_EQ(results.rematch_remain_time_tick, 9000000000);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "unknown match_result key[mystery]"));
  // penalty_guard_cp is a known key, so it passes without the log line that mystery gets.
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "unknown match_result key[penalty_guard_cp]"));

  MatchEndSecondAckMember wrong;
  wrong.match_result.emplace("rematch_end_time_tick", MsgPackValue(std::string("soon")));
  // The tick comes as text, so it is not taken and the result keeps its default of -1. The member
  // has no sync data either, which costs a warning and doesn't stop the results from being
  // returned.
  EXPECT_EQ(Store().ApplyMatchEndAckMember(wrong).rematch_end_time_tick, -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "sync_data is null!!"));
}

}  // namespace
