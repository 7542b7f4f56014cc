// The version-4 match log: the pinned fixture read and written back byte for
// byte, refused versions, every truncation refused, and the queries over a
// read log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "engine/log/Log.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogFixture.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "net/tcp/TcpMessageFactory.h"

namespace {

std::vector<uint8_t> Pack(const MatchLog& log) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  return std::vector<uint8_t>(out.data(), out.data() + out.size());
}

std::unique_ptr<MatchLog> Read(const std::vector<uint8_t>& bytes) {
  MsgPackReader r(bytes);
  return MatchLog::Create(r);
}

TEST(MatchLog, FixtureIsPinnedAndRoundTrips) {
  std::vector<uint8_t> built = match_log_fixture::Bytes();
  if (const char* out = std::getenv("WRITE_MATCH_LOG_FIXTURE")) {
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(built.data()),
                                               static_cast<std::streamsize>(built.size()));
  }
  ASSERT_EQ(match_log_fixture::ReadFile(match_log_fixture::Path()), built);
  auto log = Read(built);
  EXPECT_EQ(Pack(*log), built);

  EXPECT_EQ(log->match_id, 9876543210LL);
  EXPECT_FLOAT_EQ(log->elapsed_seconds(), 180.0f);
  ASSERT_EQ(log->members.size(), 2u);
  const MatchLog_Player& first = log->members[0];
  EXPECT_EQ(first.user_data->cc(), "KR");
  EXPECT_EQ(first.deck_list->size(), 3u);
  ASSERT_EQ(first.summery.unit_unlock.size(), 2u);
  EXPECT_EQ(first.summery.unit_unlock[0].card, BattleCardItem(101, 2, 0));
  EXPECT_FALSE(first.summery.unit_unlock[1].card.has_value());
  EXPECT_EQ(first.summery.unit_build_count.begin()->first, 100);  // first-added order kept
  EXPECT_EQ(first.summery.unit_build_count.at(MatchLog_Summery::hero_kill_count), 1);
  EXPECT_EQ(first.summery.mana_gain_unit_return(), 0);
  EXPECT_EQ(first.event_list.at(2).param_v, IntVector2(-2, 9));
  const MatchLog_Player& bot = log->members[1];
  EXPECT_FALSE(bot.guild_data.has_value());
  EXPECT_TRUE(bot.event_list.empty());
  EXPECT_EQ(TcpMapPacketUtil::MatchEndFirstAck_getResult(*log->first_result, 1001), 1);
  EXPECT_EQ(log->second_result->get<int64_t>("score"), int64_t{1} << 40);
  // Not stored: back as nothing.
  EXPECT_EQ(first.summery.return_command_count, 0);
  EXPECT_TRUE(first.summery.internal_mana_gain_type.empty());
}

TEST(MatchLog, OtherVersionsAreRefusedNamingBoth) {
  for (int version : {3, 5}) {
    std::vector<uint8_t> bytes = match_log_fixture::Bytes();
    bytes[0] = static_cast<uint8_t>(version);  // a positive fixnum
    try {
      Read(bytes);
      ADD_FAILURE() << version;
    } catch (const MatchLogVersionError& e) {
      EXPECT_EQ(std::string(e.what()),
                "match log version is invalid : log_version:" + std::to_string(version) + " code_version:4");
    }
  }
}

TEST(MatchLog, EveryTruncationFailsCleanly) {
  std::vector<uint8_t> bytes = match_log_fixture::Bytes();
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(Read(cut), std::exception) << n;
  }
}

// A log read from outside may hold NaN floats; read and written back it is
// still the same log (NaN equals nothing under ==, itself included).
TEST(MatchLog, NotANumberFloatsRoundTripAsTheSameLog) {
  auto log = Read(match_log_fixture::Bytes());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  log->tick_interval = nan;
  log->members[0].summery.mana_gain = nan;
  log->members[1].summery.mana_spent = -nan;
  ASSERT_FALSE(log->members[0].event_list.empty());
  log->members[0].event_list[0].data_mask |= EventMask_FloatParam;
  log->members[0].event_list[0].param_f = nan;
  auto again = Read(Pack(*log));
  EXPECT_TRUE(log->StoredEquals(*again));
  // Bits that differ are still told apart.
  again->members[0].summery.mana_gain = -nan;
  EXPECT_FALSE(log->StoredEquals(*again));
}

