// A recorded match played again from its log: frame for frame the same
// rules state, in the same process and from the log's bytes, viewed by
// either member, paused or sped up; the end at the final frame alone; the
// log left as it was read; and the logs a replay refuses before starting.

#include <gtest/gtest.h>

#include "ReplayFixture.h"
#include "actors/buildings/TownHall.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/services/MatchPlayerData.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageFactory.h"
#include "refdata/constants/GameConstMatch.h"

namespace replay_test {
namespace {

std::vector<uint8_t> Pack(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

// The player's plays: cards to slots, spawns, an emoticon, two events in
// one frame. Whatever the rules refuse is not logged and so not replayed.
std::vector<ScriptedInput> Script() {
  return {
      {12, [](MatchBrain& p) { p.Add_PlayEvent(SyncConst::Event_AddDeckItem, {1 * 10 + 0}); }},
      {12, [](MatchBrain& p) { p.Add_PlayEvent(SyncConst::Event_AddDeckItem, {2 * 10 + 1}); }},
      {60, [](MatchBrain& p) { p.Add_PlayEvent(SyncConst::Event_SpawnActor, {1001, IntVector2(3, 4)}); }},
      {61, [](MatchBrain& p) { p.Add_PlayEvent(SyncConst::Event_Emotion, {2}); }},
      {140, [](MatchBrain& p) { p.Add_PlayEvent(SyncConst::Event_SpawnActor, {1011, IntVector2(5, 4)}); }},
  };
}

class ReplayTest : public ReplayFixture {};

TEST_F(ReplayTest, ReplaysTheRecordedMatchFrameForFrameAndEndsAtItsFinalFrame) {
  std::vector<uint64_t> live = PlayLive(300, Script());
  std::shared_ptr<MatchLog> log = live_log_;
  ASSERT_EQ(log->members.size(), 2u);
  EXPECT_EQ(log->match_id, 77);
  EXPECT_EQ(log->server_id, 3);
  EXPECT_EQ(log->training_ai_bot_id, 1);
  EXPECT_EQ(log->members[0].client_id, 1001);
  EXPECT_EQ(log->members[1].client_id, 0);

  MatchManager_Replay* r = StartReplay(log);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->is_replay());
  EXPECT_EQ(r->player()->client_id(), 1001);
  EXPECT_TRUE(r->opponent()->is_ai());
  EXPECT_EQ(r->frame(), 0);
  auto seen = PlayReplay(*r, 400);
  ASSERT_EQ(seen.size(), 300u);
  ExpectSameAsLive(live, seen);
  EXPECT_TRUE(r->replay_finished());
  EXPECT_EQ(r->frame(), 300);
  // Nothing runs past the final frame, and nothing was sent.
  size_t reports = server_->reports.size();
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_EQ(r->frame(), 300);
  EXPECT_EQ(server_->reports.size(), reports);
}

class UpgradeCountingData : public MatchPlayerData {
 public:
  void AddInfo_UpgradeCount() override { ++upgrades; }
  int32_t upgrades = 0;
};

// A hall outside any field, of the side the test names.
class LooseHall : public TownHall {
 public:
  void Set(int32_t team, MatchBrain* owner) {
    _team_type = team;
    _owner_brain = owner;
  }
};

// Watching a ranked match again upgrades the halls of its sides as the match
// did, but adds nothing to the viewer's statistics.
TEST_F(ReplayTest, ARankedReplayPassesUpgradesOnAndCountsNone) {
  PlayLive(10, {});
  MatchManager_Replay* r = StartReplay(live_log_);
  ASSERT_NE(r, nullptr);
  r->SetMatchType(GameConst::MatchType::ranked);
  UpgradeCountingData data;
  MatchPlayerData::Install(&data);
  auto* hall = engine_->CreateGameObject("hall")->AddComponent<LooseHall>();
  hall->Set(r->player()->team_type(), r->player());
  r->OnTownHallUpgraded(hall, 2);
  EXPECT_EQ(r->player()->tier(), 2);
  hall->Set(r->opponent()->team_type(), r->opponent());
  r->OnTownHallUpgraded(hall, 3);
  EXPECT_EQ(r->opponent()->tier(), 3);
  EXPECT_EQ(r->player()->tier(), 2);
  EXPECT_EQ(data.upgrades, 0);
  MatchPlayerData::Install(nullptr);
}

TEST_F(ReplayTest, ReplaysFromTheLogsBytesViewedByEitherMember) {
  std::vector<uint64_t> live = PlayLive(200, Script());
  std::vector<uint8_t> bytes = Pack(*live_log_);
  MatchManager::instance()->DestroySingleton();

  struct Viewer {
    int32_t user_id;
    int32_t member;
    int32_t local_client;
    bool mirror;
  };
  for (Viewer v : {Viewer{1001, 0, 1001, false}, Viewer{0, 1, 0, true}}) {
    SCOPED_TRACE(v.member);
    std::shared_ptr<MatchLog> read = MatchLogRecorder::ReadLog(bytes);
    MatchManager_Replay* r = StartReplay(read, v.user_id, v.member);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->player()->client_id(), v.local_client);
    EXPECT_EQ(r->mirror(), v.mirror);
    auto seen = PlayReplay(*r, 250);
    ASSERT_EQ(seen.size(), 200u);
    ExpectSameAsLive(live, seen);
    r->DestroySingleton();
  }
}

TEST_F(ReplayTest, PauseAndSpeedChangeNoFrame) {
  std::vector<uint64_t> live = PlayLive(240, Script());
  MatchManager_Replay* r = StartReplay(live_log_);
  ASSERT_NE(r, nullptr);
  int32_t paused_at = -1;
  auto seen = PlayReplay(*r, 400, [&](MatchManager_Replay& m, int32_t tick) {
    if (tick == 10) TimeScaleControl::setScale(1, 4.0f);
    if (tick == 20) {
      m.Pause(true);
      paused_at = m.frame();
    }
    if (tick >= 21 && tick <= 23) {
      EXPECT_EQ(m.frame(), paused_at);
    }
    if (tick == 23) m.Pause(false);
  });
  // Sped up, several frames run per tick; each observed frame is the live one.
  EXPECT_LT(seen.size(), 240u);
  ExpectSameAsLive(live, seen);
  EXPECT_TRUE(r->replay_finished());
  EXPECT_EQ(r->frame(), 240);
  // The end resets the speed.
  EXPECT_FLOAT_EQ(TimeScaleControl::getScale(1), 1.0f);
}

TEST_F(ReplayTest, TwoViewingsLeaveTheLogAsItWasRead) {
  PlayLive(150, Script());
  std::vector<uint8_t> before = Pack(*live_log_);
  std::shared_ptr<MatchLog> read = MatchLogRecorder::ReadLog(before);
  for (int viewing = 0; viewing < 2; ++viewing) {
    MatchManager_Replay* r = StartReplay(read);
    ASSERT_NE(r, nullptr);
    PlayReplay(*r, 200);
    ASSERT_TRUE(r->replay_finished());
    // What this viewing applied went to fresh records.
    ASSERT_NE(r->fresh_record(0), nullptr);
    EXPECT_EQ(r->fresh_record(0)->event_list, read->members[0].event_list);
    r->DestroySingleton();
  }
  EXPECT_EQ(Pack(*read), before);
}

TEST_F(ReplayTest, ComputerAtDifficultyTwoReplaysEqual) {
  std::vector<uint64_t> live = PlayLive(200, Script(), 2);
  EXPECT_EQ(live_log_->training_ai_difficulty, 2);
  MatchManager_Replay* r = StartReplay(live_log_);
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->opponent()->is_ai());
  EXPECT_EQ(static_cast<MatchBrain_AI*>(r->opponent())->bot_difficulty(), 2);
  ExpectSameAsLive(live, PlayReplay(*r, 250));
}

