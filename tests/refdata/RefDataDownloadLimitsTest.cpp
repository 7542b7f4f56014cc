// Reference-data loads over servers that hang or flood: the load ends, fails,
// and the tables in memory and the device cache stay as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/log/Log.h"
#include "net/http/HttpSettings.h"
#include "refdata/RefDataBundle.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "refdata/match/RefMatchConfig.h"
#include "support/EngineJobsFixture.h"
#include "support/RawLoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RawLoopbackServer;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Ok(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

constexpr int64_t kCap = 16 * 1024;

class RefDataDownloadLimits : public testing_support::EngineJobsFixture {
 protected:
  RefDataDownloadLimits()
      : saved_(HttpSettings::current()),
        server_([this](const std::string& head) { return Answer(head); }) {
    auto& limits = HttpSettings::current().download;
    limits.connect_timeout = std::chrono::seconds(1);
    limits.stall_timeout = std::chrono::seconds(1);
    limits.max_body_bytes = kCap;
    cache_root_ = fs::temp_directory_path() / ("refdata_limits_" + std::to_string(::getpid()));
    fs::remove_all(cache_root_);
    RefDataManager::Clear();
    RefDataManager::Init(cache_root_);
  }
  ~RefDataDownloadLimits() override {
    RefDataManager::Clear();
    fs::remove_all(cache_root_);
    HttpSettings::current() = saved_;
  }

  RawLoopbackServer::Reply Answer(const std::string& head) {
    std::lock_guard lock(mutex_);
    bool revision = head.find("name=revision") != std::string::npos;
    if (revision && revision_reply_) return *revision_reply_;
    if (!revision && bundle_reply_) return *bundle_reply_;
    return {Ok(revision ? AsText(WriteRevisionBytes(revision_)) : bundle_), true};
  }

  std::optional<bool> Load() {
    std::optional<bool> result;
    Host()->StartCoroutine(RefDataManager::UnpackRefDataFromURL(Url(), [&result](bool ok) { result = ok; }));
    EXPECT_TRUE(RunUntil([&result] { return result.has_value(); }, std::chrono::seconds(10)));
    return result;
  }

  std::string Url() const { return server_.Url() + "/refdata"; }
  fs::path BundleFile() const { return RefDataManager::MakePath(Url() + "_all_ain_one"); }
  fs::path RevisionFile() const { return RefDataManager::MakePath(Url() + "_revision"); }

  HttpSettings saved_;
  std::mutex mutex_;
  int32_t revision_ = 8;
  std::string bundle_ = AsText(PackRefDataBundle(
      {{"RefMatchConfig", R"({"c":["id","value"],"r":[[1,0.5],[2,0.25]]})"}}));
  std::optional<RawLoopbackServer::Reply> revision_reply_;
  std::optional<RawLoopbackServer::Reply> bundle_reply_;
  fs::path cache_root_;
  RawLoopbackServer server_;
};

TEST_F(RefDataDownloadLimits, StalledOrOversizedDownloadsKeepThePreviousData) {
  ASSERT_EQ(Load(), true);  // revision 8 in memory and in the cache
  const std::string cached_bundle = ReadAll(BundleFile());
  const std::string cached_revision = ReadAll(RevisionFile());
  ASSERT_EQ(cached_bundle, bundle_);

  const std::string over(kCap + 1, 'x');
  const std::string kHead = "HTTP/1.1 200 OK\r\n";
  struct Case {
    const char* what;
    bool on_revision;  // else on the bundle request
    RawLoopbackServer::Reply reply;
  } cases[] = {
      {"revision request never answered", true, {"", false}},
      {"bundle request never answered", false, {"", false}},
      {"bundle stalls mid-body", false, {kHead + "Content-Length: 1000\r\n\r\n" + bundle_.substr(0, 10), false}},
      {"bundle announces more than the cap", false, {kHead + "Content-Length: 16385\r\n\r\n" + over, true}},
      {"bundle sends more than the cap without a length", false, {kHead + "Connection: close\r\n\r\n" + over, true}},
  };
  for (const Case& c : cases) {
    {
      std::lock_guard lock(mutex_);
      revision_ = 9;
      revision_reply_.reset();
      bundle_reply_.reset();
      (c.on_revision ? revision_reply_ : bundle_reply_) = c.reply;
    }
    engine::LogCapture log;
    EXPECT_EQ(Load(), false) << c.what;
    EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty()) << c.what;
    EXPECT_EQ(RefDataManager::current_revision(), 8) << c.what;
    const RefMatchConfig* row = RefDataManager::GetRefData<RefMatchConfig>(2);
    ASSERT_NE(row, nullptr) << c.what;
    EXPECT_FLOAT_EQ(row->value, 0.25f) << c.what;
    EXPECT_EQ(RefDataManager::GetRefDataDic<RefMatchConfig>()->size(), 2u) << c.what;
    EXPECT_EQ(ReadAll(BundleFile()), cached_bundle) << c.what;
    EXPECT_EQ(ReadAll(RevisionFile()), cached_revision) << c.what;
  }
}

// A server that drips its bundle a byte at a time never trips the stall
// clock: the low-speed limit ends the load, and so does the deadline when
// the drip is fast enough for that limit.
TEST_F(RefDataDownloadLimits, DrippedDownloadsEndAndKeepThePreviousData) {
  ASSERT_EQ(Load(), true);
  const std::string cached_bundle = ReadAll(BundleFile());
  const std::string kHead = "HTTP/1.1 200 OK\r\nContent-Length: 10000\r\n\r\n";
  struct Case {
    const char* what;
    int64_t low_speed_bytes_per_second;
    std::optional<std::chrono::milliseconds> deadline;
    std::chrono::milliseconds drip_every;
    std::string error;
  } cases[] = {
      {"a byte every 300 ms, under 100 bytes a second", 100, std::nullopt, std::chrono::milliseconds(300),
       "fewer than 100 bytes a second"},
      {"a byte every 20 ms, with no speed limit", 0, std::chrono::milliseconds(2000), std::chrono::milliseconds(20),
       "not done within 2000 ms"},
  };
  for (const Case& c : cases) {
    auto& limits = HttpSettings::current().download;
    limits.low_speed_bytes_per_second = c.low_speed_bytes_per_second;
    limits.low_speed_window = std::chrono::seconds(1);
    limits.deadline = c.deadline;
    {
      std::lock_guard lock(mutex_);
      revision_ = 9;
      revision_reply_.reset();
      bundle_reply_ = RawLoopbackServer::Reply{kHead, false, "x", c.drip_every};
    }
    engine::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Load(), false) << c.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8)) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.error))
        << c.what << ": " << testing::PrintToString(log.texts(engine::LogLevel::kError));
    EXPECT_EQ(RefDataManager::current_revision(), 8) << c.what;
    EXPECT_EQ(RefDataManager::GetRefDataDic<RefMatchConfig>()->size(), 2u) << c.what;
    EXPECT_EQ(ReadAll(BundleFile()), cached_bundle) << c.what;
  }
}

// The shipped limits leave the sample bundle room to grow many times over.
TEST(RefDataDownloadCap, FitsTheSampleBundleManyTimesOver) {
  size_t sample = PackRefDataBundle(ReadRefDataFolder(fs::path(PROJECT_DATA_DIR) / "refdata")).size();
  EXPECT_LE(static_cast<int64_t>(sample) * 16, HttpSettings().download.max_body_bytes) << sample;
}

}  // namespace
