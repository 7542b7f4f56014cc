// Builds key-value packets from bytes and hands them to the match's end
// answers and cancellation handlers, in a small offline match that may or
// may not have sent its end request: nothing may crash, and a packet the
// handlers refuse must leave the match as it was.
//
// Byte 0: bit 0 ends the match before the packets. Then packets, each:
// a handler byte (value % 3: first answer, second answer, cancellation), an
// entry count (% 5), and per entry a key byte (% 6 of the names below), a
// kind byte (% 8) and its value bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "ai/brain/AIBrainFactory.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "match/session/MatchManager.h"
#include "net/MatchResultMember.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace {

MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t hero) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = member_id;
  m.array_deck = {{hero, 1, 0}, {100, 1, 0}, {101, 1, 0}};
  return m;
}

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  int32_t next_int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(next()) << (8 * i);
    return static_cast<int32_t>(v);
  }
  // Small values most of the time, so that the meaningful ones come up.
  int32_t next_small() { return static_cast<int32_t>(static_cast<int8_t>(next())); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

const char* const kKeys[] = {"result", "end_reason", "result_members", "array_member", "point", "frame"};

MsgPackValue Value(Bytes& b, int kind, TcpMapPacket& packet, const char* key) {
  switch (kind) {
    case 0:
      return MsgPackValue(b.next_small());
    case 1:
      return MsgPackValue(static_cast<int64_t>(b.next_int()));
    case 2:
      return MsgPackValue(std::string(b.next() % 8, 'x'));
    case 3:
      return MsgPackValue(static_cast<double>(b.next_small()));
    case 4:
      return MsgPackValue(b.next() % 2 == 1);
    case 5: {
      std::vector<MatchResultMember> list(b.next() % 4);
      for (auto& r : list) r = {b.next() % 2 == 0 ? 1001 : b.next_small(), b.next_small()};
      packet.put(key, list);
      return MsgPackValue();
    }
    case 6: {
      std::vector<MatchEndSecondAckMember> list(b.next() % 4);
      for (auto& m : list) {
        if (b.next() % 2 == 0) m.match_result.emplace("point", MsgPackValue(b.next_small()));
      }
      packet.put(key, list);
      return MsgPackValue();
    }
    default:
      return MsgPackValue();  // null
  }
}

TcpMapPacket MakePacket(Bytes& b, int32_t id) {
  TcpMapPacket packet(id);
  const int entries = b.next() % 5;
  for (int i = 0; i < entries && !b.empty(); ++i) {
    const char* key = kKeys[b.next() % 6];
    const int kind = b.next() % 8;
    if (packet.contains(key)) continue;
    MsgPackValue v = Value(b, kind, packet, key);
    if (kind != 5 && kind != 6) packet.put(key, std::move(v));
  }
  return packet;
}

void Play(const uint8_t* data, size_t size) {
  Bytes b(data, size);
  engine::Engine engine;
  LocalMatchServer server(1001);
  MatchServerLink::Install(&server);
  MatchManager* m = MatchManager::InitSingleton();
  m->SetMatchType(4);
  m->SetTrainingOption(1, 1009, 1, 0);
  TcpMapPacket start(8);
  start.put("array_member", std::vector<MatchStartMember>{Member(0, 1001, 1000), Member(1, 0, 1009)});
  if (!m->StartGame(start)) std::abort();
  if (b.next() % 2 == 1) m->EndGame_Surrender(0);
  while (!b.empty()) {
    const int handler = b.next() % 3;
    const TcpMapPacket packet = MakePacket(b, 15 + handler);
    const bool waiting = m->is_wait_match_end_ack();
    const bool had_first = m->match_end_ack_first().has_value();
    switch (handler) {
      case 0:
        m->ProcessPacket_MatchEndFirstAck(packet);
        // Stored only when both keys read as their kinds.
        if (!had_first && m->match_end_ack_first().has_value() &&
            !(packet.contains("end_reason") && packet.contains("result_members"))) {
          std::abort();
        }
        break;
      case 1:
        m->ProcessPacket_MatchEndSecondAck(packet);
        // Without a readable result nothing changes.
        if (!packet.contains("result") && m->is_wait_match_end_ack() != waiting) std::abort();
        break;
      default:
        m->ProcessPacket_MatchCancelled(packet);
        break;
    }
  }
  m->DestroySingleton();
  MatchServerLink::Install(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InstallAIBrains();  // matches with a computer member make its brain
  if (size > 2048) return 0;
  fuzz_setup::LoadSampleData();
  Play(data, size);
  return 0;
}
