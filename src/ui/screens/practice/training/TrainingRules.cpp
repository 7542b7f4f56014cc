/*
 * Works out what a training match can be started with, from the reference data, the player's
 * league record and random draws. BuildMapList makes the list that IsRandomEntry, HasStartMap and
 * StartMap later read by index, and these count on its random entry being last. HasStartMap and
 * StartMap share the same tests, so a start that the first allows finds a map in the second.
 */
#include "ui/screens/practice/training/TrainingRules.h"

#include <algorithm>

#include "foundation/random/SharedRandom.h"
#include "foundation/util/Util.h"
#include "match/online/MatchStarter.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/bots/RefBot.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace TrainingRules {

std::vector<int32_t> EarlyAccessHeroes() {
  std::vector<int32_t> heroes;
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    // Config values are floats, so the id is cut to an integer; a missing key gives 0 and is
    // skipped below.
    const auto id = static_cast<int32_t>(RefMatchConfig::GetValueWithDefault(key, 0.0f));
    if (id == 0) continue;
    const RefActor* row = RefRows::Probe<RefActor>(id);
    if (row != nullptr && row->type == GameConst::RefActor::Type::hero) heroes.push_back(id);
  }
  return heroes;
}

bool EarlyAccessAllowed() {
  const auto min_league =
      static_cast<int32_t>(RefMatchConfig::GetValueWithDefault(Const::MatchConfig_Early_Access_Card_Min_League_ID, 0.0f));
  // Missing user data counts as league 0, just as a missing league record does below.
  if (!UserDataManager::is_instance_created()) return min_league <= 0;
  const auto& league = UserDataManager::instance().league();
  const int32_t best = league != nullptr ? league->total_season_max_league_ref_id : 0;
  return best >= min_league;
}

const RefLeague* PlayerLeague() {
  if (!UserDataManager::is_instance_created()) return nullptr;
  const auto& league = UserDataManager::instance().league();
  if (league == nullptr) return nullptr;
  const RefLeague* row = league->cur_ref_league();
  return row != nullptr ? row : RefLeague::GetLeague(league->cur_point);
}

void BuildMapList(const RefLeague* league, std::vector<RefMatchMap*>& out) {
  if (league == nullptr) return;
  league->pickPlayableMapList(MatchStarter::kClientCodeVersion, out);
  // The size includes whatever out held before, since nothing here clears it, so the caller passes
  // an empty list. Maps 3 and 7 become 3, 7, 1; a single map 3 stays alone.
  if (out.size() >= 2) {
    if (RefMatchMap* any = RefRows::Probe<RefMatchMap>(kRandomMap)) out.push_back(any);
  }
}

namespace {
const RefMatchMap* Entry(const std::vector<RefMatchMap*>& list, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)];
}

bool RandomCandidate(const RefMatchMap* map) {
  return map != nullptr && map->id != kRandomMap && map->id != kSingleModeMap;
}
}  // namespace

bool IsRandomEntry(const std::vector<RefMatchMap*>& list, int32_t index) {
  const RefMatchMap* entry = Entry(list, index);
  // Three is two real maps plus the appended entry. In 3, 1, 1 index 2 is the random entry, while
  // index 1 is the league's own map 1.
  return entry != nullptr && entry->id == kRandomMap && index == static_cast<int32_t>(list.size()) - 1 && list.size() >= 3;
}

std::optional<int32_t> StartMap(const std::vector<RefMatchMap*>& list, int32_t index) {
  const RefMatchMap* entry = Entry(list, index);
  if (entry == nullptr) return std::nullopt;
  if (!IsRandomEntry(list, index)) return entry->id;
  // At most a handful of maps: the candidates fit on the stack.
  int32_t candidates[16];
  int count = 0;
  for (const RefMatchMap* map : list) {
    // The count test keeps writes inside the array; maps beyond the sixteenth candidate are left
    // out of the draw.
    if (RandomCandidate(map) && count < 16) candidates[count++] = map->id;
  }
  if (count == 0) return std::nullopt;
  // Relies on Range leaving out its upper bound, as count is one past the last filled slot; the
  // IntRandom calls below pass the last valid value instead.
  return candidates[SharedRandom::Range(0, count)];
}

bool HasStartMap(const std::vector<RefMatchMap*>& list, int32_t index) {
  const RefMatchMap* entry = Entry(list, index);
  if (entry == nullptr) return false;
  // For 1, 1000, 1 the last entry is random but has no candidate, so the answer is false.
  return !IsRandomEntry(list, index) || std::any_of(list.begin(), list.end(), RandomCandidate);
}

int32_t AIHero(int32_t chosen) {
  if (chosen != 0) return chosen;
  // Gives 1000 to 1007.
  return kFirstRandomHero + Util::IntRandom(0, kRandomHeroCount - 1);
}

std::optional<int32_t> AIBot(const std::vector<const RefBot*>& bots) {
  if (bots.empty()) return std::nullopt;
  const RefBot* bot = bots[static_cast<size_t>(Util::IntRandom(0, static_cast<int>(bots.size()) - 1))];
  return bot != nullptr ? std::optional<int32_t>(bot->id) : std::nullopt;
}

}  // namespace TrainingRules
