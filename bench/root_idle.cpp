// The application root and the web-picture cache at rest, and the cache's
// sharing of fetches.
//
// BM_WebImageRequests: 1,000 requests spread over 10 addresses of a loopback
// server. Counter "jobs" is the fetches started (target: 10, one per
// address); "answered" the callbacks run (1,000).
//
// BM_IdleFrame: the root launched on do-nothing screens, the cache holding
// those 10 pictures; each iteration is one frame. Counter
// "allocs_per_idle_frame" (target: 0).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include <httplib.h>
#include <png.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "CountingAllocator.h"
#include "app/MainControl.h"
#include "app/bundles/AssetBundleManager.h"
#include "app/LocaleManager.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/client/HttpClient.h"
#include "ui/framework/widgets/QWebImageCache.h"
#include "ui/framework/widgets/QWebImageLoader.h"

namespace {

// The 1,000 requests go round the addresses in turn, so each address is asked for 100 times and
// any ten requests in a row cover all ten. BM_IdleFrame relies on that when it passes kAddresses
// as its request count.
constexpr int kAddresses = 10;
constexpr int kRequests = 1000;

std::string OnePixelPng() {
  const uint8_t texel[4] = {200, 100, 50, 255};
  png_image image{};
  // The struct starts zeroed because libpng's simplified API requires its opaque pointer to be
  // null, and the version must be set before the first call.
  image.version = PNG_IMAGE_VERSION;
  image.width = 1;
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng writes no picture and only stores the bytes needed in `size`. The
  // second call fills a buffer of that length, and the resize keeps the length it reports.
  png_image_write_to_memory(&image, nullptr, &size, 0, texel, 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, texel, 0, nullptr);
  bytes.resize(size);
  return bytes;
}

// A picture server on 127.0.0.1, serving from its own thread.
class PictureServer {
 public:
  PictureServer() {
    // The picture is encoded once, when the handler is made. Every path gets the same bytes, so
    // the addresses differ only in their URLs.
    server_.Get(R"(/(.*))", [png = OnePixelPng()](const httplib::Request&, httplib::Response& response) {
      response.set_content(png, "image/png");
    });
    // Binding happens before the thread starts, so the port the system picked is already known to
    // Url() when the constructor returns. The wait below holds the constructor until the server is
    // running.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PictureServer() {
    // Stopping comes first because it makes listen_after_bind() return; without it the join would
    // wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url(int i) const { return "http://127.0.0.1:" + std::to_string(port_) + "/p" + std::to_string(i) + ".png"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// An engine with the root launched on do-nothing screens and the web cache.
class RestingRoot {
 public:
  explicit RestingRoot(const std::filesystem::path& dir) : engine_(Options(dir)) {
    engine::DeviceState::Reset();
    // The boot data and the transport are put in place before the MainControl component is added,
    // so they are there for its whole startup.
    auto boot = std::make_shared<MainControl::Boot>();
    boot->package_data_path = (dir / "package").string();
    MainControlHooks& h = boot->hooks;
    // `dir` is captured by value because the hook is kept in a static and can outlive the
    // constructor's reference parameter.
    h.init_web_image_cache = [dir](MainControl&) { QWebImageCache::InitSingleton((dir / "cache").string()); };
    h.logo_active = [] { return false; };
    h.spawn_ok_popup = [](const std::string&, const std::string&, std::function<void()>) { return true; };
    h.is_progress_purchase = [] { return false; };
    MainControl::boot = boot;
    // The reply is given within the send call itself, with result 1, so requests through
    // HttpClient wait for no network.
    HttpClient::SetTransport([](const std::string&, std::shared_ptr<MsgPackMessage>, bool,
                                HttpClient::Callback on_reply) {
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put(NetConst::Message_Result, MsgPackValue(int32_t{1}));
      on_reply(reply);
    });
    root_ = engine_.CreateGameObject("MainControl")->AddComponent<MainControl>();
    // Startup gets at most 30 frames to reach state 3. Falling short raises no error here, so
    // callers must check launched() before using the root.
    for (int i = 0; i < 30 && root_->startup_state() < 3; ++i) Tick();
  }
  // This body runs before the members are destroyed, so the singletons go while engine_ still
  // exists. Clearing the statics lets the next RestingRoot in the same process start anew.
  ~RestingRoot() {
    QWebImageCache::DestroySingleton();
    MainControl::boot.reset();
    HttpClient::SetTransport(nullptr);
    HttpClient::SetHost(nullptr);
    AssetBundleManager::DestroySingleton();
    LocaleManager::DestroySingleton();
    AsyncJobManager::DestroySingleton();
  }
  // The cache is checked as well as the state because RequestAll uses QWebImageCache::instance()
  // without a null check.
  bool launched() const { return root_->startup_state() == 3 && QWebImageCache::instance() != nullptr; }
  void Tick() { engine_.Tick(1.0 / 60.0); }

 private:
  // Static because it runs in engine_'s initializer, before any member exists.
  static engine::EngineOptions Options(const std::filesystem::path& dir) {
    engine::EngineOptions options;
    options.persistent_root = dir / "persistent";
    options.cache_root = dir / "cache";
    return options;
  }
  engine::Engine engine_;
  MainControl* root_ = nullptr;
};

// The process id keeps concurrent runs apart, but every call in one process gives the same path. A
// root using the directory must therefore be gone before the next call wipes it.
std::filesystem::path FreshDir() {
  auto dir = std::filesystem::temp_directory_path() / ("bench-root-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

// Requests every address `per_address` times, then runs frames until all
// are answered. Returns the answers.
int RequestAll(RestingRoot& root, const PictureServer& server, int requests) {
  // `requests` is the total over all addresses: request 437 asks for address 7.
  int answered = 0;
  for (int i = 0; i < requests; ++i)
    QWebImageCache::instance()->getWebImage(server.Url(i % kAddresses), [&](const QWebImageCacheItem*) { ++answered; });
  // The limit of 20 seconds turns a picture that never comes into a low count instead of a hang.
  // The sleep between frames gives the fetches and the server thread time to work.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (answered < requests && std::chrono::steady_clock::now() < end) {
    root.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return answered;
}

void BM_WebImageRequests(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  PictureServer server;
  int64_t jobs = 0;
  int answered = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // An empty directory for each iteration keeps pictures saved by an earlier one from answering
    // the requests.
    const auto dir = FreshDir();
    {
      RestingRoot root(dir);
      if (!root.launched()) {
        state.SkipWithError("the root did not launch");
        break;
      }
      // The jobs are counted as a difference, which leaves out fetches started before this
      // iteration's requests.
      const int64_t before = QWebImageLoader::started_count();
      state.ResumeTiming();
      answered = RequestAll(root, server, kRequests);
      state.PauseTiming();
      jobs = QWebImageLoader::started_count() - before;
    }
    // The block above has ended, so the root is already destroyed, untimed, when its directory is
    // removed.
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.counters["jobs"] = static_cast<double>(jobs);
  state.counters["answered"] = answered;
}
BENCHMARK(BM_WebImageRequests)->Iterations(bench::Iterations(3))->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  PictureServer server;
  const auto dir = FreshDir();
  {
    RestingRoot root(dir);
    // The launch is tested first, since RequestAll needs the cache to exist. One request per
    // address is enough to fill it.
    if (!root.launched() || RequestAll(root, server, kAddresses) != kAddresses) {
      state.SkipWithError("the root did not launch or the pictures did not load");
      return;
    }
    for (int i = 0; i < 10; ++i) root.Tick();  // warm
    g_allocations = 0;
    long frames = 0;
    for (auto _ : state) {
      // Counting is on only around the frame, which keeps the benchmark loop's own allocations
      // out. Over 600 frames, three allocations would give 0.005.
      g_counting = true;
      root.Tick();
      g_counting = false;
      ++frames;
    }
    state.counters["allocs_per_idle_frame"] = static_cast<double>(g_allocations.load()) / static_cast<double>(frames);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IdleFrame)->Iterations(bench::Iterations(600));

}  // namespace
