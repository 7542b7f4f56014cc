#pragma once
// The social data on an engine with the job service and the device
// preferences: fresh player data with the social owners installed, a held
// UTC clock the tests move, sync trees written as readable JSON, and the
// loopback game server for the tests that fetch.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ProtocolDate.h"
#include "net/http/ServerConfig.h"
#include "net_client/ClientFixture.h"
#include "refdata/RefTablesFixture.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/profiles/ProfileManager.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackGameServer.h"
#include "userdata/LocalPref.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"

namespace socialtest {

using json = nlohmann::ordered_json;

// Unix milliseconds of the held clock's start: 2021-06-01 00:00:00 UTC.
inline constexpr int64_t kStartMs = 1'622'505'600'000;

inline Util::DateTime& HeldTime() {
  static Util::DateTime now = Util::DateTimeFromUnixTimestamp(kStartMs);
  return now;
}
inline Util::DateTime HeldNow() { return HeldTime(); }

// A sync table: {"c": columns, "r": rows}.
inline json Table(std::vector<std::string> columns, json rows) {
  json table;
  table["c"] = columns;
  table["r"] = std::move(rows);
  return table;
}

// A sample of tests/data/social/.
inline json Sample(const std::string& name) {
  std::ifstream file(std::string(TEST_DATA_DIR) + "/social/" + name);
  return json::parse(file);
}

// A tree written as JSON: "" holds a node's table, "/name" a child node.
inline std::shared_ptr<SyncData> Tree(const json& node) { return logintest::PackNode(node); }

// A reply: result 1 and the sync tree, or a refusal with `result`, read back as the
// server's bytes would be.
inline std::shared_ptr<MsgPackMessage> Reply(const json& sync_data, int32_t result = 1) {
  if (result != 1) return MsgPackMessage::createFail(result, std::nullopt);
  json reply;
  if (!sync_data.is_null()) reply["sync_data"] = sync_data;
  return logintest::Pack(reply);
}

// Fresh player data and social data on the held clock.
class SocialFixture : public testing_support::EngineJobsFixture {
 protected:
  SocialFixture() {
    quiet_ = std::make_unique<engine::LogCapture>();
    HeldTime() = Util::DateTimeFromUnixTimestamp(kStartMs);
    previous_clock_ = Util::SetUtcClock(&HeldNow);
    ProtocolDate::Init();
    LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
    LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://guild.test", 42}; });
    UserDataManager::DestroyInstance();
    SocialData::Uninstall();
    UserDataManager::instance().Init();
    SocialData::Install();
  }
  ~SocialFixture() override {
    SocialData::Uninstall();
    UserDataManager::DestroyInstance();
    PlayerProgression::Install(nullptr);
    LocalPref::SetAccountHook(nullptr);
    Util::SetUtcClock(previous_clock_);
    RefDataManager::Clear();
  }

  static void Advance(std::chrono::milliseconds span) { HeldTime() += span; }
  static GuildDataManager& Mine() { return SocialData::guild_data_manager(); }
  static GuildMessageManager_Client& Messages() { return GuildMessageManager_Client::instance(); }
  // A login whose reply carries only `sync_data` under "/user/game".
  static void Login(int32_t user_id = 42) {
    json reply;
    reply["sync_data"]["/user"]["/game"][""] = Table({"user_id", "name"}, json::array({{user_id, "me"}}));
    UserDataManager::instance().SetUserData(*logintest::Pack(reply));
  }
  // The player data's dispatch of a reply's tree.
  static void Sync(const json& sync_data) { UserDataManager::instance().SyncData(Tree(sync_data).get()); }

 private:
  // The login's own lines stay out of the test output.
  std::unique_ptr<engine::LogCapture> quiet_;
  Util::UtcClock previous_clock_ = nullptr;
};

// The same against the loopback game server, through the client's own
// HTTP job.
class SocialServerFixture : public SocialFixture {
 protected:
  SocialServerFixture() {
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = game_.BaseUrl();
    HttpClient::SetHost(&host_);
    HttpClient::instance().prepareServerUrl(nullptr);
  }
  ~SocialServerFixture() override {
    // Every request answered and its answer delivered: a call still out
    // when the job service stops would never go back to its pool.
    RunUntil([&] { return game_.answered() == static_cast<int>(game_.requests().size()); });
    Settle(10);
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
  }

  // Frames for a while, for what should not happen.
  void Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      engine_.Tick(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The first request of a message id; null when none was sent.
  std::shared_ptr<MsgPackMessage> Request(int64_t message_id) const {
    for (const auto& r : game_.requests()) {
      if (r->getLong(NetConst::Message_ID) == message_id) return r;
    }
    return nullptr;
  }
  // Requests of one message id so far (the login sends its own besides).
  size_t Sent(int64_t message_id) const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r->getLong(NetConst::Message_ID) == message_id ? 1 : 0;
    return n;
  }

  testing_support::LoopbackGameServer game_;
  net_client_test::RecordingHost host_;
};

}  // namespace socialtest
