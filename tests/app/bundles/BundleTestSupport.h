/*
 * Runs the asset bundle manager against a loopback CDN and temporary folders. A test builds bundle
 * bytes with a matching catalogue entry, registers answers by path, initialises the manager and
 * then drives its coroutines on the engine host until a callback marks the end. HTTP requests come
 * in through one function that records them and picks the handler, and a mutex guards the routes
 * and the request list it shares with the test. Init has to come before Load or Check, because
 * both go through the manager's singleton.
 */
#pragma once
// A catalogue of real bundle files in a temporary folder, a raw loopback CDN
// whose answers each test writes, and a listener that records what the
// bundle load tells it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/bundles/AssetBundleHash.h"
#include "app/bundles/AssetBundleJobs.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/bundles/AssetBundlePaths.h"
#include "app/bundles/CustomEventReporter.h"
#include "app/config/CDNConfig.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "engine/assets/AssetBundle.h"
#include "platform/Analytics.h"
#include "support/EngineJobsFixture.h"
#include "support/RawLoopbackServer.h"

namespace bundle_test {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

// Hashes the whole buffer from offset 0 with the application's own AssetBundleHash, so a catalogue
// entry built from these bytes carries the value that class computes for them.
inline int32_t Checksum(const std::string& bytes) {
  AssetBundleHash hash;
  hash.updateHash(reinterpret_cast<const uint8_t*>(bytes.data()), 0, bytes.size());
  return hash.getHash();
}

// An HTTP answer as raw bytes.
inline testing_support::RawLoopbackServer::Reply Http(int status, const std::string& body,
                                                     const std::vector<std::string>& headers = {},
                                                     std::optional<size_t> content_length = std::nullopt) {
  std::string reply = "HTTP/1.1 " + std::to_string(status) + " X\r\n";
  for (const std::string& header : headers) reply += header + "\r\n";
  // An explicit content_length replaces the body's size. A HEAD answer uses this to announce the
  // file's length with an empty body, and a test can announce more bytes than it sends.
  reply += "Content-Length: " + std::to_string(content_length.value_or(body.size())) + "\r\n";
  reply += "Connection: close\r\n\r\n" + body;
  return testing_support::RawLoopbackServer::Reply(reply, true);
}

struct Request {
  std::string method;
  std::string path;
  std::string range;  // the Range header's value, "" without one
};

class RecordingListener : public AssetBundleManager::LoadAssetBundleListener {
 public:
  // Progress values stay out of events_, so a test can compare the exact order of events however
  // many progress steps a load reports.
  void onLoadAssetBundles_Progress(float progress) override { progress_.push_back(progress); }
  void onLoadAssetBundles_Fail(int step) override {
    events_.push_back("fail " + std::to_string(step));
    // Set on failure as well as on completion, since Load waits for this flag and a failing load
    // must end that wait too.
    ended_ = true;
  }
  void onLoadAssetBundles_Complete() override {
    events_.push_back("complete");
    ended_ = true;
  }
  void onLoadAssetBundles_DownloadStart(const std::string& name) override { events_.push_back("download " + name); }
  void onLoadAssetBundles_DownloadProgress(float) override {}
  void onLoadAssetBundles_DownloadComplete() override { events_.push_back("downloaded"); }

  std::vector<float> progress_;
  std::vector<std::string> events_;
  bool ended_ = false;
};

class BundleFixture : public testing_support::EngineJobsFixture {
 protected:
  using Reply = testing_support::RawLoopbackServer::Reply;
  using Handler = std::function<Reply(const Request&)>;

  BundleFixture()
      : server_([this](const std::string& head) { return Answer(head); }) {}

