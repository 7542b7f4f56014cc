#include "ui/screens/modes/challenge/Challenge_Extention.h"

#include <algorithm>

#include "refdata/RefDataManager.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "userdata/UserDataManager.h"
#include "userdata/modes/ChallengeModeData.h"

namespace {

// A missing table visits nothing, and a row of another type is skipped.
template <class F>
void ForEachRow(F&& visit) {
  const auto* table = RefDataManager::FindRefDataDic<RefChallengeModeAccTimeReward>();
  if (table == nullptr) return;
  for (const auto& [key, row] : *table) {
    if (const auto* reward = dynamic_cast<const RefChallengeModeAccTimeReward*>(row.get())) visit(*reward);
  }
}

// The distinct season keys of the table, each at its first occurrence.
std::vector<int32_t> ListedSeasons() {
  std::vector<int32_t> keys;
  ForEachRow([&](const RefChallengeModeAccTimeReward& row) {
    const int32_t key = Challenge_Extention::MakeCheckKey(row);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  });
  return keys;
}

}  // namespace

int32_t Challenge_Extention::MakeCheckKey(const RefChallengeModeAccTimeReward& row) {
  return MakeCheckKey(row.season_year, row.season_seq);
}

// With keys 2023001 and 2023004 listed, 2023002 takes 2023001, while 2023009 and 2022005 both take
// 2023004. The search compares neighbours, so it relies on the table listing seasons in ascending
// order.
std::pair<int32_t, int32_t> Challenge_Extention::getCheckSeasonSeq(int32_t season_year, int32_t season_seq) {
  const int32_t check = MakeCheckKey(season_year, season_seq);
  if (check == 0) return {0, 0};
  const std::vector<int32_t> keys = ListedSeasons();
  if (keys.empty()) return {0, 0};
  if (std::find(keys.begin(), keys.end(), check) != keys.end()) return DecompositionKey(check);
  // The listed season this one follows; past the last listed key (or
  // before the first one) the last listed season applies.
  int32_t taken = keys.back();
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    if (keys[i] <= check && keys[i + 1] > check) {
      taken = keys[i];
      break;
    }
  }
  return DecompositionKey(taken);
}

// The pointers lead into the reference table and own nothing: copy a row that must outlive a table
// reload.
std::vector<const RefChallengeModeAccTimeReward*> Challenge_Extention::GetAccTimeRewards(int32_t season_year,
                                                                                       int32_t season_seq) {
  const std::pair<int32_t, int32_t> season = getCheckSeasonSeq(season_year, season_seq);
  std::vector<const RefChallengeModeAccTimeReward*> rows;
  ForEachRow([&](const RefChallengeModeAccTimeReward& row) {
    if (row.season_year == season.first && row.season_seq == season.second) rows.push_back(&row);
  });
  return rows;
}

// 754 tenths give (1, 15): 75 whole seconds less 60; the odd tenths are dropped.
std::pair<int32_t, int32_t> Challenge_Extention::getAccTime(const RefChallengeModeAccTimeReward& row) {
  const int32_t t = row.season_acc_play_time;
  if (t == 0) return {0, 0};
  const int32_t minutes = t / 600;
  return {minutes, t / 10 - minutes * 60};
}

// Reaching the exact time is enough: 6000 played claims a row of 6000, 5999 does not. Without a
// mode record the played time counts as 0.
int32_t Challenge_Extention::getRewardState(const RefChallengeModeAccTimeReward& row) {
  const auto& manager = UserDataManager::instance().challenge_mode_data_manager();
  const auto& mode = manager.ChallengeModeData();
  const int32_t played = mode != nullptr ? mode->cur_season_acc_play_time : 0;
  if (played < row.season_acc_play_time) return kNotReached;
  for (const auto& [slot, received] : manager.dic_acc_time_reward()) {
    // Claims are matched by play time, not by slot key, so rows with the same time share one
    // state.
    if (received != nullptr && received->season_acc_play_time == row.season_acc_play_time) return kReceived;
  }
  return kClaimable;
}
