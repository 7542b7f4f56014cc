// The research rate that shops, card packs, quests and the lucky spin scale
// their numbers by: 1,000 `getCurrentSkillLevel_ValueRate` calls over twelve
// learned skills (one in penalty, so its level in force is walked) at 900
// league points read from the player data, against 1,000 finds in a map of the same
// rates computed beforehand, in alternating rounds ("vs_rate_map", the best
// round of each; target <= 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/skills/SkillManager_Client.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "userdata/sync/SyncData.h"

namespace {

constexpr int kCalls = 1000;
constexpr int kSkills = 12;
constexpr int kLevels = 10;

void LoadSkills() {
  std::string skills, levels;
  for (int id = 1; id <= kSkills; ++id) {
    skills += fmt::format("{}[{},{}]", id == 1 ? "" : ",", id, id);
    for (int level = 1; level <= kLevels; ++level) {
      levels += fmt::format("{}[{},{},{},1,{},false]", levels.empty() ? "" : ",", id, level, level * 100, 0.05 * level);
    }
  }
  RefDataManager::Clear();
  RefDataManager::UnpackRefData(PackRefDataBundle(
      {{"RefSkill", R"({"c":["id","view_sequence"],"r":[)" + skills + "]}"},
       {"RefSkillLevel", R"({"c":["id","level","league_point","skill_point","value","relative"],"r":[)" + levels + "]}"}}));
}

// Every skill learned at level 8 (800 points) but skill 5 at the last level,
// whose 1,000 points the player's 900 miss.
void Learn(SkillManager_Client& skills) {
  UserDataManager::DestroyInstance();
  UserDataManager& data = UserDataManager::instance();
  data.Init();
  std::string rows;
  for (int id = 1; id <= kSkills; ++id) rows += fmt::format("{}[{},{},{}]", id == 1 ? "" : ",", id, id, id == 5 ? kLevels : 8);
  auto node = std::make_shared<SyncData>();
  node->map_data.emplace("", MsgPackValue(R"({"c":["slot_id","ref_id","level"],"r":[)" + rows + "]}"));
  data.skill_manager().Update("/user/skill", *node);
  // The points as a sync brings them: read from the player data at each call.
  auto league = std::make_shared<SyncData>();
  league->map_data.emplace("", MsgPackValue(std::string(R"({"c":["cur_point","total_season_max_point"],"r":[[900,900]]})")));
  auto user = std::make_shared<SyncData>();
  user->map_data.emplace("/league", MsgPackValue::Record(league));
  SyncData root;
  root.map_data.emplace("/user", MsgPackValue::Record(user));
  data.SyncData(&root);
  skills.Init();
}

template <class F>
double Round(F kernel, int64_t reps) {
  auto start = std::chrono::steady_clock::now();
  for (int64_t r = 0; r < reps; ++r) kernel();
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

void BM_ResearchRate(benchmark::State& state) {
  engine::LogCapture quiet;
  LoadSkills();
  SkillManager_Client skills;
  Learn(skills);
  std::vector<int32_t> ids;
  for (int i = 0; i < kCalls; ++i) ids.push_back(1 + i % kSkills);
  std::unordered_map<int32_t, float> rates;
  for (int id = 1; id <= kSkills; ++id) rates[id] = skills.getCurrentSkillLevel_ValueRate(id, true);

  auto ours = [&] {
    for (int32_t id : ids) benchmark::DoNotOptimize(skills.getCurrentSkillLevel_ValueRate(id, true));
  };
  auto baseline = [&] {
    for (int32_t id : ids) {
      auto it = rates.find(id);
      benchmark::DoNotOptimize(it != rates.end() ? it->second : 0.0f);
    }
  };
  for (auto _ : state) ours();
  const int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 8);
  double best_ours = 1e300, best_base = 1e300;
  for (int round = 0; round < 6; ++round) {
    // Alternated, and each goes first in turn.
    if (round % 2 == 0) {
      best_ours = std::min(best_ours, Round(ours, reps));
      best_base = std::min(best_base, Round(baseline, reps));
    } else {
      best_base = std::min(best_base, Round(baseline, reps));
      best_ours = std::min(best_ours, Round(ours, reps));
    }
  }
  state.counters["vs_rate_map"] = best_ours / best_base;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCalls);
  UserDataManager::DestroyInstance();
  RefDataManager::Clear();
}
BENCHMARK(BM_ResearchRate)->Unit(benchmark::kMicrosecond);

}  // namespace