TEST_F(ReplayTest, AFinalFrameOfZeroPlaysOnUntilClosed) {
  std::vector<uint64_t> live = PlayLive(120, Script());
  live_log_->elapsed_frame = 0;
  MatchManager_Replay* r = StartReplay(live_log_);
  ASSERT_NE(r, nullptr);
  auto seen = PlayReplay(*r, 100);
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_FALSE(r->replay_finished());
  ExpectSameAsLive(live, seen);
  r->CancelReplay();
  Tick();
  EXPECT_EQ(r->frame(), 100);
}

// An end answer as the match server's frame, read by the message factory,
// which hands out the same pooled packet for every message of its id.
TcpMapPacket* ReceiveEndAnswer(int32_t id, int32_t result) {
  if (!TcpMessageFactory::IsRegistered(4)) TcpMessageFactory::Init();
  std::vector<uint8_t> frame = {static_cast<uint8_t>(id)};
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  w.WriteMapHeader(1);
  w.WriteInt(NetUtil::MakeHashCode("result"));
  w.WriteInt(result);
  frame.insert(frame.end(), out.data(), out.data() + out.size());
  return static_cast<TcpMapPacket*>(TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size())));
}

TEST_F(ReplayTest, TheLastMatchsLogOutlivesTheNextMatch) {
  PlayLive(50, Script());
  std::shared_ptr<MatchLog> first = live_log_;
  TcpMapPacket* a = ReceiveEndAnswer(15, 1);
  TcpMapPacket* b = ReceiveEndAnswer(16, 1);
  ASSERT_TRUE(a != nullptr && b != nullptr);
  first->setResults(*a, *b);
  TcpMessageFactory::Push(a);
  TcpMessageFactory::Push(b);
  std::vector<uint8_t> kept = Pack(*first);
  MatchManager::instance()->DestroySingleton();
  PlayLive(30, {}, 0, 78);
  // The next match's answers reuse (and reset) the pooled packets.
  TcpMapPacket* a2 = ReceiveEndAnswer(15, -1);
  TcpMapPacket* b2 = ReceiveEndAnswer(16, -1);
  EXPECT_EQ(a2, a);
  EXPECT_EQ(b2, b);
  live_log_->setResults(*a2, *b2);
  TcpMessageFactory::Push(a2);
  TcpMessageFactory::Push(b2);
  EXPECT_NE(live_log_, first);
  EXPECT_EQ(live_log_->match_id, 78);
  EXPECT_EQ(Pack(*first), kept);
  EXPECT_EQ(first->first_result->getResult(), 1);
  EXPECT_EQ(live_log_->first_result->getResult(), -1);
  // A replay of the first leaves the recorder's log alone.
  ASSERT_NE(StartReplay(first), nullptr);
  EXPECT_EQ(recorder_->match_log_shared(), live_log_);
}

