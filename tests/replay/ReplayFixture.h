#pragma once
// A recorded offline match on the sample data and its replay, both driven
// by the engine at the match's fixed step of 0.1 s, without a battlefield:
// the player is client 1001 on team 0, the computer member 1 on team 1. A
// script gives the player's inputs at chosen frames through the player's
// event queue, as the card hand would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"
#include "match/session/TimeScaleControl.h"
#include "net/wire/SyncConst.h"
#include "replay/MatchManager_Replay.h"
#include "support/ReplayStateHash.h"
#include "support/SampleMatchFixture.h"

namespace replay_test {

using testing_support::LoadSampleData;
using testing_support::Member;
using testing_support::SampleDeck;
using testing_support::StartRecord;

inline uint64_t RulesHash(const MatchManager& m) { return testing_support::ReplayStateHash(m); }

// A player's input at a frame: queued before the fixed step that runs it.
struct ScriptedInput {
  int32_t frame;
  std::function<void(MatchBrain& player)> give;
};

class ReplayFixture : public testing_support::SampleMatchFixture {
 public:
  // Plays `frames` frames live with the script and returns the rules hash
  // after each frame (index = frame - 1); the log's final frame is set as
  // the end of the match sets it.
  std::vector<uint64_t> PlayLive(int32_t frames, const std::vector<ScriptedInput>& script, int32_t difficulty = 0,
                                 int64_t match_id = 77) {
    MatchManager* m = MatchManager::InitSingleton();
    m->SetMatchType(4);
    m->SetTrainingOption(1, 1009, 1, difficulty);
    m->PrepareMatch(match_id, 3, "127.0.0.1", 0);
    EXPECT_TRUE(m->StartGame(StartRecord({Member(0, 1001, 0, 1000, 0), Member(1, 0, 1, 1009, difficulty)})));
    m->setMatchReady();
    std::vector<uint64_t> hashes;
    size_t next = 0;
    while (m->frame() < frames) {
      // The input for frame f is queued in the step that grants f.
      while (next < script.size() && script[next].frame <= m->reserved_frame() + 1) {
        script[next++].give(*m->player());
      }
      int32_t before = m->frame();
      Tick();
      if (m->frame() != before) hashes.push_back(RulesHash(*m));
    }
    live_log_ = recorder_->match_log_shared();
    live_log_->elapsed_frame = frames;
    return hashes;
  }

  // Sets a replay of `log` up, viewed by that user (or member), ready.
  MatchManager_Replay* StartReplay(std::shared_ptr<MatchLog> log, int32_t viewer_user_id = 1001,
                                   int32_t viewer_member = 0) {
    MatchManager_Replay* r = MatchManager_Replay::InitSingleton_Replay();
    std::shared_ptr<UserMatchLog4> entry = MatchManager_Replay::MakeEntry(std::move(log), viewer_user_id);
    entry->member_id = viewer_member;
    r->PrepareMatch(entry);
    if (!r->StartGame_Replay()) return nullptr;
    r->setMatchReady();
    return r;
  }

  // Ticks until the replay stops advancing (or `max_ticks`); the frame and
  // rules hash after each tick that ran frames. `each_tick` runs before
  // every tick.
  std::vector<std::pair<int32_t, uint64_t>> PlayReplay(
      MatchManager_Replay& r, int32_t max_ticks,
      const std::function<void(MatchManager_Replay&, int32_t)>& each_tick = {}) {
    std::vector<std::pair<int32_t, uint64_t>> seen;
    for (int32_t t = 0; t < max_ticks && !r.replay_finished(); ++t) {
      if (each_tick) each_tick(r, t);
      int32_t before = r.frame();
      Tick();
      if (r.frame() != before) seen.emplace_back(r.frame(), RulesHash(r));
    }
    return seen;
  }

  // Every observed frame's hash equals the live one of that frame.
  static void ExpectSameAsLive(const std::vector<uint64_t>& live,
                               const std::vector<std::pair<int32_t, uint64_t>>& seen) {
    for (const auto& [frame, hash] : seen) {
      ASSERT_GE(frame, 1);
      ASSERT_LE(static_cast<size_t>(frame), live.size());
      ASSERT_EQ(hash, live[static_cast<size_t>(frame - 1)]) << "first difference at frame " << frame;
    }
  }

  MatchLogRecorder* recorder_ = nullptr;
  std::shared_ptr<MatchLog> live_log_;

 protected:
  void InstallLog() override { recorder_ = MatchLogRecorder::Install(); }
  // The time scale goes back to normal with it.
  void RemoveLog() override {
    MatchLogRecorder::Uninstall();
    TimeScaleControl::reset();
  }
};

}  // namespace replay_test
