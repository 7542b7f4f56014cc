// The frame writer's direct form of the per-step records writes the same
// bytes as packing their bodies through the general MessagePack writer.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "net/wire/LockstepMessages.h"
#include "net/tcp/TcpFrameWriter.h"
#include "support/TcpLinkFixture.h"

namespace {

constexpr int32_t kBigInt = 1 << 20;

using Bytes = std::vector<uint8_t>;
using testing_support::LoopbackMatchRelay;

// The frame as the general path builds it: compact length, compact id, the
// body Pack writes.
Bytes PackedFrame(const TcpMessage& m) {
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  m.Pack(w);
  Bytes payload = LoopbackMatchRelay::Compact(m.getID());
  payload.insert(payload.end(), b.data(), b.data() + b.size());
  Bytes frame = LoopbackMatchRelay::Compact(static_cast<int>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

PlayEvent Event(int32_t type, int32_t mask, int32_t i, float f, IntVector2 v, IntVector2 v2) {
  PlayEvent e;
  e.type = type;
  e.data_mask = mask;
  e.param_i = i;
  e.param_f = f;
  e.param_v = v;
  e.param_v2 = v2;
  return e;
}

SyncReq Req(int32_t member, std::vector<PlayEvent> events) {
  SyncReq r;
  r.member_id = member;
  r.event_list = std::move(events);
  return r;
}

Bytes Written(const TcpMessage& m) {
  TcpFrameWriter w;
  EXPECT_TRUE(w.Append(m));
  return Bytes(w.bytes().begin(), w.bytes().end());
}

// The same record appended as itself, without the virtual call.
Bytes WrittenAsItself(const SyncReq& m) {
  TcpFrameWriter w;
  EXPECT_TRUE(w.Append(m));
  return Bytes(w.bytes().begin(), w.bytes().end());
}

TEST(TcpFrameWriterTest, SyncReqsFramedDirectlyEqualTheirPackedFrames) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const PlayEvent all = Event(7, 15, -129, -0.0f, {127, -32}, {kMin, kMax});
  std::vector<SyncReq> cases = {
      Req(0, {}),
      Req(1, {Event(1, 5, 12, 0, {3, 7}, {})}),
      // Each integer form: fixnums, int 8, 16, 32 either side of the limits.
      Req(127, {Event(2, 1, 128, 0, {}, {})}),
      Req(-32, {Event(2, 1, -33, 0, {}, {})}),
      Req(-128, {Event(2, 1, 255, 0, {}, {})}),
      Req(40000, {Event(2, 1, -40000, 0, {}, {})}),
      Req(kMin, {Event(2, 1, kMax, 0, {}, {})}),
      Req(3, {all, Event(3, 2, 0, 1.5e-40f, {}, {}), Event(4, 8, 0, 0, {}, {32767, -32768})}),
      // A type whose head leaves the fixnums, and a mask wider than 4 bits.
      Req(2, {Event(300, 31, 1, 2.0f, {1, 1}, {2, 2})}),
  };
  // 15 and 16 events: the last fixarray and the first array 16.
  cases.push_back(Req(4, std::vector<PlayEvent>(15, Event(1, 4, 0, 0, {5, 6}, {}))));
  cases.push_back(Req(4, std::vector<PlayEvent>(16, Event(1, 4, 0, 0, {5, 6}, {}))));
  // Frame lengths of 127 and 128 (the length in one byte, then in two), a
  // body of 250 bytes, one of about 12,600, and more events than a frame
  // might hold (those are packed).
  const PlayEvent cell = Event(1, 4, 0, 0, {5, 6}, {});       // 3 bytes
  const PlayEvent cell_and_int = Event(1, 5, 1, 0, {5, 6}, {});  // 4 bytes
  std::vector<PlayEvent> length_127(38, cell);
  length_127.insert(length_127.end(), 2, cell_and_int);
  cases.push_back(Req(5, length_127));
  cases.push_back(Req(5, std::vector<PlayEvent>(41, cell)));
  cases.push_back(Req(5, std::vector<PlayEvent>(12, all)));
  cases.push_back(Req(5, std::vector<PlayEvent>(600, all)));
  cases.push_back(Req(5, std::vector<PlayEvent>(900, cell)));
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Written(cases[i]), PackedFrame(cases[i])) << "case " << i;
    EXPECT_EQ(WrittenAsItself(cases[i]), PackedFrame(cases[i])) << "case " << i;
  }
  EXPECT_EQ(PackedFrame(cases[cases.size() - 5])[0], 127);
  EXPECT_EQ(PackedFrame(cases[cases.size() - 4])[0], 0x80);
}

TEST(TcpFrameWriterTest, ABatchMixesDirectAndPackedBodiesInOrder) {
  const SyncReq req = Req(1, {Event(1, 5, 12, 0, {3, 7}, {})});
  const HeartBeatReq beat;
  PingReq ping;  // packed through the general writer
  ping.member_id = 2;
  ping.time = 1'800'000'000'000;
  TcpFrameWriter w;
  for (int round = 0; round < 2; ++round) {  // the second round reuses the storage
    w.clear();
    ASSERT_TRUE(w.Append(beat));
    ASSERT_TRUE(w.Append(req));
    ASSERT_TRUE(w.Append(ping));
    ASSERT_TRUE(w.Append(req));
    Bytes expected = PackedFrame(beat);
    EXPECT_EQ(expected, (Bytes{0x01, 0x04}));
    for (const TcpMessage* m : {static_cast<const TcpMessage*>(&req), static_cast<const TcpMessage*>(&ping),
                                static_cast<const TcpMessage*>(&req)}) {
      const Bytes f = PackedFrame(*m);
      expected.insert(expected.end(), f.begin(), f.end());
    }
    EXPECT_EQ(Bytes(w.bytes().begin(), w.bytes().end()), expected) << "round " << round;
  }
}

TEST(TcpFrameWriterTest, ADirectBodyOverAFrameIsRefusedWithTheBatchUnchanged) {
  TcpFrameWriter w;
  const SyncReq small = Req(1, {});
  ASSERT_TRUE(w.Append(small));
  const Bytes before(w.bytes().begin(), w.bytes().end());
  // 2,000 events of 31 bytes: well over the 32,767 bytes of a frame.
  const SyncReq big = Req(1, std::vector<PlayEvent>(2000, Event(7, 15, kBigInt, 1.0f, {kBigInt, kBigInt},
                                                                 {kBigInt, kBigInt})));
  EXPECT_FALSE(w.Append(big));
  EXPECT_EQ(Bytes(w.bytes().begin(), w.bytes().end()), before);
}

}  // namespace
