// What a member's summary records during a match and the change record the
// match reports every tenth frame; the recorder's log of a whole match; the
// upload of a packed log to the game server.

#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "foundation/FrameTime.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLogRecorder.h"
#include "match/log/MatchLogUploader.h"
#include "net/constants/NetConst.h"
#include "net/wire/SyncConst.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackHttpServer.h"
#include "userdata/sync/BinaryData.h"

namespace {

using namespace SyncConst;

std::vector<uint8_t> Packed(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

class SummaryRecording : public ::testing::Test {
 protected:
  void SetUp() override { FrameTime::interval = 0.1f; }
  MatchLog_Summery s = MatchLog_Summery::Create();
  std::vector<SummeryData_Member> flushed;
};

TEST_F(SummaryRecording, EdgeCases) {
  struct Case {
    const char* name;
    std::function<void(MatchLog_Summery&)> record;
    std::function<void(const MatchLog_Summery&)> check;
  };
  const std::vector<Case> cases = {
      {"two gains of 0.6 in a minute add 0 each to the minute, 1 to the type",
       [](MatchLog_Summery& m) {
         m.Record_ManaGain(10, 0.6f, 0);
         m.Record_ManaGain(20, 0.6f, 0);
       },
       [](const MatchLog_Summery& m) {
         EXPECT_FLOAT_EQ(m.mana_gain, 1.2f);
         EXPECT_EQ(m.mana_gain_timeline.at(0), 0);
         EXPECT_EQ(m.mana_gain_type.at(0), 1);
         EXPECT_EQ(m.diff_data.mana_gain_type.at(0), 1);
       }},
      {"frame 599 is minute 0, frame 600 minute 1",
       [](MatchLog_Summery& m) {
         m.Record_ManaSpent(599, 2, 5.0f);
         m.Record_ManaSpent(600, 2, 7.0f);
       },
       [](const MatchLog_Summery& m) {
         EXPECT_EQ(m.mana_spent_timeline.at(0), 5);
         EXPECT_EQ(m.mana_spent_timeline.at(1), 7);
         EXPECT_EQ(m.mana_spent_type.at(2), 12);
         EXPECT_EQ(m.diff_data.data_mask, SummeryMask_TierNMana | SummeryMask_GainNSpentTimeLine |
                                              SummeryMask_GainNSpentType);
       }},
      {"a hero kill in minute 0 counts under 90001 and 99999",
       [](MatchLog_Summery& m) { m.Recored_HeroKill_Minites(30); },
       [](const MatchLog_Summery& m) {
         EXPECT_EQ(m.unit_build_count.at(90001), 1);
         EXPECT_EQ(m.unit_build_count.at(MatchLog_Summery::hero_kill_count), 1);
         EXPECT_EQ(m.diff_data.data_mask, SummeryMask_UnitBuild);
       }},
      {"kills and destroyed buildings stay out of the change record",
       [](MatchLog_Summery& m) {
         m.Record_UnitKill(100);
         m.Record_BuildingDestroy(2);
       },
       [](const MatchLog_Summery& m) {
         EXPECT_EQ(m.unit_kill_count.at(100), 1);
         EXPECT_EQ(m.building_destroy_count.at(2), 1);
         EXPECT_EQ(m.diff_data.data_mask, 0);
       }},
      {"tier-ups, deaths, builds and unlocks",
       [](MatchLog_Summery& m) {
         m.Record_Tier(2);
         m.Record_Tier2_UpgradeTime(300);
         m.Record_HeroDeath();
         m.Record_UnitBuild(100);
         m.Record_UnitBuild(100);
         m.Record_BuildingConstruct(2);
         BattleCardItem card(101, 2, 0);
         m.Record_UnitUnlock(40, 2, 3, 0, &card);
         m.Record_UnitUnlock(41, 4, 5, 1, nullptr);
         m.Record_ReturnCommand();
         m.Record_UseSpellSeer();
       },
       [](const MatchLog_Summery& m) {
         EXPECT_EQ(m.tier, 2);
         EXPECT_EQ(m.tier2_upgrade_frame, 300);
         EXPECT_EQ(m.unit_build_count.at(MatchLog_Summery::hero_death_count), 1);
         EXPECT_EQ(m.unit_build_count.at(100), 2);
         EXPECT_EQ(m.diff_data.unit_build_count.at(100), 2);
         EXPECT_EQ(m.diff_data.building_construct_count.at(2), 1);
         EXPECT_EQ(m.diff_data.data_mask, SummeryMask_TierNMana | SummeryMask_Tier2_Upgrade | SummeryMask_UnitBuild |
                                              SummeryMask_BuildingConstruct);
         ASSERT_EQ(m.unit_unlock.size(), 2u);
         EXPECT_EQ(m.unit_unlock[0], MatchLog_UnlockCard::Create(40, 2, 3, 0, BattleCardItem(101, 2, 0)));
         EXPECT_FALSE(m.unit_unlock[1].card.has_value());
         EXPECT_EQ(m.return_command_count, 1);
         EXPECT_EQ(m.use_spell_seer_count, 1);
       }},
      {"a gain beyond the int range saturates its counters",
       [](MatchLog_Summery& m) {
         m.Record_ManaGain(0, 3.0e9f, 0);
         m.Record_ManaGain(0, 3.0e9f, 0);
       },
       [](const MatchLog_Summery& m) {
         EXPECT_EQ(m.mana_gain_timeline.at(0), INT32_MAX);
         EXPECT_EQ(m.mana_gain_type.at(0), INT32_MAX);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchLog_Summery m = MatchLog_Summery::Create();
    c.record(m);
    c.check(m);
  }
}

TEST_F(SummaryRecording, AReportHandsOverTheChangesAndKeepsTheTotals) {
  s.flushDiffData(0, flushed);
  EXPECT_TRUE(flushed.empty());  // nothing changed: nothing to send

  s.Record_ManaGain(5, 25.0f, 0);
  s.Record_ManaSpent(6, 1, 10.0f);
  s.flushDiffData(1, flushed);
  ASSERT_EQ(flushed.size(), 1u);
  EXPECT_EQ(flushed[0].member_id, 1);
  EXPECT_FLOAT_EQ(flushed[0].mana_gain, 25.0f);
  EXPECT_EQ(flushed[0].mana_spent_type.at(1), 10);

  // A tier change alone: bit 1, the mana totals still current.
  s.Record_Tier(2);
  s.flushDiffData(1, flushed);
  ASSERT_EQ(flushed.size(), 2u);
  EXPECT_EQ(flushed[1].data_mask, SummeryMask_TierNMana);
  EXPECT_EQ(flushed[1].tier, 2);
  EXPECT_FLOAT_EQ(flushed[1].mana_gain, 25.0f);
  EXPECT_FLOAT_EQ(flushed[1].mana_spent, 10.0f);
  EXPECT_TRUE(flushed[1].mana_gain_type.empty());

  // A key changed twice is reported once, with its total, after the others.
  s.Record_UnitBuild(100);
  s.Record_UnitBuild(101);
  s.Record_UnitBuild(100);
  s.flushDiffData(1, flushed);
  ASSERT_EQ(flushed.size(), 3u);
  std::vector<std::pair<int32_t, int32_t>> order(flushed[2].unit_build_count.begin(),
                                                 flushed[2].unit_build_count.end());
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{101, 1}, {100, 2}}));
}

class RecorderTest : public match_test::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    recorder_ = MatchLogRecorder::Install();
  }
  void TearDown() override {
    MatchFixture::TearDown();
    MatchLogRecorder::Uninstall();
  }
  MatchLogRecorder* recorder_ = nullptr;
};

