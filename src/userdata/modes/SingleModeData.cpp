/*
 * Keeps the synced single-mode rows in maps and answers clear-state queries from a tree parsed out
 * of each row's `stages` text. The direct update methods only store a row and raise revision_; a
 * query that reads the tree calls RebuildTree first, which parses the rows when revision_ and
 * tree_revision_ differ. The first level number of a stage comes from configuration rows, looked
 * up during that rebuild. Reward rows stay outside the tree but share the same revision counter.
 */
#include "userdata/modes/SingleModeData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/RefDataManager.h"
#include "refdata/singlemode/RefSingleModeConfig.h"
#include "userdata/PlayerProgression.h"
#include "userdata/sync/RowMaps.h"
#include "userdata/sync/SyncHandler.h"

namespace {

constexpr int32_t kQuestEventSingleMode = 14;
constexpr int32_t kLastNormalStage = 99;

std::optional<int32_t> ConfigValue(int32_t key) {
  if (!RefDataManager::ContainsRefData<RefSingleModeConfig>(key)) return std::nullopt;
  return RefDataManager::GetRefData<RefSingleModeConfig>(key)->value;
}

// The whole text has to be one number that fits in int32_t: "12" gives 12, while "12a", " 12",
// "+12" and an empty text give none.
std::optional<int32_t> DecimalId(const std::string& text) {
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A flag is a JSON boolean or a string holding "true" or "false" in any case.
std::optional<bool> ClearFlag(const nlohmann::json& cell) {
  if (cell.is_boolean()) return cell.get<bool>();
  if (!cell.is_string()) return std::nullopt;
  std::string text = cell.get<std::string>();
  // Quotes inside the string are dropped first, so a cell whose text is itself quoted still
  // compares equal.
  std::erase(text, '"');
  // The unsigned char parameter matters: std::tolower is undefined for a negative char value.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

}  // namespace

void SingleModeDataManager::Reset() {
  single_mode_map_.clear();
  tree_.clear();
  acc_reward_map_.clear();
  // Both counters return to the same value, so the emptied tree counts as current for the emptied
  // map. The configuration values stay cached.
  revision_ = 0;
  tree_revision_ = 0;
}

void SingleModeDataManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown singlemode sync_data element!! : ",
                                        "can't find singlemode sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/singlemode") {
          MultiRowDataBase::UpdateDictionary(single_mode_map_, table);
          // The quest event goes out with a league table only; reward tables do not raise it.
          PlayerProgression::current().AddQuestEvent(kQuestEventSingleMode, 0);
        } else if (path == "/user/singlemode/accreward") {
          MultiRowDataBase::UpdateDictionary(acc_reward_map_, table);
        } else {
          return false;
        }
        return true;
      },
      revision_);
}

void SingleModeDataManager::UpdateSingleMode(const std::shared_ptr<UserSingleMode>& row) {
  UpdateOrAddRow(single_mode_map_, row);
  ++revision_;
}

void SingleModeDataManager::UpdateSingleModeAccReward(const std::shared_ptr<UserSingleModeAccReward>& row) {
  UpdateOrAddRow(acc_reward_map_, row);
  ++revision_;
}

const SingleModeDataManager::Tree& SingleModeDataManager::SingleModeTreeMap() {
  RebuildTree();
  return tree_;
}

void SingleModeDataManager::LookUpConfig() {
  using namespace GameConst::SingleMode::Config;
  // Once all three values are held they are not looked up again. While one is missing, each
  // rebuild reads all three anew.
  if (normal_begin_level_ && special_begin_level_ && special_begin_id_) return;
  normal_begin_level_ = ConfigValue(normal_stage_begin_level);
  special_begin_level_ = ConfigValue(special_stage_begin_level);
  special_begin_id_ = ConfigValue(special_stage_begin_id);
}

void SingleModeDataManager::RebuildTree() {
  // Compares for inequality only, so a changed reward row also causes a rebuild.
  if (revision_ == tree_revision_) return;
  LookUpConfig();
  for (const auto& [league_id, row] : single_mode_map_) {
    // The old league goes first, so a row that no longer parses leaves no outdated levels behind.
    tree_.erase(league_id);
    InsertSingleModeToTree(*row);
  }
  // Set even when a league was left out, so its error is logged once per revision and not at every
  // query.
  tree_revision_ = revision_;
}