// Each refused log gives one error line and sets nothing up.
TEST_F(ReplayTest, RefusesLogsALiveStartWouldRefuseBeforeSettingUp) {
  PlayLive(20, {});
  const MatchLog good = *live_log_;
  MatchManager::instance()->DestroySingleton();
  struct Case {
    const char* line;
    std::function<void(MatchLog&)> spoil;
  };
  const std::vector<Case> cases = {
      {"can't reply turorial match", [](MatchLog& l) { l.match_type = 3; }},
      {"replay refused : match type 9 is not replayed", [](MatchLog& l) { l.match_type = 9; }},
      {"replay refused : reference data revision", [](MatchLog& l) { l.ref_data_revision += 1; }},
      {"replay refused : 0 members", [](MatchLog& l) { l.members.clear(); }},
      {"replay refused : 7 members", [](MatchLog& l) {
         MatchLog_Player copy = l.members[0];
         l.members.resize(7, copy);
       }},
      {"replay refused : member 1 has no profile", [](MatchLog& l) { l.members[1].user_data.reset(); }},
      {"replay refused : member 0 has no deck", [](MatchLog& l) { l.members[0].deck_list.reset(); }},
      {"replay refused : member 1 names member id 0", [](MatchLog& l) { l.members[1].user_data->member_id = 0; }},
      {"replay refused : member 1 plays for team 2", [](MatchLog& l) { l.members[1].user_data->team_type = 2; }},
      {"replay refused : member 0 plays unknown card 999999",
       [](MatchLog& l) { l.members[0].deck_list->at(3).ref_id = 999999; }},
      {"replay refused : member 0 has no hero first",
       [](MatchLog& l) { std::swap(l.members[0].deck_list->at(0), l.members[0].deck_list->at(1)); }},
      {"replay refused : no opponent", [](MatchLog& l) { l.members[1].user_data->team_type = 0; }},
      {"replay refused : no player member", [](MatchLog& l) { l.members[0].client_id = 0; }},
      // A damaged final frame would replay for hours.
      {"replay refused : final frame 2147483647 is beyond the longest match the rules allow",
       [](MatchLog& l) { l.elapsed_frame = INT32_MAX; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto log = std::make_shared<MatchLog>(good);
    c.spoil(*log);
    engine::LogCapture capture;
    MatchManager_Replay* r = MatchManager_Replay::InitSingleton_Replay();
    r->PrepareMatch(MatchManager_Replay::MakeEntry(log, 1001));
    EXPECT_FALSE(r->StartGame_Replay());
    EXPECT_EQ(r->refusal().rfind(c.line, 0), 0u) << r->refusal();
    EXPECT_TRUE(r->brains().empty());
    EXPECT_FALSE(r->start_game());
    r->DestroySingleton();
  }
}

}  // namespace
}  // namespace replay_test
