/*
 * Turns JSON text into the stored form and serves it from a local server, so that the real manager
 * can download, check, cache and decode it. A file entry carries the checksum of the stored bytes,
 * not of the text. The fixture's constructor points process-wide settings (cache folder, decode
 * key, CDN bases, HTTP settings) at its own server and folder, and its destructor undoes this, so
 * two fixtures must not be alive at once. Requests are answered on server threads, which share the
 * served files, the request record and the stall time with the test under one mutex.
 */
#pragma once
// AI data files as the CDN publishes them (gzip, then the scrambler with a
// test key), a loopback HTTPS CDN that counts and records its requests, and
// a temporary cache folder.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ai/data/AIDataFileManager.h"
#include "foundation/util/Util.h"
#include "net/BattleAIConfig.h"
#include "net/http/HttpSettings.h"
#include "support/LoopbackHttpsServer.h"

namespace graph_test {

inline const std::string kTestKey = "Tuvelomira";

inline std::vector<uint8_t> Gzip(const std::string& text) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
  // wrapper.
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // The bound covers the worst case, so the single deflate call with Z_FINISH can consume all
  // input; the buffer is cut to the real size afterwards.
  std::vector<uint8_t> out(deflateBound(&z, text.size()) + 32);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

inline std::vector<uint8_t> Scramble(const std::vector<uint8_t>& bytes) {
  return Util::Encrypt(bytes, std::vector<uint8_t>(kTestKey.begin(), kTestKey.end()));
}

// The stored form of a JSON text.
inline std::string Encode(const std::string& json) {
  std::vector<uint8_t> b = Scramble(Gzip(json));
  // Built from a range because the bytes may contain zeros, which would end a C string early.
  return std::string(b.begin(), b.end());
}

inline int32_t Crc(const std::string& bytes) {
  return AIDataFileManager::Checksum(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

inline BattleAIDataFile File(const std::string& name, const std::string& stored) { return {name, Crc(stored), {}}; }

// The data-file manager with the test key, a cache folder of its own, and a
// loopback CDN whose two bases are "/a" and "/b".
class DataFileFixture {
 public:
  DataFileFixture() : server_(testing_support::MakeTestServerCertificate(ca_, "IP:127.0.0.1")) {
    // Process id and test name keep tests that run in parallel apart; what a killed run left under
    // the same name is removed first.
    cache_ = std::filesystem::temp_directory_path() /
             ("ai-data-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(cache_);
    std::filesystem::create_directories(cache_);
    testing_support::WritePem(ca_.cert.get(), (cache_ / "ca.pem").string());
    // A copy, taken before the next line changes the shared settings.
    saved_settings_ = HttpSettings::current();
    HttpSettings::current().ca_file = (cache_ / "ca.pem").string();
    AIDataFileManager::cache_folder = cache_ / "cache";
    std::filesystem::create_directories(cache_ / "cache");
    AIDataFileManager::decode_key.assign(kTestKey.begin(), kTestKey.end());
    AIDataFileManager::initSingleton();
    server_.server().Get(R"(/(a|b)/ai_data/(.*)\.json_enc)", [this](const httplib::Request& request,
                                                                   httplib::Response& response) {
      std::string base = request.matches[1];
      std::string name = request.matches[2];
      std::string body;
      int status = 404;
      int delay_ms = 0;
      {
        std::lock_guard lock(mutex_);
        // Recorded before the lookup, so requests that end in 404 count too.
        requests_.push_back(base + "/" + name);
        auto it = files_.find(base + "/" + name);
        // An entry for one base wins over the shared name. With only "b/g" served, "a/g" finds
        // neither "a/g" nor "g" and gets 404, while "b/g" gets 200.
        if (it == files_.end()) it = files_.find(name);
        if (it != files_.end()) {
          body = it->second;
          status = 200;
        }
        delay_ms = stall_ms_;
      }
      // Sleeps on a copy of the delay after the lock is released; otherwise Serve, Stall and
      // Requests would block for the whole stall.
      if (delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
      response.status = status;
      response.set_content(body, "application/octet-stream");
    });
    server_.Start();
    std::string url = server_.BaseUrl();
    BattleAIDataFile::cdn_base = [url](bool primary) { return url + (primary ? "/a" : "/b"); };
  }
  ~DataFileFixture() {
    // The handler uses this object's members, so the server stops before anything is taken down.
    server_.Stop();
    BattleAIDataFile::cdn_base = nullptr;
    AIDataFileManager::DestroySingleton();
    AIDataFileManager::cache_folder.clear();
    AIDataFileManager::decode_key.clear();
    HttpSettings::current() = saved_settings_;
    std::filesystem::remove_all(cache_);
  }

  // Serves `stored` for the name on both bases, or on one ("a/NAME").
  void Serve(const std::string& key, const std::string& stored) {
    std::lock_guard lock(mutex_);
    files_[key] = stored;
  }
  void Stall(int ms) {
    std::lock_guard lock(mutex_);
    stall_ms_ = ms;
  }
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::string CachePathOf(const std::string& name) const {
    return *AIDataFileManager::CachePath({name, 0, {}});
  }

 protected:
  // Must stay declared before server_: members are built in this order, and the server's
  // certificate is signed with this authority.
  testing_support::TestCertificate ca_ = testing_support::MakeTestAuthority("ai data authority");
  testing_support::LoopbackHttpsServer server_;
  std::filesystem::path cache_;
  HttpSettings saved_settings_;
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> requests_;
  int stall_ms_ = 0;
};

}  // namespace graph_test