  void SetUp() override {
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folders. The folder is removed first so that nothing left under the same name
    // reaches this test.
    root_ = std::filesystem::temp_directory_path() /
            ("bundles-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "package");
    AssetBundlePaths::Set((root_ / "persistent").string(), (root_ / "package").string());
    engine::DeviceState::Reset();
    engine::DeviceState::SetVersion("1.0.3");
    // The two bases are folders of the one server, so a recorded path beginning with /a/ or /b/
    // shows which base was asked. CdnPath takes the same letters.
    CDNConfig::SetBuiltInBases(server_.Url() + "/a", server_.Url() + "/b");
    // The transfer settings are shared by the whole process, so values changed by an earlier test
    // are put back to their defaults here.
    AssetBundleTransferSettings::current() = AssetBundleTransferSettings{};
    // Only the "Message" parameter is kept. An event without one is recorded as its name followed
    // by ": " and nothing more.
    platform::Analytics::SetSink([this](const std::string& name, const platform::AnalyticsParams& params) {
      std::string message;
      for (const auto& [key, value] : params)
        if (key == "Message") message = platform::AnalyticsValueText(value);
      events_.push_back(name + ": " + message);
      return platform::AnalyticsResult::Ok;
    });
  }
  void TearDown() override {
    // The manager goes first, while the analytics sink and the folders it was set up with still
    // exist.
    AssetBundleManager::DestroySingleton();
    platform::Analytics::SetSink(nullptr);
    std::filesystem::remove_all(root_);
  }

  // A bundle file holding one data asset of the bundle's name.
  static std::string BundleBytes(const std::string& name, const std::string& text = "content") {
    // The engine writes a bundle to a path, so the bytes take a detour through a scratch file that
    // is removed once read.
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("make-" + name + std::to_string(::getpid()));
    engine::WriteAssetBundle(path.string(), {{"data/" + name, text}});
    std::string bytes = ReadFile(path);
    std::filesystem::remove(path);
    return bytes;
  }
  static AssetBundleSource Source(const std::string& name, const std::string& bytes, bool remote,
                                  AssetBundleSource::AssetType type = AssetBundleSource::AssetType::Shared) {
    AssetBundleSource source;
    source.asset_bundle_name = name;
    source.asset_type = type;
    source.is_remote = remote;
    source.checksum = Checksum(bytes);
    source.file_length = static_cast<int32_t>(bytes.size());
    // This code becomes the fourth part of the file name. With version 1.0.3 from SetUp, "units"
    // is named 1.0.3.7.units.assetbundle, so LocalPath and CdnPath must change together with
    // either value.
    source.app_version_code = "7";
    return source;
  }
  std::string LocalPath(const std::string& name) const {
    return (root_ / "persistent" / "AssetBundles" / ("1.0.3.7." + name + ".assetbundle")).string();
  }
  static std::string CdnPath(const std::string& base, const std::string& name) {
    return "/" + base + "/asset_bundles/1.0.3.7." + name + ".assetbundle";
  }
  void Route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }
  // Serves `bytes` at `path`, honouring a Range header with 206.
  void ServeRanged(const std::string& path, const std::string& bytes) {
    Route(path, [bytes](const Request& request) {
      if (request.method == "HEAD") return Http(200, "", {}, bytes.size());
      if (request.range.empty()) return Http(200, bytes);
      // Skips the six characters of "bytes=" and reads up to the dash, so "bytes=100-" gives 100.
      // An end position is ignored: the answer runs to the end of the file.
      size_t first = std::stoul(request.range.substr(6));
      // A start equal to the size is already past the last byte: for 10 bytes, 9 still yields one
      // byte and 10 is answered with 416.
      if (first >= bytes.size()) return Http(416, "");
      return Http(206, bytes.substr(first),
                  {"Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(bytes.size() - 1) + "/" +
                   std::to_string(bytes.size())});
    });
  }
  // Returns a copy taken under the lock, so the caller can go through it while the server records
  // further requests.
  std::vector<Request> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  void Init(std::vector<AssetBundleSource> sources, bool full_package = false) {
    AssetBundleSources catalogue;
    catalogue.is_full_package = full_package;
    catalogue.sources = std::move(sources);
    AssetBundleManager::InitSingleton(std::move(catalogue));
  }
  RecordingListener Load(float begin = 0.0f, float end = 1.0f) {
    // The coroutine holds this local's address, which is why the function waits for the end of the
    // load before it returns the listener.
    RecordingListener listener;
    Host()->StartCoroutine(AssetBundleManager::instance()->loadAssetBundles(begin, end, &listener));
    EXPECT_TRUE(RunUntil([&] { return listener.ended_; }));
    return listener;
  }
  struct CheckResult {
    bool ok = false;
    // The -1 values differ from a reported 0, so a result the callback never filled in can be told
    // apart.
    int count = -1;
    int megabytes = -1;
  };
  CheckResult Check() {
    CheckResult result;
    bool done = false;
    Host()->StartCoroutine(AssetBundleManager::instance()->checkRemoteAssetBundles([&](bool ok, int count, int mb) {
      result = {ok, count, mb};
      done = true;
    }));
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return result;
  }

  std::filesystem::path root_;
  std::vector<std::string> events_;
  engine::LogCapture log_;

 private:
  // Splits the request head into method, path and Range value, records it, and answers 404 for a
  // path without a route. The request is recorded before the lookup, so unrouted paths show up in
  // Requests() as well.
  Reply Answer(const std::string& head) {
    Request request;
    std::istringstream lines(head);
    std::string line;
    std::getline(lines, line);
    std::istringstream first(line);
    first >> request.method >> request.path;
    while (std::getline(lines, line)) {
      // getline stops at the line feed and leaves the carriage return, which would otherwise end
      // up in the recorded Range value.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("Range: ", 0) == 0) request.range = line.substr(7);
    }
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
      auto found = routes_.find(request.path);
      if (found != routes_.end()) handler = found->second;
    }
    // The handler was copied under the lock and runs after its release. It may therefore call
    // Route or Requests itself, which would deadlock on this non-recursive mutex if it were still
    // held.
    return handler ? handler(request) : Http(404, "");
  }

  std::mutex mutex_;
  std::map<std::string, Handler> routes_;
  std::vector<Request> requests_;
  // Declared last so that the mutex, routes and request list exist before the server can call
  // Answer, and so that the server is destroyed before them.
  testing_support::RawLoopbackServer server_;
};

}  // namespace bundle_test
