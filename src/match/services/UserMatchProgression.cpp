/*
 * Hands the match's progression calls on to manager singletons and keeps no state of its own
 * between them. The quest queue is fetched anew for each event, and an event that finds no queue
 * is dropped.
 */
#include "match/services/UserMatchProgression.h"

#include "match/progress/PerformQuest.h"
#include "userdata/managers/progress/InfoCollecterClient.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"

namespace {
constexpr int32_t kStoryWatchReplay = 6;
}  // namespace

// The static object is built on the first call and lives until the program ends, so the installed
// pointer stays valid.
void UserMatchProgression::Install() {
  static UserMatchProgression progression;
  MatchProgression::Install(&progression);
}

void UserMatchProgression::PerformQuest_AddEvent(const PerformQuestEvent& e) {
  if (PerformQuest* queue = PerformQuest::instance()) queue->AddEvent(e);
}

void UserMatchProgression::RefreshBuff_CardPack() { UserBuffManager_Client::instance().RefreshBuff_CardPack(); }

void UserMatchProgression::InitCanGetReactivationMilestone() {
  MilestoneManager_Client::instance().InitCanGetReactivationMilestone();
}

void UserMatchProgression::OnReplayStart() {
  if (PerformQuest* queue = PerformQuest::instance()) queue->AddEvent(PerformQuest::WatchReplay, 0);
  InfoCollecterClient& collector = InfoCollecterClient::instance();
  collector.UpdateConfirmHonor(InfoCollecterClient::kMissionViewReplay);
  collector.CheckConfirmStoryReward(kStoryWatchReplay, 1, 0);
  // An empty std::function throws when called, hence the test.
  if (replay_banner) replay_banner();
}
