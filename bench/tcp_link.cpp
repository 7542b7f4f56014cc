// The match-server link's byte work, each against a baseline doing the same
// work in the same run:
// - the receive parse loop over 10,000 mixed frames in 4 KB receives, against
//   ParseMessage of the same payloads at known offsets (target: at most
//   1.2 times the baseline);
// - framing batches of 10 heartbeats and SyncReqs, taken by their base as
//   the socket takes them, against msgpack-cxx writing the same frames
//   (heads and bodies, checked byte for byte before timing; target: at most
//   1.5 times), with the heap allocations per sent message once warm
//   counted (target: 0).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "CountingAllocator.h"
#include "engine/log/Log.h"
#include "net/wire/LockstepMessages.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpBuffer.h"
#include "net/tcp/TcpFrameWriter.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageFactory.h"

namespace {

struct Stream {
  std::vector<uint8_t> bytes;
  std::vector<std::pair<int, int>> payloads;  // offset and length of each frame's id and body
};

void Ready() {
  static bool ready = [] {
    TcpMessageFactory::Init();
    return true;
  }();
  (void)ready;
}

void AddFrame(Stream& s, const TcpMessage& m) {
  TcpFrameWriter w;
  w.Append(m);
  const auto& f = w.bytes();
  const int length_bytes = (f[0] & 0x80) ? 2 : 1;
  s.payloads.emplace_back(static_cast<int>(s.bytes.size()) + length_bytes,
                          static_cast<int>(f.size()) - length_bytes);
  s.bytes.insert(s.bytes.end(), f.begin(), f.end());
}

const Stream& MixedFrames() {
  static const Stream stream = [] {
    Ready();
    Stream s;
    PingAck ping;
    TcpMapPacket status(TcpMessageID::WaitingRoomEnterInfo);
    status.put("room_id", int64_t{1} << 40);
    status.put("user_id", int32_t{77});
    status.put("name", std::string("player"));
    for (int i = 0; i < 10000; ++i) {
      ping.member_id = i % 6;
      ping.time = 1'800'000'000'000 + i;
      switch (i % 3) {
        case 0: AddFrame(s, ping); break;
        case 1:  // a heartbeat answer: id 5, no body (the class only reads)
          s.payloads.emplace_back(static_cast<int>(s.bytes.size()) + 1, 1);
          s.bytes.insert(s.bytes.end(), {0x01, 0x05});
          break;
        default: AddFrame(s, status); break;
      }
    }
    return s;
  }();
  return stream;
}

void BM_ParseLoop(benchmark::State& state) {
  const Stream& s = MixedFrames();
  TcpBuffer buffer;
  std::vector<TcpMessage*> out;
  out.reserve(10000);
  for (auto _ : state) {
    for (size_t at = 0; at < s.bytes.size();) {
      buffer.Compact();
      const size_t n = std::min<size_t>(4096, s.bytes.size() - at);
      std::memcpy(buffer.writable(), s.bytes.data() + at, n);
      buffer.Commit(static_cast<int>(n));
      at += n;
      buffer.ParseFrames(out);
      for (TcpMessage* m : out) TcpMessageFactory::Push(m);
      out.clear();
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ParseLoop);

void BM_ParseLoop_Baseline_ParseMessage(benchmark::State& state) {
  const Stream& s = MixedFrames();
  for (auto _ : state) {
    for (const auto& [offset, length] : s.payloads) {
      TcpMessageFactory::Push(TcpMessageFactory::ParseMessage(s.bytes, offset, length));
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ParseLoop_Baseline_ParseMessage);

SyncReq MakeSyncReq() {
  SyncReq req;
  req.member_id = 1;
  PlayEvent e;
  e.type = 1;
  e.data_mask = 4 | 1;
  e.param_i = 12;
  e.param_v = IntVector2(3, 7);
  req.event_list = {e, e};
  return req;
}

const SyncReq& TheSyncReq() {
  static const SyncReq req = MakeSyncReq();
  return req;
}

// The batch as the socket's write list holds it: messages by their base.
const std::vector<const TcpMessage*>& TheBatch() {
  static const HeartBeatReq beat;
  static const std::vector<const TcpMessage*> batch = [] {
    std::vector<const TcpMessage*> b;
    for (int i = 0; i < 5; ++i) {
      b.push_back(&beat);
      b.push_back(&TheSyncReq());
    }
    return b;
  }();
  return batch;
}

void FrameOurs(TcpFrameWriter& writer) {
  writer.clear();
  for (const TcpMessage* m : TheBatch()) writer.Append(*m);
}

// The reference: the same frames with msgpack-cxx. Each frame's head goes
// in first with a one-byte length, the body is packed after it, and the
// length is set once the body's size is known (moving the body up one for
// a two-byte length), as a writer packing in place would.
void PutFrameLength(msgpack::sbuffer& out, size_t head_at) {
  const size_t length = out.size() - head_at - 1;
  char* head = out.data() + head_at;
  if (length <= 127) {
    head[0] = static_cast<char>(length);
    return;
  }
  out.write("", 1);
  head = out.data() + head_at;
  std::memmove(head + 2, head + 1, length);
  head[0] = static_cast<char>((length >> 8) | 0x80);
  head[1] = static_cast<char>(length & 0xFF);
}

void FrameWithMsgpack(msgpack::sbuffer& out, msgpack::packer<msgpack::sbuffer>& p) {
  const SyncReq& req = TheSyncReq();
  out.clear();
  for (int i = 0; i < 5; ++i) {
    // The heartbeat: length 1, id 4, no body.
    const char beat[2] = {1, static_cast<char>(HeartBeatReq::id)};
    out.write(beat, 2);
    // The SyncReq: its events as the mask selects their values.
    const size_t head_at = out.size();
    const char head[2] = {0, static_cast<char>(SyncReq::id)};
    out.write(head, 2);
    p.pack(req.member_id);
    p.pack_array(static_cast<uint32_t>(req.event_list.size()));
    for (const PlayEvent& e : req.event_list) {
      p.pack(e.type * 16 + (e.data_mask & 15));
      if (e.data_mask & EventMask_IntParam) p.pack(e.param_i);
      if (e.data_mask & EventMask_FloatParam) p.pack(e.param_f);
      if (e.data_mask & EventMask_PositionParam) {
        p.pack(e.param_v.x);
        p.pack(e.param_v.y);
      }
      if (e.data_mask & EventMask_Position2Param) {
        p.pack(e.param_v2.x);
        p.pack(e.param_v2.y);
      }
    }
    PutFrameLength(out, head_at);
  }
}

// Both write the same bytes, or neither figure means anything.
bool SameFrames() {
  TcpFrameWriter writer;
  FrameOurs(writer);
  msgpack::sbuffer out;
  msgpack::packer<msgpack::sbuffer> p(out);
  FrameWithMsgpack(out, p);
  const auto ours = writer.bytes();
  return ours.size() == out.size() && std::memcmp(ours.data(), out.data(), out.size()) == 0;
}

void BM_FrameBatches(benchmark::State& state) {
  Ready();
  if (!SameFrames()) {
    state.SkipWithError("the reference writes other bytes");
    return;
  }
  TcpFrameWriter writer;
  FrameOurs(writer);  // warm
  g_allocations = 0;
  g_counting = true;
  for (auto _ : state) {
    FrameOurs(writer);
    benchmark::DoNotOptimize(writer.bytes().data());
    benchmark::ClobberMemory();
  }
  g_counting = false;
  state.counters["allocs_per_message"] =
      static_cast<double>(g_allocations.load()) / static_cast<double>(state.iterations() * 10);
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_FrameBatches);

void BM_FrameBatches_Baseline_MsgpackPack(benchmark::State& state) {
  msgpack::sbuffer out;
  msgpack::packer<msgpack::sbuffer> p(out);
  FrameWithMsgpack(out, p);  // warm
  for (auto _ : state) {
    FrameWithMsgpack(out, p);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_FrameBatches_Baseline_MsgpackPack);

}  // namespace
