// The quest queue: passes at most twice a second (a match's end at the next
// frame), events posted during a pass wait, records come back to the pool
// once; and the quest types' rules on the events they read.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "match/progress/PerformQuest.h"
#include "match/progress/QuestRules.h"
#include "match/services/MatchProgression.h"
#include "net/tcp/TcpMapPacket.h"
#include "refdata/RefTablesFixture.h"
#include "support/SampleMatchFixture.h"
#include "refdata/quests/RefQuest.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/quests/UserQuest.h"
#include "userdata/UserDataManager.h"

namespace {

// Drives the quest queue and the rules behind it on a hand-ticked engine. The fixture swaps in
// nine small quest rows and gives the queue its own quests through quest_source, so the queue
// tests post with AddEvent, let time run with Frames and read progress off the quests. The rule
// tests skip the queue: they fill a record by hand or through QuestRules::FromMatch and pass it to
// QuestRules::Apply. PerformQuest, its quest source and the reference tables are shared by the
// whole process, so the destructor has to undo them for the tests that follow.
std::vector<UserQuest*>* g_quests = nullptr;
// Runs when a pass asks for its quests, which lets a test act in the middle of the pass; when
// empty, nothing extra happens.
std::function<void()> g_during_pass;

class PerformQuestTest : public ::testing::Test {
 protected:
  PerformQuestTest() : engine(Options()) {
    UserDataManager::DestroyInstance();
    // The program's sample data stays for the other tests: only the quest
    // tables are replaced, and put back afterwards.
    testing_support::LoadSampleData();
    // Quest rows: id, type, goal, group, c1..c3.
    reftest::LoadTables({{"RefQuestGroup", R"({"c":["id"],"r":[[1],[4]]})"},
                        {"RefQuest", R"({"c":["id","type","goal","group_id","cond1","cond2","cond3"],
        "r":[[1,7,9,1,205,0,0],[2,7,9,1,205,0,0],[3,1,99,1,0,0,0],[4,2,9,1,10,0,0],[5,12,1,1,0,0,0],
             [6,10,9,1,0,0,0],[7,14,99,1,0,0,0],[8,4,9,1,2,-1,3],[9,3,1,4,0,0,0]]})"}});
    g_quests = &quests;
    // The lambda returns a copy of the list, but its pointers still lead to the fixture's quests,
    // so progress made in a pass shows in the test.
    PerformQuest::quest_source = [] {
      if (g_during_pass) g_during_pass();
      return *g_quests;
    };
    queue = PerformQuest::instance();
  }
  ~PerformQuestTest() override {
    PerformQuest::DestroyInstance();
    PerformQuest::quest_source = nullptr;
    g_during_pass = nullptr;
    UserDataManager::DestroyInstance();
    std::vector<RefDataTableText> sample;
    for (auto& table : ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")) {
      if (table.first == "RefQuest" || table.first == "RefQuestGroup") sample.push_back(std::move(table));
    }
    reftest::LoadTables(sample);
  }
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  // The held list owns the quest and quests lends its pointer to the queue, so the returned
  // reference stays good when either vector grows. Slots count up from 1.
  UserQuest& Quest(int32_t ref_id) {
    auto q = std::make_shared<UserQuest>();
    q->slot_id = static_cast<int32_t>(held.size()) + 1;
    q->ref_id = ref_id;
    q->state = 1;
    held.push_back(q);
    quests.push_back(q.get());
    return *q;
  }
  // Ticks of 0.02 s; the 1e-9 keeps a rounding error in the summed t from adding one more.
  // Frames(0.52) is 26 ticks, just over the half second between passes.
  void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) engine.Tick(0.02);
  }
  static PerformQuestRecord End(int32_t type, bool win, int32_t log_type) {
    PerformQuestRecord r;
    r.type = type;
    r.end.win = win;
    r.end.log_match_type = log_type;
    return r;
  }

  // Declared before engine, since members are built in this order and Options() hands the engine
  // this clock's address.
  engine::ManualClock clock;
  engine::Engine engine;
  std::vector<std::shared_ptr<UserQuest>> held;
  std::vector<UserQuest*> quests;
  PerformQuest* queue = nullptr;
};

// Rows 1 and 2 both want 205, so one record serves two quests, while 206 matches neither. A pool
// of 2 afterwards means each record went back once, however many quests it advanced.
TEST_F(PerformQuestTest, OneEventAdvancesTwoQuestsAndReturnsOnce) {
  UserQuest& a = Quest(1);
  UserQuest& b = Quest(2);
  Frames(0.6);  // the first pass time passes empty
  queue->AddEvent(PerformQuest::UnitBuild, 205);
  queue->AddEvent(PerformQuest::UnitBuild, 206);
  Frames(0.6);
  EXPECT_EQ(a.progress, 1);
  EXPECT_EQ(b.progress, 1);
  EXPECT_EQ(queue->waiting_count(), 0u);
  EXPECT_EQ(queue->pool_size(), 2u);
}

TEST_F(PerformQuestTest, APostDuringAPassWaitsForTheNext) {
  UserQuest& a = Quest(1);
  Frames(0.6);
  g_during_pass = [this] {
    g_during_pass = nullptr;
    queue->AddEvent(PerformQuest::UnitBuild, 205);
  };
  queue->AddEvent(PerformQuest::UnitBuild, 205);
  // The first event is counted in this pass; the one posted by the hook stays queued, so progress
  // is 1 and not 2.
  Frames(0.52);
  EXPECT_EQ(a.progress, 1);
  EXPECT_EQ(queue->waiting_count(), 1u);
  Frames(0.52);
  EXPECT_EQ(a.progress, 2);
}

