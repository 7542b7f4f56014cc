// A 64 MB bundle download over loopback against a plain libcurl GET of the
// same address into a file, in the same run, timed in alternation. The
// server runs in a child process, so the memory figure is the client's own.
//
// Counters: "download_to_curl" is the downloader's time over the plain
// GET's (target: at most 1.2); "rss_growth_kb" the most the client's peak
// resident memory rose over one download (target: under 1024); "crc_ok" is 1
// when the downloaded file's checksum is the one the server's bytes give.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include <curl/curl.h>
#include <httplib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/bundles/AssetBundleHash.h"
#include "app/bundles/AssetBundleJobs.h"
#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"

namespace {

constexpr size_t kBytes = size_t{64} << 20;

std::vector<char> MakeBytes() {
  std::vector<char> bytes(kBytes);
  std::mt19937 random(11);
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

// Serves the bytes at /bundle from a child process; the port comes back
// through a pipe.
struct ChildServer {
  pid_t pid = -1;
  int port = 0;

  ChildServer() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      static const std::vector<char> bytes = MakeBytes();
      httplib::Server server;
      server.Get("/bundle", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(bytes.size(), "application/octet-stream",
                                      [](size_t offset, size_t length, httplib::DataSink& sink) {
                                        return sink.write(bytes.data() + offset, std::min<size_t>(length, 1 << 20));
                                      });
      });
      int bound = server.bind_to_any_port("127.0.0.1");
      if (::write(fds[1], &bound, sizeof bound) != sizeof bound) ::_exit(1);
      ::close(fds[1]);
      server.listen_after_bind();
      ::_exit(0);
    }
    ::close(fds[1]);
    if (::read(fds[0], &port, sizeof port) != sizeof port) port = 0;
    ::close(fds[0]);
  }
  ~ChildServer() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/bundle"; }
};

size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

void PlainGet(const std::string& url, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
  curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  std::fclose(file);
}

int32_t Download(const std::string& url, const std::string& path) {
  auto job = AssetBundleDownloader::download("bundle", url, path, static_cast<int32_t>(kBytes));
  while (!job->IsDone()) {
    AsyncJobManager::instance()->Update();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return job->IsSuccess() ? job->getCRC() : 0;
}

long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
  return 0;
}

// Forgets the peak so the next reading is the peak since now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_BundleDownload(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  ChildServer server;
  if (server.port <= 0) {
    state.SkipWithError("no loopback server");
    return;
  }
  AsyncJobManager::InitSingleton();
  const auto dir = std::filesystem::temp_directory_path();
  const std::string plain_path = (dir / ("bench-plain-" + std::to_string(::getpid()))).string();
  const std::string bundle_path = (dir / ("bench-bundle-" + std::to_string(::getpid()))).string();
  const std::vector<char> bytes = MakeBytes();
  AssetBundleHash expected;
  expected.updateHash(reinterpret_cast<const uint8_t*>(bytes.data()), 0, bytes.size());

  using Clock = std::chrono::steady_clock;
  double plain_seconds = 0.0;
  double download_seconds = 0.0;
  long growth_kb = 0;
  bool crc_ok = true;
  for (auto _ : state) {
    std::filesystem::remove(plain_path);
    auto t0 = Clock::now();
    PlainGet(server.Url(), plain_path);
    plain_seconds += std::chrono::duration<double>(Clock::now() - t0).count();

    std::filesystem::remove(bundle_path);
    ResetPeak();
    const long before = StatusKb("VmRSS:");
    t0 = Clock::now();
    const int32_t crc = Download(server.Url(), bundle_path);
    download_seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    growth_kb = std::max(growth_kb, StatusKb("VmHWM:") - before);
    crc_ok = crc_ok && crc == expected.getHash() && std::filesystem::file_size(bundle_path) == kBytes;
  }
  AsyncJobManager::DestroySingleton();
  std::filesystem::remove(plain_path);
  std::filesystem::remove(bundle_path);
  state.counters["download_to_curl"] = download_seconds / plain_seconds;
  state.counters["rss_growth_kb"] = static_cast<double>(growth_kb);
  state.counters["crc_ok"] = crc_ok ? 1.0 : 0.0;
}
BENCHMARK(BM_BundleDownload)->Iterations(bench::Iterations(6))->Unit(benchmark::kMillisecond);

}  // namespace
