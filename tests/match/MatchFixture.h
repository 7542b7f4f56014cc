#pragma once
// An offline or online match on the sample data, driven by the engine at a
// fixed step of 0.1 s: the local player is client 1001, the other member a
// computer player (offline) or client 2002 (online).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogService.h"
#include "match/session/MatchManager.h"
#include "match/session/MatchStateDigest.h"
#include "match/session/TimeScaleControl.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace match_test {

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

inline MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, int32_t hero) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = team;
  m.user_data.name = "member" + std::to_string(member_id);
  m.array_deck = SampleDeck(hero);
  m.bot_id = client_id == 0 ? 1 : 0;
  return m;
}

inline TcpMapPacket StartRecord(std::vector<MatchStartMember> members) {
  TcpMapPacket p(8);
  p.put("array_member", std::move(members));
  return p;
}

// A log part that records what the rules tell it.
class RecordingLog : public MatchPlayerLog {
 public:
  struct Record {
    PlayEvent event;
    int32_t frame;
  };
  void RecordPlayEvent(const PlayEvent& e, int32_t frame) override { events.push_back({e, frame}); }
  void Record_ManaGain(int32_t frame, float amount, int32_t type) override {
    (void)frame, (void)type;
    gained += amount;
    pending = true;
  }
  void Record_ManaSpent(int32_t frame, int32_t type, int32_t amount) override {
    (void)frame, (void)type;
    spent += amount;
    pending = true;
  }
  void flushDiffData(int32_t member_id, std::vector<SummeryData_Member>& list) override {
    if (!pending) return;
    pending = false;
    list.push_back({member_id, {}});
  }
  std::vector<Record> events;
  float gained = 0.0f;
  int32_t spent = 0;
  bool pending = false;
};

class RecordingLogService : public MatchLogService {
 public:
  MatchPlayerLog* CreatePlayerLog(MatchBrain& brain) override {
    logs.push_back(std::make_unique<RecordingLog>());
    by_member.resize(std::max<size_t>(by_member.size(), static_cast<size_t>(brain.member_id()) + 1));
    by_member[static_cast<size_t>(brain.member_id())] = logs.back().get();
    return logs.back().get();
  }
  std::vector<std::unique_ptr<RecordingLog>> logs;
  std::vector<RecordingLog*> by_member;
};

class MatchFixture : public ::testing::Test {
 public:
  void SetUp() override {
    LoadSampleData();
    engine_ = std::make_unique<engine::Engine>();
    engine_->time().setFixedDeltaTime(0.1f);
    server_ = engine_->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
    MatchServerLink::Install(server_);
    MatchLogService::Install(&logs_);
    TimeScaleControl::reset();
  }
  void TearDown() override {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    MatchLogService::Install(nullptr);
    MatchServerLink::Install(nullptr);
    engine_.reset();
  }

  // Starts a match and makes it ready; no frame has run yet.
  MatchManager& Start(bool offline = true, int32_t match_type = 4) {
    MatchManager* m = MatchManager::InitSingleton();
    m->SetMatchType(match_type);
    m->SetTrainingOption(1, 1002, 1, 0);
    m->PrepareMatch(1, 1, "127.0.0.1", 0);
    std::vector<MatchStartMember> members = {Member(0, 1001, 0, 1000), Member(1, offline ? 0 : 2002, 1, 1009)};
    EXPECT_TRUE(m->StartGame(StartRecord(members)));
    return *m;
  }
  // One rendered frame holding one fixed step.
  void Tick() { engine_->Tick(0.1); }

  MatchManager& m() { return *MatchManager::instance(); }

  std::unique_ptr<engine::Engine> engine_;
  LocalMatchServer* server_ = nullptr;
  RecordingLogService logs_;
};

}  // namespace match_test
