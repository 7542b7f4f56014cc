#include "tools/sample_server/answers/SampleShowcase.h"

#include <nlohmann/json.hpp>

#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;

// The sample's hero cards have the ids from 1000 on (RefActor, rarity 5).
constexpr int64_t kFirstHero = 1000;
constexpr int64_t kHeroesEnd = 1100;
// The first edge drawn (level 1 is none) and the highest the sample's
// RefHonorHeroEdge holds.
constexpr int32_t kFirstEdge = 2;
constexpr int32_t kTopEdge = 5;
// The tutorial record's quest step past its last quest.
constexpr int32_t kTutorialQuestsDone = 99;

}  // namespace

// An edge for each owned hero, levels 2 to 5 in turn, each one up from the
// level before it.
json SampleShowcase::HeroEdges(const json& cards) {
  json rows = json::array();
  const size_t ref_id = SampleTables::Col(cards, "ref_id");
  int32_t level = kFirstEdge;
  for (const json& card : cards.at("r")) {
    const int64_t id = SampleTables::Whole(card.at(ref_id));
    if (id < kFirstHero || id >= kHeroesEnd) continue;
    rows.push_back({id, level, level - 1});
    level = level == kTopEdge ? kFirstEdge : level + 1;
  }
  return {{"c", {"hero_ref_id", "level", "prev_level"}}, {"r", rows}};
}

namespace {

// The dressed edges over `held` (the login's edge table, when any): a hero
// whose held edge is above its dressed one keeps the held row.
json DressedEdges(json dressed, const json* held) {
  if (held == nullptr || !held->contains("r")) return dressed;
  const size_t hero = SampleTables::Col(*held, "hero_ref_id");
  const size_t level = SampleTables::Col(*held, "level");
  for (json& row : dressed["r"]) {
    for (const json& kept : held->at("r")) {
      const bool same_hero = SampleTables::Whole(kept.at(hero)) == row[0].get<int64_t>();
      if (same_hero && SampleTables::Whole(kept.at(level)) > row[1].get<int64_t>()) {
        row = {kept.at(hero), kept.at(level), kept.at(SampleTables::Col(*held, "prev_level"))};
      }
    }
  }
  return dressed;
}

// The league table's best league of all seasons set to `league`.
void SetBestLeague(json& league, int32_t best_league) {
  json& columns = league["c"];
  size_t best = columns.size();
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == "total_season_max_league_ref_id") best = i;
  }
  if (best == columns.size()) {
    columns.push_back("total_season_max_league_ref_id");
    for (json& row : league["r"]) row.push_back(best_league);
  } else {
    for (json& row : league["r"]) row[best] = best_league;
  }
}

}  // namespace

void SampleShowcase::PatchLogin(json& login, int32_t crown_step) const {
  json& user = login["sync_data"]["/user"];
  if (hero_edges && user.contains("/card")) {
    json& edges = user["/honor"]["/hero"]["/edge"][""];
    edges = DressedEdges(HeroEdges(user["/card"][""]), edges.is_null() ? nullptr : &edges);
  }
  if (season_packages && user.contains("/league")) {
    SetBestLeague(user["/league"][""], kSeasonPackageLeague);
    // A player of that league is past the tutorial's quests, whose steps
    // would hold the login's carousel back.
    if (user.contains("/tutorial")) {
      json& tutorial = user["/tutorial"][""];
      const size_t done = SampleTables::Col(tutorial, "quest_complete");
      for (json& row : tutorial["r"]) row[done] = kTutorialQuestsDone;
    }
    user["/shop"]["/season"]["/package"]["/group"][""] = {{"c", {"group_id", "purchase_count", "max_purchase_count"}},
                                                          {"r", {{kSeasonGroup, 0, 0}}}};
    user["/shop"]["/season"]["/package"]["/product"][""] = {
        {"c", {"group_id", "product_id", "purchase_count", "max_purchase_count"}},
        {"r", {{kSeasonGroup, kSeasonProduct, 0, 1}}}};
  }
  if (shop_offers && user.contains("/league")) {
    SetBestLeague(user["/league"][""], kVeteranLeague);
    json steps = json::array();
    for (int32_t id : kCrownSteps) steps.push_back(id);
    user["/shop"]["/crownpackage"][""] = {{"c", {"status", "step_seq", "package_end_remain_tick", "package_product_ref_id"}},
                                          {"r", {{1, crown_step, kCrownSaleMs, steps}}}};
  }
}

void SampleShowcase::PatchFile(const std::string& path, std::string& body) const {
  if (!xmas || path != kConfigPath) return;
  json config = json::parse(body);
  config["has_custom_config"] = true;
  config["custom_config"]["feature"]["castle_skin_event_xmas_enable"] = true;
  body = config.dump(2);
}
