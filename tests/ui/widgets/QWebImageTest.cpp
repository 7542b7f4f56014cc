// Web pictures: the widget's newest-address rule, the cache's one fetch per
// address and its file cache, against a loopback server.

#include <gtest/gtest.h>
#include <png.h>
// jpeglib.h needs the standard types first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/rendering/ImageDecode.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackHttpServer.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/QWebImageLoader.h"

namespace {

// A PNG of 2×2 texels, top row red and green, bottom row blue and white.
std::string QuadrantPng() {
  // Four bytes per texel, R, G, B, A, with the picture's top row first, which is the order libpng
  // expects for a positive row stride.
  const uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 2;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng writes nothing and only reports the size needed. The second call
  // must then get a buffer of at least that size. It sets the size again to the bytes it really
  // wrote, so the string is cut to that length. A row stride of 0 means tightly packed rows.
  png_image_write_to_memory(&image, nullptr, &size, 0, texels, 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, texels, 0, nullptr);
  bytes.resize(size);
  return bytes;
}

// Gives each test its own server and an empty cache directory. The server's handler reads the
// fixture's members through a captured pointer, so the server is declared last: members are
// destroyed in reverse order, and the picture bytes and counters outlive it.
class QWebImageTest : public testing_support::EngineJobsFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Clearing the directory
    // first matters because a file left there would be answered from disk, and the hit counts
    // would be wrong.
    cache_root_ = std::filesystem::temp_directory_path() / ("webimg-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cache_root_);
    png_ = QuadrantPng();
    // The pattern matches every path, and requests are counted before the answer is chosen, so
    // refused and failed pictures count as hits too.
    server_.server().Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      ++hits_[request.path];
      std::lock_guard lock(mutex_);
      if (request.path == "/missing.png") {
        response.status = 404;
        response.set_content("no such picture", "text/plain");
      } else if (request.path == "/huge.png") {
        // One byte over the configured limit, the smallest body that has to be refused.
        response.set_content(std::string(WebImageSettings::current().max_body_bytes + 1, 'x'), "image/png");
      } else {
        // Every other name gets the same valid picture, so a test can make up a new name whenever
        // it needs an address the cache has not met.
        response.set_content(png_, "image/png");
      }
    });
    server_.Start();
    QWebImageCache::InitSingleton(cache_root_.string());
  }
  void TearDown() override {
    // The cache goes before its directory does, so no live cache is left pointing at deleted
    // files.
    QWebImageCache::DestroySingleton();
    std::filesystem::remove_all(cache_root_);
  }
  std::string Url(const std::string& name) const { return server_.BaseUrl() + "/" + name; }
  int Hits(const std::string& name) { return hits_["/" + name].load(); }
  QWebImage* Widget() {
    QWebImage* widget = engine_.CreateGameObject("picture")->AddComponent<QWebImage>();
    // Tests recognise the empty state by comparing texture pointers with this one, so every widget
    // has to be given the same object.
    widget->empty_image = empty_;
    return widget;
  }
  // Requests the address and waits for the answer.
  const QWebImageCacheItem* Get(const std::string& url) {
    // A null item is a valid answer, meaning the load failed. The separate flag tells that from no
    // answer yet.
    const QWebImageCacheItem* got = nullptr;
    bool answered = false;
    QWebImageCache::instance()->getWebImage(url, [&](const QWebImageCacheItem* item) {
      got = item;
      answered = true;
    });
    // EXPECT rather than ASSERT, because googletest's fatal assertions can only be used in
    // functions that return void.
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    return got;
  }

  std::filesystem::path cache_root_;
  std::string png_;
  std::mutex mutex_;
  std::map<std::string, std::atomic<int>> hits_;
  std::shared_ptr<engine::Texture> empty_ = std::make_shared<engine::Texture2D>(1, 1);
  engine::LogCapture log_;
  testing_support::LoopbackHttpServer server_;
};

