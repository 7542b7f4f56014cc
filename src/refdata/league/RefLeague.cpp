/*
 * Keeps the league rows sorted by cut line and answers lookups by points or id from that shared
 * list. PostLink_Static has to fill the list first; until then it is empty and the lookups return
 * null. Other methods turn a league into sprites and a rank into text, and collect the league's
 * map ids so that the map rows can be fetched on demand.
 */
#include "refdata/league/RefLeague.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "refdata/RefDataManager.h"
#include "refdata/league/RefLeagueMap.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/RefRows.h"
#include "refdata/strings/StringManager.h"

const RecordType& RefLeague::Type() {
  using Self = RefLeague;
  static const RecordType type = RecordType::Of<Self>("RefLeague", {
      RECORD_FIELD(id),
      RECORD_FIELD(icon),
      RECORD_FIELD(group_id),
      RECORD_FIELD(sub_id),
      RECORD_FIELD(view_as_rank),
      RECORD_FIELD(cutline_point),
      RECORD_FIELD(season_reset_point),
      RECORD_FIELD(season_reset_compression_ratio),
      RECORD_FIELD(point_base),
      RECORD_FIELD(lose_gauge_min),
      RECORD_FIELD(victory_reward_type),
      RECORD_FIELD(victory_reward_id),
      RECORD_FIELD(victory_reward_value),
      RECORD_FIELD(lose_reward_type),
      RECORD_FIELD(lose_reward_id),
      RECORD_FIELD(lose_reward_value),
      RECORD_FIELD(season_reward_by_rank),
      RECORD_FIELD(season_reward_type),
      RECORD_FIELD(season_reward_id),
      RECORD_FIELD(season_reward_value),
      RECORD_FIELD(on_date_change_penalty_guard),
      RECORD_FIELD(on_max_league_change_penalty_guard),
      RECORD_FIELD(on_season_change_penalty_guard),
      RECORD_FIELD(field_max),
  });
  return type;
}

namespace {
// The raw pointers in leagues rely on owners to stay valid, so the two are replaced together.
struct LeagueList {
  std::vector<RefLeague*> leagues;
  // Keeps the listed rows alive should a later load replace the table with
  // an empty one, which leaves the list as it was.
  std::vector<std::shared_ptr<RefLeague>> owners;
};

LeagueList& state() {
  // Created on first use, so it exists even if another static object asks for the list during
  // start-up.
  static LeagueList list;
  return list;
}

std::vector<RefLeague*>& list() { return state().leagues; }
}  // namespace

void RefLeague::PostLink_Static() {
  // Filled and sorted aside, then moved in at the end, so the old list stays whole until the new
  // one is ready.
  LeagueList next;
  RefRows::ForEachShared<RefLeague>([&](std::shared_ptr<RefLeague> row) {
    // The raw pointer must be taken before the move, which leaves row empty.
    next.leagues.push_back(row.get());
    next.owners.push_back(std::move(row));
  });
  // Only leagues is sorted; owners keeps table order, so the same position in the two need not be
  // the same league.
  std::stable_sort(next.leagues.begin(), next.leagues.end(),
                   [](const RefLeague* a, const RefLeague* b) { return a->cutline_point < b->cutline_point; });
  state() = std::move(next);
}

const std::vector<RefLeague*>& RefLeague::league_list() { return list(); }

std::string RefLeague::name() const { return StringManager::GetLeagueName(id); }

std::shared_ptr<const IconSprite> RefLeague::icon_sprite() const { return IconData::GetSprite(icon); }
std::shared_ptr<const IconSprite> RefLeague::icon_sprite_small() const { return IconData::GetSprite(icon + "_s"); }
std::shared_ptr<const IconSprite> RefLeague::icon_sprite_sword() const {
  return IconData::GetSprite(icon + "_sword");
}

std::shared_ptr<const IconSprite> RefLeague::icon_sprite_sub_id() const {
  static constexpr const char* kNumerals[] = {"icon_league_i", "icon_league_ii", "icon_league_iii", "icon_league_iv"};
  if (sub_id < 1 || sub_id > 4) return nullptr;
  return IconData::GetSprite(kNumerals[sub_id - 1]);
}

void RefLeague::SetLeagueIcons(const std::array<IconImage*, 4>& images) const {
  if (images[0] != nullptr) images[0]->SetSprite(icon_sprite());
  auto sword = icon_sprite_sword();
  if (images[1] != nullptr) images[1]->SetSprite(sword);
  if (images[2] != nullptr) images[2]->SetSprite(sword);
  if (images[3] == nullptr) return;
  auto numeral = icon_sprite_sub_id();
  // A hidden numeral image keeps its former sprite, since a new one is set only when there is a
  // numeral.
  images[3]->SetActive(numeral != nullptr);
  if (numeral != nullptr) images[3]->SetSprite(std::move(numeral));
}

RefLeague* RefLeague::GetLeague(int32_t points) {
  const auto& leagues = list();
  if (leagues.empty()) return nullptr;
  RefLeague* answer = leagues.front();
  for (RefLeague* league : leagues) {
    if (league->cutline_point > points) break;
    answer = league;
  }
  return answer;
}

RefLeague* RefLeague::GetNextLeague(int32_t points) {
  for (RefLeague* league : list()) {
    if (league->cutline_point > points) return league;
  }
  return nullptr;
}

RefLeague* RefLeague::GetLeagueID(int32_t league_id) {
  for (RefLeague* league : list()) {
    if (league->id == league_id) return league;
  }
  return nullptr;
}

std::string RefLeague::GetChampionsLeaguePointString(int32_t font_size, int32_t rank) {
  if (rank == 0) return "-";
  const char* suffix = "th";
  // Ranks ending in 11 to 13 keep th: 112 gives 112th, but 122 gives 122nd. Negative ranks keep th
  // too.
  if (rank > 0 && !(rank % 100 >= 11 && rank % 100 <= 13)) {
    switch (rank % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return fmt::format("{0}<size={1}>{2}</size>", rank, font_size, suffix);
}

void RefLeague::addLeagueMap(const RefLeagueMap* league_map) {
  if (std::find(league_map_ids_.begin(), league_map_ids_.end(), league_map->map_id) == league_map_ids_.end()) {
    league_map_ids_.push_back(league_map->map_id);
  }
}

void RefLeague::pickPlayableMapList(int32_t /*code_version*/, std::vector<RefMatchMap*>& out) const {
  // Ids are resolved at call time, so a map missing from the table is passed over. What out
  // already holds is kept.
  for (int32_t map_id : league_map_ids_) {
    if (auto* map = RefRows::Probe<RefMatchMap>(map_id)) out.push_back(map);
  }
}
