#pragma once
// An offline or online match on the sample data, driven by the engine at a
// fixed step of 0.1 s: the local player is client 1001, the other member a
// computer player (offline) or client 2002 (online).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/brain/MatchBrain.h"
#include "match/log/MatchLogService.h"
#include "match/session/MatchManager.h"
#include "match/session/MatchStateDigest.h"
#include "support/SampleMatchFixture.h"

namespace match_test {

using testing_support::LoadSampleData;
using testing_support::Member;
using testing_support::SampleDeck;
using testing_support::StartRecord;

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

class MatchFixture : public testing_support::SampleMatchFixture {
 public:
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
  MatchManager& m() { return *MatchManager::instance(); }

  RecordingLogService logs_;

 protected:
  void InstallLog() override { MatchLogService::Install(&logs_); }
  void RemoveLog() override { MatchLogService::Install(nullptr); }
};

}  // namespace match_test
