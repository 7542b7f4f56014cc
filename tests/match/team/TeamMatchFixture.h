#pragma once
// A team match of six online members on the sample data's map 300, driven
// frame by frame as a match server grants them: each step grants the next
// frame with the events given for it. No battlefield.
//
// Team 0: member 0 (sub, client 1001), 2 (main), 4 (sub).
// Team 1: member 1 (main), 3 (sub), 5 (sub).
// The main members stand away from the first places on purpose.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "match/brain/MatchBrain.h"
#include "match/team/MatchManager_Team3v3.h"
#include "match/server/MatchMessages.h"
#include "match/brain/PlayEvent.h"
#include "net/wire/SyncConst.h"
#include "match/session/TimeScaleControl.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/match/RefMatchConfig.h"

namespace team_test {

constexpr int32_t kTeamMatch = 12;
constexpr int32_t kTeamMap = 300;

inline void LoadSampleData() {
  // Once per program, whichever fixture loads it first.
  if (RefDataManager::ContainsRefData<RefMatchConfig>()) return;
  engine::LogCapture quiet;
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(std::string(PROJECT_DATA_DIR) + "/refdata")));
}

inline std::vector<BattleCardItem> SampleDeck(int32_t hero) {
  return {{hero, 1, 0}, {100, 1, 0}, {101, 1, 0}, {102, 1, 0}, {104, 1, 0},
          {400, 1, 0},  {401, 1, 0}, {2, 1, 0},   {10, 1, 0},  {407, 1, 0}};
}

inline int32_t ClientOf(int32_t member_id) { return 1001 + member_id; }

inline MatchStartMember TeamMember(int32_t member_id, int32_t team, int32_t role) {
  MatchStartMember m;
  m.client_id = ClientOf(member_id);
  m.user_data.member_id = member_id;
  m.user_data.team_type = team;
  m.user_data.role_type = role;
  m.user_data.castle_level = 1 + member_id;
  m.user_data.name = "member" + std::to_string(member_id);
  m.array_deck = SampleDeck(member_id % 2 == 0 ? 1000 : 1009);
  return m;
}

inline std::vector<MatchStartMember> SixMembers() {
  return {TeamMember(0, 0, 1), TeamMember(1, 1, 0), TeamMember(2, 0, 0),
          TeamMember(3, 1, 1), TeamMember(4, 0, 2), TeamMember(5, 1, 2)};
}

// An event of one member in the granted frame.
struct Grant {
  int32_t member;
  PlayEvent event;
};

inline Grant Emotion(int32_t member, int32_t value) {
  return {member, MakePlayEvent(SyncConst::Event_Emotion, {value})};
}
// Deck card `index` into slot `slot`.
inline Grant AddCard(int32_t member, int32_t index, int32_t slot) {
  return {member, MakePlayEvent(SyncConst::Event_AddDeckItem, {index * 10 + slot})};
}

// Sets a match rule for the test's life and puts the old value back after.
class ConfigValue {
 public:
  ConfigValue(std::string_view key, float value)
      : row_((LoadSampleData(), const_cast<RefMatchConfig*>(RefMatchConfig::GetConfig(key)))),
        old_(row_ != nullptr ? row_->value : 0) {
    EXPECT_NE(row_, nullptr) << key;
    if (row_ != nullptr) row_->value = value;
  }
  ~ConfigValue() {
    if (row_ != nullptr) row_->value = old_;
  }
  ConfigValue(const ConfigValue&) = delete;
  ConfigValue& operator=(const ConfigValue&) = delete;

 private:
  RefMatchConfig* row_;
  float old_;
};

class TeamMatchFixture : public ::testing::Test {
 public:
  void SetUp() override {
    LoadSampleData();
    engine_ = std::make_unique<engine::Engine>();
    engine_->time().setFixedDeltaTime(0.1f);
    server_ = engine_->CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(ClientOf(0));
    MatchServerLink::Install(server_);
    TimeScaleControl::reset();
  }
  void TearDown() override {
    if (MatchManager::instance() != nullptr) MatchManager::instance()->DestroySingleton();
    MatchServerLink::Install(nullptr);
    TimeScaleControl::reset();
    engine_.reset();
  }

  // Starts a team match seen by `local_member` and makes it ready; false
  // when the start was refused.
  bool Start(int32_t local_member = 0, std::vector<MatchStartMember> members = SixMembers(),
             int64_t match_id = 35) {
    MatchManager_Team3v3* m = MatchManager_Team3v3::InitSingleton_Team3v3();
    m->SetMatchType(kTeamMatch);
    m->SetTrainingOption(kTeamMap, 0, 0, 0);
    m->PrepareMatch(match_id, 1, "127.0.0.1", 0);
    server_->set_client_id(ClientOf(local_member));
    TcpMapPacket start(8);
    start.put("array_member", std::move(members));
    if (!m->StartGame(start)) return false;
    m->setMatchReady();
    Tick();  // the ready message
    return true;
  }

  void Tick() { engine_->Tick(0.1); }

  // Grants and runs the next frame with these events.
  void Step(const std::vector<Grant>& grants = {}) {
    SyncAck ack;
    ack.frame = m().frame() + 1;
    for (const Grant& g : grants) {
      SyncFrameMember* member = nullptr;
      for (SyncFrameMember& s : ack.members) member = s.member_id == g.member ? &s : member;
      if (member == nullptr) {
        ack.members.emplace_back(g.member, std::vector<SyncFrame>{SyncFrame{ack.frame, {}}});
        member = &ack.members.back();
      }
      member->frame_list[0].event_list.push_back(g.event);
    }
    m().ProcessPacket_SyncAck(ack);
    const int32_t before = m().frame();
    Tick();
    ASSERT_EQ(m().frame(), before + 1);
  }
  void Run(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) Step();
  }

  MatchManager& m() { return *MatchManager::instance(); }
  MatchBrain& brain(int32_t member) { return *m().getBrain(member); }

  std::unique_ptr<engine::Engine> engine_;
  LocalMatchServer* server_ = nullptr;
};

}  // namespace team_test
