/*
 * Hands the skill upgrade and reset requests to HttpClient and turns a missing reply into a
 * failure message, so a caller's completion gets a message to read either way.
 */
#include "net/client/HttpSkillServer.h"

#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"

namespace {

HttpSkillServer& Server() {
  static HttpSkillServer server;
  return server;
}

// No reply at all is a failed call, so the screen's wait always ends.
HttpClient::Callback Forward(SkillServer::Reply done) {
  return [done = std::move(done)](std::shared_ptr<MsgPackMessage> reply) {
    if (!done) return;
    // The by-value pointer owns the substitute message, which therefore stays alive while done
    // runs.
    if (reply == nullptr) reply = MsgPackMessage::createFail(-1, "no reply");
    done(*reply);
  };
}

}  // namespace

void HttpSkillServer::Install() { SkillManager_Client::SetServer(&Server()); }
void HttpSkillServer::Uninstall() { SkillManager_Client::SetServer(nullptr); }

void HttpSkillServer::Upgrade_Skill(int32_t id, Reply done) {
  HttpClient::instance().Upgrade_Skill(id, Forward(std::move(done)));
}

void HttpSkillServer::Reset_Skill(Reply done) { HttpClient::instance().Reset_Skill(Forward(std::move(done))); }
