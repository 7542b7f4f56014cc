#pragma once
// Switches of the sample server that dress the sample player for screens a
// default run never reaches: hero edges on the owned heroes, the Christmas
// event of the remote configuration, and a veteran's best league, which
// opens the shop's skin banner and monthly VIP banner, and the shop
// season's package group, which the login carousel offers too. Each is
// off by default; the login and the CDN files are patched as they are
// served, so the stored state stays the sample's (but for the hero edges a
// match result takes, below).

#include <cstdint>
#include <string>
#include <nlohmann/json_fwd.hpp>

struct SampleShowcase {
  // The owned heroes carry edges of levels 2 to 5 in turn (RefHonorHeroEdge).
  // At the player's first match result under the switch, the results take
  // those edges with the ranked wins they need, one short of the next
  // level's, so a ranked win with a hero earns its next edge (and the
  // ceremony); an edge earned so stays above the dressed one.
  bool hero_edges = false;
  // The client configuration turns on "castle_skin_event_xmas_enable".
  bool xmas = false;
  // The best league of all seasons is the VIP banner's league, and the
  // crown package is on sale: its first step free, its second paid.
  bool shop_offers = false;
  // The best league of all seasons opens the shop's season packages, and
  // the shop season sells a season package group (one product, bought once);
  // the player is past the tutorial's quests. The crown package's sale
  // (`shop_offers`) holds the group back.
  bool season_packages = false;

  // The best league `shop_offers` gives: "premium_pass_league_id" of the
  // sample's shop configuration, above the skin banner's 3 and the crown's 4.
  static constexpr int32_t kVeteranLeague = 7;
  // The best league `season_packages` gives: "season_package_league_id".
  static constexpr int32_t kSeasonPackageLeague = 4;
  // The season package group and its product (RefShop).
  static constexpr int32_t kSeasonGroup = 1;
  static constexpr int32_t kSeasonProduct = 5110;
  // The CDN's client configuration, which `xmas` patches.
  static constexpr const char* kConfigPath = "cdn/config/android_1.0.0.json";

  // The crown package's steps (RefShop) and how long its sale lasts.
  static constexpr int32_t kCrownSteps[] = {3110, 3120};
  static constexpr int64_t kCrownSaleMs = 7LL * 24 * 3600 * 1000;

  // The login's reply as served, its card table already the player's;
  // `crown_step` is the crown step the player's shop has on sale.
  void PatchLogin(nlohmann::ordered_json& login, int32_t crown_step) const;
  // The edge rows `hero_edges` gives the heroes of `cards` (a card table):
  // {"c": ["hero_ref_id", "level", "prev_level"], "r": [...]}.
  static nlohmann::ordered_json HeroEdges(const nlohmann::ordered_json& cards);
  // A CDN file's body as served.
  void PatchFile(const std::string& path, std::string& body) const;
};
