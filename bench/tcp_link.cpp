// The match-server link's byte work, each against a baseline doing the same
// work in the same run:
// - the receive parse loop over 10,000 mixed frames in 4 KB receives, against
//   ParseMessage of the same payloads at known offsets (target: at most
//   1.2 times the baseline);
// - framing batches of 10 heartbeats and SyncReqs, against msgpack-cxx
//   packing the same bodies (target: at most 1.5 times), with the heap
//   allocations per sent message once warm counted (target: 0).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "CountingAllocator.h"
#include "engine/Log.h"
#include "net/LockstepMessages.h"
#include "net/NetUtil.h"
#include "net/TcpBuffer.h"
#include "net/TcpFrameWriter.h"
#include "net/TcpMapPacket.h"
#include "net/TcpMessageFactory.h"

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

void BM_FrameBatches(benchmark::State& state) {
  Ready();
  static const SyncReq req = MakeSyncReq();
  static const HeartBeatReq beat;
  TcpFrameWriter writer;
  auto batch = [&] {
    writer.clear();
    for (int i = 0; i < 5; ++i) {
      writer.Append(beat);
      writer.Append(req);
    }
    benchmark::DoNotOptimize(writer.bytes().data());
  };
  batch();  // warm
  g_allocations = 0;
  g_counting = true;
  for (auto _ : state) batch();
  g_counting = false;
  state.counters["allocs_per_message"] =
      static_cast<double>(g_allocations.load()) / static_cast<double>(state.iterations() * 10);
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_FrameBatches);

void BM_FrameBatches_Baseline_MsgpackPack(benchmark::State& state) {
  static const SyncReq req = MakeSyncReq();
  msgpack::sbuffer out;
  msgpack::packer<msgpack::sbuffer> p(out);
  for (auto _ : state) {
    out.clear();
    for (int i = 0; i < 5; ++i) {
      // The heartbeat has no body; the SyncReq's as its packer writes it.
      p.pack(req.member_id);
      p.pack_array(static_cast<uint32_t>(req.event_list.size()));
      for (const PlayEvent& e : req.event_list) {
        p.pack(e.type * 16 + e.data_mask);
        p.pack(e.param_i);
        p.pack(e.param_v.x);
        p.pack(e.param_v.y);
      }
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_FrameBatches_Baseline_MsgpackPack);

}  // namespace