TEST_F(RecorderTest, RecordsTheMatchHeaderMembersAndStartingMana) {
  MatchManager& m = Start();
  MatchLog* log = recorder_->match_log();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->version, 4);
  EXPECT_EQ(log->match_id, 1);
  EXPECT_EQ(log->match_type, 4);
  EXPECT_EQ(log->server_id, 1);
  EXPECT_FLOAT_EQ(log->tick_interval, 0.1f);
  EXPECT_EQ(log->frame_rate, 0);
  EXPECT_EQ(log->training_field, 1);
  EXPECT_EQ(log->training_ai_bot_id, 1);
  EXPECT_EQ(log->elapsed_frame, 0);
  ASSERT_EQ(log->members.size(), 2u);
  EXPECT_EQ(log->members[0].client_id, 1001);
  EXPECT_EQ(log->members[1].client_id, 0);
  EXPECT_EQ(log->members[0].deck_list, m.player()->deck_list());
  EXPECT_EQ(log->members[1].user_data->team_type, 1);
  // The starting mana is the first gain.
  EXPECT_FLOAT_EQ(log->members[0].summery.mana_gain, m.player()->mana());

  m.setMatchReady();
  for (int i = 0; i < 60; ++i) Tick();
  // Refills are gains; the summary reports reached the server.
  EXPECT_GT(log->members[0].summery.mana_gain, 25.0f);
  EXPECT_FALSE(server_->summaries.empty());
  // The next match starts a log of its own.
  std::shared_ptr<MatchLog> first = recorder_->match_log_shared();
  m.DestroySingleton();
  Start();
  EXPECT_NE(recorder_->match_log(), first.get());
  EXPECT_EQ(first->members.size(), 2u);
}

