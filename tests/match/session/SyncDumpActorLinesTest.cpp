// The frame dump's actor lines: a walking unit with its crowd agent and
// path, the same unit without either, buildings with their countdown, and
// no line for an actor without an id.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "actors/CombatFixture.h"
#include "field/desync/SyncDebugger.h"
#include "field/navigation/rvo/Agent.h"

namespace combat_test {
namespace {

// The session's dump of every actor, reached from outside a session.
struct DumpAccess : MatchManager {
  static void Dump(MatchManager& m) { (m.*(&DumpAccess::DumpActorStatus))(); }
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
  return out;
}

// The line of the actor with this id (member and id are fields 1 and 2).
std::vector<std::string> LineOf(int id) {
  for (const std::string& line : SyncDebugger::GetWriter().lines()) {
    std::vector<std::string> f = Fields(line);
    if (f.size() > 2 && f[2] == std::to_string(id)) return f;
  }
  return {};
}

class SyncDumpActorLinesTest : public CombatTest {
 protected:
  ~SyncDumpActorLinesTest() override { SyncDebugger::SetEnabled(false); }
  void DumpNow() {
    SyncDebugger::SetEnabled(true);
    DumpAccess::Dump(*match);
  }
};

TEST_F(SyncDumpActorLinesTest, AUnitsLineHoldsItsAgentAndPathOnlyWhenItHasThem) {
  SpawnHall(P(0, -250), 0, 100);
  SpawnHall(P(0, 250), 1, 101);
  Unit* walker = SpawnUnit(UnitRow(996), P(0, -150), 0, 1);
  Unit* neighbour = SpawnUnit(UnitRow(996), P(3, -150), 0, 2);
  Step(1);
  walker->StartCommand_Gather(P(0, 150), 500);
  Step(3);
  ASSERT_NE(walker->RVOAgent(), nullptr);
  ASSERT_NE(walker->current_path_end(), nullptr);

  DumpNow();
  const std::vector<std::string> full = LineOf(1);
  const RVO::Agent& agent = *walker->RVOAgent();
  const size_t neighbours = agent.agentNeighbors_.Count();
  // frame, member, id, ref; position, destination; preferred velocity,
  // velocity, 3 counts, the neighbours; path length and end; step, "hp", hp.
  ASSERT_EQ(full.size(), 16 + neighbours);
  EXPECT_EQ(full[0], "0");
  EXPECT_EQ(full[1], "0");
  EXPECT_EQ(full[3], "996");
  EXPECT_EQ(full[8], std::to_string(neighbours));
  EXPECT_EQ(full[full.size() - 2], "hp");
  EXPECT_EQ(full.back(), "100.00");
  EXPECT_EQ(full[full.size() - 4][0], '(');  // the path end's position, after its length
  if (neighbours > 0) {
    EXPECT_EQ(full[11], std::to_string(neighbour->RVOAgent()->agent_id));
  }

  // Without an agent and without a path: the short line.
  RVO::Agent* saved_agent = walker->rvo_agent;
  auto* saved_end = walker->_current_path_end;
  walker->rvo_agent = nullptr;
  walker->_current_path_end = nullptr;
  DumpNow();
  const std::vector<std::string> bare = LineOf(1);
  walker->rvo_agent = saved_agent;
  walker->_current_path_end = saved_end;
  ASSERT_EQ(bare.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(bare.begin(), bare.begin() + 6),
            std::vector<std::string>(full.begin(), full.begin() + 6));
  EXPECT_EQ(bare[7], "hp");

  // A hall: position, "hp", hit points; no countdown once built.
  const std::vector<std::string> hall = LineOf(101);
  ASSERT_EQ(hall.size(), 7u);
  EXPECT_EQ(hall[1], "1");
  EXPECT_EQ(hall[5], "hp");
}

}  // namespace
}  // namespace combat_test
