#pragma once
// The social data on an engine with the job service and the device
// preferences: fresh player data with the social owners installed, a held
// UTC clock the tests move, and sync trees written as readable JSON. The
// loopback game server for the tests that fetch is in SocialServerFixture.h.
//
// The helpers' bodies are in SocialFixture.cpp: the player data, the login
// reply packing and the preferences they reach are compiled there once.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "social/guild/GuildDataManager.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "support/EngineJobsFixture.h"

class MsgPackMessage;
class SyncData;

namespace socialtest {

using json = nlohmann::ordered_json;

// Unix milliseconds of the held clock's start: 2021-06-01 00:00:00 UTC.
inline constexpr int64_t kStartMs = 1'622'505'600'000;

Util::DateTime& HeldTime();
Util::DateTime HeldNow();

// A sync table: {"c": columns, "r": rows}.
json Table(std::vector<std::string> columns, json rows);

// A sample of tests/data/social/.
json Sample(const std::string& name);

// A tree written as JSON: "" holds a node's table, "/name" a child node.
std::shared_ptr<SyncData> Tree(const json& node);

// A reply: result 1 and the sync tree, or a refusal with `result`, read back as the
// server's bytes would be.
std::shared_ptr<MsgPackMessage> Reply(const json& sync_data, int32_t result = 1);

// Fresh player data and social data on the held clock.
class SocialFixture : public testing_support::EngineJobsFixture {
 protected:
  SocialFixture();
  ~SocialFixture() override;

  static void Advance(std::chrono::milliseconds span) { HeldTime() += span; }
  static GuildDataManager& Mine();
  static GuildMessageManager_Client& Messages() { return GuildMessageManager_Client::instance(); }
  // A login whose reply carries only `sync_data` under "/user/game".
  static void Login(int32_t user_id = 42);
  // The player data's dispatch of a reply's tree.
  static void Sync(const json& sync_data);

 private:
  // The login's own lines stay out of the test output.
  std::unique_ptr<engine::LogCapture> quiet_;
  Util::UtcClock previous_clock_ = nullptr;
};

}  // namespace socialtest
