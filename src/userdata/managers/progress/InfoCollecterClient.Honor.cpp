// The player-icon missions the client judges: their update after a match or
// a replay view, and the completion of the missions at their target with
// a banner for each.

#include <algorithm>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/honor/RefHonorPlayerIconMission.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/managers/progress/InfoCollecterClient.h"
#include "userdata/managers/progress/ProgressReplies.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int32_t kRanked = 1;
constexpr int32_t kFirstCardNeverDeployed = 301;
constexpr float kBannerSpacing = 2.0f;
constexpr float kBlockedWait = 0.5f;
constexpr int32_t kTrophyTypeIcon = 8;

// Looks the row up afresh, so a caller running after ApplySync works on the current map. Null
// without player data or without a row.
std::shared_ptr<UserHonorPlayerIconMission> Row(int32_t mission_id) {
  if (!UserDataManager::is_instance_created()) return nullptr;
  const auto& map = UserDataManager::instance().honor_system_manager().PlayerIconMissionMap();
  auto it = map.find(mission_id);
  return it == map.end() ? nullptr : it->second;
}

// The target is inclusive: with target_count 5, a count of 5 qualifies and 4 does not. A row whose
// reference data is missing never qualifies.
bool Completable(const UserHonorPlayerIconMission& row) {
  const RefHonorPlayerIconMission* ref = row.ref_data();
  return !row.complete && ref != nullptr && row.count >= ref->target_count && row.show_banner;
}

}  // namespace

// Only queues progress in _list_update; CheckConfirmHonorIcon sends it. The counts are the amounts
// to report, taken from the collected match fields, and a mission id without a case adds nothing.
void InfoCollecterClient::JudgeIconMission(int32_t mission_id) {
  const bool ranked = _match_type == kRanked;
  auto add = [this](int32_t id, int32_t count) { _list_update.push_back(UpdateInfo{id, count}); };
  switch (mission_id) {
    case 12: {
      if (!_is_win || !ranked) return;
      auto it = std::find_if(_list_player.begin(), _list_player.end(),
                             [](const BattleDeckSlotInfo& s) { return s.ref_id == kFirstCardNeverDeployed; });
      // The card must be in the deck and never deployed: a deck without it makes no progress, and
      // neither does one deployment.
      if (it != _list_player.end() && it->deploy_count == 0) add(12, 1);
      return;
    }
    case 22:
      if (ranked && _sudden_death_mode) add(22, 1);
      return;
    case 24:
      if (ranked && _build_camp_count >= 1) add(24, _build_camp_count);
      return;
    case 25:
      if (ranked && _destroy_opponent_camp_count >= 1) add(25, _destroy_opponent_camp_count);
      return;
    case 26:
      if (ranked && _castle_upgrade_count >= 1) add(26, _castle_upgrade_count);
      return;
    case 32:
      // Unlike the other cases, this one does not require a ranked match.
      if (_kill_challenge_mode_boss >= 1) add(32, _kill_challenge_mode_boss);
      return;
    default:
      return;
  }
}

// Judges the open missions and sends their progress in one request. Completion has to wait for
// that request's reply, because it is decided from the synced counts.
bool InfoCollecterClient::CheckConfirmHonorIcon() {
  _list_update.clear();
  for (const auto& mission : _check_list) {
    if (mission != nullptr && !mission->complete) JudgeIconMission(mission->mission_id);
  }
  // With no progress to report there is no reply to wait for, so rows already at their target are
  // completed right away.
  if (_list_update.empty()) {
    SendCompleteMission();
    return true;
  }
  auto params = std::make_shared<MsgPackMessage>();
  for (const UpdateInfo& update : _list_update) {
    const auto name = HonorSystemManager::getMissionKeyFromMissionID(update.mission_id);
    // A mission without a request key is left out, and the rest of the update still goes.
    if (!name) continue;
    params->put(*name, MsgPackValue(update.process_count));
    engine::Log(" -- Update Honor_Icon Mission Req : {0}", *name);
  }
  SendIconUpdate(std::move(params));
  return true;
}

void InfoCollecterClient::UpdateConfirmHonor(int32_t mission_id) {
  if (mission_id != kMissionViewReplay) return;
  auto row = Row(kMissionViewReplay);
  // Without a row, or once the mission is complete, further replay views send nothing.
  if (row == nullptr || row->complete) return;
  const auto name = HonorSystemManager::getMissionKeyFromMissionID(kMissionViewReplay);
  auto params = std::make_shared<MsgPackMessage>();
  params->put(*name, MsgPackValue(int32_t{1}));
  engine::Log(" ----  UpdateConfirmHonor Mission Req : {0}", *name);
  SendIconUpdate(std::move(params));
}

// Without a server the update is dropped, and the completion that would follow its reply does not
// run either. The callback holds this, so the collector must outlive the request.
void InfoCollecterClient::SendIconUpdate(std::shared_ptr<MsgPackMessage> dynm_params) {
  if (server_ == nullptr) return;
  server_->Honor_Icon_MissionUpdate(std::move(dynm_params), [this](const MsgPackMessage& reply) { OnIconUpdateReply(reply); });
}

