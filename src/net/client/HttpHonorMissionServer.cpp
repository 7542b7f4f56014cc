/*
 * Passes the mission requests to the HttpClient singleton, wrapping each completion so that it
 * receives the message by reference instead of a shared pointer. Install gives InfoCollecterClient
 * a pointer to one function-local static, so the object outlives any number of Install and
 * Uninstall rounds.
 */
#include "net/client/HttpHonorMissionServer.h"

#include "net/client/HttpClient.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

namespace {

HttpHonorMissionServer& Server() {
  static HttpHonorMissionServer server;
  return server;
}

HttpClient::Callback Forward(HonorMissionServer::Reply done) {
  return [done = std::move(done)](std::shared_ptr<MsgPackMessage> reply) {
    // A null reply is dropped without calling done, so a caller must not count on its completion
    // running for every request.
    if (done && reply != nullptr) done(*reply);
  };
}

}  // namespace

void HttpHonorMissionServer::Install() { InfoCollecterClient::SetServer(&Server()); }
void HttpHonorMissionServer::Uninstall() { InfoCollecterClient::SetServer(nullptr); }

void HttpHonorMissionServer::Honor_Icon_MissionUpdate(std::shared_ptr<MsgPackMessage> dynm_params, Reply done) {
  HttpClient::instance().Honor_Icon_MissionUpdate(std::move(dynm_params), Forward(std::move(done)));
}

void HttpHonorMissionServer::Honor_Icon_MissionComplete(const std::vector<int32_t>& list_mission_ref_id, Reply done) {
  HttpClient::instance().Honor_Icon_MissionComplete(list_mission_ref_id, Forward(std::move(done)));
}

void HttpHonorMissionServer::Honor_Story_MissionUpdate(int32_t hero_ref_id, int32_t mission_no, int32_t add_count,
                                                       Reply done) {
  HttpClient::instance().Honor_Story_MissionUpdate(hero_ref_id, mission_no, add_count, Forward(std::move(done)));
}
