// The match makes its computer members through the installed factory: with
// none a start with a computer member is refused, and the computer a
// factory makes has its graphs stepped once a frame, before its rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/pools/ObjectFactory.h"
#include "match/MatchFixture.h"
#include "match/brain/ComputerBrainFactory.h"
#include "match/brain/MatchBrain.h"

namespace match_test {
namespace {

// A computer member that notes what the match asks of it.
class NotingComputer : public MatchBrain {
 public:
  bool is_ai() const override { return true; }
  // The frame number goes into the note, so one list can show both the order of the calls and how
  // often they come.
  void StepGraphs() override { calls.push_back("graphs@" + std::to_string(frame())); }
  void doStep() override {
    // Noted before the base step, so entries stand in call order; the base rules still run.
    calls.push_back("rules@" + std::to_string(frame()));
    MatchBrain::doStep();
  }
  std::vector<std::string> calls;
};

class NotingFactory : public ComputerBrainFactory {
 public:
  // The match gets the brain; made just remembers it for the test, and is mutable because
  // CreateBot is const.
  MatchBrain* CreateBot(const MatchStartMember& m) const override {
    auto* brain = ObjectFactory::Pop<NotingComputer>();
    // A brain from the pool may have served before, so its old notes are cleared or they would
    // turn up in the comparison.
    brain->calls.clear();
    brain->Reset(m.user_data.team_type);
    brain->SetPlayer(m.user_data.member_id, 0, m.user_data, m.array_deck, m.guild_data);
    made = brain;
    return brain;
  }
  MatchBrain* PopTutorialOpponent() const override { return nullptr; }
  mutable NotingComputer* made = nullptr;
};

class ComputerMembersTest : public MatchFixture {
 public:
  void SetUp() override {
    MatchFixture::SetUp();
    // Install replaces the factory for the whole program, so the current one is kept here for
    // TearDown to put back.
    program_factory_ = ComputerBrainFactory::installed();
  }
  void TearDown() override {
    MatchFixture::TearDown();
    ComputerBrainFactory::Install(program_factory_);
  }

 private:
  const ComputerBrainFactory* program_factory_ = nullptr;
};

TEST_F(ComputerMembersTest, WithoutAFactoryOnlyAStartWithAComputerMemberIsRefused) {
  ComputerBrainFactory::Install(nullptr);
  // Started step by step instead of through Start(), because the test needs the return value of
  // StartGame.
  MatchManager* m = MatchManager::InitSingleton();
  m->SetMatchType(4);
  m->PrepareMatch(1, 1, "127.0.0.1", 0);
  {
    engine::LogCapture log;
    // The 0 in Member(1, 0, 1, 1009) makes it a computer member; the later start has 2002 there, a
    // person, and is accepted without a factory.
    EXPECT_FALSE(m->StartGame(StartRecord({Member(0, 1001, 0, 1000), Member(1, 0, 1, 1009)})));
    const std::vector<std::string> errors = log.texts(engine::LogLevel::kError);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "match start refused : no computer players installed for member 1"),
              errors.end());
  }
  // The refused start leaves no brains and no opponent behind, and the same manager can take
  // another start below.
  EXPECT_FALSE(m->is_match_started());
  EXPECT_TRUE(m->brains().empty());
  EXPECT_EQ(m->opponent(), nullptr);
  // Two people need no computer.
  EXPECT_TRUE(m->StartGame(StartRecord({Member(0, 1001, 0, 1000), Member(1, 2002, 1, 1009)})));
}

TEST_F(ComputerMembersTest, TheFactorysComputerHasItsGraphsSteppedBeforeItsRulesEachFrame) {
  NotingFactory factory;
  ComputerBrainFactory::Install(&factory);
  MatchManager& m = Start();
  ASSERT_NE(factory.made, nullptr);
  EXPECT_EQ(m.opponent(), factory.made);
  m.setMatchReady();
  // At most 20 ticks, so a match whose frames never advance fails the ASSERT instead of hanging.
  for (int32_t i = 0; i < 20 && m.frame() < 3; ++i) Tick();
  ASSERT_GE(m.frame(), 3);
  std::vector<std::string> expected;
  for (int32_t f = 1; f <= m.frame(); ++f) {
    expected.push_back("graphs@" + std::to_string(f));
    expected.push_back("rules@" + std::to_string(f));
  }
  // At frame 3 the list runs from graphs@1 and rules@1 to rules@3, six entries. Comparing whole
  // lists also catches a doubled call, a skipped frame or a step before frame 1.
  EXPECT_EQ(factory.made->calls, expected);
}

}  // namespace
}  // namespace match_test