TEST_F(QWebImageTest, PictureDecodesIntoItsQuadrants) {
  const QWebImageCacheItem* item = Get(Url("flag.png"));
  ASSERT_NE(item, nullptr);
  const engine::Texture2D& texture = *item->texture;
  ASSERT_EQ(texture.width(), 2);
  ASSERT_EQ(texture.height(), 2);
  auto rgb = [&](int x, int y) {
    engine::Color32 c = texture.GetUploaded(x, y);
    return std::array<int, 3>{c.r, c.g, c.b};
  };
  // Row 0 is the bottom of the picture.
  EXPECT_EQ(rgb(0, 1), (std::array<int, 3>{255, 0, 0}));
  // The file's first row is the top one, so its red and green texels are expected at y = 1, and
  // the blue and white row at y = 0.
  EXPECT_EQ(rgb(1, 1), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(rgb(0, 0), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(rgb(1, 0), (std::array<int, 3>{255, 255, 255}));
  EXPECT_TRUE(std::filesystem::exists(item->file_path));
}

// Only one address waits behind the running load. Here a.png is being fetched, b.png takes the
// waiting place and c.png replaces it, so b.png never reaches the server.
TEST_F(QWebImageTest, NewestAddressDuringALoadIsTheNextOne) {
  QWebImage* widget = Widget();
  widget->Setup(Url("a.png"));
  widget->Setup(Url("b.png"));
  widget->Setup(Url("c.png"));
  EXPECT_EQ(widget->texture(), empty_);
  // The flag has to stay true across the hand-over from a.png to c.png, because the checks below
  // run as soon as it drops.
  ASSERT_TRUE(RunUntil([&] { return !widget->loading(); }));
  EXPECT_EQ(Hits("a.png"), 1);
  EXPECT_EQ(Hits("b.png"), 0);
  EXPECT_EQ(Hits("c.png"), 1);
  ASSERT_NE(widget->cache_item(), nullptr);
  EXPECT_EQ(widget->cache_item()->url, Url("c.png"));
  EXPECT_EQ(widget->texture(), widget->cache_item()->texture);
}

// Clearing the widget does not throw the running load away: its picture still reaches the cache,
// but the widget must not show it.
TEST_F(QWebImageTest, ClearedDuringALoadEndsEmptyAndLoadsAgainLater) {
  QWebImage* widget = Widget();
  widget->Setup(Url("a.png"));
  widget->Setup(std::nullopt);
  ASSERT_TRUE(RunUntil([&] { return !widget->loading(); }));
  EXPECT_EQ(widget->texture(), empty_);
  // Cached now: answered at once.
  widget->Setup(Url("a.png"));
  // No frame has run since Setup, so this holds only if the cache calls back inside the call.
  EXPECT_FALSE(widget->loading());
  EXPECT_NE(widget->texture(), empty_);
}

TEST_F(QWebImageTest, TwoRequestersOfANewAddressShareOneJob) {
  // The count is shared by all loaders and keeps running, so the test compares differences and not
  // totals.
  int64_t jobs = QWebImageLoader::started_count();
  std::vector<std::string> order;
  const QWebImageCacheItem* first = nullptr;
  const QWebImageCacheItem* second = nullptr;
  QWebImageCache::instance()->getWebImage(Url("x.png"), [&](const QWebImageCacheItem* item) {
    first = item;
    order.push_back("first");
  });
  QWebImageCache::instance()->getWebImage(Url("x.png"), [&](const QWebImageCacheItem* item) {
    second = item;
    order.push_back("second");
  });
  ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }));
  // Waiting requesters are answered in the order they asked, and both get the same item, not equal
  // copies.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(QWebImageLoader::started_count() - jobs, 1);
  // Cached: answered before the call returns, no job.
  bool answered = false;
  QWebImageCache::instance()->getWebImage(Url("x.png"), [&](const QWebImageCacheItem* item) {
    answered = item == first;
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(QWebImageLoader::started_count() - jobs, 1);
}

TEST_F(QWebImageTest, FailuresAnswerEveryoneAndAreTriedAgain) {
  for (const char* name : {"missing.png", "huge.png"}) {
    SCOPED_TRACE(name);
    int answers = 0;
    // No frame runs between the two requests, so the second joins the first one's fetch. That is
    // why two answers go with one hit.
    for (int i = 0; i < 2; ++i) {
      QWebImageCache::instance()->getWebImage(Url(name), [&](const QWebImageCacheItem* item) {
        EXPECT_EQ(item, nullptr);
        ++answers;
      });
    }
    ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
    EXPECT_EQ(Hits(name), 1);
    EXPECT_FALSE(std::filesystem::exists(QWebImageCache::instance()->makeFilePath(Url(name))));
    // A failure is not remembered: asking again goes back to the server, which raises the hits
    // from 1 to 2.
    EXPECT_EQ(Get(Url(name)), nullptr);
    EXPECT_EQ(Hits(name), 2);
  }
  // Another scheme is never fetched.
  EXPECT_EQ(Get("file:///etc/hostname"), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kError, "web image address refused : file:///etc/hostname"));
}

