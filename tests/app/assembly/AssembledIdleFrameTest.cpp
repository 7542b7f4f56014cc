// An idle frame of the assembled client in the lobby state allocates
// nothing: the root and every service it made, the interface's screens and
// the platform adapters all sit still without touching the heap.

#include "../../../bench/CountingAllocator.h"
#include "app/LobbyState.h"
#include "app/assembly/AssemblyFixture.h"

namespace assembly_test {
namespace {

TEST_F(AssemblyTest, AnIdleLobbyStateFrameOfTheAssembledRootAllocatesNothing) {
  StartRoot();
  Login(R"({"/game":{"":{"c":["gold"],"r":[["100"]]}}})");
  LobbyState::is_finish_startup = true;
  Frames(120);  // warm: the services' first passes are behind
  AnswerEveryCall();  // the login's own request

  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);

  // The counter sees a frame that does allocate: a notice shown.
  g_counting = true;
  UIInform::instance()->Single(UIInform::Type_Info, "A notice");
  engine.Tick(1.0 / 60.0);
  g_counting = false;
  EXPECT_GT(g_allocations.load(), 0);
  LobbyState::is_finish_startup = false;
}

}  // namespace
}  // namespace assembly_test
