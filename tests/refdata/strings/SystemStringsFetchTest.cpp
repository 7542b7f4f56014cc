// The system strings of a packaged build: the data folder is a URL, so the
// file comes by a web GET on the job service while the routine waits.

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/app/Application.h"
#include "foundation/util/Util.h"
#include "refdata/strings/StringManager.h"
#include "refdata/strings/SystemUIStringFile.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackHttpServer.h"

namespace {

// Runs StringManager::InitSystemUIString against a loopback HTTP server, once with the file served
// and once with a path that has no handler. The fixture saves the data folder and puts it back,
// because the folder, the strings and the language are static and outlive a test. Each fetch is
// started as a coroutine on the host and ticked until it stops running; only then are the strings
// looked up.
class SystemStringsFetchTest : public testing_support::EngineJobsFixture {
 protected:
  void SetUp() override {
    previous_ = engine::Application::streamingAssetsPath();
    StringManager::ClearSystemUIStrings();
    StringManager::set_cur_language_type(StringManager::EN);
  }
  void TearDown() override {
    engine::Application::SetStreamingAssetsPath(previous_);
    StringManager::ClearSystemUIStrings();
  }
  std::string previous_;
};

TEST_F(SystemStringsFetchTest, APackagedFolderIsFetchedAndAFailedFetchKeepsTheBuiltIns) {
  SystemUIStringRecord row;
  row.id = Util::MakeHashCode("QUIT_TITLE");
  row.en = "Leave";
  const auto bytes = SystemUIStringFile::Encode({row});
  testing_support::LoopbackHttpServer server;
  // The handler refers to bytes, which is declared before the server and so outlives it.
  server.server().Get("/app/system_ui_string.bytes", [&bytes](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
  });
  server.Start();

  engine::Application::SetStreamingAssetsPath(server.BaseUrl() + "/app");
  engine::RoutineHandle fetch = Host()->StartCoroutine(StringManager::InitSystemUIString());
  // The fetch spans several ticks, so a lookup before the routine ends would prove nothing.
  ASSERT_TRUE(RunUntil([&] { return !engine_.routines().IsRunning(fetch); }));
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_TITLE"), "Leave");

  StringManager::ClearSystemUIStrings();
  engine::LogCapture log;
  // No handler matches this path, so the server answers 404.
  engine::Application::SetStreamingAssetsPath(server.BaseUrl() + "/missing");
  fetch = Host()->StartCoroutine(StringManager::InitSystemUIString());
  ASSERT_TRUE(RunUntil([&] { return !engine_.routines().IsRunning(fetch); }));
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_TITLE"), "Quit");
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "system_ui_string.bytes"));
}

}  // namespace