TEST_F(QWebImageTest, CacheFileIsUsedAndABrokenOneReplaced) {
  std::string path = QWebImageCache::instance()->makeFilePath(Url("kept.png"));
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the cache looks for it.
  std::ofstream(path, std::ios::binary) << png_;
  EXPECT_NE(Get(Url("kept.png")), nullptr);
  EXPECT_EQ(Hits("kept.png"), 0);

  std::string broken = QWebImageCache::instance()->makeFilePath(Url("broken.png"));
  std::ofstream(broken, std::ios::binary) << "<html>not a picture</html>";
  // A file that does not decode fails this request without falling back to the server, and is
  // deleted. The next request finds no file and fetches. One hit after both requests shows that
  // the first stayed local.
  EXPECT_EQ(Get(Url("broken.png")), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kError, "Tetxure2D.LoadImage fail : " + Url("broken.png")));
  EXPECT_FALSE(std::filesystem::exists(broken));
  EXPECT_NE(Get(Url("broken.png")), nullptr);
  EXPECT_EQ(Hits("broken.png"), 1);
}

// A JPEG of 16×16 texels, all red.
std::string RedJpeg() {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  // The error manager has to be in place before the compressor is created, since creating it can
  // already report errors.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // A null buffer with size 0 makes libjpeg allocate the output itself and grow it as needed.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = 16;
  info.image_height = 16;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first.
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  // One row of 48 bytes with 255 at offsets 0, 3, 6 and so on. The same row is written 16 times,
  // and each write advances next_scanline, which ends the loop.
  std::vector<uint8_t> row(16 * 3);
  for (int x = 0; x < 16; ++x) row[static_cast<size_t>(x) * 3] = 255;
  while (info.next_scanline < 16) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  // Finishing flushes the last bytes and sets the final buffer and size, so both may be read only
  // after it.
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  // Destroying the compressor does not release the memory destination's buffer; the caller has to
  // free it.
  std::free(buffer);
  return bytes;
}

TEST(ImageDecode, JpegDecodesOpaque) {
  std::string jpeg = RedJpeg();
  auto texture = engine::DecodeImage(std::span(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size()));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 16);
  engine::Color32 c = texture->GetUploaded(3, 12);
  // JPEG is lossy, so the colours are checked by range. It stores no alpha, so the decoder has to
  // fill in 255.
  EXPECT_GT(c.r, 240);
  EXPECT_LT(c.g, 16);
  EXPECT_EQ(c.a, 255);
}

TEST(ImageDecode, RefusesWhatIsNotAWholePicture) {
  std::string png = QuadrantPng();
  std::string jpeg = RedJpeg();
  // Empty input, a single byte, half a PNG, a JPEG opening followed by text, and a JPEG without
  // its last 40 bytes. The cut files have valid headers, so checking only the header would accept
  // them.
  const std::string cases[] = {"", "x", png.substr(0, png.size() / 2), std::string("\xFF\xD8\xFF\xE0", 4) + "junk",
                               jpeg.substr(0, jpeg.size() - 40)};
  for (const std::string& bytes : cases) {
    EXPECT_EQ(engine::DecodeImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())), nullptr);
  }
  // This PNG is intact and 2 texels wide, so only the width limit of 1 can be what refuses it.
  engine::ImageLimits small;
  small.max_width = 1;
  EXPECT_EQ(engine::DecodeImage(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()), small), nullptr);
}

}  // namespace