TEST_F(PerformQuestTest, AMatchEndRunsAtTheNextFrame) {
  UserQuest& replay = Quest(5);
  Frames(0.52);  // a pass just ran
  PerformQuestEvent end;
  end.type = PerformQuest::MatchEnd;
  queue->AddEvent(end);
  queue->AddEvent(PerformQuest::WatchReplay, 0);
  // Two frames, far short of the half second: the match end brings the pass forward, and the
  // replay event queued behind it is handled in the same pass.
  Frames(0.04);
  EXPECT_EQ(replay.progress, 1);
  EXPECT_EQ(queue->waiting_count(), 0u);
  Frames(1.0);
  EXPECT_EQ(replay.progress, 1);  // at its goal: no longer looked at
}

// Row 6 counts a completed quest of group 4. The second event carries no quest, so it could count
// again if its recycled record still held row 9; progress staying at 1 rules that out.
TEST_F(PerformQuestTest, ARecycledRecordKeepsNothing) {
  UserQuest& tutorial_quests = Quest(6);
  Frames(0.6);
  // A completed tutorial quest (group 4) of another type.
  queue->AddEvent(*RefDataManager::GetRefData<RefQuest>(9));
  Frames(0.52);
  EXPECT_EQ(tutorial_quests.progress, 1);
  PerformQuestEvent built;
  built.type = PerformQuest::CompleteQuest;  // a later event of the same kind without its quest
  queue->AddEvent(built);
  Frames(0.52);
  EXPECT_EQ(tutorial_quests.progress, 1);
}

// Scores belong to members by their position in array_member: 57 for member 0 and 9 for member 1.
// The gains of 5 and 0 fit one per full ten points, and member 2, who has no entry, gains nothing.
TEST_F(PerformQuestTest, DominateScoresFromTheSecondAck) {
  MatchEndSecondAckMember first, second;
  first.match_result.emplace("score", MsgPackValue(int32_t{57}));
  second.match_result.emplace("score", MsgPackValue(int32_t{9}));
  TcpMapPacket ack(16);
  ack.put("array_member", std::vector<MatchEndSecondAckMember>{first, second});
  PerformQuestEvent e;
  e.second_ack = &ack;
  PerformQuestRecord r;
  QuestRules::FromMatch(e, r);
  UserQuest& dominate = Quest(3);
  for (auto [member, gained] : std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {1, 0}, {2, 0}}) {
    // Each member starts from 0, so the expected value is that member's gain alone.
    dominate.progress = 0;
    r.end.member_id = member;
    QuestRules::Apply(dominate, r);
    EXPECT_EQ(dominate.progress, gained) << member;
  }
}

// One ack lacks the list and the other has an integer in its place. Both must leave the scores
// empty, which is not the same as a score of 0, and at least one warning must be logged.
TEST_F(PerformQuestTest, MalformedSecondAcksGiveNoScore) {
  engine::LogCapture log;
  TcpMapPacket missing(16);
  TcpMapPacket mistyped(16);
  mistyped.put("array_member", int32_t{5});
  for (const TcpMapPacket* ack : {&missing, &mistyped}) {
    PerformQuestEvent e;
    e.second_ack = ack;
    PerformQuestRecord r;
    QuestRules::FromMatch(e, r);
    EXPECT_FALSE(r.end.scores[0]);
    EXPECT_FALSE(r.end.scores[1]);
  }
  EXPECT_FALSE(log.texts(engine::LogLevel::kWarning).empty());
}

// A win counts for log types 1, 2 and 12. A training end has its own event type and gains nothing
// even when won; a lost match gains nothing either.
TEST_F(PerformQuestTest, WinsOfTheNormalMatchKinds) {
  UserQuest& wins = Quest(4);
  struct Case {
    PerformQuestRecord event;
    int32_t gained;
  };
  const std::vector<Case> cases = {
      {End(PerformQuest::MatchEnd, true, 1), 1},          {End(PerformQuest::MatchEnd, true, 2), 1},
      {End(PerformQuest::MatchEnd, true, 12), 1},         {End(PerformQuest::MatchEnd_Training, true, 4), 0},
      {End(PerformQuest::MatchEnd, false, 1), 0},
  };
  for (const Case& c : cases) {
    wins.progress = 0;
    QuestRules::Apply(wins, c.event);
    EXPECT_EQ(wins.progress, c.gained) << c.event.end.log_match_type;
  }
}

TEST_F(PerformQuestTest, WinsWithConditions) {
  UserQuest& q = Quest(8);  // at least 2 unlocked, a random hero, tier at most 3
  PerformQuestRecord r = End(PerformQuest::MatchEnd, true, 1);
  r.end.has_member = true;
  r.end.unlocked_count = 2;
  r.end.random_hero = true;
  r.end.tier = 3;
  QuestRules::Apply(q, r);
  EXPECT_EQ(q.progress, 1);
  // One over the limit of 3 while everything else still fits, so the next call adds nothing.
  r.end.tier = 4;
  QuestRules::Apply(q, r);
  // Back within the limit, so that the missing random hero alone decides the next call.
  r.end.tier = 3;
  r.end.random_hero = false;
  QuestRules::Apply(q, r);
  r.end.has_member = false;  // the log had no member of ours
  QuestRules::Apply(q, r);
  EXPECT_EQ(q.progress, 1);
}

// The number bought travels in param_i, so one event with 3 moves the quest by 3, not by 1.
TEST_F(PerformQuestTest, RoadShopBuysAddTheirCount) {
  UserQuest& q = Quest(7);
  PerformQuestRecord r;
  r.type = PerformQuest::BuyCard_RoadShop;
  r.param_i = 3;
  QuestRules::Apply(q, r);
  EXPECT_EQ(q.progress, 3);
}

}  // namespace
