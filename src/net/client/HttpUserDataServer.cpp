/*
 * Carries the player data's requests to HttpClient. The hero change and the quest update are built
 * here as messages with named fields, sent through Call and answered with a bare result code. The
 * excluded-card query goes through the client's own method instead, and its completion receives
 * the whole reply.
 */
#include "net/client/HttpUserDataServer.h"

#include "net/http/MessageID.h"
#include "net/client/HttpClient.h"
#include "userdata/UserDataManager.h"

namespace {

HttpUserDataServer& Server() {
  static HttpUserDataServer server;
  return server;
}

// Reduces a reply to its result code, for requests whose callers read nothing else from the
// message.
HttpClient::Callback ResultOnly(UserDataServer::ResultCallback done) {
  return [done = std::move(done)](std::shared_ptr<MsgPackMessage> reply) {
    if (done) done(HttpClient::ResultCode(*reply));
  };
}

}  // namespace

void HttpUserDataServer::Install() { UserDataManager::SetServer(&Server()); }
void HttpUserDataServer::Uninstall() { UserDataManager::SetServer(nullptr); }

void HttpUserDataServer::ChangeHero(int32_t hero, ResultCallback done) {
  HttpClient& client = HttpClient::instance();
  auto request = client.createReq(MessageID::ChangeHero);
  request->put("hero", hero);
  client.Call(std::move(request), ResultOnly(std::move(done)));
}

void HttpUserDataServer::Quest_UpdateMulti(const std::vector<int32_t>& slot_list,
                                           const std::vector<int32_t>& progress_list, ResultCallback done) {
  HttpClient& client = HttpClient::instance();
  auto request = client.createReq(MessageID::Quest_UpdateMulti);
  request->put("slot_list", slot_list);
  request->put("progress_list", progress_list);
  client.Call(std::move(request), ResultOnly(std::move(done)));
}

void HttpUserDataServer::QueryExcludedCardList(ReplyCallback done) {
  HttpClient::instance().QueryExcludedCardList([done = std::move(done)](std::shared_ptr<MsgPackMessage> reply) {
    if (done) done(*reply);
  });
}

int32_t HttpUserDataServer::user_grade() const {
  // There may be no client at this point; the grade then reads as 0.
  const HttpClient* client = HttpClient::instance_if_any();
  return client != nullptr ? client->user_grade() : 0;
}
