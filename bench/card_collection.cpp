// The card collection rebuilding a tab of 150 owned cards (filtered from the
// player's cards and the actor table, sorted, four to a row, the badges
// counted again) against refilling the same rows from the order computed
// beforehand, in alternating rounds ("vs_refill", the best round of each;
// target <= 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/sync/SyncData.h"

namespace {

constexpr int kCards = 150;
// Actors() and the card rows in Collection both number from here, 5000 to 5149, so that each owned
// card has its actor row.
constexpr int kFirstId = 5000;

std::string ReadData(const std::string& path) {
  std::ifstream file(std::string(PROJECT_DATA_DIR) + path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// 150 tier-1 units made from the archer's row, of four rarities and two
// kinds (ground and air), so that the sort has work at every step.
std::string Actors() {
  nlohmann::ordered_json table = nlohmann::ordered_json::parse(ReadData("/refdata/RefActor.json"));
  nlohmann::ordered_json archer;
  for (const auto& row : table["r"]) {
    // Expects the id in the first column. With no row 102, archer stays null and the made rows
    // would have no archer cells to start from.
    if (row[0] == 102) archer = row;
  }
  // A reference into the table, which stays valid because the loop below grows only the array
  // under "r".
  const auto& columns = table["c"];
  // Looks the index up by name, so the column order in the data file may change. A name that is
  // absent gives columns.size(), and writing there adds a cell to the row instead of failing.
  const auto Column = [&columns](const char* name) {
    return static_cast<size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
  };
  for (int i = 0; i < kCards; ++i) {
    nlohmann::ordered_json row = archer;
    row[Column("id")] = kFirstId + i;
    // Rarity repeats every 4 cards and the air flag every 3, so the pairs repeat every 12: card 0
    // is rarity 1 and air, card 5 is rarity 2 and ground.
    row[Column("rarity")] = 1 + i % 4;
    row[Column("is_air_unit")] = i % 3 == 0;
    table["r"].push_back(row);
  }
  return table.dump();
}

// Wraps the table's text in two nested records, "/user" and then the path, and hands the tree to
// the user data manager as one sync.
void Sync(const std::string& path, const std::string& table) {
  auto node = std::make_shared<SyncData>();
  node->map_data.emplace("", MsgPackValue(table));
  auto user = std::make_shared<SyncData>();
  user->map_data.emplace(path, MsgPackValue::Record(node));
  SyncData root;
  root.map_data.emplace("/user", MsgPackValue::Record(user));
  UserDataManager::instance().SyncData(&root);
}

// Builds the whole screen once and keeps it for both kernels. It sets up and clears process-wide
// managers, so two of these must not be alive together.
struct Collection {
  Collection() {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    engine::EngineOptions options;
    options.clock = &clock;
    engine = std::make_unique<engine::Engine>(options);
    engine::EventSystem::Ensure();
    RefDataManager::Clear();
    RefDataManager::UnpackRefData(PackRefDataBundle({{"RefActor", Actors()},
                                                      {"RefCastleLevel", ReadData("/refdata/RefCastleLevel.json")},
                                                      {"RefMatchConfig", ReadData("/refdata/RefMatchConfig.json")},
                                                      {"RefLeague", ReadData("/refdata/RefLeague.json")}}));
    engine::GameObject* ui = PopupSamples::BuildUIRoot(1080, 1920);
    screens = CollectionSamples::BuildCollectionScreens(*ui);
    UISingletonBase::InitSingletons(*ui);
    UserDataManager::DestroyInstance();
    UserDataManager& data = UserDataManager::instance();
    data.Init();
    Sync("/game", R"({"c":["user_id","name","castle_level","castle_exp","gold"],"r":[[1,"Bench",4,120,100000]]})");
    std::string rows;
    for (int i = 0; i < kCards; ++i) {
      // Card 9, for example, becomes ",[1,5009,5,2,0,false]". The leading 1 is the user_id of the
      // "/game" row above.
      rows += (i == 0 ? "" : ",") + std::string("[1,") + std::to_string(kFirstId + i) + "," + std::to_string(1 + i % 5) +
              "," + std::to_string(i % 7) + ",0,false]";
    }
    Sync("/card", R"({"c":["user_id","ref_id","level","count","card_state","book_mark"],"r":[)" + rows + "]}");
    UIDeck::ResetLists();
    screens.deck->InitUserData();
    screens.deck->Show();
    screens.deck->OnTab(UIDeck::kFilterTier1);
    // The rows are read only after these frames, once the tab has been laid out.
    for (int i = 0; i < 5; ++i) engine->Tick(0.02);
    // The order the collection settled on, to refill from.
    for (UIDeck_SlotRow* row : screens.deck->row_list()) {
      if (!row->gameObject()->activeSelf()) continue;
      for (UIDeck_SlotRow_Item* slot : row->slots()) {
        if (slot->gameObject()->activeSelf() && slot->card_item() != nullptr) order.push_back(slot->card_item());
      }
    }
  }
  ~Collection() {
    UISingletonFactory::Clear();
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  void Rebuild() {
    screens.deck->ResetRevision();
    screens.deck->Update();
  }
  // Row r starts at card r * kSlots. With four slots, 150 cards take 38 rows, the last starting at
  // card 148 with two cards. The empty callback keeps extra work per slot out of the baseline.
  void Refill() {
    const std::vector<UIDeck_SlotRow*>& rows = screens.deck->row_list();
    for (size_t r = 0; r * UIDeck_SlotRow::kSlots < order.size() && r < rows.size(); ++r) {
      rows[r]->Setup(order, static_cast<int>(r) * UIDeck_SlotRow::kSlots, [](UIDeck_SlotRow_Item&) {});
    }
  }

  // Declared before the engine, which holds its address through the options, so that it is
  // destroyed after it.
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
  CollectionSamples::Screens screens;
  std::vector<std::shared_ptr<CardItem>> order;
};

// Returns the total for all reps, not the time of one call; the two totals compare only because
// both kernels get the same reps.
template <class F>
double Seconds(F kernel, int64_t reps) {
  auto start = std::chrono::steady_clock::now();
  for (int64_t r = 0; r < reps; ++r) kernel();
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

void BM_CardCollectionRebuild(benchmark::State& state) {
  Collection collection;
  // With fewer cards the ratio would describe a smaller tab than the stated one, so the run is
  // reported as an error.
  if (collection.order.size() < static_cast<size_t>(kCards)) {
    state.SkipWithError("the collection did not show the 150 cards");
    return;
  }
  for (auto _ : state) collection.Rebuild();
  // A quarter of the measured iterations, at least one: 1000 gives 250, 3 gives 1.
  const int64_t reps = std::max<int64_t>(1, static_cast<int64_t>(state.iterations()) / 4);
  double rebuild = 1e300;
  double refill = 1e300;
  for (int round = 0; round < 3; ++round) {
    // Each minimum is kept on its own, so the best rebuild and the best refill may come from
    // different rounds.
    rebuild = std::min(rebuild, Seconds([&] { collection.Rebuild(); }, reps));
    refill = std::min(refill, Seconds([&] { collection.Refill(); }, reps));
  }
  state.counters["vs_refill"] = rebuild / refill;
  state.counters["cards"] = static_cast<double>(collection.order.size());
}
BENCHMARK(BM_CardCollectionRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
