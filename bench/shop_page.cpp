// The cash shop page with 50 league packages, 500 shop rows (250 ruby, 250
// gold) and 2,000 purchase rows:
//  - BM_ShopSetupAgain: a second `Setup` takes its slots from the pools
//    ("new_pool_objects", target 0);
//  - BM_ShopPriceLookup: the store's price text of each ruby row's purchase
//    key, asked through the page's hook, against a plain hash map from key
//    to the same text, in alternating rounds ("vs_hash_map", target <= 1.5);
//  - BM_ShopIdle: frames of the shown page ("allocations", target 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "CountingAllocator.h"
#include "app/assembly/shop/ShopLobbyLink.h"
#include "app/platform/IAP_PurchaseManager.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/time/Clock.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "platform/PlatformEvents.h"
#include "platform/Store.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/ShopSamples.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncData.h"

namespace {

constexpr int kPackages = 50;
constexpr int kShopRows = 500;
constexpr int kPurchaseRows = 2000;
// Shop row i has id 10000 + i, so ruby rows take 10000 to 10249 and gold rows 10250 to 10499.
constexpr int kFirstShopId = 10000;
constexpr int kRubyType = 1;
constexpr int kGoldType = 2;

using json = nlohmann::ordered_json;

// A file that cannot be opened gives an empty string, on which json::parse in the table builders
// throws.
std::string ReadData(const std::string& path) {
  std::ifstream file(std::string(PROJECT_DATA_DIR) + path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The purchase table and the store catalogue both take their keys from here. They must agree, or
// the store would have no product for a ruby row.
std::string Key(int i) { return "bench.ruby." + std::to_string(i); }

// The first half ruby rows sold in the store, the second half gold rows.
std::string ShopTable() {
  // The data file's column list is kept and only its rows are replaced, so the values below must
  // follow that file's column order.
  json table = json::parse(ReadData("/refdata/RefShop.json"));
  table["r"] = json::array();
  for (int i = 0; i < kShopRows; ++i) {
    const bool ruby = i < kShopRows / 2;
    table["r"].push_back({kFirstShopId + i, 0, "row_" + std::to_string(i), ruby ? kRubyType : kGoldType, 0,
                          100 + i, 1, 0.99 + i, "icon_shop_ruby_1", "", "", 1.0, 0});
  }
  return table.dump();
}

// Each ruby row's google row comes after rows of other platforms and
// product types, so that the lookup cannot stop early.
std::string PurchaseTable() {
  json table = json::parse(ReadData("/refdata/RefPurchaseInfo.json"));
  table["r"] = json::array();
  int id = 1;
  // Filler rows are added until 250 places are left: 1,750 rows, seven for each ruby shop id.
  // Their type is 2, 3 or 4, never kRubyType. For example, i = 250 gives an apple row of type 3
  // for shop id 10000, and i = 251 a google row of type 4 for 10001.
  for (int i = kShopRows / 2; table["r"].size() + kShopRows / 2 < kPurchaseRows; ++i) {
    table["r"].push_back({id++, "other", i % 2 == 0 ? "apple" : "google", "bench.other." + std::to_string(i), 2 + i % 3,
                          kFirstShopId + i % (kShopRows / 2), 0, 0, 1.0});
  }
  // These take the last 250 ids, 1751 to 2000, and tie Key(i) to shop id 10000 + i.
  for (int i = 0; i < kShopRows / 2; ++i) {
    table["r"].push_back({id++, "ruby", "google", Key(i), kRubyType, kFirstShopId + i, 0, 0, 0.99 + i});
  }
  return table.dump();
}

std::string LeaguePackages() {
  std::string rows;
  // The packages differ only in their league_ref_id, 9000 to 9049.
  for (int i = 0; i < kPackages; ++i) {
    rows += (i == 0 ? "" : ",") + std::string("[") + std::to_string(9000 + i) + ",0,0,0,36000000000000,0]";
  }
  return R"({"c":["league_ref_id","purchase_count","remain_first_begin_tick","remain_begin_tick","remain_end_tick","remain_cool_tick"],"r":[)" +
         rows + "]}";
}

void Sync(const std::string& path, const std::string& table) {
  // path is under /user, given as its two parts ("league", "package").
  auto leaf = std::make_shared<SyncData>();
  // The tree is built from the leaf outward, since each level is wrapped in a record for the one
  // above. With path "/league" the table lands under /user, /league, /package.
  leaf->map_data.emplace("", MsgPackValue(table));
  auto mid = std::make_shared<SyncData>();
  mid->map_data.emplace("/package", MsgPackValue::Record(leaf));
  auto user = std::make_shared<SyncData>();
  user->map_data.emplace(path, MsgPackValue::Record(mid));
  SyncData root;
  root.map_data.emplace("/user", MsgPackValue::Record(user));
  UserDataManager::instance().SyncData(&root);
}

// Sets up the whole shop in process-wide singletons and clears them again when destroyed, so only
// one may exist at a time. The order matters: reference data, page, player data and store are all
// ready before Show(), so the page is first shown with its packages and prices available.
struct ShopPage {
  ShopPage() {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    engine::EngineOptions options;
    options.clock = &clock;
    engine = std::make_unique<engine::Engine>(options);
    engine::EventSystem::Ensure();
    GameObjectCache::Install(nullptr);
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(PackRefDataBundle({{"RefShop", ShopTable()},
                                                      {"RefPurchaseInfo", PurchaseTable()},
                                                      {"RefUIString", ReadData("/refdata/RefUIString.json")},
                                                      {"RefString", ReadData("/refdata/RefString.json")},
                                                      {"RefShopConfig", ReadData("/refdata/RefShopConfig.json")},
                                                      {"RefLeaguePackage", ReadData("/refdata/RefLeaguePackage.json")}}));
    engine::GameObject* ui = PopupSamples::BuildUIRoot(1080, 1920);
    engine::GameObject* pages = WidgetSamples::Rect("Pages", ui, {0, 0}, {1080, 1700});
    shop = ShopSamples::Build(*pages);
    shop->InitSingleton();
    // Dropping the old instance first keeps player data from an earlier benchmark out of this
    // page.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    Sync("/league", LeaguePackages());
    StartStore();
    ShopLobbyLink::Install();
    shop->Show();
    Frames(3);
  }
  // The engine is a member and so is destroyed after this body; the singletons are cleared while
  // it still exists.
  ~ShopPage() {
    ShopLobbyLink::Uninstall();
    platform::Store::Reset();
    platform::PlatformEvents::Clear();
    UISingletonFactory::Clear();
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
    GameObjectCache::Install(nullptr);
  }
  void StartStore() {
    platform::Store::SetInitFailure(std::nullopt);
    std::vector<platform::StoreProduct> catalogue;
    // Only the ruby keys are put on sale. Product 7 has the price text "$7.99".
    for (int i = 0; i < kShopRows / 2; ++i) {
      platform::StoreProduct p;
      p.storeId = Key(i);
      p.metadata.localizedPriceString = "$" + std::to_string(i) + ".99";
      p.metadata.localizedPrice = std::to_string(i) + ".99";
      p.metadata.isoCurrencyCode = "USD";
      catalogue.push_back(p);
    }
    // The catalogue is set before the purchase manager starts, so its products are there when
    // InitPurchaseInfo() runs. Old events are cleared first, and the drain then delivers those
    // queued by the start.
    platform::Store::SetCatalogue(catalogue);
    platform::PlatformEvents::Clear();
    store = IAP_PurchaseManager::InitSingleton(*engine->CreateGameObject("IAP"));
    store->InitPurchaseInfo();
    platform::PlatformEvents::Drain();
    Frames(3);
  }
  // Draining after each tick delivers the platform events queued in that frame before the next one
  // starts. A frame is 0.02 seconds, so Frames(120) steps 2.4 seconds.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->Tick(0.02);
      platform::PlatformEvents::Drain();
    }
  }

  // The engine holds a pointer to this clock. Declared before the engine, the clock is destroyed
  // after it.
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
  UICashShop* shop = nullptr;
  IAP_PurchaseManager* store = nullptr;
};

template <class F>
double Seconds(F kernel, int64_t reps) {
  auto start = std::chrono::steady_clock::now();
  for (int64_t r = 0; r < reps; ++r) kernel();
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

void BM_ShopSetupAgain(benchmark::State& state) {
  ShopPage page;
  // The constructor has already shown the page, so the difference covers just the one further
  // Setup() call, made outside the timed loop.
  const size_t before = GameObjectCache::CloneCount();
  page.shop->Setup();
  state.counters["new_pool_objects"] = static_cast<double>(GameObjectCache::CloneCount() - before);
  state.counters["packages"] = static_cast<double>(page.shop->list_special_package().size());
  state.counters["ruby_rows"] = static_cast<double>(page.shop->list_cash_item_ruby().size() + 1);
  for (auto _ : state) page.shop->Setup();
}
BENCHMARK(BM_ShopSetupAgain)->Unit(benchmark::kMicrosecond);

void BM_ShopPriceLookup(benchmark::State& state) {
  ShopPage page;
  std::vector<std::string> keys;
  RefRows::ForEach<RefShop>([&](const RefShop& row) {
    if (row.type != kRubyType) return;
    // A row without store info is left out here, and the count check below then fails the
    // benchmark.
    const RefPurchaseInfo* info = UICashShop_Item::StorePurchaseInfo(kRubyType, row.id);
    if (info != nullptr) keys.push_back(info->purchase_key);
  });
  const ShopHooks& hooks = ShopHooks::Get();
  std::unordered_map<std::string, std::string> plain;
  // The map is filled through the same hook that is measured, so both kernels yield the same
  // texts.
  for (const std::string& key : keys) plain.emplace(key, hooks.store_price(key));
  // The count is tested first: with no keys the map would be empty and begin() could not be
  // dereferenced. "-null-" is treated as the text of a key without a price.
  if (keys.size() != kShopRows / 2 || plain.begin()->second == "-null-") {
    state.SkipWithError("the store does not sell the ruby rows");
    return;
  }
  // The row's price text as the page asks for it, through the page's hook.
  auto ours = [&] {
    for (const std::string& key : keys) benchmark::DoNotOptimize(hooks.store_price(key));
  };
  auto baseline = [&] {
    for (const std::string& key : keys) {
      auto it = plain.find(key);
      // The conditional yields a string by value, so the baseline pays for copying each text it
      // finds, not just for the search.
      benchmark::DoNotOptimize(it != plain.end() ? it->second : std::string("-null-"));
    }
  };
  for (auto _ : state) ours();
  // Each round runs a quarter of the measured iterations, but at least one: 1,000 iterations give
  // 250, and 3 give 1.
  const int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 4);
  double mine = 1e300;
  double base = 1e300;
  for (int round = 0; round < 3; ++round) {
    // Keeping the fastest round of each drops rounds slowed by other work on the machine. The
    // starting 1e300 loses to any real time.
    mine = std::min(mine, Seconds(ours, reps));
    base = std::min(base, Seconds(baseline, reps));
  }
  state.counters["vs_hash_map"] = mine / base;
  // One iteration looks up every key, which is 250 items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys.size()));
}
BENCHMARK(BM_ShopPriceLookup)->Unit(benchmark::kMicrosecond);

void BM_ShopIdle(benchmark::State& state) {
  ShopPage page;
  page.Frames(120);  // the show animations end
  // Reset only after the page has settled, so allocations of the set-up and the show animations do
  // not count.
  g_allocations = 0;
  g_counting = true;
  for (auto _ : state) page.Frames(1);
  // Counting stops before the counter is stored, since adding to state.counters can allocate. The
  // result is the total over all frames, not an average, so a single allocation in any frame
  // shows.
  g_counting = false;
  state.counters["allocations"] = static_cast<double>(g_allocations.load());
}
BENCHMARK(BM_ShopIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
