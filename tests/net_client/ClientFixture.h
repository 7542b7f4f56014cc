#pragma once
// An engine with the job service, the device preferences and the game-server
// client, a host that records what the triage opened, and a transport that
// keeps the requests and answers them with a scripted reply.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "net/http/AsyncHttpCall.h"
#include "net/http/ServerConfig.h"
#include "net/client/HttpClient.h"
#include "net/client/ServerStatus.h"
#include "support/EngineJobsFixture.h"
#include "userdata/LocalPref.h"

namespace net_client_test {

struct RecordingHost : HttpClientHost {
  int session_lost = 0;
  int maintenance = 0;
  std::vector<int32_t> update_popups;
  int error_notices = 0;
  // Whether a reload is possible, and what it finds.
  bool can_reload = false;
  bool status_loaded = true;
  int status = ServerStatus::kOpen;

  void ShowSessionLost() override { ++session_lost; }
  void ShowMaintenance() override { ++maintenance; }
  bool ReloadServerStatus(std::function<void(bool)> done) override {
    if (!can_reload) return false;
    if (status_loaded) ServerStatus::current().status = status;
    done(status_loaded);
    return true;
  }
  void ShowUpdatePopup(int32_t code) override { update_popups.push_back(code); }
  void ShowErrorNotice(const MsgPackMessage&) override { ++error_notices; }
  SocialLogin social_login() const override { return {2, "secret-pid", std::string("secret-fb")}; }
  std::optional<std::string> push_token() const override { return std::string("secret-token"); }
  std::string country_code() const override { return "KR"; }
  std::string client_version() const override { return "1.2.3"; }
  std::string player_name() const override { return "me"; }
  int32_t lcid() const override { return 1042; }
};

struct Posted {
  std::string url;
  std::shared_ptr<MsgPackMessage> request;
  bool check_timeout = false;
};

class ClientFixture : public testing_support::EngineJobsFixture {
 protected:
  ClientFixture() {
    ServerConfig::current() = ServerConfig{};
    ServerStatus::current() = ServerStatus{};
    LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
    HttpClient::SetHost(&host_);
  }
  ~ClientFixture() override {
    HttpClient::SetTransport(nullptr);
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
    ServerStatus::current() = ServerStatus{};
  }

  HttpClient& Client() { return HttpClient::instance(); }

  // Requests go nowhere: each is kept and answered at once with `reply`.
  void ScriptReplies() {
    HttpClient::SetTransport([this](const std::string& url, std::shared_ptr<MsgPackMessage> request,
                                    bool check_timeout, HttpClient::Callback on_reply) {
      posted_.push_back(Posted{url, request, check_timeout});
      if (reply_) on_reply(reply_());
    });
  }
  static std::shared_ptr<MsgPackMessage> Result(int32_t code) {
    return MsgPackMessage::createFail(code, std::nullopt);
  }

  RecordingHost host_;
  std::vector<Posted> posted_;
  std::function<std::shared_ptr<MsgPackMessage>()> reply_ = [] { return Result(1); };
};

}  // namespace net_client_test