bool SingleModeDataManager::InsertSingleModeToTree(const UserSingleMode& row) {
  if (!normal_begin_level_ || !special_begin_level_ || !special_begin_id_) {
    engine::LogError("single mode league {0} left out: a configuration row is missing", row.league_id);
    return false;
  }
  // With exceptions turned off, malformed or empty text comes back as a discarded value, which the
  // next check catches.
  nlohmann::json stages = nlohmann::json::parse(row.stages, nullptr, false);
  if (stages.is_discarded() || !stages.is_object()) {
    engine::LogError("single mode league {0} left out: stages is not an object", row.league_id);
    return false;
  }
  // Filled locally and stored only at the end, so one bad stage or flag drops the whole league and
  // never leaves half of it in the tree.
  StageTree league;
  for (const auto& [name, levels] : stages.items()) {
    std::optional<int32_t> stage_id = DecimalId(name);
    if (!stage_id || !levels.is_array()) {
      engine::LogError("single mode league {0} left out: stage [{1}] does not read", row.league_id, name);
      return false;
    }
    // Flags carry no level number, only their position. If the begin level were 1, [true, false]
    // would make level 1 cleared and level 2 not. Stages from special_begin_id_ upward count from
    // the special begin level instead.
    int32_t level_id = *stage_id < *special_begin_id_ ? *normal_begin_level_ : *special_begin_level_;
    tsl::ordered_map<int32_t, bool> stage;
    for (const auto& cell : levels) {
      std::optional<bool> flag = ClearFlag(cell);
      if (!flag) {
        engine::LogError("single mode league {0} left out: a flag of stage {1} is no boolean", row.league_id,
                         *stage_id);
        return false;
      }
      stage[level_id++] = *flag;
    }
    league[*stage_id] = std::move(stage);
  }
  tree_[row.league_id] = std::move(league);
  return true;
}

bool SingleModeDataManager::GetSinlgeModeState(int32_t league_id, int32_t stage_id, int32_t level_id, bool& clear) {
  RebuildTree();
  // Cleared up front, so `clear` is false on every path that returns false.
  clear = false;
  auto league = tree_.find(league_id);
  if (league == tree_.end()) return false;
  // Comes after the league lookup: even stage 0 is unknown when the league is not in the tree.
  if (stage_id == 0) {
    clear = true;
    return true;
  }
  if (stage_id == -1) {
    for (const auto& [id, stage] : league->second) {
      if (id > kLastNormalStage) continue;
      auto level = stage.find(level_id);
      // A stage that lacks this level is passed over and does not block the result. The first
      // uncleared one ends the query with both the return value and `clear` false.
      if (level != stage.end() && !level->second) return false;
    }
    clear = true;
    return true;
  }
  auto stage = league->second.find(stage_id);
  if (stage == league->second.end()) return false;
  auto level = stage->second.find(level_id);
  if (level == stage->second.end()) return false;
  clear = level->second;
  return true;
}

// Counts one star per level over all leagues and stages, special ones included. A league left out
// of the tree adds to neither total.
void SingleModeDataManager::GetSinlgeModeClearCount(int32_t& clear_count, int32_t& all_star_count) {
  clear_count = 0;
  all_star_count = 0;
  RebuildTree();
  for (const auto& [league_id, league] : tree_) {
    for (const auto& [stage_id, stage] : league) {
      for (const auto& [level_id, cleared] : stage) {
        ++all_star_count;
        if (cleared) ++clear_count;
      }
    }
  }
}

bool SingleModeDataManager::IsGetAll_AccReward() const {
  // An empty map yields true, since no unpaid row is found.
  return std::none_of(acc_reward_map_.begin(), acc_reward_map_.end(), [](const auto& entry) { return !entry.second->paid; });
}

void SingleModeDataManager::ShowSingleModeTreeMap() {
  RebuildTree();
  engine::Log("show dict from user-single-mode-tree-map");
  for (const auto& [league_id, league] : tree_) {
    for (const auto& [stage_id, stage] : league) {
      for (const auto& [level_id, cleared] : stage) {
        engine::Log("{0}-{1}/{2} : {3}", league_id, stage_id, level_id, cleared ? "True" : "False");
      }
    }
  }
}
