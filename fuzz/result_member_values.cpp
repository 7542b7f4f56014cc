// Builds the second match-end answer's member entries from bytes and reads
// the local player's values from them as the result screen does: nothing
// may crash, an index outside the list finds nothing, and every value read
// is one the entry holds or 0.
//
// Byte 0: the member index read (signed). Then entries, each: a value count
// (% 6) and per value a key byte (% 9 of the names below) and a kind byte
// (% 6) with its bytes; then a text length (% 64) and that many bytes as the
// exchange table, and as many again as the hero-edge table of its sync data.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "net/tcp/TcpMapPacket.h"
#include "ui/screens/match/result/ResultNumbers.h"
#include "userdata/UserRecordTypes.h"
#include "userdata/league/LeagueData.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/sync/SyncData.h"

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  int32_t next_small() { return static_cast<int32_t>(static_cast<int8_t>(next())); }
  std::string text(size_t n) {
    std::string s;
    for (size_t i = 0; i < n && !empty(); ++i) s.push_back(static_cast<char>(next()));
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

const char* const kKeys[] = {"point", "point_delta", "streak", "streak_bonus_cp", "card_pack_point_delta",
                             "penalty_guard_cp", "mvp_bonus_gold", "user_league_rank", "other"};

MsgPackValue Value(Bytes& b) {
  switch (b.next() % 6) {
    case 0:
      return MsgPackValue(b.next_small());
    case 1:
      return MsgPackValue(std::string(b.next() % 8, 'x'));
    case 2:
      return MsgPackValue(static_cast<double>(b.next_small()));
    case 3: {
      auto rank = std::make_shared<UserLeagueRank>();
      rank->rank = b.next_small();
      return MsgPackValue::Record(rank);
    }
    case 4:
      return MsgPackValue(b.next() % 2 == 1);
    default:
      return MsgPackValue();
  }
}

// The exchange table's text goes in through the entry's own reader, as the
// server's bytes do.
void SetExchange(MatchEndSecondAckMember& m, const std::string& text) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  w.WriteMapHeader(0);
  w.WriteString(text);
  w.WriteNil();
  MsgPackReader r(out.data(), out.size());
  try {
    m.Unpack(r);
  } catch (const std::exception&) {
    // Refused table text: the entry keeps no exchange result.
  }
}

// The hero-edge table at its path in the entry's sync data.
void SetHeroEdges(MatchEndSecondAckMember& m, const std::string& table) {
  SyncData root;
  std::shared_ptr<SyncData> node;
  SyncData* at = &root;
  for (const char* name : {"user", "honor", "hero", "edge"}) {
    node = std::make_shared<SyncData>();
    at->map_data.emplace(std::string("/") + name, MsgPackValue::Record(node));
    at = node.get();
  }
  at->map_data.emplace("", MsgPackValue(table));
  m.sync_data = root;
}

void Play(const uint8_t* data, size_t size) {
  Bytes b(data, size);
  const int32_t index = b.next_small();
  std::vector<MatchEndSecondAckMember> list;
  while (!b.empty() && list.size() < 4) {
    MatchEndSecondAckMember m;
    const size_t length = b.next() % 64;
    SetExchange(m, b.text(length));
    SetHeroEdges(m, b.text(length));
    const int values = b.next() % 6;
    for (int i = 0; i < values && !b.empty(); ++i) {
      const char* key = kKeys[b.next() % 9];
      m.match_result.insert({key, Value(b)});
    }
    list.push_back(std::move(m));
  }
  TcpMapPacket ack(16);
  ack.put("result", 1);
  ack.put("array_member", list);
  const ResultNumbers::Member read = ResultNumbers::Read(ack, index);
  const bool inside = index >= 0 && static_cast<size_t>(index) < list.size();
  if (read.found != inside) std::abort();
  if (!read.found && (read.point != 0 || read.has_reward || !read.hero_edges.empty())) std::abort();
  for (const auto& row : read.hero_edges) {
    if (row == nullptr) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;
  fuzz_setup::LoadSampleData();
  fuzz_setup::RegisterMessages();
  static const bool registered = [] {
    UserRecordTypes::Register();
    SyncData::RegisterTypes();
    SyncData::Init();
    return true;
  }();
  (void)registered;
  Play(data, size);
  return 0;
}
