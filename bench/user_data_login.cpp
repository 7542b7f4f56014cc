// The player data's login apply and its idle frames, in the same run: a
// login reply holding 1,200 cards against one holding 300, timed in
// alternation; and frames of the push check with nothing to push, whose
// allocations are counted.
//
// Counters: "cards_1200_over_300" is the larger login's time over the
// smaller one's (target: at most 4.4, so the apply grows about linearly);
// "allocs_per_idle_frame" counts heap allocations of a push check with no
// local change, the once-a-second push included (target: 0).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <chrono>
#include <memory>
#include <string>

#include "CountingAllocator.h"
#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "userdata/sync/SyncData.h"
#include "userdata/UserDataManager.h"

namespace {

std::shared_ptr<MsgPackMessage> LoginWithCards(int cards) {
  std::string table = R"({"c":["user_id","ref_id","level","count","card_state","book_mark"],"r":[)";
  for (int i = 0; i < cards; ++i) {
    if (i != 0) table += ',';
    table += "[42," + std::to_string(1000 + i) + ",3,12,0,false]";
  }
  table += "]}";
  auto card = std::make_shared<SyncData>();
  card->map_data.emplace("", MsgPackValue(table));
  auto game = std::make_shared<SyncData>();
  game->map_data.emplace("", MsgPackValue(std::string(R"({"c":["gold","hero"],"r":[[100000,1101]]})")));
  auto user = std::make_shared<SyncData>();
  user->map_data.emplace("/game", MsgPackValue::Record(game));
  user->map_data.emplace("/card", MsgPackValue::Record(card));
  auto root = std::make_shared<SyncData>();
  root->map_data.emplace("/user", MsgPackValue::Record(user));
  auto reply = std::make_shared<MsgPackMessage>();
  reply->put(NetConst::Message_SyncData, MsgPackValue::Record(root));
  return MsgPackMessage::Read(reply->Write());
}

double SecondsToApply(const MsgPackMessage& reply, int times) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) UserDataManager::instance().SetUserData(reply);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_UserDataLogin(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  MsgPackMessage::RegisterTypes();
  UserDataManager::instance().Init();
  auto small = LoginWithCards(300);
  auto large = LoginWithCards(1200);

  double small_seconds = 0.0;
  double large_seconds = 0.0;
  long idle_allocations = 0;
  long idle_frames = 0;
  float clock = 0.0f;
  for (auto _ : state) {
    small_seconds += SecondsToApply(*small, 4);
    large_seconds += SecondsToApply(*large, 1);
    long a0 = g_allocations.load();
    g_counting = true;
    for (int i = 0; i < 300; ++i) {
      clock += 0.02f;  // 6 s of frames: six push checks
      UserDataManager::instance().OnFrame(clock);
    }
    g_counting = false;
    idle_allocations += g_allocations.load() - a0;
    idle_frames += 300;
  }
  state.counters["cards_1200_over_300"] = large_seconds / (small_seconds / 4.0);
  state.counters["allocs_per_idle_frame"] =
      idle_frames > 0 ? static_cast<double>(idle_allocations) / static_cast<double>(idle_frames) : 0.0;
  UserDataManager::DestroyInstance();
}

BENCHMARK(BM_UserDataLogin)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));

}  // namespace
