// The sample server under a client that opens connections and leaves them:
// idle ones (plain or past the TLS handshake) never keep another request
// waiting, and the gate's limits close what is silent too long, what drips a
// request, what comes beyond its connection cap, a request that never ends
// and a client that never reads its answer.

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/SampleGameServer.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// A plain connection to the server's port; closed when it goes.
class RawConnection {
 public:
  explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawConnection() {
    if (ssl_ != nullptr) SSL_free(ssl_);
    ::close(fd_);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return connected_; }
  bool Send(const std::string& bytes) { return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
  // Completes a TLS handshake (the server's certificate unchecked) and
  // stays silent after it.
  bool Handshake(SSL_CTX* context) {
    ssl_ = SSL_new(context);
    SSL_set_fd(ssl_, fd_);
    return SSL_connect(ssl_) == 1;
  }
  // Sends `bytes` over the TLS session of `Handshake`; false once the
  // connection is closed.
  bool SendTls(const std::string& bytes) {
    return SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
  }
  // What the server sends over the TLS session until it closes it, or
  // `limit` passes; `closed` tells which.
  std::string ReadTls(std::chrono::milliseconds limit, bool& closed) {
    const auto until = Clock::now() + limit;
    std::string got;
    char buffer[4096];
    closed = false;
    while (Clock::now() < until) {
      if (SSL_pending(ssl_) == 0) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
      }
      const int n = SSL_read(ssl_, buffer, sizeof buffer);
      if (n <= 0) {
        closed = true;
        break;
      }
      got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }
  // Whether the server closed the connection within `limit`, reading and
  // dropping what it sent before.
  bool ClosedWithin(std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    char buffer[4096];
    while (Clock::now() < until) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      if (::recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
    }
    return false;
  }

 private:
  int fd_;
  bool connected_ = false;
  SSL* ssl_ = nullptr;
};

class SampleServerGateTest : public ::testing::Test {
 protected:
  void Start(const ConnectionGate::Limits& limits) {
    server = std::make_unique<SampleGameServer>(PROJECT_DATA_DIR);
    server->SetLimits(limits);
    server->Start();
    ca = std::filesystem::temp_directory_path() / ("gate-test-ca-" + std::to_string(::getpid()) + ".pem");
    server->WriteAuthorityPem(ca.string());
  }
  void TearDown() override {
    if (server) server->Stop();
    std::filesystem::remove(ca);
  }
  // One HTTPS request for the configuration; its status, -1 without one.
  int Fetch(std::chrono::seconds timeout = 20s) {
    httplib::SSLClient client("127.0.0.1", server->port());
    client.set_ca_cert_path(ca.string().c_str());
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    httplib::Result result = client.Get("/cdn/config/android_1.0.0.json");
    return result ? result->status : -1;
  }

  std::unique_ptr<SampleGameServer> server;
  std::filesystem::path ca;
};

// Forty connections idle past the TLS handshake take none of the workers a
// request needs: it is answered before any of them times out.
TEST_F(SampleServerGateTest, IdleTlsConnectionsKeepNoRequestWaiting) {
  Start(ConnectionGate::Limits{});
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 40; ++i) {
    idle.push_back(std::make_unique<RawConnection>(server->port()));
    ASSERT_TRUE(idle.back()->Handshake(context.get())) << i;
  }
  const auto since = Clock::now();
  EXPECT_EQ(Fetch(), 200);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since);
  RecordProperty("request_ms_behind_40_idle", static_cast<int>(took.count()));
  EXPECT_LT(took, ConnectionGate::Limits{}.idle);
}

