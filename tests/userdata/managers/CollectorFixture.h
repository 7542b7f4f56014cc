/*
 * CollectorTest installs its fakes as the server, screens and match view that InfoCollecterClient
 * talks to, and removes them when the test ends. A test reports match facts to the collector, the
 * requests pile up in FakeMissionServer, and Answer releases them one by one through their stored
 * callbacks. What the collector shows as a result lands in the vectors and counters of
 * FakeScreens. Reply and HonorSync build the messages to answer with, and Frames moves engine time
 * on for routines that wait.
 */
#pragma once
// The collector's world in the tests: a mission server that holds each
// request until the test answers it, screens that record their banners, a
// match view, an engine to host the banner routine, and the player's
// missions in the player data.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "userdata/managers/progress/InfoCollecterClient.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"

namespace progresstest {

struct FakeMissionServer : HonorMissionServer {
  // One record serves all three requests: 290 fills params, 291 fills ids, and 292 fills hero, no
  // and add. The other fields stay null, empty or zero.
  struct Call {
    int32_t message_id = 0;  // 290, 291 or 292
    std::shared_ptr<MsgPackMessage> params;
    std::vector<int32_t> ids;
    int32_t hero = 0, no = 0, add = 0;
    Reply done;
  };
  void Honor_Icon_MissionUpdate(std::shared_ptr<MsgPackMessage> dynm_params, Reply done) override {
    calls.push_back(Call{290, std::move(dynm_params), {}, 0, 0, 0, std::move(done)});
  }
  void Honor_Icon_MissionComplete(const std::vector<int32_t>& ids, Reply done) override {
    calls.push_back(Call{291, nullptr, ids, 0, 0, 0, std::move(done)});
  }
  void Honor_Story_MissionUpdate(int32_t hero, int32_t no, int32_t add, Reply done) override {
    calls.push_back(Call{292, nullptr, {}, hero, no, add, std::move(done)});
  }
  // Answers the oldest open call (in order of sending).
  void Answer(const MsgPackMessage& reply) {
    // A failed ASSERT leaves only this method, so the calling test records the failure and runs
    // on.
    ASSERT_LT(answered, calls.size());
    // The callback is copied out and the index moved on before it runs, because a reply can send
    // new requests. Those append to calls, which may reallocate and destroy a callback still
    // running inside the vector, and a nested Answer must find the next call.
    Reply done = calls[answered++].done;
    done(reply);
  }
  // Counts answered and open calls alike.
  size_t Count(int32_t message_id) const {
    size_t n = 0;
    for (const auto& c : calls) n += c.message_id == message_id ? 1 : 0;
    return n;
  }
  std::vector<Call> calls;
  // Index of the oldest open call. A test that clears calls must set this back to 0 too, or Answer
  // would skip new requests.
  size_t answered = 0;
};

struct FakeScreens : ProgressScreens {
  struct Banner {
    int32_t icon_mission = 0;
    int32_t story_key = 0;
    float delay = 0.0f;
    double at = 0.0;  // engine time of the spawn
  };
  bool StartRootRoutine(engine::Routine routine) override {
    // Without a host the routine is dropped and the caller is told so.
    if (host == nullptr) return false;
    host->StartCoroutine(std::move(routine));
    return true;
  }
  bool BannerBlockingScreenShown() const override { return blocked; }
  bool LobbyShown() const override { return lobby; }
  void SpawnNotiBanner(const std::shared_ptr<UserHonorPlayerIconMission>& mission, float delay) override {
    banners.push_back(Banner{mission->mission_id, 0, delay, now ? now() : 0.0});
  }
  void SpawnNotiBanner(const RefHonorStoryMission* mission, float delay) override;
  void SetNextUnlockTime(float seconds) override { lock = seconds; }
  void SetupPlayerIconNoti(bool on) override { icon_noti += on ? 1 : 0; }
  // The first argument is not recorded; the pairs hold the wait count and the trophy type, in that
  // order.
  void CheckComplete(bool, int32_t wait_noti_count, int32_t trophy_type) override {
    completes.emplace_back(wait_noti_count, trophy_type);
  }
  void StoryCheckNoti() override { ++story_checks; }

