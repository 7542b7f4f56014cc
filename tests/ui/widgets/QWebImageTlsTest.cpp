// Web pictures over HTTPS trust only the configured authorities: a server
// whose certificate another authority signed gives no picture and leaves no
// cache file, and the configured authority's server is fetched.

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "net/http/HttpSettings.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackHttpsServer.h"
#include "ui/framework/widgets/QWebImageCache.h"

namespace {

using namespace testing_support;

// The smallest picture that still decodes, since the test only asks whether one arrives. The
// encoder is called once for the size and once for the bytes.
std::string OnePixelPng() {
  const uint8_t texel[4] = {10, 20, 30, 255};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 1;
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, texel, 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, texel, 0, nullptr);
  bytes.resize(size);
  return bytes;
}

class QWebImageTlsTest : public EngineJobsFixture {
 protected:
  void SetUp() override {
    // Holds both the authority's certificate file and the cache's own subdirectory. It has to
    // exist before the test writes the certificate into it.
    root_ = std::filesystem::temp_directory_path() / ("webimg-tls-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    QWebImageCache::InitSingleton((root_ / "cache").string());
  }
  void TearDown() override {
    QWebImageCache::DestroySingleton();
    // The settings object outlives the test, so a path left in it would send later tests to a file
    // that is deleted on the next line.
    HttpSettings::current().ca_file.clear();
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path root_;
  engine::LogCapture log_;
};

// Both authorities are made the same way, but only the first is written to the file that the
// client is told to trust.
TEST_F(QWebImageTlsTest, OnlyTheTrustedAuthorityIsAccepted) {
  TestCertificate trusted = MakeTestAuthority("trusted authority");
  TestCertificate stranger = MakeTestAuthority("unknown authority");
  std::string ca_path = (root_ / "ca.pem").string();
  WritePem(trusted.cert.get(), ca_path);
  HttpSettings::current().ca_file = ca_path;
  const std::string png = OnePixelPng();

  for (bool known : {false, true}) {
    SCOPED_TRACE(known ? "trusted" : "unknown");
    // Both rounds' certificates name the same address, so the signer is the only difference
    // between them. The stranger goes first.
    LoopbackHttpsServer server(MakeTestServerCertificate(known ? trusted : stranger, "IP:127.0.0.1"));
    server.server().Get(".*", [&](const httplib::Request&, httplib::Response& response) {
      response.set_content(png, "image/png");
    });
    server.Start();
    // A fresh address per round, so the first round's failure is not what answers.
    const std::string url = server.BaseUrl() + (known ? "/known.png" : "/unknown.png");
    const QWebImageCacheItem* got = nullptr;
    bool answered = false;
    QWebImageCache::instance()->getWebImage(url, [&](const QWebImageCacheItem* item) {
      got = item;
      answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    // Success and the cache file must go together: the refused round answers null and leaves
    // nothing on disk that a later request could take for a picture.
    EXPECT_EQ(got != nullptr, known);
    EXPECT_EQ(std::filesystem::exists(QWebImageCache::instance()->makeFilePath(url)), known);
  }
}

}  // namespace
