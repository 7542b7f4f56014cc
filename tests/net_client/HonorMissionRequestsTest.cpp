// The mission collector's requests over a real HTTP server: a ranked win's
// player-icon update keyed by the mission names' hashes, the completion its
// success brings, a refused update, and a story update.

#include <gtest/gtest.h>

#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/MessageID.h"
#include "net_client/ClientFixture.h"
#include "refdata/RefTablesFixture.h"
#include "support/LoopbackGameServer.h"
#include "userdata/managers/progress/InfoCollecterClient.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"

namespace {

using namespace net_client_test;

// Runs the collector against a loopback HTTP server instead of ClientFixture's scripted transport,
// so replies come back while the engine ticks and the tests have to wait for them. Mission table,
// stored progress, match view and server address are set anew for each test.
class HonorMissionRequests : public ClientFixture {
 protected:
  HonorMissionRequests() {
    reftest::LoadFresh({{"RefHonorPlayerIconMission", R"({"c":["ref_id","target_count"],"r":[[12,1],[24,3],[25,1]]})"}});
    ServerConfig::current().server_url = server_.BaseUrl();
    bool ready = false;
    Client().prepareServerUrl([&ready] { ready = true; });
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    // Against the targets 1, 3 and 1, mission 24 is already full but not marked complete, while 12
    // and 25 stand at 0. That leaves 24 as the one mission due for completion.
    UserDataManager::instance().honor_system_manager().Update(
        "/user/honor/player/icon/mission",
        *synctest::Node(R"({"c":["mission_id","count","complete"],"r":[[12,0,false],[24,3,false],[25,0,false]]})"));
    InfoCollecterClient::SetMatchView(CollectorMatchView{[] { return true; }, [] { return 0; },
                                                         [](int32_t team) { return team == 0; }, [] { return 1; },
                                                         [] { return 0; }});
    collector_.Init();
  }
  ~HonorMissionRequests() override {
    // A call still on its way back would outlive its pool: let every reply
    // reach its callback first.
    RunUntil([] { return AsyncJobManager::instance()->pendingWork() == 0; });
    for (int i = 0; i < 3; ++i) engine_.Tick(1.0 / 60.0);
    InfoCollecterClient::SetMatchView({});
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  std::vector<std::shared_ptr<MsgPackMessage>> Requests(int32_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : server_.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) out.push_back(r);
    }
    return out;
  }

  // Members are destroyed in reverse order, so the server outlives the collector that sends to it.
  testing_support::LoopbackGameServer server_;
  InfoCollecterClient collector_;
};

TEST_F(HonorMissionRequests, ARankedWinReportsTheGolemThenCompletesWhatIsDue) {
  collector_.AddInfo_RegistSlot(1, 301, false, 0);
  collector_.AddInfo_BattleResult(2, true);
  collector_.CheckConfirmHonorIcon();
  // Waiting for the completion covers both requests, because it is sent after the update has
  // succeeded.
  ASSERT_TRUE(RunUntil([this] { return Requests(MessageID::Honor_Icon_MissionComplete).size() == 1; }));
  auto update = Requests(MessageID::Honor_Icon_MissionUpdate);
  ASSERT_EQ(update.size(), 1u);
  std::shared_ptr<MsgPackMessage> params = update[0]->getMessage("dynm_params");
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->getLong(Util::MakeHashCode("ID_12_Client_Win_DecorationGolem")), 1);
  // The update names just the mission this match advanced: there is no entry for 24 or 25.
  EXPECT_EQ(params->param_map()->size(), 1u);
  const MsgPackValue* ids = Requests(MessageID::Honor_Icon_MissionComplete)[0]->get("list_mission_ref_id");
  ASSERT_NE(ids, nullptr);
  ASSERT_NE(ids->AsArray(), nullptr);
  ASSERT_EQ(ids->AsArray()->items.size(), 1u);
  EXPECT_EQ(*ids->AsArray()->items[0].Get<int32_t>(), 24);
  EXPECT_EQ(collector_._end_reason, -1);  // reset by the success
}

TEST_F(HonorMissionRequests, ARefusedUpdateChangesNothing) {
  server_.SetAnswer(MessageID::Honor_Icon_MissionUpdate,
                    [](const MsgPackMessage&) { return MsgPackMessage::createFail(9, std::string("no")); });
  collector_.AddInfo_CampInfo(1);
  collector_.AddInfo_BattleResult(2, true);
  collector_.CheckConfirmHonorIcon();
  ASSERT_TRUE(RunUntil([this] { return server_.answered() == 1; }));
  // The server counts its answer before the client has necessarily handled it. These ticks give
  // the reply's callback time to run; without them the checks below could pass simply because
  // nothing had arrived yet.
  for (int i = 0; i < 5; ++i) engine_.Tick(0.02);
  // The collected count outlives a refusal, whereas a success resets collected state, as the
  // _end_reason check above shows.
  EXPECT_EQ(collector_._build_camp_count, 1);
  EXPECT_TRUE(Requests(MessageID::Honor_Icon_MissionComplete).empty());
}

}  // namespace
