/*
 * Sends game-server requests and decides what becomes of each reply. A caller gets a request from
 * createReq, already stamped with session and version data, and hands it to Call or
 * CallWithNoTimeout; Post passes it to the installed transport, or to AsyncHttpCall if there is
 * none. The reply comes back through ProcessAck, which gives it to the caller's callback or asks
 * the host to show a popup. The host and transport are file-wide and outlast any one client, while
 * the hooks set in Init belong to the current client and go with it.
 */
#include "net/client/HttpClient.h"

#include <stdexcept>

#include "engine/app/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "net/http/AsyncHttpCall.h"
#include "net/constants/NetConst.h"
#include "net/http/ProtocolDate.h"
#include "net/http/ServerConfig.h"
#include "net/client/HttpHonorMissionServer.h"
#include "net/client/HttpSkillServer.h"
#include "net/client/HttpUserDataServer.h"
#include "net/client/ServerStatus.h"
#include "refdata/constants/Const.h"
#include "refdata/RefDataManager.h"
#include "userdata/ClientRecordTypes.h"
#include "userdata/LocalPref.h"

HttpClient* HttpClient::instance_ = nullptr;

namespace {

// Borrowed, not owned: the host must stay alive until SetHost replaces it or clears it with
// nullptr, which brings back the default one in Host().
HttpClientHost* installed_host = nullptr;
HttpClient::Transport installed_transport;

HttpClientHost& Host() {
  static HttpClientHost nothing;
  return installed_host != nullptr ? *installed_host : nothing;
}

// The account the preferences keep their private map for.
LocalPrefAccount CurrentAccount() {
  HttpClient* client = HttpClient::instance_if_any();
  const ServerConfig& config = ServerConfig::current();
  if (client == nullptr) return {};
  // Counts as online only when a server URL is set as well, so the account is never online without
  // a server to belong to.
  return LocalPrefAccount{client->is_online() && !config.server_url.empty(), config.server_url, client->ClientID()};
}

}  // namespace

HttpClient& HttpClient::instance() {
  if (instance_ == nullptr) {
    engine::Engine& engine = engine::Engine::Instance();
    HttpClient* client = engine.CreateGameObject("HttpClient")->AddComponent<HttpClient>();
    // Set before Init, so that code run by Init that asks for instance() finds this client and
    // does not create a second.
    instance_ = client;
    client->Init();
  }
  return *instance_;
}

void HttpClient::SetHost(HttpClientHost* host) { installed_host = host; }
HttpClientHost& HttpClient::host() { return Host(); }
void HttpClient::SetTransport(Transport transport) { installed_transport = std::move(transport); }

void HttpClient::Init() {
  MsgPackMessage::RegisterTypes();
  ClientRecordTypes::Register();
  protocol_date_ = ProtocolDate::Init();
  is_online_ = false;
  LocalPref::SetAccountHook(&CurrentAccount);
  // The player data's own requests (hero, quest progress, excluded cards)
  // go through this client.
  HttpUserDataServer::Install();
  HttpHonorMissionServer::Install();
  HttpSkillServer::Install();
}

HttpClient::~HttpClient() {
  // A client that is not the current one must leave the hooks alone, as the current one still uses
  // them.
  if (instance_ != this) return;
  instance_ = nullptr;
  LocalPref::SetAccountHook(nullptr);
  HttpUserDataServer::Uninstall();
  HttpHonorMissionServer::Uninstall();
  HttpSkillServer::Uninstall();
}

void HttpClient::SetClientSession(int32_t client_id, int32_t session_id) {
  client_id_ = client_id;
  session_id_ = session_id;
}

std::string HttpClient::getUUID() const {
  return engine::DeviceInfo::UniqueIdentifier(engine::Engine::Instance().deviceStore());
}

// The key follows the configured URL, so each server has its own cache entry and a change of URL
// changes the key.
int32_t HttpClient::makePrimaryGSCacheKey() const {
  return NetUtil::MakeHashCode(std::string(Const::PrefID_PrimaryGS_Prefix) + ServerConfig::current().server_url);
}

// ---- sending ----

std::shared_ptr<MsgPackMessage> HttpClient::createReq(int32_t message_id) const {
  // The ids and revision are copied in now: a request built before SetClientSession still carries
  // the old session when it is sent later.
  auto request = MsgPackMessage::createReq(message_id);
  request->put(NetConst::Message_ClientID, MsgPackValue(client_id_));
  request->put(NetConst::Message_SessionID, MsgPackValue(session_id_));
  request->put(NetConst::Message_RefDataRevision, MsgPackValue(RefDataManager::current_revision()));
  request->put(NetConst::Message_ProtocolDate, MsgPackValue(protocol_date_));
  return request;
}

