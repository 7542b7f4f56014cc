// The developers' test components: the fixed-population deck, the recorder
// that ignores writes once it failed to open, the ad record's label, the
// waiting-room entry by number on the loopback relay, and the avoidance
// agent's speeds, arrival and shown position.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "field/navigation/rvo/Agent.h"
#include "field/navigation/rvo/Simulator.h"
#include "foundation/rvo/RVOMath.h"
#include "match/online/MatchStarter.h"
#include "match/online/TeamMatchStarter.h"
#include "match_online/OnlineFixture.h"
#include "net/tcp/TcpMessageID.h"
#include "refdata/constants/ConstKeys.h"
#include "tools/harnesses/BattleTestMatchCardDeck.h"
#include "tools/harnesses/BattleTestRecorder.h"
#include "tools/harnesses/NetTest_Ad.h"
#include "tools/harnesses/RVOTestAgent.h"
#include "tools/harnesses/Test_EnterRoom.h"

namespace online_test {
namespace {

namespace fs = std::filesystem;

class HarnessesTest : public OnlineFixture {};

// The expected maximum is startup plus camp times fifty, capped by the configured maximum: 10 + 2
// * 50 = 110 stays below 200, while 10 + 5 * 50 = 260 is cut to 200. The deck reads the rules
// again at each CalcPopulationMax, so changing a rule needs no new deck.
TEST_F(HarnessesTest, TheTestDeckCountsFiftyCampsWhateverItHolds) {
  SetRule(Const::MatchConfig_Population_Startup, 10);
  SetRule(Const::MatchConfig_Population_Camp, 2);
  SetRule(Const::MatchConfig_Population_Max, 200);
  BattleTestMatchCardDeck deck;
  deck.CalcPopulationMax();
  EXPECT_EQ(deck.population_max(), IntFloat(110));
  SetRule(Const::MatchConfig_Population_Camp, 5);
  deck.CalcPopulationMax();
  EXPECT_EQ(deck.population_max(), IntFloat(200)) << "capped";
  SetRule(Const::MatchConfig_Population_Camp, 0.333f);
  deck.CalcPopulationMax();
  // The expected value converts 0.333 to fixed point before multiplying, because a product taken
  // in float and converted afterwards could round differently and break the exact comparison.
  EXPECT_EQ(deck.population_max(), IntFloat(10) + IntFloat(0.333f) * IntFloat(50)) << "fixed point throughout";
}

TEST_F(HarnessesTest, ARecorderAppendsAndOneThatFailedToOpenIgnoresEveryWrite) {
  const fs::path dir = fs::temp_directory_path() / ("recorder_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  BattleTestRecorder failed;
  // The two parent directories do not exist, so the open fails. The check after the writes also
  // proves that Create did not make them.
  failed.Create(dir / "missing" / "deeper" / "log.txt");
  EXPECT_FALSE(failed.is_open());
  failed.Write("x");
  failed.WriteLine("y");
  failed.WriteFormat("{0}", 1);
  failed.Close();
  EXPECT_FALSE(fs::exists(dir / "missing"));

  // Two runs on the same path show that opening keeps what is already there. The repeated Close
  // must do no harm, and WriteLine with no text adds just the line end, giving "run 0:a" and "run
  // 1:a" on separate lines.
  for (int run = 0; run < 2; ++run) {
    BattleTestRecorder r;
    r.Create(dir / "log.txt");
    ASSERT_TRUE(r.is_open());
    r.Write("run ");
    r.WriteFormat("{0}:{1}", run, "a");
    r.WriteLine("");
    r.Close();
    r.Close();
  }
  std::ifstream in(dir / "log.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "run 0:a\nrun 1:a\n");
  fs::remove_all(dir);
}

TEST_F(HarnessesTest, TheAdLabelShowsTheRecordAndItsWait) {
  auto* label = engine_.CreateGameObject("Ad")->AddComponent<NetTest_Ad>();
  label->txt_info = engine_.CreateGameObject("Info")->AddComponent<engine::Text>();
  UserAd ad;
  ad.ad_reward_type = 3;
  ad.param1 = 7;
  label->Setup(ad);
  Pass(0.02);
  // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
  // text begins with this prefix. The wait that follows it is left unchecked.
  EXPECT_EQ(label->txt_info->text().rfind("reward_type:3 param1:7 next_watch_time:", 0), 0u) << label->txt_info->text();
}

TEST_F(HarnessesTest, ARoomNumberEntersThatRoomAndOtherTextNothing) {
  MatchStarter* starter = MatchStarter::InitSingleton();
  TeamMatchStarter& room = TeamMatchStarter::instance();
  auto* enter = engine_.CreateGameObject("EnterRoom")->AddComponent<Test_EnterRoom>();
  enter->input_field_room_id = engine_.CreateGameObject("RoomId")->AddComponent<engine::InputField>();
  enter->server_addr = "127.0.0.1";
  enter->server_port = relay_.port();
  // Trailing letters, no text, a decimal point and a leading space must all be refused, and the
  // field is emptied each time. The connection count is read after some frames, so a connect begun
  // late would show too.
  for (const char* text : {"12x", "", "1.5", " 7"}) {
    enter->input_field_room_id->set_text(text);
    enter->OnBtnEnterRoom();
    EXPECT_EQ(enter->input_field_room_id->text(), "") << "emptied";
  }
  Pass(0.05);
  EXPECT_FALSE(room.is_acitve());
  EXPECT_EQ(relay_.connections(), 0);
  enter->input_field_room_id->set_text("123");
  enter->OnBtnEnterRoom();
  EXPECT_EQ(room.room_id(), 123);
  EXPECT_EQ(room.match_type(), 12);
  EXPECT_TRUE(RunUntil([&] { return relay_.count(0, TcpMessageID::WaitingRoomEnterReq) == 1; }));
  // Both singletons live on engine objects, and the queue is run here so that they are gone before
  // the fixture is torn down.
  engine_.Destroy(room.gameObject());
  engine_.Destroy(starter->gameObject());
  engine_.DestroyQueuedNow();
}

class AvoidanceAgentTest : public ::testing::Test {
 protected:
  AvoidanceAgentTest() {
    simulator.setTimeStep(IntFloat(0.1f));
    simulator.setAgentDefaults(IntFloat(100), 10, IntFloat(1), IntFloat(1), IntFloat(15), IntFloat(15), IntFloat(10), RVO::Vector2());
  }
  RVO::RVOTestAgent* Spawn(Vector2f at) {
    auto* o = engine::GameObject::Create("Agent");
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchoredPosition(at);
    auto* a = o->AddComponent<RVO::RVOTestAgent>();
    a->Spawn(simulator);
    return a;
  }
  // PreProcess sets the preferred velocity that doStep works from, and PostProcess follows the
  // solver, so the three calls must keep this order.
  void Step(RVO::RVOTestAgent& a) {
    a.PreProcess();
    simulator.doStep();
    a.PostProcess();
  }
  engine::Engine engine;
  RVO::Simulator simulator;
};

// PreProcess takes the preferred speed from the old maxSpeed_ and then raises the limit: the first
// moving pass gives speed 10 with a limit of 80, and the next pass gives 80.
TEST_F(AvoidanceAgentTest, TheFirstMovingStepUsesTheRestingSpeedThenTheMovingOne) {
  RVO::RVOTestAgent* a = Spawn({0, 0});
  EXPECT_EQ(a->agent->radius_, IntFloat(15));
  Step(*a);
  EXPECT_EQ(a->agent->prefVelocity_, RVO::Vector2::zero);
  EXPECT_EQ(a->agent->maxSpeed_, IntFloat(10));
  a->MoveToDestination(RVO::Vector2(1000, 0));
  a->PreProcess();
  EXPECT_NEAR(static_cast<float>(RVO::RVOMath::abs(a->agent->prefVelocity_)), 10.0f, 0.01f);
  EXPECT_EQ(a->agent->maxSpeed_, IntFloat(80));
  simulator.doStep();
  a->PostProcess();
  a->PreProcess();
  EXPECT_NEAR(static_cast<float>(RVO::RVOMath::abs(a->agent->prefVelocity_)), 80.0f, 0.01f);
}

// The target is 5 units away, inside the radius of 15. Arrival is noticed during a step, so the
// agent still counts as moving straight after the order.
TEST_F(AvoidanceAgentTest, AnAgentSentWithinItsRadiusStopsAfterTheNextStep) {
  RVO::RVOTestAgent* a = Spawn({100, 100});
  a->MoveToDestination(RVO::Vector2(105, 100));
  EXPECT_TRUE(a->is_moving());
  Step(*a);
  EXPECT_FALSE(a->is_moving());
}

TEST_F(AvoidanceAgentTest, TheShownPlaceClosesATenthOfTheGapPerHundredthOfASecond) {
  RVO::RVOTestAgent* a = Spawn({0, 0});
  a->target_pos = {100, 0};
  engine.Tick(0.01);
  EXPECT_NEAR(a->cur_pos.x, 10.0f, 0.01f);
  // A tenth of the remaining 0.001 is below the least step of 0.01, and that least step would
  // overshoot, so the position must land exactly on 100.
  a->cur_pos = {99.999f, 0};
  engine.Tick(0.01);
  EXPECT_EQ(a->cur_pos.x, 100.0f) << "the least step of 0.01 reaches it, never past";
  a->target_pos = {100.5f, 0};
  // In 0.0001 s the share of the 0.5 gap is 0.0005, so the least step of 0.01 applies instead and
  // gives 100.01.
  engine.Tick(0.0001);
  EXPECT_NEAR(a->cur_pos.x, 100.01f, 0.0001f) << "at least 0.01 a frame";
}

}  // namespace
}  // namespace online_test
