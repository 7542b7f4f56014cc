// Start-up against two loopback HTTPS game servers: consent, login, the
// redirect to the player's primary server and back, the head of later
// calls, and what the client refuses to follow.
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>

#include "engine/web/HostResolver.h"
#include "net/http/HttpSettings.h"
#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net_client/ClientFixture.h"
#include "net_client/WireText.h"
#include "support/LoopbackHttpsServer.h"
#include "userdata/account/UserSystem.h"

namespace {

namespace fs = std::filesystem;
using namespace net_client_test;
using testing_support::LoopbackHttpsServer;

// One game server: it answers each request by its message id and keeps
// what it was sent.
class ScriptedGameServer {
 public:
  using Script = std::function<std::shared_ptr<MsgPackMessage>(const MsgPackMessage& request)>;

  explicit ScriptedGameServer(const testing_support::TestCertificate& cert) : https_(cert) {
    https_.server().Post("/game", [this](const httplib::Request& req, httplib::Response& res) {
      std::vector<uint8_t> bytes(req.body.begin(), req.body.end());
      std::shared_ptr<MsgPackMessage> request = MsgPackMessage::Read(bytes);
      Script script;
      {
        std::lock_guard<std::mutex> hold(lock_);
        requests_.push_back(bytes);
        script = script_;
      }
      std::vector<uint8_t> out = script(*request)->Write();
      res.set_content(std::string(out.begin(), out.end()), "application/octet-stream");
    });
    https_.Start();
  }

  void SetScript(Script script) {
    std::lock_guard<std::mutex> hold(lock_);
    script_ = std::move(script);
  }
  std::vector<std::vector<uint8_t>> requests() {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
  }
  // The message ids received, in order.
  std::vector<int64_t> ids() {
    std::vector<int64_t> out;
    for (const auto& bytes : requests()) out.push_back(MsgPackMessage::Read(bytes)->getLong(NetConst::Message_ID));
    return out;
  }
  std::string GameUrl() const { return https_.BaseUrl() + "/game"; }
  std::string BaseUrl() const { return https_.BaseUrl(); }

