// Fetching the configuration and the server status from the CDN bases, on a
// loopback server.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/config/AppConfig.h"
#include "app/config/CDNConfig.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "net/client/ServerStatus.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackHttpServer.h"

namespace {

const char* kGoodConfig = R"({"need_update":false,"server_list":[]})";

// Serves configuration files from a map of path to body and records the order in which they are
// asked for. A path that was not served gets a 404, which is how a test makes one base fail. The
// mutex covers both containers, since the server's handler and the test use them.
class AppConfigLoadTest : public testing_support::EngineJobsFixture {
 protected:
  void SetUp() override {
    AppConfig::Reset();
    engine::DeviceState::Reset();
    // Each base is a folder of the one server: /a, /b, /c.
    server_.server().Get(R"(/(\w+)/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      requests_.push_back(request.path);
      auto found = bodies_.find(request.path);
      if (found == bodies_.end()) {
        response.status = 404;
        return;
      }
      response.set_content(found->second, "application/json");
    });
    server_.Start();
    CDNConfig::SetBuiltInBases(Base("a"), Base("b"));
  }
  void TearDown() override { AppConfig::Reset(); }

  std::string Base(const std::string& folder) const { return server_.BaseUrl() + "/" + folder; }
  void Serve(const std::string& path, const std::string& body) {
    std::lock_guard lock(mutex_);
    bodies_[path] = body;
  }
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  // Starts the fetch and pumps the engine until the callback has run. The optional keeps "no
  // answer yet" apart from "answered false".
  std::optional<bool> Load() {
    std::optional<bool> outcome;
    AppConfig::LoadConfig([&](bool ok) { outcome = ok; });
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    return outcome;
  }

  engine::LogCapture log_;
  testing_support::LoopbackHttpServer server_;
  std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  std::vector<std::string> requests_;
};

TEST_F(AppConfigLoadTest, PrimaryThenSecondaryAndNoThirdFetch) {
  // The file name holds the platform and the version the device state has after its reset, as no
  // test here sets another one.
  Serve("/a/config/android_1.0.0.json", kGoodConfig);
  EXPECT_EQ(Load(), true);
  EXPECT_EQ(Requests().size(), 1u);

  bodies_.clear();
  requests_.clear();
  // The first base now has no file and the second returns text that is not JSON. Both count as
  // failures, and with built-in bases there is nothing further to fall back to, so exactly two
  // requests are made.
  Serve("/b/config/android_1.0.0.json", "{not json");
  EXPECT_EQ(Load(), false);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"/a/config/android_1.0.0.json", "/b/config/android_1.0.0.json"}));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kError, "loadConfig fail : try to fallback"));
}

TEST_F(AppConfigLoadTest, FailingReplacedBasesFallBackToTheBuiltInOnes) {
  // Parsing a configuration with a custom "cdn" pair swaps both bases, so the next load starts at
  // /c and /d. Only after both fail does it turn to /a and /b, where the last one answers.
  AppConfig::ParseConfig(std::string(R"({"need_update":false,"server_list":[],"has_custom_config":true,
      "custom_config":{"cdn":[")") + Base("c") + "\",\"" + Base("d") + "\"]}}");
  ASSERT_EQ(CDNConfig::getBaseURL(true), Base("c"));
  Serve("/b/config/android_1.0.0.json", kGoodConfig);
  EXPECT_EQ(Load(), true);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"/c/config/android_1.0.0.json", "/d/config/android_1.0.0.json",
                                                  "/a/config/android_1.0.0.json", "/b/config/android_1.0.0.json"}));
}

TEST_F(AppConfigLoadTest, ServerStatusTriesBothBasesAndRefusesUnsafeIds) {
  // Only the second base has the file, so the success below also proves that the first base's 404
  // was followed by another try.
  Serve("/b/server_status/asia.json", R"({"server_id":"asia","status":1})");
  std::optional<bool> outcome;
  AppConfig::LoadServerStatus("asia", [&](bool ok) { outcome = ok; });
  ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(outcome, true);
  EXPECT_EQ(ServerStatus::current().server_id, "asia");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kError, "loadServerStatus fail : try to origin"));

  outcome.reset();
  size_t asked = Requests().size();
  // Joined into a path, this id would climb out of server_status and name the configuration file.
  // It is turned down inside the call: the outcome is set without running the engine, and no
  // request goes out.
  AppConfig::LoadServerStatus("../config/android_1.0.0", [&](bool ok) { outcome = ok; });
  EXPECT_EQ(outcome, false);
  EXPECT_EQ(Requests().size(), asked);
}

}  // namespace
