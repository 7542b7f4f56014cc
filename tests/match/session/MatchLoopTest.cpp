// The lockstep loop offline and online: when frames run, mana refill and
// unlocks over a whole run, the catch-up scale, the sync wait, summaries.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "match/MatchFixture.h"
#include "ai/brain/MatchBrain_AI.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace match_test {
namespace {

class MatchLoopTest : public MatchFixture {};

// Frame numbers after each fixed step, the per-frame digests, and what a
// player and a computer member did over 600 frames.
struct LoopRun {
  std::vector<int32_t> frames;
  std::vector<uint64_t> digests;
  int32_t cap_frame = -1;
  int32_t unlock_frame = -1;
};

LoopRun RunOffline(MatchLoopTest& t, MatchManager& m, int32_t steps) {
  LoopRun run;
  MatchBrain* player = m.player();
  player->card_deck()->AddDeck(0, {100, 1, 0}, false);
  m.setMatchReady();
  for (int32_t i = 0; i < steps; ++i) {
    t.Tick();
    run.frames.push_back(m.frame());
    run.digests.push_back(MatchStateDigest(m));
    if (run.cap_frame < 0 && player->mana() >= player->mana_max()) run.cap_frame = m.frame();
    if (run.unlock_frame < 0 && player->card_deck()->unlocked_count() == 1) run.unlock_frame = m.frame();
  }
  return run;
}

// Rules under which a phase has no frames: the loop counts each phase down
// to 0 and ends it there, so such a match would never end and its frames
// would stop. The start refuses them at once, naming the key.
TEST_F(MatchLoopTest, MatchRulesWithoutAnEndingPhaseAreRefusedNamingTheKey) {
  auto tables = RefDataManager::ref_datas().find("RefMatchConfig");
  ASSERT_NE(tables, RefDataManager::ref_datas().end());
  RefDataManager::Table& table = tables.value();
  const RefDataManager::Table saved = table;
  const int32_t match_time = Const::MatchConfig_MatchTime;
  const int32_t sudden_death = Const::MatchConfig_MatchTime_SuddenDeath;
  const struct {
    int32_t key;
    std::optional<float> value;  // none: the row is missing
    std::string error;
  } cases[] = {
      {match_time, std::nullopt, "\"match_time\" is missing"},
      {match_time, 0.0f, "\"match_time\" is 0 seconds"},
      {match_time, -30.0f, "\"match_time\" is -30 seconds"},
      {match_time, std::numeric_limits<float>::quiet_NaN(), "\"match_time\" is nan seconds"},
      {match_time, 1e30f, "\"match_time\" is 1e+30 seconds"},
      {sudden_death, std::nullopt, "\"match_time.sudden_death\" is missing"},
      {sudden_death, 0.0f, "\"match_time.sudden_death\" is 0 seconds"},
      {sudden_death, -5.0f, "\"match_time.sudden_death\" is -5 seconds"},
      {sudden_death, 0.04f, "\"match_time.sudden_death\" is 0.04 seconds, less than a frame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    table = saved;
    if (c.value) {
      auto row = std::make_shared<RefMatchConfig>(*static_cast<const RefMatchConfig*>(saved.at(c.key).get()));
      row->value = *c.value;
      table[c.key] = row;
    } else {
      table.erase(c.key);
    }
    MatchManager* m = MatchManager::InitSingleton();
    m->SetMatchType(4);
    m->SetTrainingOption(1, 1002, 1, 0);
    m->PrepareMatch(1, 1, "127.0.0.1", 0);
    EXPECT_FALSE(m->StartGame(StartRecord({Member(0, 1001, 0, 1000), Member(1, 0, 1, 1009)})));
    EXPECT_EQ(m->start_refusal().rfind("match rules refused : ", 0), 0u) << m->start_refusal();
    EXPECT_NE(m->start_refusal().find(c.error), std::string::npos) << m->start_refusal();
    EXPECT_FALSE(m->start_game());
    m->setMatchReady();
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(m->frame(), 0);
    m->DestroySingleton();
  }
  table = saved;
  // The sample rules start.
  EXPECT_TRUE(Start().start_refusal().empty());
}

// This fixture loads no templates: both town halls are refused, with one
// line for the match, not one per spawn.
TEST_F(MatchLoopTest, ASpawnRefusedForLackOfItsTemplateIsLoggedOnce) {
  engine::LogCapture log;
  Start();
  int lines = 0;
  for (const std::string& text : log.texts(engine::LogLevel::kError)) {
    lines += text == "spawn refused : no actor template \"Actor/townhall\" for card 1";
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(m().player()->town_hall_actor(), nullptr);
}

TEST_F(MatchLoopTest, SixHundredOfflineFramesRunOnePerStepAndRepeatBitForBit) {
  MatchManager& first = Start();
  ASSERT_TRUE(first.offline_mode());
  ASSERT_TRUE(first.opponent()->is_ai());
  // Before the card hand is ready nothing runs.
  Tick();
  EXPECT_EQ(first.frame(), 0);
  EXPECT_EQ(server_->ready_count, 0);

  LoopRun a = RunOffline(*this, first, 602);
  // The ready step sends the ready message and runs no frame; the next one
  // grants the first frame, which runs a step later; then one per step.
  EXPECT_EQ(server_->ready_count, 1);
  EXPECT_FALSE(first.is_wait_match_ready_ack());  // answered on that rendered frame
  EXPECT_EQ(a.frames[0], 0);
  EXPECT_EQ(a.frames[1], 0);
  for (size_t i = 2; i < a.frames.size(); ++i) EXPECT_EQ(a.frames[i], static_cast<int32_t>(i) - 1);
  EXPECT_EQ(first.frame(), 600);

  MatchBrain* player = first.player();
  // Mana 25 of 50, 5 per 20 frames: the cap at frame 100, then it stands
  // and the countdown with it.
  EXPECT_EQ(a.cap_frame, 100);
  EXPECT_EQ(player->mana(), 50.0f);
  EXPECT_EQ(player->remain_refill_mana(), 20);
  EXPECT_EQ(first.opponent()->mana(), 50.0f);
  // The goblin's 4 s unlock ends in frame 40.
  EXPECT_EQ(a.unlock_frame, 40);
  // The fog is rebuilt at the start and in every third frame.
  EXPECT_EQ(first.match_fog().revision, 2 + 600 / 3);
  EXPECT_FLOAT_EQ(TimeScaleControl::getScale(0), 1.0f);

  first.DestroySingleton();
  Tick();
  server_->ready_count = 0;
  MatchManager& second = Start();
  LoopRun b = RunOffline(*this, second, 602);
  ASSERT_EQ(a.digests.size(), b.digests.size());
  for (size_t i = 0; i < a.digests.size(); ++i) ASSERT_EQ(a.digests[i], b.digests[i]) << "step " << i;
}

TEST_F(MatchLoopTest, ReservedFrameEqualToTheFrameStillSendsInputsAndClearsTheWait) {
  MatchManager& match = Start(/*offline=*/false);
  ASSERT_FALSE(match.offline_mode());
  match.setMatchReady();
  Tick();
  match.player()->Add_PlayEvent(SyncConst::Event_Emotion, {101});
  match.setWaitSyncRemainFrame(1);
  Tick();
  EXPECT_EQ(match.frame(), 0);
  ASSERT_EQ(server_->sync_reqs.size(), 0u);  // a counter of 1 delays the send by one step
  EXPECT_FALSE(match.is_sync_wait());
  Tick();
  EXPECT_EQ(match.frame(), 0);
  ASSERT_EQ(server_->sync_reqs.size(), 1u);
  EXPECT_EQ(server_->sync_reqs[0].member_id, 0);
  EXPECT_EQ(server_->sync_reqs[0].event_list.size(), 1u);
  Tick();
  EXPECT_EQ(server_->sync_reqs.size(), 1u);  // an empty queue sends nothing
}

TEST_F(MatchLoopTest, CatchUpScaleFollowsTheFramesBehind) {
  MatchManager& match = Start(/*offline=*/false);
  match.setMatchReady();
  Tick();
  struct Case {
    int32_t behind;
    float scale;
  };
  for (Case c : {Case{0, 1.0f}, Case{1, 1.4f}, Case{5, 3.0f}, Case{8, 4.0f}, Case{20, 4.0f}}) {
    // The step runs one frame; the grant leaves `behind` frames after it.
    match.ProcessPacket_SyncAck({match.frame() + 1 + c.behind, {}});
    match.FixedStepTick();
    EXPECT_FLOAT_EQ(TimeScaleControl::getScale(0), c.scale) << c.behind;
    match.ProcessPacket_SyncAck({match.frame(), {}});
    match.FixedStepTick();
    EXPECT_FLOAT_EQ(TimeScaleControl::getScale(0), 1.0f);
  }
}

TEST_F(MatchLoopTest, SyncWaitCounterOfNWaitsNMinusOneSteps) {
  for (int32_t n : {1, 2, 5}) {
    MatchManager& match = Start(/*offline=*/false);
    match.setMatchReady();
    match.FixedStepTick();
    server_->sync_reqs.clear();
    match.setWaitSyncRemainFrame(n);
    int32_t waiting = 0;
    for (int32_t i = 0; i < n + 2; ++i) {
      match.player()->Add_PlayEvent(SyncConst::Event_Emotion, {101});
      size_t sent = server_->sync_reqs.size();
      match.FixedStepTick();
      if (match.is_sync_wait()) {
        ++waiting;
        EXPECT_EQ(server_->sync_reqs.size(), sent) << "no input leaves while waiting";
        EXPECT_FLOAT_EQ(TimeScaleControl::getScale(0), 4.0f);
      }
    }
    EXPECT_EQ(waiting, n - 1) << n;
    EXPECT_FALSE(match.is_sync_wait());
    match.DestroySingleton();
  }
}

TEST_F(MatchLoopTest, SummariesGoOutOnlyAtMultiplesOfTenWithData) {
  MatchManager& match = Start();
  // The computer spends nothing: only the player's mana makes data.
  static_cast<MatchBrain_AI*>(match.opponent())->set_process_ai(false);
  // Mana above the cap: no refill adds data of its own.
  for (MatchBrain* brain : match.brains()) brain->AddMana(IntFloat(100), 0);
  match.setMatchReady();
  Tick();
  std::vector<int32_t> sent_at;
  for (int32_t i = 0; i < 45; ++i) {
    size_t before = server_->summaries.size();
    // Data only before frames 10 and 30: frame 20 and 40 send nothing.
    if (match.frame() == 5 || match.frame() == 25) match.player()->AddMana(IntFloat(1), 0);
    Tick();
    if (server_->summaries.size() != before) sent_at.push_back(server_->summaries.back().frame);
  }
  // The first summary carries the mana recorded before the first frame.
  EXPECT_EQ(sent_at, (std::vector<int32_t>{0, 10, 30}));
  EXPECT_EQ(server_->summaries.back().members.size(), 1u);
  EXPECT_EQ(server_->summaries.back().members[0].member_id, 0);
}

TEST_F(MatchLoopTest, TheOpponentIsTheLastOtherMemberAndTheMirrorFollowsThePlayersTeam) {
  MatchManager* match = MatchManager::InitSingleton();
  match->SetTrainingOption(1, 1002, 1, 0);
  ASSERT_TRUE(match->StartGame(StartRecord({Member(0, 0, 0, 1000), Member(1, 0, 1, 1009), Member(2, 0, 0, 1006),
                                            Member(3, 1001, 1, 1008)})));
  EXPECT_EQ(match->player(), match->getBrain(3));
  EXPECT_EQ(match->opponent(), match->getBrain(2));
  EXPECT_TRUE(match->mirror());
  EXPECT_TRUE(match->offline_mode());
  EXPECT_EQ(match->getBrain(4), nullptr);
  EXPECT_EQ(match->getBrain(-1), nullptr);
}

// A session whose member set-up refuses the record when asked to.
class RefusingMatch : public MatchManager {
 public:
  RefusingMatch() { SetInstance(this); }
  bool SetPlayers(const TcpMapPacket& ack) override { return !refuse && MatchManager::SetPlayers(ack); }
  bool refuse = false;
};

// A start whose members are refused stops there: nothing of the match
// runs, neither with the members of the match before.
TEST_F(MatchLoopTest, ARefusedStartStartsNothing) {
  auto* match = engine_->CreateGameObject("MatchManager")->AddComponent<RefusingMatch>();
  match->Init();
  match->SetMatchType(4);
  match->SetTrainingOption(1, 1002, 1, 0);
  match->PrepareMatch(1, 1, "127.0.0.1", 0);
  const TcpMapPacket record = StartRecord({Member(0, 1001, 0, 1000), Member(1, 0, 1, 1009)});
  ASSERT_TRUE(match->StartGame(record));
  match->refuse = true;
  {
    engine::LogCapture quiet;
    EXPECT_FALSE(match->StartGame(record));
  }
  EXPECT_FALSE(match->is_match_started());
  EXPECT_FALSE(match->start_game());
  match->setMatchReady();
  for (int32_t i = 0; i < 5; ++i) match->FixedStepTick();
  EXPECT_EQ(match->frame(), 0);
}

TEST_F(MatchLoopTest, AReadyAnswerOtherThanOneAbortsTheMatch) {
  MatchManager& match = Start();
  match.setMatchReady();
  match.FixedStepTick();
  EXPECT_TRUE(match.is_wait_match_ready_ack());
  TcpMapPacket refused(22);
  refused.put("result", 30);
  match.ProcessPacket_MatchReadyAck(refused);
  EXPECT_FALSE(match.is_wait_match_ready_ack());
  EXPECT_TRUE(match.is_match_over());
  for (int32_t i = 0; i < 5; ++i) match.FixedStepTick();
  EXPECT_EQ(match.frame(), 0);
}

// A ready answer without a result, or with one that is no 32-bit int, is a
// failed ready too: the match is aborted, nothing escapes the handler.
TEST_F(MatchLoopTest, AReadyAnswerWithoutAReadableResultAbortsTheMatch) {
  TcpMapPacket missing(22);
  TcpMapPacket wide(22);
  wide.put("result", int64_t{1} << 40);
  TcpMapPacket text(22);
  text.put("result", std::string("1"));
  for (const TcpMapPacket* answer : {&missing, &wide, &text}) {
    MatchManager& match = Start();
    match.setMatchReady();
    match.FixedStepTick();
    engine::LogCapture log;
    EXPECT_NO_THROW(match.ProcessPacket_MatchReadyAck(*answer));
    EXPECT_FALSE(match.is_wait_match_ready_ack());
    EXPECT_TRUE(match.is_match_over());
    EXPECT_TRUE(log.Contains(LogLevel::kError, "ERROR_MATCH_NOT_STARTED"));
  }
}

TEST_F(MatchLoopTest, TheEngineTimeScaleIsTheProductOfTheTwoLayers) {
  TimeScaleControl::setScale(0, 2.0f);
  TimeScaleControl::setScale(1, 1.5f);
  EXPECT_FLOAT_EQ(engine_->time().timeScale(), 3.0f);
  EXPECT_FLOAT_EQ(TimeScaleControl::evaluate(), 3.0f);
  TimeScaleControl::reset();
  EXPECT_FLOAT_EQ(engine_->time().timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(TimeScaleControl::getScale(1), 1.0f);
}

}  // namespace
}  // namespace match_test