// The limits, each alone: silence closes a connection waiting for its
// client, a request dripped byte by byte is closed at its deadline (the idle
// limit never reached), and beyond the cap a new connection takes the place
// of the one longest idle, or is closed when every one has a request in
// flight.
TEST_F(SampleServerGateTest, TheGateClosesWhatIsSilentDrippedOrBeyondItsCap) {
  ConnectionGate::Limits limits;
  limits.idle = 300ms;
  limits.request = 60s;
  Start(limits);
  {
    RawConnection silent(server->port());
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(silent.ClosedWithin(10s));
    EXPECT_EQ(server->gate()->closed_by_limits(), 1);
  }
  server->Stop();

  limits.idle = 60s;
  limits.request = 500ms;
  Start(limits);
  {
    RawConnection slow(server->port());
    // A TLS record announced at 16 KiB, its bytes then dripped: the server
    // behind waits for the record; the gate's deadline ends it.
    ASSERT_TRUE(slow.Send(std::string("\x16\x03\x01\x40\x00", 5)));
    bool closed = false;
    for (int i = 0; i < 100 && !closed; ++i) closed = !slow.Send("\x01") || slow.ClosedWithin(100ms);
    EXPECT_TRUE(closed);
    EXPECT_EQ(server->gate()->closed_by_limits(), 1);
  }
  server->Stop();

  limits.request = 60s;
  limits.max_connections = 4;
  Start(limits);
  {
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 4; ++i) idle.push_back(std::make_unique<RawConnection>(server->port()));
    EXPECT_EQ(Fetch(), 200);  // in place of the first idle one
    EXPECT_TRUE(idle.front()->ClosedWithin(2s));
    EXPECT_EQ(server->gate()->closed_by_limits(), 1);
    EXPECT_FALSE(idle.back()->ClosedWithin(100ms));
  }
  server->Stop();

  Start(limits);
  {
    std::vector<std::unique_ptr<RawConnection>> busy;
    for (int i = 0; i < 4; ++i) {
      busy.push_back(std::make_unique<RawConnection>(server->port()));
      ASSERT_TRUE(busy.back()->Send("\x16"));  // the first byte of a TLS greeting
    }
    // Every one has a request in flight: the next is closed as it comes.
    for (int i = 0; i < 100 && server->gate()->open_connections() < 4; ++i) std::this_thread::sleep_for(10ms);
    RawConnection beyond(server->port());
    EXPECT_TRUE(beyond.ClosedWithin(2s));
    EXPECT_EQ(server->gate()->closed_by_limits(), 1);
    EXPECT_FALSE(busy.back()->ClosedWithin(100ms));
  }
}

