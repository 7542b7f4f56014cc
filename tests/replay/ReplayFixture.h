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

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogRecorder.h"
#include "match/session/MatchManager.h"
#include "support/ReplayStateHash.h"
#include "net/wire/SyncConst.h"
#include "match/session/TimeScaleControl.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "replay/MatchManager_Replay.h"

namespace replay_test {

inline void LoadSampleData() {
  static bool loaded = false;
  if (loaded) return;
  engine::LogCapture quiet;
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
  loaded = true;
}

inline std::vector<BattleCardItem> SampleDeck(int32_t hero) {
  return {{hero, 1, 0}, {100, 1, 0}, {101, 1, 0}, {102, 1, 0}, {104, 1, 0},
          {400, 1, 0},  {401, 1, 0}, {2, 1, 0},   {10, 1, 0},  {407, 1, 0}};
}

inline MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, int32_t hero,
                               int32_t difficulty) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = team;
  m.user_data.name = "member" + std::to_string(member_id);
  m.array_deck = SampleDeck(hero);
  m.bot_id = client_id == 0 ? 1 : 0;
  m.bot_difficulty = client_id == 0 ? difficulty : 0;
  return m;
}

inline uint64_t RulesHash(const MatchManager& m) { return testing_support::ReplayStateHash(m); }

// A player's input at a frame: queued before the fixed step that runs it.
struct ScriptedInput {
  int32_t frame;
  std::function<void(MatchBrain& player)> give;
};

class ReplayFixture : public ::testing::Test {
 public:
  void SetUp() override {
    LoadSampleData();
    engine_ = std::make_unique<engine::Engine>();
    engine_->time().setFixedDeltaTime(0.1f);
    server_ = engine_->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
    MatchServerLink::Install(server_);
    recorder_ = MatchLogRecorder::Install();
    TimeScaleControl::reset();
  }
  void TearDown() override {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    MatchLogRecorder::Uninstall();
    MatchServerLink::Install(nullptr);
    TimeScaleControl::reset();
    engine_.reset();
  }

  void Tick() { engine_->Tick(0.1); }

  // Plays `frames` frames live with the script and returns the rules hash
  // after each frame (index = frame - 1); the log's final frame is set as
  // the end of the match sets it.
  std::vector<uint64_t> PlayLive(int32_t frames, const std::vector<ScriptedInput>& script, int32_t difficulty = 0,
                                 int64_t match_id = 77) {
    MatchManager* m = MatchManager::InitSingleton();
    m->SetMatchType(4);
    m->SetTrainingOption(1, 1009, 1, difficulty);
    m->PrepareMatch(match_id, 3, "127.0.0.1", 0);
    TcpMapPacket start(8);
    start.put("array_member", std::vector<MatchStartMember>{Member(0, 1001, 0, 1000, 0),
                                                            Member(1, 0, 1, 1009, difficulty)});
    EXPECT_TRUE(m->StartGame(start));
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

  std::unique_ptr<engine::Engine> engine_;
  LocalMatchServer* server_ = nullptr;
  MatchLogRecorder* recorder_ = nullptr;
  std::shared_ptr<MatchLog> live_log_;
};

}  // namespace replay_test
