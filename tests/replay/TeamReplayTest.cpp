// A team match replayed from its log equals the match as it was played,
// frame for frame, whichever member watches it (a main or a sub of either
// team), after other matches left their brains in the pools, and whether
// the team keys and the one-against-one rule keys agree or not.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLogRecorder.h"
#include "match/team/TeamMatchFixture.h"
#include "replay/MatchManager_Replay.h"
#include "replay/TeamReplayRun.h"
#include "support/ReplayStateHash.h"

namespace team_test {
namespace {

std::vector<uint8_t> Pack(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

constexpr int32_t kFrames = 60;

class TeamReplayTest : public TeamMatchFixture {
 public:
  void SetUp() override {
    TeamMatchFixture::SetUp();
    recorder_ = MatchLogRecorder::Install();
  }
  void TearDown() override {
    TeamMatchFixture::TearDown();
    MatchLogRecorder::Uninstall();
  }

  // The events of one frame: members 0 to 3 play every frame; member 4
  // takes the card member 0 holds (refused), goes idle and comes back with
  // that refused play again; member 5 is idle from the start and comes
  // back with an emotion.
  static std::vector<Grant> Script(int32_t frame) {
    std::vector<Grant> g;
    for (int32_t member = 0; member < 4; ++member) g.push_back(Emotion(member, (member + 1) * 1000 + 101 + frame % 5));
    if (frame == 1) g.push_back(AddCard(0, 1, 0));
    if (frame == 2 || frame == 40) g.push_back(AddCard(4, 1, 1));
    if (frame == 30) g.push_back(Emotion(5, 6104));
    if (frame == 3) g.push_back(AddCard(1, 2, 0));
    return g;
  }

  // Plays the team match live; the state hash after each frame.
  std::vector<uint64_t> PlayLive(int32_t local_member, const std::function<std::vector<Grant>(int32_t)>& script,
                                 int64_t match_id) {
    std::vector<uint64_t> hashes;
    escaped_.clear();
    EXPECT_TRUE(Start(local_member, SixMembers(), match_id));
    for (int32_t f = 1; f <= kFrames; ++f) {
      Step(script(f));
      hashes.push_back(ReplayStateHash(m()));
      escaped_.push_back({brain(4).is_escape, brain(5).is_escape});
    }
    log_ = recorder_->match_log_shared();
    log_->elapsed_frame = kFrames;
    return hashes;
  }

  std::vector<std::pair<int32_t, uint64_t>> Replay(std::shared_ptr<MatchLog> log, int32_t viewer) {
    return ReplayAs(*this, std::move(log), viewer, kFrames);
  }

  // Another team match and a one-against-one replay before: the pools hold
  // used team brains and replay brains with plain decks.
  void ChurnPools() {
    PlayLive(5, [](int32_t f) { return std::vector<Grant>{Emotion(f % 6, (f % 6 + 1) * 1000 + 102)}; }, 900);
    Replay(log_, 3);
    MatchManager* one = MatchManager::InitSingleton();
    one->SetMatchType(4);
    one->SetTrainingOption(1, 1009, 1, 0);
    one->PrepareMatch(901, 1, "127.0.0.1", 0);
    server_->set_client_id(ClientOf(0));
    std::vector<MatchStartMember> two = {TeamMember(0, 0, 0), TeamMember(1, 1, 0)};
    two[1].client_id = 0;
    two[1].bot_id = 1;
    TcpMapPacket start(8);
    start.put("array_member", two);
    ASSERT_TRUE(one->StartGame(start));
    one->setMatchReady();
    for (int i = 0; i < 30; ++i) Tick();
    std::shared_ptr<MatchLog> one_log = recorder_->match_log_shared();
    one_log->elapsed_frame = one->frame();
    MatchManager_Replay* r = MatchManager_Replay::InitSingleton_Replay();
    r->PrepareMatch(MatchManager_Replay::MakeEntry(one_log, ClientOf(0)));
    ASSERT_TRUE(r->StartGame_Replay()) << r->refusal();
    r->setMatchReady();
    for (int i = 0; i < 40 && !r->replay_finished(); ++i) Tick();
  }

  MatchLogRecorder* recorder_ = nullptr;
  std::shared_ptr<MatchLog> log_;
  // Members 4 and 5 ran away, after each live frame.
  std::vector<std::pair<bool, bool>> escaped_;
};

TEST_F(TeamReplayTest, EveryViewerReplaysTheLiveMatchFrameForFrame) {
  ConfigValue runaway("3v3.runaway_time_tier1", 1.0f);
  ConfigValue fix("3v3.runaway.mana_fix_tier1", 12.5f);
  struct Keys {
    const char* name;
    std::vector<std::pair<const char*, float>> values;
  };
  const std::vector<Keys> variants = {
      {"sample", {}},
      {"team and rule keys differ",
       {{"3v3.mana.startup", 26.0f},
        {"1v1_3v3.rule.mana.startup", 31.0f},
        {"3v3.mana.refill.time", 1.5f},
        {"1v1_3v3.rule.mana.refill.time", 2.5f},
        {"3v3.mana.refill_townhall", 6.0f},
        {"1v1_3v3.rule.mana.refill_townhall", 4.0f},
        {"3v3.population.startup", 14.0f},
        {"1v1_3v3.rule.population.startup", 9.0f}}},
  };
  for (const Keys& keys : variants) {
    SCOPED_TRACE(keys.name);
    std::vector<std::unique_ptr<ConfigValue>> set;
    for (const auto& [key, value] : keys.values) set.push_back(std::make_unique<ConfigValue>(key, value));
    ChurnPools();
    const std::vector<uint64_t> live = PlayLive(0, Script, 35);
    // The runaways and comebacks happened as planned, the refused play is
    // in the log.
    ASSERT_EQ(escaped_.size(), static_cast<size_t>(kFrames));
    EXPECT_EQ(escaped_[19], std::make_pair(true, true));    // frame 20: both gone
    EXPECT_EQ(escaped_[30], std::make_pair(true, false));   // frame 31: member 5 back
    EXPECT_EQ(escaped_[40], std::make_pair(false, true));   // frame 41: member 4 back, 5 gone again
    EXPECT_EQ(brain(4).card_deck()->FindRealCard(100), nullptr);
    EXPECT_EQ(brain(0).card_deck()->FindRealCard(100) != nullptr, true);
    size_t member4_events = 0;
    for (const PlayEvent& e : log_->members[4].event_list) member4_events += e.type == SyncConst::Event_AddDeckItem;
    EXPECT_EQ(member4_events, 2u);
    const std::vector<uint8_t> bytes = Pack(*log_);
    for (int32_t viewer : {0, 2, 1, 3}) {
      SCOPED_TRACE(viewer);
      ExpectSameAsLive(live, Replay(MatchLogRecorder::ReadLog(bytes), viewer));
    }
  }
}

// Member 4 runs away in the live match (frame 14) and is back at frame 40;
// the replay's member does the same, only because the refused play that
// brought it back is in the log.
TEST_F(TeamReplayTest, ARefusedPlayBringsTheRunawayBackInTheReplayToo) {
  ConfigValue runaway("3v3.runaway_time_tier1", 1.0f);
  std::vector<bool> live_escaped;
  EXPECT_TRUE(Start(0, SixMembers(), 36));
  for (int32_t f = 1; f <= kFrames; ++f) {
    Step(Script(f));
    live_escaped.push_back(brain(4).is_escape);
  }
  log_ = recorder_->match_log_shared();
  log_->elapsed_frame = kFrames;
  EXPECT_TRUE(live_escaped[20]);
  EXPECT_FALSE(live_escaped[40]);
  MatchManager_Replay* r = MatchManager_Replay::InitSingleton_Replay();
  r->PrepareMatch(MatchManager_Replay::MakeEntry(log_, ClientOf(2)));
  ASSERT_TRUE(r->StartGame_Replay()) << r->refusal();
  r->setMatchReady();
  std::vector<bool> replay_escaped;
  for (int32_t t = 0; t < kFrames + 10 && !r->replay_finished(); ++t) {
    Tick();
    replay_escaped.push_back(r->getBrain(4)->is_escape);
  }
  EXPECT_EQ(replay_escaped, live_escaped);
}

}  // namespace
}  // namespace team_test
