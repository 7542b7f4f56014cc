// The guild chat's data on its polled paths, each against a plain baseline
// in the same run.
//
// Counters:
// - "repeat_pass_over_scan": a message pass that finds nothing new, over
//   150 held messages and 5,000 rows (chat lines and banners), over a plain
//   scan of those rows with one hash lookup each (target: at most 2);
// - "update_over_parse": the store taking a "/guild" branch of 50 members
//   and 500 chat rows, over parsing that JSON alone (target: at most 2);
// - "heap_bytes_per_poll": heap in use after 1,000 identical polls (the
//   rows again, then a pass) less that after the first 10, per poll
//   (target: 0, the lists hold each row once).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "refdata/constants/ConstKeys.h"
#include "social/SocialData.h"
#include "social/SocialTime.h"
#include "social/guild/GuildDataManager.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "userdata/LocalPref.h"
#include "userdata/sync/SyncData.h"

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int64_t kStartMs = 1'622'505'600'000;

LocalPrefAccount LoggedIn() { return {true, "https://gs.bench/game", 1234}; }

std::string Line(int i) {
  return json{{"type", "chat"},
              {"data_lv1", {{"type", "normal"}, {"common_user_info", {{"user_id", 5}, {"user_name", "Ann"}}},
                            {"msg", "line " + std::to_string(i)}}}}
      .dump();
}

json Table(std::initializer_list<const char*> columns, json rows) {
  return json{{"c", columns}, {"r", std::move(rows)}};
}

std::shared_ptr<SyncData> Node(const json& table) {
  auto node = std::make_shared<SyncData>();
  node->map_data.emplace("", MsgPackValue(table.dump()));
  return node;
}

std::shared_ptr<SyncData> Branch(std::initializer_list<std::pair<const char*, json>> children) {
  SyncData::RegisterTypes();
  auto root = std::make_shared<SyncData>();
  for (const auto& [name, table] : children) root->map_data.emplace(name, MsgPackValue::Record(Node(table)));
  return root;
}

json Members(int n) {
  json rows = json::array();
  for (int i = 0; i < n; ++i) rows.push_back({i + 1, 1000 + i, "member" + std::to_string(i), 3, 4, 7, 900, "tok"});
  return Table({"slot_id", "user_id", "name", "player_icon", "grade", "league_ref_id", "point", "firebase_token"},
               rows);
}

json ChatRows(int n, int first_slot) {
  json rows = json::array();
  for (int i = 0; i < n; ++i) rows.push_back({first_slot + i, kStartMs - 1'000'000 + i * 100, 20191216, Line(i)});
  return Table({"slot_id", "event_time", "protocol_date", "data"}, rows);
}

// Card-support banners: held as rows, made into no chat message.
json SupportBanners(int n) {
  json rows = json::array();
  for (int i = 0; i < n; ++i) rows.push_back({i + 1, kStartMs - 2'000'000 + i * 100, 20191216, i, 1, 1, 5, "{}"});
  return Table({"slot_id", "event_time", "protocol_date", "banner_id", "banner_type", "banner_status",
                "owner_user_id", "data"},
               rows);
}

double Seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

void BM_GuildMessages(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  engine::Engine engine;
  LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
  LocalPref::SetAccountHook(&LoggedIn);
  SocialData::Install();
  GuildDataManager& mine = SocialData::guild_data_manager();
  GuildMessageManager_Client& messages = GuildMessageManager_Client::instance();

  // 2,500 chat lines and 2,500 banners; after the first pass (every line
  // unseen: never looked at) and a trim, 150 messages are held.
  LocalPref::setDateTimePrivate(Const::PrefID_GuildLastChatTime, SocialTime::kMinDateTime);
  mine.Update("/guild", *Branch({{"/member", Members(50)}, {"/chat", ChatRows(2500, 1)},
                                 {"/banner", SupportBanners(2500)}}));
  messages.SetGuildMessage();
  messages.RemoveMessage();
  std::unordered_set<int64_t> keys;
  for (const auto& row : *mine.list_chatitem()) keys.insert(row->slot_id);
  for (const auto& row : *mine.list_banneritem()) keys.insert(row->event_time.time_since_epoch().count());

  const auto update_branch = Branch({{"/member", Members(50)}, {"/chat", ChatRows(500, 10'000)}});
  const std::string member_text = Members(50).dump();
  const std::string chat_text = ChatRows(500, 10'000).dump();

  double pass_seconds = 0.0, scan_seconds = 0.0, update_seconds = 0.0, parse_seconds = 0.0;
  int64_t found = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < 20; ++i) messages.SetGuildMessage();
    pass_seconds += Seconds(t0);

    t0 = Clock::now();
    for (int i = 0; i < 20; ++i) {
      for (const auto& row : *mine.list_chatitem()) found += keys.count(row->slot_id);
      for (const auto& row : *mine.list_banneritem()) found += keys.count(row->event_time.time_since_epoch().count());
    }
    scan_seconds += Seconds(t0);

    t0 = Clock::now();
    for (int i = 0; i < 5; ++i) {
      GuildDataManager fresh;
      fresh.Update("/guild", *update_branch);
      benchmark::DoNotOptimize(fresh.revision());
    }
    update_seconds += Seconds(t0);

    t0 = Clock::now();
    for (int i = 0; i < 5; ++i) {
      json a = json::parse(member_text);
      json b = json::parse(chat_text);
      benchmark::DoNotOptimize(a.size() + b.size());
    }
    parse_seconds += Seconds(t0);
  }
  benchmark::DoNotOptimize(found);
  state.counters["repeat_pass_over_scan"] = pass_seconds / scan_seconds;
  state.counters["update_over_parse"] = update_seconds / parse_seconds;
  state.counters["held_messages"] = messages.dic_guild_message().Count();

  // Identical polls: the newest rows again, then the pass.
  const auto poll = Branch({{"/chat", ChatRows(30, 2471)}, {"/banner", SupportBanners(30)}});
  auto in_use = [] { return static_cast<double>(mallinfo2().uordblks); };
  for (int i = 0; i < 10; ++i) {
    mine.Update("/guild", *poll);
    messages.SetGuildMessage();
  }
  const double before = in_use();
  for (int i = 0; i < 990; ++i) {
    mine.Update("/guild", *poll);
    messages.SetGuildMessage();
  }
  state.counters["heap_bytes_per_poll"] = (in_use() - before) / 990.0;
  state.counters["rows_held"] = static_cast<double>(mine.list_chatitem()->size() + mine.list_banneritem()->size());
  SocialData::Uninstall();
  LocalPref::SetAccountHook(nullptr);
}

}  // namespace

BENCHMARK(BM_GuildMessages)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(5));
