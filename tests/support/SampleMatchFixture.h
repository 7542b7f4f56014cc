#pragma once
// A 1v1 match on the sample data as the match and replay tests set it up:
// the data loaded once per program, a ten-card deck around a hero, the start
// record's members, and a fixture with the engine at the match's fixed step
// of 0.1 s and the offline match server inside the client for client 1001.
// Each fixture installs the match's log its own way.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "match/session/MatchManager.h"
#include "match/session/TimeScaleControl.h"
#include "net/tcp/TcpMapPacket.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "userdata/match/MatchStartMember.h"

namespace testing_support {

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

// A member of the start record; client 0 is the computer (bot 1), playing
// at `difficulty`.
inline MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t team, int32_t hero,
                               int32_t difficulty = 0) {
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

inline TcpMapPacket StartRecord(std::vector<MatchStartMember> members) {
  TcpMapPacket p(8);
  p.put("array_member", std::move(members));
  return p;
}

class SampleMatchFixture : public ::testing::Test {
 public:
  void SetUp() override {
    LoadSampleData();
    engine_ = std::make_unique<engine::Engine>();
    engine_->time().setFixedDeltaTime(0.1f);
    server_ = engine_->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
    MatchServerLink::Install(server_);
    InstallLog();
    TimeScaleControl::reset();
  }
  void TearDown() override {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    RemoveLog();
    MatchServerLink::Install(nullptr);
    engine_.reset();
  }

  // One rendered frame holding one fixed step.
  void Tick() { engine_->Tick(0.1); }

  std::unique_ptr<engine::Engine> engine_;
  LocalMatchServer* server_ = nullptr;

 protected:
  // The match's log, installed before the match and removed after it.
  virtual void InstallLog() = 0;
  virtual void RemoveLog() = 0;
};

}  // namespace testing_support
