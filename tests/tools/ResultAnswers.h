#pragma once
// The match server's two end answers as the result screen's tests need
// them: the first with both members' outcomes, the second with a member
// entry of result values and, optionally, its exchange table's text.

#include <string>
#include <utility>
#include <vector>

#include <msgpack.hpp>

#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "net/MatchResultMember.h"
#include "net/tcp/TcpMapPacket.h"
#include "refdata/constants/GameConstMatch.h"
#include "userdata/SyncTestTree.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace result_answers {

constexpr int32_t kMe = 7001;
constexpr int32_t kThem = 7002;

inline TcpMapPacket FirstAck(int32_t mine, int32_t theirs) {
  TcpMapPacket ack(15);
  ack.put("result", 1);
  ack.put("result_members", std::vector<MatchResultMember>{{kMe, mine}, {kThem, theirs}});
  ack.put("end_reason", GameConst::MatchEndReason::TownHallDestroyed);
  return ack;
}

// A member's entry; `exchange` is the exchange table's text as the server sends it.
inline MatchEndSecondAckMember Entry(std::vector<std::pair<std::string, MsgPackValue>> values, const std::string& exchange = {}) {
  MatchEndSecondAckMember m;
  if (!exchange.empty()) {
    msgpack::sbuffer out;
    MsgPackWriter w(out);
    w.WriteMapHeader(0);
    w.WriteString(exchange);
    w.WriteNil();
    MsgPackReader r(out.data(), out.size());
    m.Unpack(r);
  }
  for (auto& [k, v] : values) m.match_result.insert({k, v});
  return m;
}

inline std::string RewardTable(int gold, int ruby, const std::string& buffs = R"({"c":["buff_id","bonus_amount"],"r":[]})") {
  const std::string set = R"({"c":["reward_gold","reward_cash","array_bonus_by_buff"],"r":[[)" + std::to_string(gold) + "," +
                          std::to_string(ruby) + "," + buffs + "]]}";
  return R"({"c":["reward_data_set"],"r":[[)" + set + "]]}";
}

// A member entry whose sync data carries hero-edge rows (table text as sent).
inline MatchEndSecondAckMember WithHeroEdges(MatchEndSecondAckMember m, const std::string& table) {
  SyncData root;
  auto user = synctest::Add(root, "user", synctest::Node());
  auto honor = synctest::Add(*user, "honor", synctest::Node());
  auto hero = synctest::Add(*honor, "hero", synctest::Node());
  synctest::Add(*hero, "edge", synctest::Node(table));
  m.sync_data = root;
  return m;
}

inline TcpMapPacket SecondAck(std::vector<MatchEndSecondAckMember> members) {
  TcpMapPacket ack(16);
  ack.put("result", 1);
  ack.put("array_member", members);
  return ack;
}

}  // namespace result_answers