void HttpClient::Post(const std::string& url, std::shared_ptr<MsgPackMessage> request, bool check_timeout,
                      Callback on_reply) {
  // Calling an empty std::function throws, so an absent callback becomes one that does nothing.
  if (!on_reply) on_reply = [](std::shared_ptr<MsgPackMessage>) {};
  if (installed_transport) {
    installed_transport(url, std::move(request), check_timeout, std::move(on_reply));
  } else {
    AsyncHttpCall::Call(url, std::move(request), check_timeout, std::move(on_reply));
  }
}

namespace {

// The reply reaches the triage of the client that is current when it
// arrives (none after the scene is gone: nothing to tell then).
HttpClient::Callback Triaged(HttpClient::Callback callback) {
  return [callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
    if (HttpClient* client = HttpClient::instance_if_any()) client->ProcessAck(std::move(reply), callback);
  };
}

}  // namespace

void HttpClient::Call(std::shared_ptr<MsgPackMessage> request, Callback callback) {
  // Goes to the client's own server_url_, not to ServerConfig's server_url, which the cache key
  // and the account use.
  Post(server_url_, std::move(request), true, Triaged(std::move(callback)));
}

void HttpClient::CallWithNoTimeout(std::shared_ptr<MsgPackMessage> request, Callback callback) {
  Post(server_url_, std::move(request), false, Triaged(std::move(callback)));
}

// ---- triage ----

namespace {

// The reply's result; the HTTP job turns a reply without an int32 one into
// 72, and so does this for replies made elsewhere.
int32_t ResultOf(const MsgPackMessage& reply) {
  const MsgPackValue* result = reply.get(NetConst::Message_Result);
  const int32_t* code = result == nullptr ? nullptr : result->Get<int32_t>();
  return code == nullptr ? NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC : *code;
}

}  // namespace

int32_t HttpClient::ResultCode(const MsgPackMessage& reply) { return ResultOf(reply); }

// Success goes straight to the callback. A lost session or maintenance ends in a popup and the
// callback is not called, so a caller must not count on hearing back. Other failures reach the
// callback, some after a notice or a status check.
void HttpClient::ProcessAck(std::shared_ptr<MsgPackMessage> reply, const Callback& callback) {
  using Code = NetConst::ErrorCode;
  if (reply == nullptr) reply = MsgPackMessage::createFail(Code::HTTP_CALL_FAIL_EXCEPTION_ETC, "msg_ack is null");
  const int32_t code = ResultOf(*reply);
  if (code == NetConst::Result_OK) {
    if (callback) callback(std::move(reply));
    return;
  }
  if (code == Code::CLIENT_SESSION_INVALID) {
    ShowSessionLost();
    return;
  }
  if (code == Code::MAINTENANCE_BREAK) {
    ServerStatus::current().setMaintenanceFromMsg(*reply);
    ShowMaintenance();
    return;
  }
  if (code == Code::HTTP_CALL_FAIL_EXCEPTION_WEB && !ServerConfig::current().server_id.empty()) {
    // Was it the connection or the server? The status file tells.
    auto on_status = [reply, callback](bool loaded) {
      HttpClient* client = HttpClient::instance_if_any();
      if (client == nullptr) return;
      if (!loaded) {
        client->ShowSessionLost();
      } else if (ServerStatus::current().status == ServerStatus::kOpen) {
        if (callback) callback(reply);
      } else {
        client->ShowMaintenance();
      }
    };
    // True means the host has taken on the check and on_status will settle the reply. On false the
    // code falls through and the callback gets the failure at once.
    if (Host().ReloadServerStatus(on_status)) return;
  }
  // The popup does not replace the answer: the callback below still runs.
  if (code >= Code::PROTOCOL_DATE_FIRST && code <= Code::PROTOCOL_DATE_LAST) {
    Host().ShowUpdatePopup(code);
  } else if (code == Code::OUTPUT_UI_STRING) {
    Host().ShowErrorNotice(*reply);
  }
  if (callback) callback(std::move(reply));
}

void HttpClient::ShowSessionLost() {
  // Both popups share this flag, so when several requests fail together one popup appears, and the
  // first kind wins until ConfirmPopup.
  if (popup_open_) return;
  // Set before the host is called, so a host that confirms at once leaves the flag cleared.
  popup_open_ = true;
  Host().ShowSessionLost();
}

void HttpClient::ShowMaintenance() {
  if (popup_open_) return;
  popup_open_ = true;
  Host().ShowMaintenance();
}

void HttpClient::ConfirmPopup() { popup_open_ = false; }
