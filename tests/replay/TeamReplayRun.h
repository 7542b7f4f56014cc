#pragma once
// Replaying a team match's log in the fixture's engine, and the check that a
// replay equals the live match frame for frame.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "match/team/TeamMatchFixture.h"
#include "replay/MatchManager_Replay.h"
#include "support/ReplayStateHash.h"

namespace team_test {

// Replays `log` as member `viewer` sees it, for at most `frames` + 10
// ticks; the frame and state hash after each new frame.
inline std::vector<std::pair<int32_t, uint64_t>> ReplayAs(TeamMatchFixture& fixture, std::shared_ptr<MatchLog> log,
                                                          int32_t viewer, int32_t frames) {
  MatchManager_Replay* r = MatchManager_Replay::InitSingleton_Replay();
  r->PrepareMatch(MatchManager_Replay::MakeEntry(std::move(log), ClientOf(viewer)));
  std::vector<std::pair<int32_t, uint64_t>> seen;
  EXPECT_TRUE(r->StartGame_Replay()) << r->refusal();
  if (!r->start_game()) return seen;
  EXPECT_EQ(r->player()->member_id(), viewer);
  r->setMatchReady();
  for (int32_t t = 0; t < frames + 10 && !r->replay_finished(); ++t) {
    const int32_t before = r->frame();
    fixture.Tick();
    if (r->frame() != before) seen.emplace_back(r->frame(), ReplayStateHash(*r));
  }
  return seen;
}

// `live` holds the hash after frame 1, 2, ...
inline void ExpectSameAsLive(const std::vector<uint64_t>& live, const std::vector<std::pair<int32_t, uint64_t>>& seen) {
  ASSERT_EQ(seen.size(), live.size());
  for (const auto& [frame, hash] : seen) {
    ASSERT_EQ(hash, live[static_cast<size_t>(frame - 1)]) << "first difference at frame " << frame;
  }
}

}  // namespace team_test
