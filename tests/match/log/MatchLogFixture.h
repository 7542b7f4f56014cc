#pragma once
// A version-4 match log written value by value, as the format lays it out:
// two members (the second a computer member without a guild), two events of
// the first member in one frame and one later, unlocks with and without a
// card, all eight counters, and both end answers. The records inside use the
// object mapping's class form.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/BattleGuildData.h"
#include "net/MatchResultMember.h"
#include "net/NetUtil.h"
#include "userdata/match/BattleCardItem.h"
#include "userdata/match/BattleUserData.h"
#include "userdata/match/MatchRecordTypes.h"

namespace match_log_fixture {

inline void Summary(MsgPackWriter& w, int32_t seed, bool with_unlocks) {
  w.WriteInt(2);         // tier
  w.WriteFloat(120.5f);  // mana gained
  w.WriteFloat(98.0f);   // mana spent
  w.WriteInt(610);       // tier-2 frame
  w.WriteInt(0);         // tier-3 frame
  w.WriteInt(with_unlocks ? 2 : 0);
  if (with_unlocks) {
    for (int v : {35, 3, 4, 0}) w.WriteInt(v);
    MsgPackUtil::PackObject(w, BattleCardItem(101, 2, 0));
    for (int v : {70, 5, 5, 1}) w.WriteInt(v);
    w.WriteNil();
  }
  // Eight maps, each a plain count and key/value pairs; the first one not
  // in key order.
  for (int m = 0; m < 8; ++m) {
    if (m == 0) {
      for (int v : {3, 100, 2, 99999, 1, 90001, 1}) w.WriteInt(v);
    } else if (m % 2 == 1) {
      w.WriteInt(0);
    } else {
      w.WriteInt(1);
      w.WriteInt(m);
      w.WriteInt(seed * 10 + m);
    }
  }
}

inline std::vector<uint8_t> Bytes() {
  MatchRecordTypes::Register();
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  w.WriteInt(4);              // version
  w.WriteInt(17);             // reference-data revision
  w.WriteInt(9876543210LL);   // match id, 64-bit
  w.WriteInt(4);              // training
  w.WriteInt(3);              // server
  w.WriteFloat(0.1f);
  w.WriteInt(1800);           // elapsed frame
  w.WriteInt(0);              // frame rate
  w.WriteInt(1);              // training field
  w.WriteInt(1002);           // bot
  w.WriteInt(2);              // difficulty
  w.WriteArrayHeader(2);

  // Member 0: a player with a guild.
  w.WriteInt(1001);
  BattleUserData u0;
  u0.member_id = 0;
  u0.name = "first";
  u0.cc_long_data = (int64_t{'K'} << 32) + 'R';
  MsgPackUtil::PackObject(w, u0);
  MsgPackUtil::PackObject(w, std::vector<BattleCardItem>{{1000, 1, 0}, {100, 1, 0}, {101, 2, 0}});
  MsgPackUtil::PackObject(w, BattleGuildData{5, "guild", 1, 2});
  Summary(w, 1, true);
  w.WriteInt(3);  // events
  for (int v : {12, 0 * 16 + 5, 1001, 3, 7}) w.WriteInt(v);  // frame 12: spawn at (3,7)
  for (int v : {12, 6 * 16 + 1, 101}) w.WriteInt(v);         // frame 12: emoticon
  w.WriteInt(40);
  w.WriteInt(5 * 16 + 2 + 4);  // hero control with a float and a position
  w.WriteFloat(0.5f);
  w.WriteInt(-2);
  w.WriteInt(9);

  // Member 1: the computer, no guild, no events.
  w.WriteInt(0);
  BattleUserData u1;
  u1.member_id = 1;
  u1.team_type = 1;
  u1.name = "bot";
  MsgPackUtil::PackObject(w, u1);
  MsgPackUtil::PackObject(w, std::vector<BattleCardItem>{{1009, 1, 0}});
  w.WriteNil();
  Summary(w, 2, false);
  w.WriteInt(0);

  // First answer: result members; second: a score.
  w.WriteMapHeader(1);
  w.WriteInt(NetUtil::MakeHashCode("result_members"));
  MsgPackUtil::PackObject(w, std::vector<MatchResultMember>{{1001, 1}, {0, 0}});
  w.WriteMapHeader(2);
  w.WriteInt(NetUtil::MakeHashCode("result"));
  w.WriteInt(1);
  w.WriteInt(NetUtil::MakeHashCode("score"));
  w.WriteInt(int64_t{1} << 40);
  return std::vector<uint8_t>(out.data(), out.data() + out.size());
}

inline std::string Path() { return std::string(TEST_DATA_DIR) + "/match_log/match_log_v4.bin"; }

inline std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace match_log_fixture
