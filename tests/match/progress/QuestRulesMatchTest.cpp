// The quest rules that read the running match: the mine and population
// quests count once a match, and in-match happenings of a training match
// post nothing.

#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/progress/PerformQuest.h"
#include "match/progress/QuestRules.h"
#include "match/services/MatchProgression.h"
#include "match/services/MatchQuestEvents.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/quests/RefQuest.h"
#include "userdata/quests/UserQuest.h"

namespace {

// Counts what the match posts.
struct CountingProgression : MatchProgression {
  // Drops the event after counting it, so no quest rules run from a post here.
  void PerformQuest_AddEvent(const PerformQuestEvent& e) override { (void)e, ++posted; }
  int posted = 0;
};

// Surrounds each test with two quest rows, of types 15 and 16, and a progression that counts
// posts; the sample quest tables come back afterwards.
class QuestRulesInMatch : public match_test::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    reftest::LoadTables({{"RefQuestGroup", R"({"c":["id"],"r":[[1]]})"},
                         {"RefQuest", R"({"c":["id","type","goal","group_id","cond1"],"r":[[1,15,9,1,0],[2,16,9,1,0]]})"}});
    MatchProgression::Install(&progression);
  }
  void TearDown() override {
    // Taken out before the match is torn down, so nothing posted then reaches the counter and no
    // installed pointer to this member outlives the fixture.
    MatchProgression::Install(nullptr);
    MatchFixture::TearDown();
    std::vector<RefDataTableText> sample;
    for (auto& table : ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")) {
      if (table.first == "RefQuest" || table.first == "RefQuestGroup") sample.push_back(std::move(table));
    }
    reftest::LoadTables(sample);
  }
  static std::shared_ptr<UserQuest> Quest(int32_t ref_id) {
    auto q = std::make_shared<UserQuest>();
    q->slot_id = 1;
    q->ref_id = ref_id;
    q->state = 1;
    return q;
  }
  CountingProgression progression;
};

// Row 1 counts building 3 and row 2 building 5. The second event is identical and the goal of 9 is
// still far off, so it is the match id kept in last_issued_match_id that stops progress from
// reaching 2.
TEST_F(QuestRulesInMatch, MinesAndPopulationCountOnceAMatch) {
  Start(true, 2);
  for (auto [ref_id, building] : std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 5}}) {
    std::shared_ptr<UserQuest> held = Quest(ref_id);
    UserQuest& quest = *held;
    PerformQuestRecord activated;
    activated.type = PerformQuest::BuildingActivated;
    activated.param_i = building;
    QuestRules::Apply(quest, activated);
    QuestRules::Apply(quest, activated);
    EXPECT_EQ(quest.progress, 1) << ref_id;
    EXPECT_EQ(quest.last_issued_match_id(), MatchManager::instance()->match_id());
  }
}

// Match type 4 is the training match: can_perform_quest is false there, and both ways of posting
// stay silent.
TEST_F(QuestRulesInMatch, ATrainingMatchPostsNothingInMatch) {
  MatchManager& m = Start(true, 4);
  EXPECT_FALSE(m.can_perform_quest());
  MatchQuestEvents::OfPlayer(*m.player(), PerformQuestEvent::UnitBuild, 100);
  MatchQuestEvents::OfPlayerInput(*m.player(), 0, 1000, {});
  EXPECT_EQ(progression.posted, 0);
  // The same UnitBuild call in a match of type 2 does post, which shows that the 0 above comes
  // from the match type and not from a progression that was never reached.
  MatchManager& casual = Start(true, 2);
  MatchQuestEvents::OfPlayer(*casual.player(), PerformQuestEvent::UnitBuild, 100);
  EXPECT_EQ(progression.posted, 1);
}

}  // namespace