 private:
  LoopbackHttpsServer https_;
  std::mutex lock_;
  Script script_ = [](const MsgPackMessage&) { return MsgPackMessage::createFail(1, std::nullopt); };
  std::vector<std::vector<uint8_t>> requests_;
};

constexpr int32_t kClientId = 4242;
constexpr int32_t kSessionId = 98765;

// A server that accepts everything; its login names `primary` (none when
// empty) and hands out the session.
ScriptedGameServer::Script Accepting(std::string primary, int32_t login_result = 1) {
  return [primary, login_result](const MsgPackMessage& request) {
    auto reply = MsgPackMessage::createFail(1, std::nullopt);
    if (request.getLong(NetConst::Message_ID) == MessageID::Login) {
      reply = MsgPackMessage::createFail(login_result, std::nullopt);
      reply->put("client_id", MsgPackValue(kClientId));
      reply->put("session_id", MsgPackValue(kSessionId));
      reply->put("user_grade", MsgPackValue(int32_t{2}));
      if (!primary.empty()) {
        auto system = std::make_shared<UserSystem>();
        system->primary_gs = primary;
        reply->put("system", MsgPackValue::Record(system));
      }
    }
    return reply;
  };
}

class Startup : public ClientFixture {
 protected:
  Startup() {
    dir_ = fs::temp_directory_path() / ("client_startup_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    testing_support::WritePem(ca_.cert.get(), (dir_ / "ca.pem").string());
    saved_settings_ = HttpSettings::current();
    HttpSettings::current().ca_file = (dir_ / "ca.pem").string();
    ServerConfig::current().server_url = a_.BaseUrl();
  }
  ~Startup() override {
    engine::SetHostResolver(nullptr);
    HttpSettings::current() = saved_settings_;
    fs::remove_all(dir_);
  }

  bool PrepareUrl() {
    bool done = false;
    Client().prepareServerUrl([&done] { done = true; });
    return RunUntil([&done] { return done; });
  }
  // Runs one call to its reply.
  std::shared_ptr<MsgPackMessage> Await(const std::function<void(HttpClient::Callback)>& call) {
    std::shared_ptr<MsgPackMessage> reply;
    call([&reply](std::shared_ptr<MsgPackMessage> r) { reply = std::move(r); });
    EXPECT_TRUE(RunUntil([&reply] { return reply != nullptr; }));
    return reply;
  }
  // One round of the start-up sequence; the login's result.
  int32_t StartupRound() {
    EXPECT_TRUE(PrepareUrl());
    auto license = Await([this](HttpClient::Callback cb) { Client().CheckLicense(std::move(cb)); });
    if (HttpClient::ResultCode(*license) != 1) return HttpClient::ResultCode(*license);
    auto login = Await([this](HttpClient::Callback cb) { Client().Login(std::move(cb)); });
    const int32_t result = HttpClient::ResultCode(*login);
    if (result == 1) Client().SetClientSession(kClientId, kSessionId);
    return result;
  }
  std::string Cached() { return LocalPref::getString(Client().makePrimaryGSCacheKey(), ""); }

  testing_support::TestCertificate ca_ = testing_support::MakeTestAuthority("game test authority");
  testing_support::TestCertificate cert_ = testing_support::MakeTestServerCertificate(ca_, "IP:127.0.0.1");
  ScriptedGameServer a_{cert_};
  ScriptedGameServer b_{cert_};
  fs::path dir_;
  HttpSettings saved_settings_;
};

TEST_F(Startup, LoginRedirectsOnceToThePrimaryServer) {
  a_.SetScript(Accepting(b_.GameUrl()));
  b_.SetScript(Accepting(b_.GameUrl()));
  // The resolver's answer is logged, never followed: TLS checks the
  // configured name.
  auto resolved = std::make_shared<std::atomic<int>>(0);
  engine::SetHostResolver([resolved](std::string_view) {
    ++*resolved;
    return std::optional<std::string>("elsewhere.test");
  });

  EXPECT_EQ(StartupRound(), NetConst::ErrorCode::HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT);
  EXPECT_EQ(resolved->load(), 1);
  EXPECT_FALSE(Client().is_online());
  EXPECT_EQ(Client().user_grade(), 2);
  EXPECT_EQ(Cached(), b_.GameUrl());
  EXPECT_EQ(a_.ids(), (std::vector<int64_t>{MessageID::CheckLicense, MessageID::Login}));

  EXPECT_EQ(StartupRound(), 1);
  EXPECT_TRUE(Client().is_online());
  EXPECT_EQ(Client().current_server_url(), b_.GameUrl());
  EXPECT_EQ(resolved->load(), 1);  // the cached URL is not resolved

  // Later calls carry the session in the head, in order.
  Await([this](HttpClient::Callback cb) { Client().CheckSession(std::move(cb)); });
  Await([this](HttpClient::Callback cb) { Client().Mail_Query(std::move(cb)); });
  auto sent = b_.requests();
  ASSERT_EQ(sent.size(), 4u);
  const std::vector<std::string> head = {"message_id", "client_id", "session_id", "refdata_revision",
                                         "protocol_date"};
  EXPECT_EQ(DecodeWire(sent[2], head), Head(MessageID::CheckSession, kClientId, kSessionId, 0, 20191216));
  EXPECT_EQ(DecodeWire(sent[3], head), Head(MessageID::Mail_Query, kClientId, kSessionId, 0, 20191216));

  // A failed login drops the cache: the next round starts at the configured
  // server again.
  b_.SetScript(Accepting("", NetConst::ErrorCode::INVALID_AUTH));
  EXPECT_EQ(StartupRound(), NetConst::ErrorCode::INVALID_AUTH);
  EXPECT_EQ(Cached(), "");
  a_.SetScript(Accepting(""));
  EXPECT_EQ(StartupRound(), 1);
  EXPECT_EQ(Client().current_server_url(), a_.GameUrl());
}

TEST_F(Startup, ASecondRedirectInARowKeepsTheServerThatTookTheLogin) {
  a_.SetScript(Accepting(b_.GameUrl()));
  b_.SetScript(Accepting(a_.GameUrl()));
  EXPECT_EQ(StartupRound(), NetConst::ErrorCode::HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT);
  engine::LogCapture log;
  EXPECT_EQ(StartupRound(), 1);
  EXPECT_TRUE(Client().is_online());
  EXPECT_EQ(Client().current_server_url(), b_.GameUrl());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "primary gs redirect again : " + b_.GameUrl() + " -> " +
                                                            a_.GameUrl() + ", staying"));
}

