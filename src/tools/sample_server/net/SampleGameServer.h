#pragma once
// The sample game server on 127.0.0.1: HTTPS with its own certificates,
// answering from a SampleAnswers table: posts to "/game", the reference data
// under "/refdata", the CDN under "/cdn" and the consent texts under
// "/texts". It serves from its own threads until stopped. Asset bundles
// leave in slices, so a download shows its progress.
//
// A test holds the answers to one call back (a server gone silent) until
// `ReleaseHeld` or the server stops.
//
// Clients reach it through its connection gate (ConnectionGate.h), which
// bounds the connections, their silence and their requests' time, so that
// connections opened and left idle or dripped never keep others waiting;
// the HTTPS server behind has a worker for every connection the gate lets in.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "tools/sample_server/net/ConnectionGate.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/net/SampleCertificate.h"

namespace httplib {
class SSLServer;
}

class SampleGameServer {
 public:
  // Throws std::runtime_error when the data or the certificates fail.
  explicit SampleGameServer(const std::filesystem::path& data_folder);
  ~SampleGameServer();
  SampleGameServer(const SampleGameServer&) = delete;
  SampleGameServer& operator=(const SampleGameServer&) = delete;

  // The gate's limits; before Start.
  void SetLimits(const ConnectionGate::Limits& limits) { limits_ = limits; }
  // Listens on `port` (0: a free one); throws when it cannot.
  void Start(int port = 0);
  void Stop();

  int port() const { return port_; }
  std::string BaseUrl() const;
  // The address the client takes as its CDN.
  std::string CdnUrl() const { return BaseUrl() + "/cdn"; }
  SampleAnswers& answers() { return answers_; }
  void WriteAuthorityPem(const std::string& path) const { certificates_.WriteAuthorityPem(path); }

  const ConnectionGate* gate() const { return gate_.get(); }

  void Hold(int32_t message_id);
  void ReleaseHeld();
  // Bytes of a bundle per slice, and the pause between slices.
  static constexpr size_t kBundleSlice = 16 * 1024;
  static constexpr int kBundleSliceMs = 40;

 private:
  void Routes();
  bool WaitIfHeld(int32_t message_id);

  SampleAnswers answers_;
  SampleCertificates certificates_;
  std::unique_ptr<httplib::SSLServer> server_;
  ConnectionGate::Limits limits_;
  std::unique_ptr<ConnectionGate> gate_;
  std::thread thread_;
  int port_ = 0;
  std::mutex hold_mutex_;
  std::condition_variable hold_changed_;
  std::set<int32_t> held_;
  bool stopping_ = false;
};
