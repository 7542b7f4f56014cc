// The match's facts for the client-judged missions: a match start gives a
// fresh collector (facts of a match before never carry over), the set-up
// and play of a match report into it, and a replay reports nothing.

#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/services/MatchFactSinks.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/UserMatchPlayerData.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

namespace {

// A session that says it is a replay, and nothing more.
class ReplayLike : public MatchManager {
 public:
  bool is_replay() const override { return true; }
  void MakeCurrent() { SetInstance(this); }
};

class FactSinks : public match_test::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    UserMatchPlayerData::Install();
  }
  void TearDown() override {
    MatchPlayerData::Install(nullptr);
    MatchFixture::TearDown();
  }
  static InfoCollecterClient& Facts() { return InfoCollecterClient::instance(); }
};

TEST_F(FactSinks, AMatchStartForgetsTheMatchBefore) {
  Facts().AddInfo_SuddenDeathMode();
  Facts().AddInfo_CampInfo(1);
  Start();
  EXPECT_FALSE(Facts()._sudden_death_mode);
  EXPECT_EQ(Facts()._build_camp_count, 0);
  EXPECT_EQ(Facts().hero_ref_id[0], 1000);  // the set-up after the reset
  EXPECT_EQ(Facts().hero_ref_id[1], 1009);
  MatchPlayerData::current().AddInfo_SuddenDeathMode();
  EXPECT_TRUE(Facts()._sudden_death_mode);
}

TEST_F(FactSinks, AReplayReportsNothing) {
  Start();
  engine::GameObject* o = engine_->CreateGameObject("Replay");
  auto* replay = o->AddComponent<ReplayLike>();
  replay->MakeCurrent();
  EXPECT_EQ(MatchFactSinks::Collector(), nullptr);
  MatchPlayerData::current().AddInfo_SuddenDeathMode();
  MatchPlayerData::current().AddInfo_MatchStart();
  EXPECT_FALSE(Facts()._sudden_death_mode);
  EXPECT_EQ(Facts().hero_ref_id[0], 1000);  // not reset either
}

}  // namespace
