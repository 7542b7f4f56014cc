// Feeds arbitrary bytes to the game-server client as a reply body: the
// message reader, then, for what reads, the reply triage, the login's
// primary-server handling and the maintenance record. Malformed bytes must
// end in the reader's errors; a message that reads must be triaged and
// logged in without an exception escaping, whatever its keys hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <stdexcept>

#include "FuzzSetup.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "net/client/HttpClient.h"
#include "net/client/ServerStatus.h"
#include "userdata/LocalPref.h"

namespace {

// A host whose status reload finds the server closed, so that every branch
// of the triage runs.
struct ClosedServerHost : HttpClientHost {
  bool ReloadServerStatus(std::function<void(bool)> done) override {
    ServerStatus::current().status = 2;
    done(true);
    return true;
  }
};

struct Client {
  Client() {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    ServerConfig::current().server_url = "https://gs.test";
    ServerConfig::current().server_id = "gs";
    HttpClient::SetHost(&host);
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage>, bool,
                                    HttpClient::Callback on_reply) { on_reply(reply); });
  }
  engine::Engine engine;
  ClosedServerHost host;
  std::shared_ptr<MsgPackMessage> reply;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Client* client = new Client();
  std::shared_ptr<MsgPackMessage> reply = fuzz_setup::ReadReply(data, size);
  if (!reply) return 0;  // malformed: rejected
  try {
    HttpClient& http = HttpClient::instance();
    http.ConfirmPopup();
    (void)reply->ToString();
    client->reply = reply;
    http.CheckSession([](std::shared_ptr<MsgPackMessage> r) { (void)HttpClient::ResultCode(*r); });
    // The login rewrites "result" on a redirect: give it its own copy.
    client->reply = MsgPackMessage::Read(reply->Write());
    http.prepareServerUrl(nullptr);
    http.Login([](std::shared_ptr<MsgPackMessage> r) { (void)HttpClient::ResultCode(*r); });
    ServerStatus status;
    status.setMaintenanceFromMsg(*reply);
    (void)status.current_maintenance_message_content("ko");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a readable reply made the client throw: %s\n", e.what());
    std::abort();
  }
  return 0;
}
