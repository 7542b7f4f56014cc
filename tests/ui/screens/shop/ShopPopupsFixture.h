/*
 * Feeds the shop's popup tests with tables, popups and player records. SetUp runs the page
 * fixture's own setup, loads the reference tables, builds the three popups under ui_root and
 * registers them as singletons, and then sets the player's league, the shop season's clock and two
 * hooks. A test adds records through Sync, which wraps a table in its path's nodes, packs the tree
 * and gives it to UserDataManager. What the lobby hook is asked to run collects in runs, for a
 * test to count.
 */
#pragma once
// The shop's popups over the shop page fixture: the package list, the
// package detail and the monthly VIP popups built and set up as at login,
// small reference tables of packages, attendances, buffs and VIP pieces,
// and the player's season, crown, scheduled, attendance and buff records
// written as a reply's sync data writes them.

#include "ui/screens/shop/ShopFixture.h"

#include <algorithm>

#include "refdata/RefRows.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/shop/RefShop.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PremiumShopData.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/screens/shop/popups/PopupSamples.Shop.h"
#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "ui/screens/shop/popups/UIPackageList.h"
#include "userdata/LoginReplyFixture.h"

namespace shoptest {

// A sync tree holding one table at `path` ("/user/shop/crownpackage").
inline json SyncAt(const std::string& path, const json& columns, const json& rows) {
  // The table sits under an empty key inside its path's last node. Rows are positional, so their
  // values must follow the order of the columns.
  json node = {{"", {{"c", columns}, {"r", rows}}}};
  std::vector<std::string> parts;
  // Cuts the path into parts that keep their leading slash: "/user/shop/crownpackage" gives
  // "/user", "/shop" and "/crownpackage". The search starts at 1, so the path must begin with a
  // slash.
  for (size_t at = 1; at <= path.size();) {
    const size_t next = path.find('/', at);
    parts.push_back(path.substr(at - 1, (next == std::string::npos ? path.size() : next) - at + 1));
    at = next == std::string::npos ? path.size() + 1 : next + 1;
  }
  // Wraps from the last part outwards, so the first part ends up as the root key.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) node = json{{*it, node}};
  return node;
}
// The packed node is a temporary that lives until SyncData returns.
inline void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
inline void Sync(const std::string& path, const json& columns, const json& rows) { Sync(SyncAt(path, columns, rows)); }

inline const json kGroupColumns = {"group_id", "purchase_count", "max_purchase_count"};
inline const json kProductColumns = {"group_id", "product_id", "purchase_count", "max_purchase_count"};

class ShopPopupsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // Inline tables are dumped to text, the form the tables read from files have too. Product ids
    // stand out of order on purpose of the data: 13, 11, 12 for package 1 and 21, 24, 22, 23 for
    // package 2, so a popup that relies on row order shows a different sequence from one that
    // sorts by id. Attendance 5 has 30 steps but a reward row for step 1 only.
    reftest::LoadTables({
        {"RefScheduledPackage", ReadData("/refdata/RefScheduledPackage.json")},
        {"RefScheduledPackageProduct",
         json{{"c", {"id", "scheduled_package_ref_id", "icon", "reward_type", "reward_ref_id", "reward_value"}},
              {"r",
               {{13, 1, "g", 10, 0, 5000}, {11, 1, "r", 30, 0, 300}, {12, 1, "k", 70, 0, 5},
                {21, 2, "r", 30, 0, 400}, {24, 2, "k", 70, 0, 50}, {22, 2, "g", 10, 0, 100}, {23, 2, "c", 91, 2, 1}}}}
             .dump()},
        {"RefAttendance", json{{"c", {"id", "revision", "type", "begin_time", "end_time", "max_step", "option_condition",
                                      "option_stepping", "option_repeat", "option_payment", "mail_type",
                                      "mail_expire_offset_day"}},
                               {"r", {{5, 1, 2, 0, 0, 30, 0, 1, 1, 0, 1, 7}}}}
                              .dump()},
        {"RefAttendanceRewards",
         json{{"c", {"id", "step", "need_cnt", "reward_type", "reward_id", "reward_amount"}}, {"r", {{5, 1, 1, 30, 0, 40}}}}
             .dump()},
        {"RefBuff", ReadData("/refdata/RefBuff.json")},
        {"RefBuff_MatchRewardBonus",
         json{{"c", {"id", "ranked_gold_bonus_win", "casual_gold_bonus_win", "team3v3_gold_bonus_win"}},
              {"r", {{1, 0.2, 0.1, 0.1}}}}
             .dump()},
        {"RefBuff_PreventLeagueDegrade", ReadData("/refdata/RefBuff_PreventLeagueDegrade.json")},
        {"RefVIPPackagePiece", ReadData("/refdata/RefVIPPackagePiece.json")},
        {"RefVIPPackagePieceItem",
         json{{"c", {"key", "id", "item_id", "reward_type", "reward_ref_id", "reward_amount"}},
              {"r", {{1, 1, 1, 110, 5, 1}, {2, 1, 2, 140, 1, 1}, {3, 2, 1, 30, 0, 40}, {4, 2, 2, 110, 5, 1}}}}
             .dump()},
    });
    list = ShopPopupSamples::BuildPackageList(*ui_root);
    detail = ShopPopupSamples::BuildPackageDetail(*ui_root);
    monthly = ShopPopupSamples::BuildMonthlyAmount(*ui_root);
    list->InitSingleton();
    detail->InitSingleton();
    monthly->InitSingleton();
    // Past the leagues the shop's offers ask for.
    UserDataManager::instance().league()->total_season_max_league_ref_id = 10;
    // Three days in milliseconds, 259,200,000. The tick is set before the renew call for the same
    // season kind.
    UserDataManager::instance().SetRemainTick(UserDataManager::kShop, 3LL * 24 * 3600 * 1000);
    UserDataManager::instance().NextSeasonTimeRenew(UserDataManager::kShop);
    // The name arrives as a view, so runs keeps its own copy of the text.
    ShopHooks::Get().lobby_run = [this](std::string_view name) { runs.emplace_back(name); };
    // The store's prices of the packages these tests sell.
    ShopHooks::Get().store_price = [](const std::string& key) -> std::string {
      if (key == "sample.scheduled.spring") return "$4.99";
      if (key == "sample.vip") return "$6.99";
      return "-null-";
    };
  }
  void TearDown() override {
    TurnOnManager::StackClear();
    ShopTest::TearDown();
  }
  // Counts exact names since SetUp; runs is not emptied in between.
  int Runs(std::string_view name) const { return static_cast<int>(std::count(runs.begin(), runs.end(), name)); }

  // Set by SetUp and built under ui_root; the fixture does not delete them itself.
  UIPackageList* list = nullptr;
  UICashShopMultipackBuy* detail = nullptr;
  UIMonthlyAmount* monthly = nullptr;
  std::vector<std::string> runs;
};

}  // namespace shoptest