void InfoCollecterClient::OnIconUpdateReply(const MsgPackMessage& reply) {
  if (!ProgressReplies::Succeeded(reply)) {
    engine::LogError("Error : Honor_Icon_MissionUpdate ACK - {0}", ProgressReplies::ErrorText(reply));
    return;
  }
  // The sync comes first because SendCompleteMission reads the rows it updates: a mission at 4 of
  // 5 becomes completable only once the fifth count is applied. A failed reply returns before
  // this, so neither the completion nor Init runs.
  ProgressReplies::ApplySync(reply);
  SendCompleteMission();
  Init();
}

void InfoCollecterClient::SendCompleteMission() {
  // Refilled from all the player's mission rows, not just those updated now, so a mission that
  // reached its target earlier is picked up too.
  _complete_list.clear();
  if (UserDataManager::is_instance_created()) {
    for (const auto& [id, row] : UserDataManager::instance().honor_system_manager().PlayerIconMissionMap()) {
      if (row != nullptr && Completable(*row)) _complete_list.push_back(row->mission_id);
    }
  }
  if (_complete_list.empty() || server_ == nullptr) return;
  // The banners take a copy: a later completion refills the shared list
  // while this one's reply or its banners wait.
  server_->Honor_Icon_MissionComplete(_complete_list, [this, ids = _complete_list](const MsgPackMessage& reply) {
    if (!ProgressReplies::Succeeded(reply)) {
      engine::LogError(" - Error : Honor_Icon_MissionComplete ACK - {0}", ProgressReplies::ErrorText(reply));
      return;
    }
    ProgressReplies::ApplySync(reply);
    // The routine holds the banners back while a blocking screen is up; if it cannot be started,
    // they are shown at once so that they are not lost.
    if (!ProgressScreens::current().StartRootRoutine(_ShowNoti(ids))) ShowNotiNow(ids);
  });
}

// Considers only the rows it is given and leaves _complete_list alone. Its banners go through
// ShowIconMissionNoti, which does not wait for blocking screens.
void InfoCollecterClient::SendCompleteMission(
    const std::vector<std::shared_ptr<UserHonorPlayerIconMission>>& icon_mission_array) {
  std::vector<int32_t> ids;
  for (const auto& row : icon_mission_array) {
    if (row != nullptr && Completable(*row)) ids.push_back(row->mission_id);
  }
  if (ids.empty() || server_ == nullptr) return;
  server_->Honor_Icon_MissionComplete(ids, [this, ids](const MsgPackMessage& reply) {
    if (!ProgressReplies::Succeeded(reply)) {
      engine::LogError(" - Error : Honor_Icon_MissionComplete ACK - {0}", ProgressReplies::ErrorText(reply));
      return;
    }
    ProgressReplies::ApplySync(reply);
    ShowIconMissionNoti(ids);
  });
}

// The list is taken by value because the routine outlives the reply callback that starts it; a
// reference would dangle after the first wait.
engine::Routine InfoCollecterClient::_ShowNoti(std::vector<int32_t> complete_list) {
  while (ProgressScreens::current().BannerBlockingScreenShown()) co_await engine::WaitForSeconds(kBlockedWait);
  ShowNotiNow(complete_list);
}

// Banner k is delayed by k * 2: three ids give 0, 2 and 4, and the next unlock time is set to 6,
// after the last one. An id without a row leaves its gap in the sequence. An empty list sets no
// unlock time and turns the icon notice off.
void InfoCollecterClient::ShowNotiNow(const std::vector<int32_t>& complete_list) {
  ProgressScreens& screens = ProgressScreens::current();
  for (size_t k = 0; k < complete_list.size(); ++k) {
    if (auto row = Row(complete_list[k])) screens.SpawnNotiBanner(row, kBannerSpacing * static_cast<float>(k));
  }
  const auto n = static_cast<float>(complete_list.size());
  if (n >= 1) screens.SetNextUnlockTime(kBannerSpacing * n);
  screens.SetupPlayerIconNoti(n > 0);
}

// Counts from 1, so even the first banner is delayed: three ids give 2, 4 and 6. It sets no unlock
// time, and an empty list does nothing.
void InfoCollecterClient::ShowIconMissionNoti(const std::vector<int32_t>& clear_list) {
  ProgressScreens& screens = ProgressScreens::current();
  for (size_t n = 1; n <= clear_list.size(); ++n) {
    if (auto row = Row(clear_list[n - 1])) screens.SpawnNotiBanner(row, kBannerSpacing * static_cast<float>(n));
  }
  const auto count = static_cast<int32_t>(clear_list.size());
  for (size_t i = 0; i < clear_list.size(); ++i) {
    screens.SetupPlayerIconNoti(true);
    screens.CheckComplete(true, count, kTrophyTypeIcon);
  }
}
