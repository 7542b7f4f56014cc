#include "net/client/HttpSkillServer.h"

#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"

namespace {

HttpSkillServer& Server() {
  static HttpSkillServer server;
  return server;
}

}  // namespace

void HttpSkillServer::Install() { SkillManager_Client::SetServer(&Server()); }
void HttpSkillServer::Uninstall() { SkillManager_Client::SetServer(nullptr); }

void HttpSkillServer::Upgrade_Skill(int32_t id, Reply done) {
  HttpClient::instance().Upgrade_Skill(id, [done = std::move(done)](std::shared_ptr<MsgPackMessage> reply) {
    if (!done) return;
    // No reply at all is a failed call, so the screen's wait always ends.
    if (reply == nullptr) reply = MsgPackMessage::createFail(-1, "no reply");
    done(*reply);
  });
}