// A redirect is "again" only at the primary server it led to: when that
// server was never reached, the configured one's redirect is followed anew.
TEST_F(Startup, ARedirectNotReachedIsFollowedAgain) {
  a_.SetScript(Accepting(b_.GameUrl()));
  b_.SetScript([](const MsgPackMessage&) { return MsgPackMessage::createFail(NetConst::ErrorCode::DB_FAIL, "down"); });
  EXPECT_EQ(StartupRound(), NetConst::ErrorCode::HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT);
  EXPECT_EQ(StartupRound(), NetConst::ErrorCode::DB_FAIL);  // B's consent fails: the cache goes
  EXPECT_EQ(Cached(), "");
  EXPECT_EQ(StartupRound(), NetConst::ErrorCode::HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT);
  EXPECT_FALSE(Client().is_online());
  EXPECT_EQ(Cached(), b_.GameUrl());
}

TEST_F(Startup, PrimaryServersOutsideTheConfigurationAreNotFollowed) {
  struct Case {
    const char* what;
    std::string primary;
  } cases[] = {
      {"another host", "https://localhost:1/game"},
      {"plain http under https", "http://127.0.0.1:1/game"},
      {"user information before the host", "https://127.0.0.1@elsewhere.test/game"},
      {"not a URL", "elsewhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalPref::remove(Client().makePrimaryGSCacheKey());
    a_.SetScript(Accepting(c.primary));
    EXPECT_EQ(StartupRound(), 1);
    EXPECT_TRUE(Client().is_online());
    EXPECT_EQ(Client().current_server_url(), a_.GameUrl());
    EXPECT_EQ(Cached(), "");

    // Nor from the cache: a bad cached entry is dropped.
    LocalPref::setString(Client().makePrimaryGSCacheKey(), c.primary);
    EXPECT_TRUE(PrepareUrl());
    EXPECT_EQ(Client().current_server_url(), a_.GameUrl());
    EXPECT_EQ(Cached(), "");
  }
  // A host the configuration lists is followed.
  ServerConfig::current().primary_gs_hosts = {"localhost"};
  a_.SetScript(Accepting("https://localhost:1/game"));
  EXPECT_EQ(StartupRound(), NetConst::ErrorCode::HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT);
}

TEST_F(Startup, LogsHoldNoSecret) {
  a_.SetScript(Accepting(""));
  engine::LogCapture log;
  EXPECT_EQ(StartupRound(), 1);
  Await([this](HttpClient::Callback cb) { Client().BindAccount(7, std::move(cb)); });
  Await([this](HttpClient::Callback cb) {
    Client().Shop_Purchase("google", "secret-purchase-key", "secret-receipt", std::move(cb));
  });
  const std::string secrets[] = {"secret-pid", "secret-fb", "secret-token", "secret-purchase-key", "secret-receipt",
                                 std::to_string(kSessionId), Client().getUUID()};
  for (const auto& line : log.lines()) {
    for (const std::string& secret : secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "bind account req : pid_type[2] force_selected_user_id[7]"));
}

}  // namespace