// A request whose headers never end (the server behind bounds each header
// line but not their number): the gate closes it once it brings more than a
// request may before any answer, the server's memory stays bounded, and it
// answers the next request.
TEST_F(SampleServerGateTest, HeadersWithoutEndAreCutAtTheBoundOfARequest) {
  // A write to the closed connection fails instead of ending the test.
  struct sigaction ignore {};
  struct sigaction before_signal {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &before_signal);
  const ConnectionGate::Limits limits;
  Start(limits);
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  const size_t before = ResidentBytes();
  size_t sent = 0;
  {
    RawConnection endless(server->port());
    ASSERT_TRUE(endless.Handshake(context.get()));
    ASSERT_TRUE(endless.SendTls("POST /game HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    const std::string pad(8000, 'a');
    for (int i = 0; sent < 16 * limits.request_bytes; ++i) {
      const std::string line = "X-Pad-" + std::to_string(i) + ": " + pad + "\r\n";
      if (!endless.SendTls(line)) break;
      sent += line.size();
    }
    EXPECT_TRUE(endless.ClosedWithin(5s));
  }
  const size_t growth = ResidentBytes() - std::min(ResidentBytes(), before);
  RecordProperty("header_bytes_sent", std::to_string(sent));
  RecordProperty("resident_growth_bytes", std::to_string(growth));
  // What the sockets' buffers held when the gate closed may be more than
  // the bound, never the whole.
  EXPECT_LT(sent, 4 * limits.request_bytes);
  EXPECT_EQ(server->gate()->closed_by_limits(), 1);
#if !defined(__SANITIZE_THREAD__)
  EXPECT_LT(growth, size_t{32} * 1024 * 1024);
#endif
  EXPECT_EQ(Fetch(), 200);
  ::sigaction(SIGPIPE, &before_signal, nullptr);
}

// Clients that ask for the reference data and never read the answer: the
// gate buffers a slice of it and closes each once it has stalled past the
// idle limit; meanwhile another client is answered at once.
TEST_F(SampleServerGateTest, ClientsThatNeverReadTheirAnswerAreClosedAndKeepNoOneWaiting) {
  ConnectionGate::Limits limits;
  limits.idle = 300ms;
  Start(limits);
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  std::vector<std::unique_ptr<RawConnection>> stalled;
  for (int i = 0; i < 8; ++i) {
    stalled.push_back(std::make_unique<RawConnection>(server->port()));
    ASSERT_TRUE(stalled.back()->Handshake(context.get()));
    ASSERT_TRUE(stalled.back()->SendTls("GET /refdata?name=all_in_one HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  }
  EXPECT_EQ(Fetch(), 200);
  const auto until = Clock::now() + 20s;
  while (server->gate()->closed_by_limits() < 8 && Clock::now() < until) std::this_thread::sleep_for(20ms);
  EXPECT_GE(server->gate()->closed_by_limits(), 8);
  EXPECT_EQ(Fetch(), 200);
}

// Requests no client sends: bytes that are no TLS, a TLS session carrying
// no HTTP, a request line or a header line past the server's bound, a body
// that is no call or nests without end. Each is refused (a status of 400 and
// more, a refusal naming it, or the connection closed) within the limits,
// and the server answers the next request.
TEST_F(SampleServerGateTest, MalformedRequestsAreRefusedAndTheServerAnswersOn) {
  ConnectionGate::Limits limits;
  limits.idle = 1s;
  limits.request = 2s;
  Start(limits);
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  const struct {
    const char* name;
    bool tls;
    std::string bytes;
  } raw[] = {
      {"plain HTTP on the TLS port", false, "GET /cdn/config/android_1.0.0.json HTTP/1.1\r\nHost: x\r\n\r\n"},
      {"no TLS greeting", false, std::string("\x16\x03\x01\x00\x05hello\x00\xff\xfe", 13)},
      {"no HTTP in the session", true, std::string("\x00\x01\x02garbage\r\n\r\n", 14)},
      {"a request line past the bound", true, "GET /" + std::string(64 * 1024, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n"},
      {"a header line past the bound", true, "GET / HTTP/1.1\r\nX-Long: " + std::string(64 * 1024, 'a') + "\r\n\r\n"},
      {"a length that is no number", true, "POST /game HTTP/1.1\r\nHost: x\r\nContent-Length: -12abc\r\n\r\nxx"},
  };
  for (const auto& c : raw) {
    SCOPED_TRACE(c.name);
    RawConnection connection(server->port());
    ASSERT_TRUE(connection.connected());
    if (!c.tls) {
      ASSERT_TRUE(connection.Send(c.bytes));
      EXPECT_TRUE(connection.ClosedWithin(5s));
    } else {
      ASSERT_TRUE(connection.Handshake(context.get()));
      connection.SendTls(c.bytes);
      bool closed = false;
      const std::string answer = connection.ReadTls(5s, closed);
      EXPECT_TRUE(closed);
      if (!answer.empty()) {
        ASSERT_GE(answer.size(), 12u) << answer;
        EXPECT_EQ(answer.substr(0, 9), "HTTP/1.1 ") << answer;
        EXPECT_GE(std::stoi(answer.substr(9, 3)), 400) << answer;
      }
    }
    EXPECT_EQ(Fetch(), 200);
  }
  const struct {
    const char* name;
    std::string body;
  } bodies[] = {
      {"no call", "not a call at all"},
      {"nested without end", std::string(100000, '\x91') + "\xc0"},
      {"a map cut short", std::string("\x8f\xa2id", 4)},
  };
  for (const auto& c : bodies) {
    SCOPED_TRACE(c.name);
    httplib::SSLClient client("127.0.0.1", server->port());
    client.enable_server_certificate_verification(false);
    httplib::Result result = client.Post("/game", c.body, "application/octet-stream");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    const auto reply = MsgPackMessage::Read({reinterpret_cast<const uint8_t*>(result->body.data()), result->body.size()});
    EXPECT_EQ(reply->error_code(), NetConst::ErrorCode::INVALID_PARAM);
    EXPECT_EQ(reply->error_message().value_or(""), "unreadable request");
    EXPECT_EQ(Fetch(), 200);
  }
}

}  // namespace