TEST_F(RecorderTest, ReadsBackWhatItWritesAndRefusesTrailingBytes) {
  Start();
  // A log without its end answers yet writes them as empty packets.
  std::vector<uint8_t> bytes = Packed(*recorder_->match_log());
  EXPECT_EQ(Packed(*MatchLogRecorder::ReadLog(bytes)), bytes);
  bytes.push_back(0xc0);
  EXPECT_THROW(MatchLogRecorder::ReadLog(bytes), std::runtime_error);
}

class UploadTest : public testing_support::EngineJobsFixture {
 protected:
  UploadTest() {
    server_.server().Post("/game", [this](const httplib::Request& req, httplib::Response& res) {
      last_post_ = req.body;
      res.status = status_;
      auto reply = MsgPackMessage::createReq(30);
      reply->put(NetConst::Message_Result, MsgPackValue(int32_t{1}));
      auto bytes = reply->Write();
      res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
    });
    server_.Start();
  }
  ~UploadTest() override { server_.Stop(); }

  std::shared_ptr<MsgPackMessage> Upload(const std::string& url, std::shared_ptr<const MatchLog> log) {
    std::shared_ptr<MsgPackMessage> reply;
    MatchLogUploader::Call(url, std::move(log), 2002, true, 181,
                           [&reply](std::shared_ptr<MsgPackMessage> r) { reply = std::move(r); });
    EXPECT_TRUE(RunUntil([&reply] { return reply != nullptr; }));
    return reply;
  }

  testing_support::LoopbackHttpServer server_;
  std::string last_post_;
  int status_ = 200;
};

TEST_F(UploadTest, PostsMessage30WithTheLogThatReadsBackEqual) {
  auto log = std::make_shared<MatchLog>();
  log->match_id = 9876543210LL;
  log->match_type = 4;
  log->server_id = 3;
  log->elapsed_frame = 1810;
  log->members.emplace_back().client_id = 1001;
  std::shared_ptr<MsgPackMessage> reply = Upload(server_.BaseUrl() + "/game", log);
  ASSERT_NE(reply, nullptr);
  EXPECT_TRUE(reply->succeeded());

  auto posted = MsgPackMessage::Read(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(last_post_.data()),
                                                              last_post_.size()));
  EXPECT_EQ(posted->getLong(NetConst::Message_ID), 30);
  // The head of every game-server request comes first.
  ASSERT_NE(posted->param_map(), nullptr);
  std::vector<int32_t> keys;
  for (const auto& entry : *posted->param_map()) keys.push_back(entry.first);
  ASSERT_GE(keys.size(), 5u);
  EXPECT_EQ(std::vector<int32_t>(keys.begin(), keys.begin() + 5),
            (std::vector<int32_t>{NetConst::Message_ID, NetConst::Message_ClientID, NetConst::Message_SessionID,
                                  NetConst::Message_RefDataRevision, NetConst::Message_ProtocolDate}));
  EXPECT_EQ(posted->getLong("match_id"), 9876543210LL);
  EXPECT_NE(posted->get("match_id")->Get<int64_t>(), nullptr);  // 64-bit on the wire
  EXPECT_NE(posted->get("match_type")->Get<int32_t>(), nullptr);
  EXPECT_EQ(posted->getLong("server_id"), 3);
  EXPECT_EQ(posted->getLong("opponent_id"), 2002);
  EXPECT_EQ(*posted->get("win")->Get<bool>(), true);
  EXPECT_EQ(posted->getLong("elapsed_time"), 181);
  std::shared_ptr<BinaryData> bytes = posted->get("match_log")->AsRecord<BinaryData>();
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes->data, Packed(*log));
  EXPECT_EQ(Packed(*MatchLogRecorder::ReadLog(bytes->data)), bytes->data);
}

TEST_F(UploadTest, FailuresAnswer70Or71) {
  status_ = 500;
  auto log = std::make_shared<MatchLog>();
  EXPECT_EQ(Upload(server_.BaseUrl() + "/game", log)->error_code(), NetConst::ErrorCode::HTTP_CALL_FAIL_STATUS);
  server_.Stop();
  EXPECT_EQ(Upload(server_.BaseUrl() + "/game", log)->error_code(),
            NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_WEB);
}

}  // namespace