TEST(MatchLog, CountsAreNotTrustedBeforeTheirValues) {
  // A member count and an event count far beyond the bytes.
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  for (int v : {4, 0, 0, 0, 0}) w.WriteInt(v);
  w.WriteFloat(0.1f);
  for (int v : {0, 0, 0, 0, 0}) w.WriteInt(v);
  w.WriteArrayHeader(0xffffffffu);
  std::vector<uint8_t> bytes(out.data(), out.data() + out.size());
  EXPECT_THROW(Read(bytes), std::exception);
}

TEST(MatchLog, EventsAreFiledByFrameInRecordedOrder) {
  MatchLog_Player p;
  PlayEvent a;
  a.type = 6;
  PlayEvent b;
  b.type = 12;
  p.RecordPlayEvent(a, 12);
  // The filing is built when first asked for, even through a single frame.
  ASSERT_NE(p.getSyncFrame(12), nullptr);
  p.RecordPlayEvent(b, 12);
  const SyncFrame* f = p.getSyncFrame(12);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->event_list.size(), 2u);
  EXPECT_EQ(f->event_list[0].type, 6);
  EXPECT_EQ(f->event_list[1].type, 12);
  EXPECT_EQ(f->event_list[1].frame, 12);
  EXPECT_EQ(p.getSyncFrame(13), nullptr);

  auto log = Read(match_log_fixture::Bytes());
  EXPECT_EQ(log->members[0].getSyncFrame(12)->event_list.size(), 2u);
  EXPECT_EQ(log->members[0].getSyncFrames().size(), 2u);
}

TEST(MatchLog, TeamLookups) {
  auto log = Read(match_log_fixture::Bytes());
  EXPECT_EQ(log->getTeamTypeByUserID(1001), 0);
  EXPECT_EQ(log->getTeamTypeByUserID(5), -1);
  EXPECT_EQ(log->getOpponentTeamMainMember(0), &log->members[1]);
  EXPECT_EQ(log->getOpponentTeamMainMember(1), &log->members[0]);
  EXPECT_EQ(log->getOpponentTeamMainMember(-1), &log->members[0]);
  EXPECT_EQ(log->getOpponentTeamMainMemberByUserID(0), &log->members[0]);
}

TEST(MatchLog, KeepsCopiesOfTheEndAnswers) {
  if (!TcpMessageFactory::IsRegistered(4)) TcpMessageFactory::Init();
  auto frame = [](int32_t result) {
    std::vector<uint8_t> f = {15};
    msgpack::sbuffer out;
    MsgPackWriter w(out);
    w.WriteMapHeader(1);
    w.WriteInt(NetUtil::MakeHashCode("result"));
    w.WriteInt(result);
    f.insert(f.end(), out.data(), out.data() + out.size());
    return f;
  };
  std::vector<uint8_t> first = frame(1);
  auto* received = static_cast<TcpMapPacket*>(TcpMessageFactory::ParseMessage(first, 0, int(first.size())));
  ASSERT_NE(received, nullptr);
  MatchLog log;
  log.setResults(*received, TcpMapPacket(16));
  TcpMessageFactory::Push(received);
  // The next message of the id reuses (and resets) the pooled packet.
  std::vector<uint8_t> next = frame(-1);
  auto* again = static_cast<TcpMapPacket*>(TcpMessageFactory::ParseMessage(next, 0, int(next.size())));
  EXPECT_EQ(again, received);
  EXPECT_EQ(again->getResult(), -1);
  EXPECT_EQ(log.first_result->getResult(), 1);
  TcpMessageFactory::Push(again);
}

}  // namespace