  engine::Component* host = nullptr;
  std::function<double()> now;
  bool blocked = false;
  bool lobby = false;
  std::vector<Banner> banners;
  // Stays -1 until SetNextUnlockTime is called, so a lock of 0 can be told from none.
  float lock = -1.0f;
  int icon_noti = 0;
  int story_checks = 0;
  std::vector<std::pair<int32_t, int32_t>> completes;
};

inline std::shared_ptr<MsgPackMessage> Reply(int32_t result, std::shared_ptr<SyncData> sync = nullptr) {
  // The result code alone marks success here: 1 carries no message, and any other code carries
  // "refused".
  auto reply = MsgPackMessage::createFail(result, result == 1 ? std::nullopt : std::optional<std::string>("refused"));
  if (sync != nullptr) reply->put("sync_data", MsgPackValue::Record(std::move(sync)));
  return reply;
}

// A reply whose sync data carries the player's icon missions (and story rows).
inline std::shared_ptr<SyncData> HonorSync(const std::string& icon_rows, const std::string& story_rows = "") {
  // Builds the nested path user/honor down to the mission tables. An empty row string leaves its
  // whole branch out, so the reply then has no such table instead of an empty one.
  auto root = synctest::Node();
  auto user = synctest::Add(*root, "user", synctest::Node());
  auto honor = synctest::Add(*user, "honor", synctest::Node());
  if (!icon_rows.empty()) {
    auto player = synctest::Add(*honor, "player", synctest::Node());
    auto icon = synctest::Add(*player, "icon", synctest::Node());
    synctest::Add(*icon, "mission", synctest::Node(R"({"c":["mission_id","count","complete"],"r":[)" + icon_rows + "]}"));
  }
  if (!story_rows.empty()) {
    auto story = synctest::Add(*honor, "story", synctest::Node());
    synctest::Add(*story, "mission", synctest::Node(R"({"c":["hero_ref_id","mission_no","count"],"r":[)" + story_rows + "]}"));
  }
  return root;
}

class CollectorTest : public engine_test::EngineTest {
 protected:
  CollectorTest() {
    // The player data is a singleton, so it is destroyed first to keep rows of an earlier test out
    // of this one.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    // The targets decide when a mission completes: icon mission 24 needs 3, 32 needs 2 and the
    // others 1, while story missions need 5 for hero 1104, 9 for 1105 and 1 for the rest.
    reftest::LoadFresh({
        {"RefHonorPlayerIconMission",
         R"({"c":["ref_id","target_count"],"r":[[12,1],[22,1],[24,3],[25,1],[26,1],[27,1],[29,1],[32,2]]})"},
        {"RefHonorStoryMission", R"({"c":["ref_id","no","hero_ref_id","type","cond1","cond2","cond3","target_count",
                                       "chapter","sub_step_display_known"],
             "r":[[1,1,1101,17,0,2,1,1,1,0],[2,1,1102,24,0,0,0,1,1,0],[3,1,1103,24,0,0,0,1,1,2],
                  [4,1,1104,3,2,0,0,5,1,0],[5,1,1105,30,0,1,0,9,1,0],[6,1,1106,10,9,0,0,1,1,0]]})"},
    });
    InfoCollecterClient::SetServer(&server);
    ProgressScreens::Install(&screens);
    // Routines run on a real component of the test engine, so they advance only when the engine
    // ticks.
    screens.host = Make("MainControl")->AddComponent<engine::Component>();
    screens.now = [this] { return engine.time().time(); };
    // The lambdas read the members at the time of the call, so a test may change in_match,
    // match_type or map_id at any point.
    InfoCollecterClient::SetMatchView(CollectorMatchView{
        [this] { return in_match; }, [] { return 0; }, [](int32_t team) { return team == 0; },
        [this] { return match_type; }, [this] { return map_id; }});
  }
  ~CollectorTest() override {
    // The installed pointers refer to members of this fixture, which are destroyed right after
    // this body, so they are taken out first.
    InfoCollecterClient::SetServer(nullptr);
    InfoCollecterClient::SetMatchView({});
    ProgressScreens::Install(nullptr);
    UserDataManager::DestroyInstance();
    RefDataManager::Clear();
  }
  // Rows of "mission_id,count,complete".
  void IconMissions(const std::string& rows) {
    UserDataManager::instance().honor_system_manager().Update(
        "/user/honor/player/icon/mission",
        *synctest::Node(R"({"c":["mission_id","count","complete"],"r":[)" + rows + "]}"));
  }
  void StoryMissions(const std::string& rows) {
    UserDataManager::instance().honor_system_manager().Update(
        "/user/honor/story/mission", *synctest::Node(R"({"c":["hero_ref_id","mission_no","count"],"r":[)" + rows + "]}"));
  }
  // The match as its end reports it.
  void EndMatch(int32_t type, bool win, int32_t end_reason = 2) {
    // Set before the result is reported, so that the match view already gives the new type.
    match_type = type;
    collector.AddInfo_BattleResult(end_reason, win);
  }
  static int32_t Param(const MsgPackMessage& params, const std::string& name) {
    const MsgPackValue* v = params.get(name);
    // A missing parameter and one that is no int32 both give -1, which tests use to show that a
    // value was not sent.
    return v != nullptr && v->Get<int32_t>() != nullptr ? *v->Get<int32_t>() : -1;
  }
  void Frames(double seconds, double step = 0.1) {
    // The tolerance absorbs rounding: ten additions of 0.1 come to slightly less than 1.0, so a
    // full second would otherwise get an eleventh tick.
    for (double t = 0; t < seconds - 1e-9; t += step) engine.Tick(step);
  }

  FakeMissionServer server;
  FakeScreens screens;
  InfoCollecterClient collector;
  bool in_match = true;
  int32_t match_type = 1;
  int32_t map_id = 0;
};

inline void FakeScreens::SpawnNotiBanner(const RefHonorStoryMission* mission, float delay) {
  // Icon mission 0 marks a story banner; a null mission is recorded with key 0.
  banners.push_back(Banner{0, mission != nullptr ? mission->GetKey() : 0, delay, now ? now() : 0.0});
}

}  // namespace progresstest
