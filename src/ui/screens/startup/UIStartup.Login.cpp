// The login reply: a refusal names why (maintenance, blacklist, another
// primary server, a country closed to new accounts); a success sets the
// session and rebuilds the player data from the reply.
#include <optional>
#include <string>

#include "app/bundles/CustomEventReporter.h"
#include "app/headless/LoginReplyIds.h"
#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "net/client/RegionLatencyChecker.h"
#include "net/client/ServerStatus.h"
#include "net/constants/NetConst.h"
#include "platform/Analytics.h"
#include "ui/framework/ReplyText.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/UserDataManager.h"

void UIStartup::OnLoginReply(std::shared_ptr<MsgPackMessage> reply) {
  std::shared_ptr<LoginOutcome> login = _login;
  if (login == nullptr) return;
  login->login_ack = reply;
  if (!ReplyText::Succeeded(reply)) {
    login->login_result = false;
    switch (ReplyText::ErrorCode(reply)) {
      case NetConst::ErrorCode::MAINTENANCE_BREAK:
        login->is_maintenance = true;
        ServerStatus::current().status = 2;
        if (reply != nullptr) ServerStatus::current().setMaintenanceFromMsg(*reply);
        break;
      case NetConst::ErrorCode::IN_BLACKLIST:
        login->is_blacklist = true;
        break;
      case NetConst::ErrorCode::HTTP_CALL_FAIL_PRIMARY_GS_DIFFERENT:
        login->is_gs_url_different = true;
        break;
      case NetConst::ErrorCode::NEW_USER_BLOCKED_BY_COUNTRY_CODE:
        login->is_new_user_blocked_by_country_code = true;
        break;
      default:
        break;
    }
    login->wait_login = false;
    return;
  }
  // Ids that are no player's fail the login here, naming the key: the
  // client would otherwise play as nobody (0) or as a made-up player.
  std::string why;
  const std::optional<LoginReplyIds> ids = ReadLoginReplyIds(*reply, why);
  if (!ids) {
    engine::LogError("startup : {0}", why);
    login->login_result = false;
    login->refusal = why;
    login->wait_login = false;
    return;
  }
  SetGauge(0.5f, false);
  login->login_result = true;
  const int32_t client_id = ids->client_id;
  HttpClient::instance().SetClientSession(client_id, ids->session_id);
  UserDataManager::instance().SetUserData(*reply);
  if (RegionLatencyChecker* latency = RegionLatencyChecker::instance()) latency->onLogin();
  HttpClient::host().SetCrashMetadata("ordovane_user_id", std::to_string(client_id));
  CustomEventReporter::user_id = client_id;
  platform::Analytics::SetUserId(std::to_string(client_id));
  login->wait_login = false;
}
