// Member records of the match start and end as they travel inside map
// packets.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "net/tcp/TcpMapPacket.h"
#include "userdata/match/BattleUserData.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/match/MatchStartMember.h"

namespace {

// Member records are written into a TcpMapPacket, packed to bytes, read into a second packet and
// compared, so a field lost on the way shows up as a difference. Record types have to be
// registered before a packet carries arrays of them. Other tests feed MatchEndSecondAckMember
// hand-written bytes to check how it reads its exchange table. Country codes travel as one 64-bit
// number with the first letter in the upper 32 bits: "KR" is 75 * 2^32 + 82.
int64_t Letters(int64_t first, int64_t second) { return first * (int64_t{1} << 32) + second; }

TEST(BattleUserData, CountryCode) {
  // Both halves must be capital letters: a lower-case letter or a zero in either place gives no
  // code at all, not a partial one.
  const struct {
    int64_t value;
    std::optional<std::string> cc;
  } cases[] = {
      {Letters('K', 'R'), "KR"}, {Letters('k', 'R'), std::nullopt}, {Letters('K', 'r'), std::nullopt},
      {0, std::nullopt},         {Letters('K', 0), std::nullopt},   {Letters('Z', 'A'), "ZA"},
  };
  for (const auto& c : cases) {
    BattleUserData u;
    u.cc_long_data = c.value;
    EXPECT_EQ(u.cc(), c.cc) << c.value;
  }
}

// The result is delivered through back; the returned value is always empty and callers ignore it.
MsgPackValue RoundTrip(const TcpMapPacket& p, TcpMapPacket& back) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  p.Pack(w);
  MsgPackReader r(out.data(), out.size());
  back.Unpack(r);
  return {};
}

TEST(MatchStartMember, TravelsAsATypedArrayOnceRegistered) {
  MatchRecordTypes::Register();
  MatchStartMember m;
  m.client_id = 1001;
  m.user_data.member_id = 1;
  m.user_data.name = "Ann";
  m.user_data.cc_long_data = Letters('K', 'R');
  m.user_data.user_grade = 9;  // kept on the device
  m.array_deck = {{1000, 3, 0}, {100, 2, 7}};
  m.guild_data = {12, "Guild", 3, 4};
  m.ai_config.goal = 2;
  m.ai_config.logic_list = {{"logic_a", 77, ""}};
  TcpMapPacket start(8);
  start.put("array_member", std::vector<MatchStartMember>{m});
  TcpMapPacket back;
  RoundTrip(start, back);
  auto members = back.get<std::vector<MatchStartMember>>("array_member");
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].user_data.user_grade, 0);
  // The grade does not travel, so it is cleared here too; the comparison of whole records then
  // covers all the other fields.
  m.user_data.user_grade = 0;
  EXPECT_EQ(members[0], m);
  EXPECT_EQ(members[0].user_data.cc(), "KR");
}

TEST(MatchEndSecondAckMember, WritesBackTheExchangeTableItKept) {
  MatchRecordTypes::Register();
  MatchEndSecondAckMember m;
  m.match_result.insert({"score", MsgPackValue(3)});
  m.match_result.insert({"client_buff_card_pack", MsgPackValue(std::string("{}"))});
  const std::string table = R"({"c":["gold","ruby"],"r":[[10,2]]})";
  {
    // The table text goes in through a read, as it does from the server.
    msgpack::sbuffer out;
    MsgPackWriter w(out);
    // Three values in the order Unpack takes them: a map without entries, the table text, and nil.
    w.WriteMapHeader(0);
    w.WriteString(table);
    w.WriteNil();
    MsgPackReader r(out.data(), out.size());
    m.Unpack(r);
    // Put in after the read, so the score is present whatever the empty map did to match_result.
    m.match_result.insert({"score", MsgPackValue(3)});
  }
  ASSERT_TRUE(m.exchange_result.has_value());
  EXPECT_EQ((*m.exchange_result)["ruby"], 2);
  TcpMapPacket ack(16);
  ack.put("array_member", std::vector<MatchEndSecondAckMember>{m});
  TcpMapPacket back;
  RoundTrip(ack, back);
  auto members = back.get<std::vector<MatchEndSecondAckMember>>("array_member");
  ASSERT_EQ(members.size(), 1u);
  // The text comes back character for character, and the parsed result is equal as well.
  EXPECT_EQ(members[0].exchange_result_text(), table);
  EXPECT_EQ(members[0].exchange_result, m.exchange_result);
  EXPECT_EQ(members[0].score(), 3);
  engine::LogCapture log;
  // A missing key reads as 0 and logs an error; the caller gets no other sign of it.
  EXPECT_EQ(members[0].point(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "can't find key[point] from match_result"));
}

TEST(MatchEndSecondAckMember, ATableOfTwoRowsGivesNoExchangeResult) {
  engine::LogCapture log;
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  w.WriteMapHeader(0);
  // An exchange result is a single record, so two rows leave it unset, with the count in the
  // warning.
  w.WriteString(R"({"c":["gold"],"r":[[1],[2]]})");
  w.WriteNil();
  MatchEndSecondAckMember m;
  MsgPackReader r(out.data(), out.size());
  m.Unpack(r);
  EXPECT_FALSE(m.exchange_result.has_value());
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "not single data - class[ExchangeResult], count[2]"));
}

}  // namespace
